// The main window's keys. Each key runs the same command function as the
// control it stands for, whatever widget has the focus: the filter sits on
// the application, because a focused button would otherwise take Space for
// itself and the option buttons the arrow keys.
//
// The filter also keeps which keys are down, and where each went down: in
// the window, or in the box or menu open at the time. A key acts only where
// it went down. Held through the opening of a box, its repeats and its
// release never reach the box (a held Space would press OK, or type blanks
// into the name). A held key is one press and one release, whatever the
// platform flags: a press of a key already down is a repeat, and so is a
// release and press of the same moment, which is how X11 repeats a key when
// Qt has not seen the press in time to flag the pair (a busy program, such
// as one with a screen reader listening, often has not). A release can be
// lost, though, with the box its press closed: the window system sends it to
// a window that is gone. So a key that went down in a box since closed is
// pressed afresh once it cannot be repeating any more: another key went down
// after it (only the last key pressed repeats), or it has been quiet longer
// than any repeat delay.
#pragma once

#include <QElapsedTimer>
#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace vesk {

class MainWindow;

class KeyCommands : public QObject {
public:
    // Watches the keys that reach `window` or any widget in it.
    explicit KeyCommands(QWidget* window);
    ~KeyCommands() override;

    // `press` runs when the key goes down. The keypad counts as the main
    // keyboard; other modifiers must match.
    void Bind(QKeyCombination key, std::function<void()> press);

    // A key that is held: `press` runs when it goes down and `release` when
    // it comes up, whatever modifiers are down meanwhile, so a Shift pressed
    // in between can neither lose the release nor let Space reach a button.
    void BindHeld(Qt::Key key, std::function<void()> press, std::function<void()> release);

    // Alt pressed and let go alone, with no other key between.
    void BindAltAlone(std::function<void()> release);

    // A key that does nothing, whatever modifiers are down, while `when`
    // holds: no focused widget gets it either.
    void Block(Qt::Key key, std::function<bool()> when);

    // Runs the releases held back in case a press of the same moment takes
    // them back. Due before anything else happens to the flight (its tick),
    // so a release still acts before the tick it came before; otherwise they
    // run a moment later by themselves.
    void Settle();
    // No release is held back.
    bool Settled() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QKeyCombination key;
        bool anyModifiers;
        std::function<void()> press;
        std::function<void()> release;
        std::function<bool()> when;  // bound only while this holds; always when empty
    };

    // Where a key went down: the window itself (box null, inWindow set), or
    // a box or menu, which may since have closed.
    struct Place {
        bool inWindow = true;
        QPointer<QWidget> box;
        bool operator==(const Place& other) const {
            return inWindow ? other.inWindow : !other.inWindow && box != nullptr && box == other.box;
        }
    };

    struct Down {
        Place place;
        // A release a press of the same moment may take back. Its time alone
        // cannot say so: keys a screen reader relays come with no time (0).
        bool released = false;
        quint64 releasedAt = 0;
        std::function<void()> release;  // the window's command for it, held back meanwhile
        qint64 lastSeenMs = 0;  // its last press or repeat, by our own clock
        bool overtaken = false;  // another key went down after it
        Qt::Key key = Qt::Key_unknown;
    };

    // Its release went with the box it went down in.
    bool Lost(const Down& down) const;

    const Binding* Find(Qt::Key key, Qt::KeyboardModifiers modifiers) const;
    bool Belongs(QWidget* widget) const;

    QWidget* window_;
    std::vector<Binding> bindings_;
    std::map<quint32, Down> down_;  // by physical key where known, else by Qt key
    QTimer settle_;
    std::function<void()> altAlone;
    bool altAlone_ = false;  // Alt is down and no other key went down since
    QElapsedTimer clock_;
};

// The game's keys, each bound to the window command of the control it
// stands for; the controls' tooltips name their keys.
void BindMainWindowKeys(KeyCommands& keys, MainWindow& window);

}  // namespace vesk
