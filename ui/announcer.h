// Delivers what the voice decided (session/flight_voice.h) to a screen
// reader, in the player's language.
//
// Qt 6.4 has no announcement event. What Orca 43 does speak, while the
// focus is elsewhere, is a notification that shows: each announcement is a
// hidden notification shown with its text, queued after what is being said.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "flight/text.h"

namespace vesk {

// One announcement: an empty widget a screen reader hears as a notification
// of its text. The text is what was said, not a caption of the window.
class AnnouncementNote : public QWidget {
public:
    using QWidget::QWidget;
    void SetText(const QString& text) { text_ = text; }
    const QString& Text() const { return text_; }

private:
    QString text_;
};

class Announcer {
public:
    // `parent` holds the notifications.
    explicit Announcer(QWidget* parent);

    // Says `text` once, after whatever is being said.
    void Announce(const vesk::Text& text);

    // What was announced last, and how many times anything was.
    const QString& LastAnnouncement() const { return last_; }
    int Announcements() const { return count_; }

private:
    // Taken in turn: each keeps its text until it is read, which a busy
    // screen reader may do seconds later (a flight says two or three a second).
    std::array<AnnouncementNote*, 32> notes_{};
    int nextNote_ = 0;
    QString last_;
    int count_ = 0;
};

}  // namespace vesk
