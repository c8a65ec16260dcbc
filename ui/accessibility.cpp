/*
 * Gives Qt's accessibility layer an interface for each of the game's own widgets. A factory,
 * registered once by InstallAccessibility, is asked about each object and picks a wrapper by the
 * object's type, or returns null so Qt uses its own interfaces. Each wrapper reads its widget
 * through widget() on every query, so nothing it reports is cached. The gauge and status wrappers
 * also hand out Qt's value and text interfaces through interface_cast.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <cmath>

#include "ui/engine_switch.h"
#include "ui/announcer.h"
#include "ui/gauge_panel.h"
#include "ui/group_frame.h"
#include "ui/high_score_row.h"
#include "ui/play_area.h"
#include "ui/status_box.h"

namespace vesk {
namespace {

class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(GaugePanel* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Qt asks for extra interfaces through this cast; answering ValueInterface with this
        // object lets a screen reader read the gauge's number, and every other type falls back to
        // the base.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        // The spoken value rounds the fill to whole percent, so a fill of 42.6 reads as "43%".
        if (t == QAccessible::Value) return QString::number(std::lround(Gauge()->fillPercent())) + u'%';
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return double(Gauge()->fillPercent()); }
    void setCurrentValue(const QVariant&) override {}  // an instrument, not a control
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    // The static_cast holds only because Factory builds this wrapper for a GaugePanel alone.
    GaugePanel* Gauge() const { return static_cast<GaugePanel*>(widget()); }
};

class StatusAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusAccessible(StatusBox* box) : QAccessibleWidget(box, QAccessible::StatusBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        // The status box's value is its whole current text.
        if (t == QAccessible::Value) return Box()->Text();
        return QAccessibleWidget::text(t);
    }

    // Read-only text without a caret or a selection.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Offsets follow QString::mid, which clips a range past the end: (3, 100) on "READY" gives
    // "DY".
    QString text(int startOffset, int endOffset) const override {
        return Box()->Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Box()->Text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run without attributes, so the run spans from 0 to characterCount().
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    StatusBox* Box() const { return static_cast<StatusBox*>(widget()); }
};

// A widget read as a single item: the labels inside it are not listed.
class WholeAccessible : public QAccessibleWidget {
public:
    WholeAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    // Reporting no children keeps the labels inside out of the tree, so the widget is heard as one
    // item under its own name.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// The ON button as the engine's switch: a button, checked while the engine
// burns; pressing it is a click, as for any button.
class EngineSwitchAccessible : public QAccessibleWidget {
public:
    explicit EngineSwitchAccessible(EngineSwitch* button) : QAccessibleWidget(button, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text t) const override {
        // Without an accessible name set on the widget, the name falls back to the button's
        // caption.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Switch()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        // Both checked and pressed follow Burning(), not the button's own checked state;
        // EngineSwitch::SetBurning sends a state change for exactly these two flags when it flips.
        state.checked = Switch()->Burning();
        state.pressed = Switch()->Burning();
        return state;
    }

    QStringList actionNames() const override {
        // The press action is listed first, ahead of the base class's actions.
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // click() runs the same path as a mouse click, so the button's clicked signal and its
            // handlers fire.
            Switch()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    EngineSwitch* Switch() const { return static_cast<EngineSwitch*>(widget()); }
};

class NoteAccessible : public QAccessibleWidget {
public:
    explicit NoteAccessible(AnnouncementNote* note) : QAccessibleWidget(note, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<AnnouncementNote*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

// The first matching type wins; returning null leaves the object to Qt's other factories and
// default interfaces.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* gauge = qobject_cast<GaugePanel*>(object)) return new GaugeAccessible(gauge);
    if (auto* box = dynamic_cast<StatusBox*>(object)) return new StatusAccessible(box);
    if (auto* row = dynamic_cast<HighScoreRow*>(object)) return new WholeAccessible(row, QAccessible::StaticText);
    if (auto* engine = dynamic_cast<EngineSwitch*>(object)) return new EngineSwitchAccessible(engine);
    // Shown with its text, it is heard at once wherever the focus is.
    if (auto* note = dynamic_cast<AnnouncementNote*>(object)) return new NoteAccessible(note);
    if (auto* area = dynamic_cast<PlayArea*>(object)) return new WholeAccessible(area, QAccessible::Animation);
    // Named by its title, as Qt's group box is.
    if (auto* frame = dynamic_cast<GroupFrame*>(object)) return new QAccessibleWidget(frame, QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    // A function-local static is initialised only once, even across threads, so the factory is
    // registered once however often this is called.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

}  // namespace vesk
