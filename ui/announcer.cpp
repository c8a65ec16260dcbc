#include "ui/announcer.h"

#include <QAccessible>

#include "ui/engine_switch.h"
#include "ui/translation.h"

namespace vesk {

Announcer::Announcer(QWidget* parent) {
    for (AnnouncementNote*& note : notes_) {
        note = new AnnouncementNote(parent);
        note->setObjectName(QStringLiteral("announcement"));
        note->setGeometry(0, 0, 0, 0);
        note->hide();
    }
}

void Announcer::Announce(const vesk::Text& text) {
    last_ = Translated(text);
    ++count_;
    if (!QAccessible::isActive()) return;  // no one to tell: no widget shown for nothing
    // Shown anew with its text: the screen reader reads it when it shows,
    // and reads the name it finds then, so the next one is another widget.
    AnnouncementNote* note = notes_[static_cast<std::size_t>(nextNote_)];
    nextNote_ = (nextNote_ + 1) % int(notes_.size());
    note->hide();
    note->SetText(last_);
    // A screen reader's client library keeps the name it read last time
    // this note showed; the event makes it read the new one.
    QAccessibleEvent event(note, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    note->show();
}

void EngineSwitch::SetBurning(bool burning) {
    if (burning == burning_) return;
    burning_ = burning;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        changed.pressed = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace vesk
