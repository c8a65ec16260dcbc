// What a screen reader says of a flight. The gauges change on every tick and
// the status box on many; read out as they change, they would be noise no
// one can follow, and a screen reader (Orca 43) reads a progress bar without
// its name and a status bar not at all while neither has the focus. So the
// voice watches the flight after each tick and speaks only what a player can
// act on: a gauge, by its name, when it has moved a step (fuel and descent
// each 10 %, the speed when its tens or its band change), at most once a
// second each; every new message, the engine going on or off, the replay
// banner; and, on request (the G key), all three gauges and the message.
//
// Qt 6.4 has no announcement event. What Orca 43 does speak, while the
// focus is elsewhere, is a notification that shows: each announcement is a
// hidden notification shown with its text, queued after what is being said.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

#include "flight/flight_state.h"

class QLabel;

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

struct MainWindowControls;
class GaugePanel;

class FlightVoice {
public:
    // `parent` holds the notifications; `banner` is the replay banner.
    FlightVoice(const MainWindowControls& controls, QLabel* banner, QWidget* parent);

    // After every tick of the flight on the face, and after an engine
    // command: what has changed by a step is said, in one announcement.
    void AfterTick(const FlightState& state);
    void AfterEngineCommand(const FlightState& state);

    // Says `text` once, after whatever is being said.
    void Announce(const QString& text);

    // The three gauges and the message, at once.
    void ReadAll();

    // What was announced last, and how many times anything was.
    const QString& LastAnnouncement() const { return last_; }
    int Announcements() const { return count_; }

    // Whether the engine burns, as the voice last told it.
    bool EngineOn() const { return engineOn_; }

private:
    struct Gauge {
        GaugePanel* panel = nullptr;
        float spoken = 0;    // the value last read out
        long spokenAt = -100;  // the tick it was read out
    };
    enum { kFuel, kMonitor, kSpeed };

    static QString Reading(const Gauge& gauge);
    void Reset();
    // The step of a gauge that is due to be read out, if any.
    bool StepDue(int which, const QString& band) const;
    QString EngineText() const;
    QString Joined(const QStringList& parts) const;
    void SetEngine(bool on);

    const MainWindowControls& controls_;
    QLabel* banner_;
    std::array<Gauge, 3> gauges_{};
    // Taken in turn: each keeps its text until it is read, which a busy
    // screen reader may do seconds later (a flight says two or three a second).
    std::array<AnnouncementNote*, 32> notes_{};
    int nextNote_ = 0;
    long tick_ = 0;
    bool engineOn_ = false;
    QString status_;
    QString band_;  // the speed's band when it was last read out
    QString bannerText_;
    QString last_;
    int count_ = 0;
};

}  // namespace vesk
