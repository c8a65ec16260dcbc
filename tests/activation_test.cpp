// A second start shows the running game: the socket beside the instance
// lock, what the running side does with a request, and what both sides do
// with a stale or foreign socket in its place. The second start is a thread
// here (it blocks as the real one does), the running game this process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "platform/lock_file_instance_guard.h"
#include "ui/instance_activation.h"

namespace vesk {
namespace {

// A Unix socket file at `path`, bound and then closed: what a game killed
// while it served leaves behind. With `listening`, it stays open and
// accepts connections into its backlog but never answers.
int SocketFile(const QString& path, bool listening) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    if (listening) {
        EXPECT_EQ(::listen(fd, 4), 0);
        return fd;
    }
    ::close(fd);
    return -1;
}

// The second start's question, asked from another thread while this one
// runs the game's event loop.
bool Ask(const QString& path) {
    std::atomic<bool> done = false;
    bool shown = false;
    std::thread second([&] {
        shown = AskToShow(path, 500);
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 10000));
    second.join();
    return shown;
}

class ActivationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("vesk.socket"));
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.showMinimized();
        QTest::qWait(30);
        ASSERT_TRUE(window.isMinimized());
    }

    void ExpectShown() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized(); }, 2000));
        EXPECT_TRUE(window.isVisible());
    }

    QTemporaryDir dir;
    QString path;
    QWidget window;
};

TEST_F(ActivationTest, TheSocketLiesBesideTheInstanceLock) {
    const QString lock = FindLockPlace().path;
    ASSERT_FALSE(lock.isEmpty());
    EXPECT_EQ(ActivationSocketPath(), QFileInfo(lock).dir().filePath(QStringLiteral("vesk.socket")));
}

TEST_F(ActivationTest, ASecondStartBringsTheMinimisedWindowBack) {
    ActivationServer server(&window, path);
    ASSERT_TRUE(server.Listening());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u) << "only this user may connect";
    EXPECT_TRUE(Ask(path));
    ExpectShown();
}

TEST_F(ActivationTest, AStaleSocketIsReplacedByTheNextGame) {
    SocketFile(path, false);
    ActivationServer server(&window, path);
    ASSERT_TRUE(server.Listening());
    EXPECT_TRUE(Ask(path));
    ExpectShown();
}

TEST_F(ActivationTest, WhatIsNotThisUsersSocketIsLeftAloneAndIgnored) {
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a file", [&] {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("keep me");
         }},
        {"a directory", [&] { ASSERT_TRUE(QDir().mkdir(path)); }},
        {"a link to a socket", [&] {
             SocketFile(path + QStringLiteral(".real"), false);
             ASSERT_TRUE(QFile::link(path + QStringLiteral(".real"), path));
         }},
        {"another user's socket", [&] {
             if (::geteuid() != 0) GTEST_SKIP() << "making another user's socket needs root";
             SocketFile(path, false);
             ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), 12345, 12345), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        if (::testing::Test::IsSkipped()) return;
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);
        {
            ActivationServer server(&window, path);
            EXPECT_FALSE(server.Listening());
            EXPECT_FALSE(Ask(path));
        }
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0) << "removed";
        EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
        EXPECT_TRUE(window.isMinimized());
        QFile::remove(path);
        QDir().rmdir(path);
    }
}

// A child process connects `count` sockets to `path` as fast as it can for
// two seconds, holding each, writes one byte to `done` with how many it
// made, and keeps them until killed.
pid_t Burst(const QString& path, int count, int done) {
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child != 0) return child;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    int made = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (made < count && std::chrono::steady_clock::now() < end) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd < 0) break;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            ++made;
        } else {
            ::close(fd);  // the backlog is full: this one is refused
            ::usleep(200);
        }
    }
    const char report = made >= count ? 'a' : 'b';  // all made, or some refused
    (void)!::write(done, &report, 1);
    ::pause();
    ::_exit(0);
}

// 1,500 connections of this user at once, in a game that may hold 300 open
// files: the excess waits or is refused, the game keeps listening, and a
// second start afterwards still shows the window.
TEST_F(ActivationTest, ABurstOfConnectionsLeavesTheGameListening) {
    ActivationServer server(&window, path);
    ASSERT_TRUE(server.Listening());
    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_NONBLOCK | O_CLOEXEC), 0);
    const pid_t child = Burst(path, 1500, pipe[1]);
    ASSERT_GT(child, 0);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit low = before;
    low.rlim_cur = 300;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    // The game's own event loop, not qWaitFor's, which sleeps between rounds.
    QEventLoop loop;
    QSocketNotifier reported(pipe[0], QSocketNotifier::Read);
    QObject::connect(&reported, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    char report = 0;
    EXPECT_EQ(::read(pipe[0], &report, 1), 1) << "the burst did not end";
    QTest::qWait(200);
    EXPECT_TRUE(server.Listening()) << "the burst closed the server";
    EXPECT_TRUE(QFileInfo::exists(path));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipe[0]);
    ::close(pipe[1]);
    EXPECT_TRUE(Ask(path));
    ExpectShown();
    ::setrlimit(RLIMIT_NOFILE, &before);
}

// A runtime directory deeper than a socket address holds (154 bytes to the
// socket): the game still listens there, and a second start still finds it.
TEST_F(ActivationTest, ASocketPathLongerThanAnAddressStillServes) {
    QString deep = dir.path();
    while (deep.size() < 140) deep += QStringLiteral("/runtime-directory");
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString longPath = deep + QStringLiteral("/vesk.socket");
    ASSERT_GT(QFile::encodeName(longPath).size(), 108);
    {
        ActivationServer server(&window, longPath);
        ASSERT_TRUE(server.Listening());
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(longPath).constData(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        EXPECT_EQ(info.st_mode & 077, 0u) << "only this user may connect";
        EXPECT_TRUE(Ask(longPath));
        ExpectShown();
    }
    EXPECT_FALSE(QFileInfo::exists(longPath)) << "the game removes its socket at the end";
}

TEST_F(ActivationTest, ASecondStartDoesNotWaitForAGameThatNeverAnswers) {
    const int silent = SocketFile(path, true);
    EXPECT_FALSE(Ask(path));  // returns, after its time-outs
    ::close(silent);
    EXPECT_FALSE(Ask(path)) << "nobody listening at all";
    EXPECT_TRUE(window.isMinimized());
}

}  // namespace
}  // namespace vesk
