// A second start shows the running game: the socket beside the instance
// lock, what the running side does with a request, and what both sides do
// with a stale or foreign socket in its place. The second start is a thread
// here (it blocks as the real one does), the running game this process.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <atomic>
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

TEST_F(ActivationTest, ASecondStartDoesNotWaitForAGameThatNeverAnswers) {
    const int silent = SocketFile(path, true);
    EXPECT_FALSE(Ask(path));  // returns, after its time-outs
    ::close(silent);
    EXPECT_FALSE(Ask(path)) << "nobody listening at all";
    EXPECT_TRUE(window.isMinimized());
}

}  // namespace
}  // namespace vesk
