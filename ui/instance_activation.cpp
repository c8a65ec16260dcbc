#include "ui/instance_activation.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <utility>

#include "platform/lock_file_instance_guard.h"

namespace vesk {
namespace {

// Room for the longest schedule a link may hold.
constexpr qint64 kMaxRequest = (1 << 16) + 1024;
// Served at once, and waiting in Qt's queue beyond them; the rest wait in
// the kernel's backlog or are refused. A burst taken whole would use up the
// descriptors, and at EMFILE Qt closes the server for good.
constexpr int kMaxClients = 8;
const QByteArray kShow = "show";
const QByteArray kShown = "shown\n";
const QByteArray kReplay = "replay";  // replay <token or -> <schedule>
const QByteArray kReplaying = "replaying\n";
const QByteArray kRefused = "refused\n";

// The process at the other end of a connected local socket runs as this user.
bool PeerIsThisUser(qintptr descriptor) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return descriptor >= 0 && ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

enum class Found { Nothing, OurSocket, SomethingElse };

Found WhatIsAt(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return errno == ENOENT ? Found::Nothing : Found::SomethingElse;
    }
    return S_ISSOCK(info.st_mode) && info.st_uid == ::geteuid() ? Found::OurSocket : Found::SomethingElse;
}

// A name for the socket at `path` that fits a socket address (107 bytes):
// the path itself, or, under a deeper directory, the same file reached
// through `directory`, a descriptor of its directory opened here and to be
// closed by the caller once the name is no longer used.
QString AddressFor(const QString& path, int& directory) {
    directory = -1;
    const QByteArray native = QFile::encodeName(path);
    if (native.size() < static_cast<qsizetype>(sizeof(sockaddr_un{}.sun_path))) return path;
    const QFileInfo file(path);
    directory = ::open(QFile::encodeName(file.absolutePath()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return path;  // fails as before, at the address
    return QStringLiteral("/proc/self/fd/%1/").arg(directory) + file.fileName();
}

// The token the desktop handed this (second) process to activate a window
// with: Wayland's xdg-activation token, or X11's startup notification id.
QByteArray OwnActivationToken() {
    QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (token.isEmpty()) token = qgetenv("DESKTOP_STARTUP_ID");
    return token;
}

bool IsToken(const QByteArray& token) {
    if (token.size() > 512) return false;
    for (char c : token) {
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

}  // namespace

QString ActivationSocketPath() {
    const QString lock = FindLockPlace().path;
    return lock.isEmpty() ? QString() : QFileInfo(lock).dir().filePath(QStringLiteral("vesk.socket"));
}

ActivationServer::ActivationServer(QWidget* window, const QString& path, Replay replay)
    : window_(window), replay_(std::move(replay)) {
    if (path.isEmpty()) return;
    switch (WhatIsAt(path)) {
        case Found::SomethingElse: return;  // not ours to remove
        case Found::OurSocket: QLocalServer::removeServer(path); break;
        case Found::Nothing: break;
    }
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.setMaxPendingConnections(kMaxClients);
    server_.setListenBacklogSize(kMaxClients);
    if (!server_.listen(AddressFor(path, directory_))) return;
    connect(&server_, &QLocalServer::newConnection, this, &ActivationServer::Serve);
}

ActivationServer::~ActivationServer() {
    for (QLocalSocket* client : server_.findChildren<QLocalSocket*>()) client->disconnect(this);
    server_.close();  // removes the socket, perhaps through the directory's descriptor
    if (directory_ >= 0) ::close(directory_);
}

void ActivationServer::Serve() {
    while (served_ < kMaxClients) {
        QLocalSocket* client = server_.nextPendingConnection();
        if (client == nullptr) break;
        ++served_;
        connect(client, &QObject::destroyed, this, [this] {
            --served_;
            QTimer::singleShot(0, this, &ActivationServer::Serve);  // those waiting
        });
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        if (!PeerIsThisUser(client->socketDescriptor())) {
            client->abort();
            client->deleteLater();
            continue;
        }
        // A client that never says its line is dropped.
        QTimer::singleShot(2000, client, [client] {
            client->abort();
            client->deleteLater();
        });
        connect(client, &QLocalSocket::readyRead, this, [this, client] {
            if (!client->canReadLine()) {
                if (client->bytesAvailable() > kMaxRequest) client->abort();
                return;
            }
            const QByteArray line = client->readLine(kMaxRequest).trimmed();
            const qsizetype blank = line.indexOf(' ');
            const QByteArray word = blank < 0 ? line : line.left(blank);
            const QByteArray token = blank < 0 ? QByteArray() : line.mid(blank + 1);
            if (word == kShow && IsToken(token) && window_) {
                ShowWindow(window_, token);
                client->write(kShown);
                client->flush();
            } else if (word == kReplay && window_) {
                const qsizetype gap = token.indexOf(' ');
                const QByteArray own = gap < 0 ? token : token.left(gap);
                const QByteArray schedule = gap < 0 ? QByteArray() : token.mid(gap + 1);
                if (own == "-" || IsToken(own)) {
                    ShowWindow(window_, own == "-" ? QByteArray() : own);
                    const bool taken = replay_ && replay_(schedule.toStdString());
                    client->write(taken ? kReplaying : kRefused);
                    client->flush();
                }
            }
            client->disconnectFromServer();
        });
    }
}

namespace {

// Says `request` to the game at `path` and returns its one-line answer;
// empty when no game of this user answered in time.
QByteArray Ask(const QString& path, const QByteArray& request, int timeoutMs) {
    if (path.isEmpty() || WhatIsAt(path) != Found::OurSocket) return {};
    QLocalSocket socket;
    int directory = -1;
    socket.connectToServer(AddressFor(path, directory));
    const bool connected = socket.waitForConnected(timeoutMs);
    if (directory >= 0) ::close(directory);
    if (!connected || !PeerIsThisUser(socket.socketDescriptor())) return {};
    socket.write(request + '\n');
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs)) return {};
    }
    while (!socket.canReadLine() && socket.bytesAvailable() <= kMaxRequest) {
        if (!socket.waitForReadyRead(timeoutMs)) break;
    }
    return socket.readLine(kMaxRequest);
}

}  // namespace

bool AskToShow(const QString& path, int timeoutMs) {
    QByteArray request = kShow;
    const QByteArray token = OwnActivationToken();
    if (!token.isEmpty() && IsToken(token)) request += ' ' + token;
    return Ask(path, request, timeoutMs) == kShown;
}

Handed AskToReplay(const QString& path, const std::string& schedule, int timeoutMs) {
    const QByteArray text = QByteArray::fromStdString(schedule);
    if (text.contains('\n') || text.size() > kMaxRequest - 600) return Handed::Refused;
    const QByteArray token = OwnActivationToken();
    const QByteArray request = kReplay + ' ' + (!token.isEmpty() && IsToken(token) ? token : "-") + ' ' + text;
    const QByteArray answer = Ask(path, request, timeoutMs);
    if (answer == kReplaying) return Handed::Replaying;
    return answer == kRefused ? Handed::Refused : Handed::NoAnswer;
}

void ShowWindow(QWidget* window, const QByteArray& activationToken) {
    // Qt's Wayland plugin activates with the token it finds here.
    if (!activationToken.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland")) {
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    }
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace vesk
