// The single-instance rule across real processes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "ui/lock_file_instance_guard.h"

namespace {

// Starts an instance_probe and returns the line it printed first.
QString StartProbe(QProcess& probe) {
    probe.start(QStringLiteral(VESK_INSTANCE_PROBE), {});
    if (!probe.waitForStarted(10000) || !probe.waitForReadyRead(10000)) return QStringLiteral("<no answer>");
    return QString::fromUtf8(probe.readLine()).trimmed();
}

void Kill(QProcess& probe) {
    probe.kill();  // SIGKILL: no destructor runs, the lock file stays behind
    probe.waitForFinished(10000);
}

QString LockPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("vesk.lock"));
}

}  // namespace

TEST(LockFileInstanceGuard, SecondStartIsRefusedAndAKilledInstanceDoesNotBlockTheNext) {
    QProcess first;
    ASSERT_EQ(StartProbe(first), QStringLiteral("running"));
    EXPECT_TRUE(QFile::exists(LockPath())) << LockPath().toStdString();

    QProcess second;
    EXPECT_EQ(StartProbe(second), QStringLiteral("refused"));
    second.waitForFinished(10000);
    // Within the same process too.
    EXPECT_TRUE(vesk::LockFileInstanceGuard().AnotherInstanceRunning());

    Kill(first);
    // Left behind by the killed instance, and only a moment old.
    ASSERT_TRUE(QFile::exists(LockPath()));

    QProcess third;
    EXPECT_EQ(StartProbe(third), QStringLiteral("running"));
    Kill(third);
}

TEST(LockFileInstanceGuard, HeldForTheLifeOfTheGuardOnly) {
    {
        vesk::LockFileInstanceGuard game;
        ASSERT_FALSE(game.AnotherInstanceRunning());
        // Asking again does not refuse the instance that holds the lock.
        EXPECT_FALSE(game.AnotherInstanceRunning());
        QProcess other;
        EXPECT_EQ(StartProbe(other), QStringLiteral("refused"));
        other.waitForFinished(10000);
    }
    QProcess next;
    EXPECT_EQ(StartProbe(next), QStringLiteral("running"));
    Kill(next);
}
