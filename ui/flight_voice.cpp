#include "ui/flight_voice.h"

#include <QAccessible>
#include <QLabel>
#include <cmath>

#include "ui/engine_switch.h"
#include "ui/gauge_panel.h"
#include "ui/main_window_face.h"
#include "ui/play_area.h"
#include "ui/status_box.h"
#include "ui/translation.h"

namespace vesk {
namespace {

// A gauge is read out at most once in this many ticks (a second): about as
// fast as a listener takes in a name and a number, with three gauges.
constexpr long kGaugeGapTicks = 10;
// Fuel and descent are read every 10 points; the speed every ten, once it has
// moved this far past the last reading, so a speed that wobbles across a ten
// is not read back and forth.
constexpr float kTankStep = 10;
constexpr float kSpeedSlack = 2;

const TextSource kEngineOn = VESK_TEXT("FlightVoice", "エンジン点火");
const TextSource kEngineOff = VESK_TEXT("FlightVoice", "エンジン停止");
const TextSource kJoiner = VESK_TEXT("FlightVoice", "、");

}  // namespace

FlightVoice::FlightVoice(const MainWindowControls& controls, QLabel* banner, QWidget* parent)
    : controls_(controls), banner_(banner) {
    gauges_[kFuel].panel = controls.fuelGauge;
    gauges_[kMonitor].panel = controls.monitor;
    gauges_[kSpeed].panel = controls.speedGauge;
    for (AnnouncementNote*& note : notes_) {
        note = new AnnouncementNote(parent);
        note->setObjectName(QStringLiteral("announcement"));
        note->setGeometry(0, 0, 0, 0);
        note->hide();
    }
    Reset();
}

QString FlightVoice::Reading(const Gauge& gauge) {
    return gauge.panel->accessibleName() + u' ' + QString::number(std::lround(gauge.panel->fillPercent())) + u'%';
}

QString FlightVoice::Joined(const QStringList& parts) const { return parts.join(Tr(kJoiner)); }

void FlightVoice::Reset() {
    for (Gauge& gauge : gauges_) {
        gauge.spoken = gauge.panel->fillPercent();
        gauge.spokenAt = -kGaugeGapTicks;
    }
    status_.clear();
    band_.clear();
}

bool FlightVoice::StepDue(int which, const QString& band) const {
    const Gauge& gauge = gauges_[static_cast<std::size_t>(which)];
    if (tick_ - gauge.spokenAt < kGaugeGapTicks) return false;
    const float value = gauge.panel->fillPercent();
    if (which != kSpeed) return std::fabs(value - gauge.spoken) >= kTankStep;
    if (band != band_) return true;
    return std::floor(value / 10) != std::floor(gauge.spoken / 10) && std::fabs(value - gauge.spoken) >= kSpeedSlack;
}

QString FlightVoice::EngineText() const { return Tr(engineOn_ ? kEngineOn : kEngineOff); }

void FlightVoice::SetEngine(bool on) {
    engineOn_ = on;
    if (auto* engine = dynamic_cast<EngineSwitch*>(controls_.engine[0])) engine->SetBurning(on);
}

void FlightVoice::AfterEngineCommand(const FlightState& state) {
    const bool on = state.Started != 0 && state.EngineOn != 0;
    if (on == engineOn_) return;
    SetEngine(on);
    if (state.Started != 0) Announce(EngineText());
}

void FlightVoice::AfterTick(const FlightState& state) {
    ++tick_;
    QStringList parts;
    const QString banner = banner_ != nullptr && banner_->isVisible() ? banner_->text() : QString();
    if (banner != bannerText_) {
        bannerText_ = banner;
        if (!banner.isEmpty()) parts << banner;
    }
    if (state.Started == 0) {
        // Between flights: the next one starts from the gauges as they stand.
        if (engineOn_) SetEngine(false);
        Reset();
        if (!parts.isEmpty()) Announce(Joined(parts));
        return;
    }
    const bool on = state.EngineOn != 0;
    if (on != engineOn_) {
        SetEngine(on);
        parts << EngineText();
    }
    const QString status = controls_.status->Text();
    if (status != status_) {
        status_ = status;
        if (!status.isEmpty()) parts << status;
    }
    for (int which : {kFuel, kMonitor, kSpeed}) {
        if (!StepDue(which, status)) continue;
        Gauge& gauge = gauges_[static_cast<std::size_t>(which)];
        gauge.spoken = gauge.panel->fillPercent();
        gauge.spokenAt = tick_;
        if (which == kSpeed) band_ = status;
        parts << Reading(gauge);
        // The value's event goes out with the reading, not with every paint.
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(gauge.panel, double(gauge.spoken));
            QAccessible::updateAccessibility(&event);
        }
    }
    if (!parts.isEmpty()) Announce(Joined(parts));
}

void FlightVoice::ReadAll() {
    QStringList parts;
    for (const Gauge& gauge : gauges_) parts << Reading(gauge);
    const QString status = controls_.status->Text();
    if (!status.isEmpty()) parts << status;
    Announce(Joined(parts));
}

void FlightVoice::Announce(const QString& text) {
    last_ = text;
    ++count_;
    if (!QAccessible::isActive()) return;  // no one to tell: no widget shown for nothing
    // Shown anew with its text: the screen reader reads it when it shows,
    // and reads the name it finds then, so the next one is another widget.
    AnnouncementNote* note = notes_[static_cast<std::size_t>(nextNote_)];
    nextNote_ = (nextNote_ + 1) % int(notes_.size());
    note->hide();
    note->SetText(text);
    // A screen reader's client library keeps the name it read last time
    // this note showed; the event makes it read the new one.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(note, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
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
