// A second start shows the running game. The game listens on a local socket
// beside its instance lock, in the same private (mode 700) directory; the
// second process, which finds the lock taken, asks over it for the window
// to be un-minimised, raised and activated, then ends silently as before.
// A second start with --replay hands the game its schedule the same way.
// Only a socket of this user, answered by a process of this user, is
// trusted; anything else found there (a file, another user's socket, a
// socket nobody answers) is left alone and ignored.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace vesk {

// <the lock's directory>/vesk.socket; empty when there is no private place.
QString ActivationSocketPath();

// The running game's side.
class ActivationServer : public QObject {
public:
    // Listens at `path`. A socket of this user left there by a game that
    // died is replaced (the caller holds the instance lock, so no game
    // serves it); anything else there makes this server listen nowhere.
    // `replay` takes a schedule handed over and says whether the game will
    // fly it; without it, a schedule is refused.
    using Replay = std::function<bool(const std::string& schedule)>;
    ActivationServer(QWidget* window, const QString& path, Replay replay = {});
    ~ActivationServer() override;

    bool Listening() const { return server_.isListening(); }

private:
    void Serve();

    QPointer<QWidget> window_;
    Replay replay_;
    QLocalServer server_;
    int served_ = 0;  // clients taken and not yet gone
    int directory_ = -1;  // the socket's directory, when its path is too long for an address
};

// The second start's side: asks the game listening at `path` to show its
// window, waiting at most about timeoutMs for each step. True when the game
// said it did.
bool AskToShow(const QString& path, int timeoutMs = 1000);

// The second start's side of --replay: hands the game the schedule's text
// (one line) and shows its window.
enum class Handed { Replaying, Refused, NoAnswer };
Handed AskToReplay(const QString& path, const std::string& schedule, int timeoutMs = 1000);

// Brings `window` back: out of the minimised state, raised and activated. On
// Wayland the activation token handed to the second start lets the
// compositor give it the focus.
void ShowWindow(QWidget* window, const QByteArray& activationToken);

}  // namespace vesk
