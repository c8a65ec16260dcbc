// The single-instance rule across real processes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <QStandardPaths>

#include "platform/lock_file_instance_guard.h"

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

namespace {

// Sets an environment variable for one scope; an empty value unsets it.
class EnvAt {
public:
    EnvAt(const char* name, const QString& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        if (value.isEmpty()) {
            qunsetenv(name);
        } else {
            qputenv(name, value.toLocal8Bit());
        }
    }
    ~EnvAt() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

QString MakeDir(const QString& path, QFile::Permissions mode) {
    QDir().mkpath(path);
    QFile::setPermissions(path, mode);
    return path;
}

}  // namespace

TEST(FindLockPlace, OnlyInADirectoryNoOtherUserCanWrite) {
    QTemporaryDir tmp;
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions open = owner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const QString runtime = MakeDir(tmp.filePath(QStringLiteral("runtime")), owner);
    const QString shared = MakeDir(tmp.filePath(QStringLiteral("shared")), open | QFile::WriteGroup | QFile::WriteOther);
    const QString readable = MakeDir(tmp.filePath(QStringLiteral("readable")), open);
    QFile(tmp.filePath(QStringLiteral("plain"))).open(QIODevice::WriteOnly);
    const QString cache = tmp.filePath(QStringLiteral("cache"));
    const QString config = tmp.filePath(QStringLiteral("config"));
    const QString nowhere = tmp.filePath(QStringLiteral("plain/below"));  // through a file: never made
    const QString inCache = cache + QStringLiteral("/vesk/vesk.lock");

    const struct {
        const char* what;
        QString runtime, cache, config, expected;
    } cases[] = {
        {"a private runtime directory", runtime, cache, config, runtime + QStringLiteral("/vesk.lock")},
        {"no runtime directory", QString(), cache, config, inCache},
        {"a relative runtime directory", QStringLiteral("runtime"), cache, config, inCache},
        {"a runtime directory others may read", readable, cache, config, inCache},
        {"a shared runtime directory", shared, cache, config, inCache},
        {"a runtime directory that does not exist", tmp.filePath(QStringLiteral("gone")), cache, config, inCache},
        {"no cache directory to be had", shared, nowhere, config, config + QStringLiteral("/vesk/vesk.lock")},
        {"no private place at all", shared, nowhere, nowhere, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EnvAt r("XDG_RUNTIME_DIR", c.runtime), k("XDG_CACHE_HOME", c.cache), f("XDG_CONFIG_HOME", c.config);
        EXPECT_EQ(vesk::FindLockPlace().path, c.expected);
        if (!c.expected.isEmpty()) {
            const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
            EXPECT_EQ(QFileInfo(QFileInfo(c.expected).path()).permissions() & others, QFile::Permissions())
                << "the lock's directory is the user's alone";
        }
    }

    // A "vesk" directory someone made open to others in a shared place is
    // not used; the game's own, left open by an older version where only the
    // player may write, is made private and used.
    {
        const EnvAt r("XDG_RUNTIME_DIR", shared), k("XDG_CACHE_HOME", shared), f("XDG_CONFIG_HOME", readable);
        MakeDir(shared + QStringLiteral("/vesk"), open | QFile::WriteOther);
        MakeDir(readable + QStringLiteral("/vesk"), open);
        EXPECT_EQ(vesk::FindLockPlace().path, readable + QStringLiteral("/vesk/vesk.lock"));
        EXPECT_EQ(QFileInfo(readable + QStringLiteral("/vesk")).permissions() & open, owner);
        EXPECT_EQ(QFileInfo(shared + QStringLiteral("/vesk")).permissions() & QFile::WriteOther, QFile::WriteOther);
    }

    // With nowhere private the game runs, every time: no lock, no refusal;
    // and it can say where it looked.
    const EnvAt r("XDG_RUNTIME_DIR", shared), k("XDG_CACHE_HOME", nowhere), f("XDG_CONFIG_HOME", nowhere);
    vesk::LockFileInstanceGuard first, second;
    EXPECT_FALSE(first.AnotherInstanceRunning());
    EXPECT_FALSE(second.AnotherInstanceRunning());
    EXPECT_FALSE(QFile::exists(shared + QStringLiteral("/vesk.lock")));
    const std::u16string below = (nowhere + QStringLiteral("/vesk")).toStdU16String();
    EXPECT_EQ(first.PlacesWithoutALock(), (std::vector<std::u16string>{shared.toStdU16String(), below, below}));
}
