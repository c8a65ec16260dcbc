// The game's own files in the player's places: the directories it makes,
// and the temporary files a killed save leaves.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "flight/sound_player.h"
#include "platform/qt_user_text_file.h"
#include "platform/qt_settings_store.h"
#include "platform/sound_switch.h"

namespace vesk {
namespace {

struct Silence : SoundPlayer {
    void Play(const std::u16string&) override {}
};

mode_t ModeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Each file the game writes, into a place none of whose directories exist
// yet, under the usual umask: every directory it makes is the player's alone,
// as the XDG rules ask, so that a lock can go there and no one else looks in.
TEST(UserFiles, EveryDirectoryTheGameMakesIsPrivate) {
    const mode_t umask = ::umask(022);
    Silence silence;
    const struct {
        const char* what;
        QString file;  // below the scratch directory
        std::function<bool(const QString& dir, const QString& file)> write;
    } writers[] = {
        {"the records", QStringLiteral("TAV.ini"),
         [](const QString& dir, const QString&) {
             QtSettingsStore store(dir);
             store.Write(u"TAV", u"VESK", u"HSL", u"85");
             return store.Commit();
         }},
        {"the record flights", QStringLiteral("TAV-VESK-record-flights.txt"),
         [](const QString&, const QString& file) { return QtUserTextFile::AtPath(file).Save("# flights\n"); }},
        {"the voice switch", QStringLiteral("vesk/preferences.ini"),
         [&](const QString&, const QString& file) { return SoundSwitch(silence, file).SetOn(false); }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        QTemporaryDir tmp;
        const QString config = tmp.filePath(QStringLiteral("home/.config"));
        const QString file = config + u'/' + w.file;
        ASSERT_TRUE(w.write(config, file));
        EXPECT_TRUE(QFile::exists(file));
        for (QString dir = QFileInfo(file).path(); dir != tmp.path(); dir = QFileInfo(dir).path()) {
            EXPECT_EQ(ModeOf(dir), 0700u) << dir.toStdString();
        }
    }
    ::umask(umask);
}

// What a killed save leaves beside a file (hidden, the file's name, six
// letters or digits) is removed when the game next reads that file, once a
// minute old; anything else stays: a younger one, which may be another
// copy's save in progress, names almost like it, a directory, a link, a
// file of another user's.
TEST(UserFiles, StaleTemporariesOfTheGamesOwnFilesAreRemovedAtStart) {
    Silence silence;
    const struct {
        const char* what;
        QString name;
        std::function<void(const QString& file)> read;  // as the start reads it
    } files[] = {
        {"the records", QStringLiteral("TAV.ini"),
         [](const QString& file) { QtSettingsStore(QFileInfo(file).path()).Read(u"TAV", u"VESK", u"HSL", u"0"); }},
        {"the record flights", QStringLiteral("TAV-VESK-record-flights.txt"),
         [](const QString& file) { QtUserTextFile::AtPath(file).Load(1000); }},
        {"the preferences", QStringLiteral("preferences.ini"),
         [&](const QString& file) { SoundSwitch(silence, file); }},
    };
    const qint64 old = QDateTime::currentSecsSinceEpoch() - 120;
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const auto make = [&](const QString& name, qint64 modified) {
            const QString path = dir.filePath(name);
            QFile(path).open(QIODevice::WriteOnly);
            const struct timespec times[2] = {{modified, 0}, {modified, 0}};
            EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << name.toStdString();
            return path;
        };
        const QString stem = u'.' + f.name + u'.';
        make(stem + QStringLiteral("Ab3xZ9"), old);
        make(stem + QStringLiteral("q0Q1w2"), old);
        QStringList kept = {
            make(stem + QStringLiteral("Zz9yY8"), QDateTime::currentSecsSinceEpoch()),
            make(stem + QStringLiteral("abcde"), old),
            make(stem + QStringLiteral("abcdefg"), old),
            make(stem + QStringLiteral("ab-def"), old),
            make(f.name + QStringLiteral(".Ab3xZ9"), old),
            make(f.name + QStringLiteral(".unreadable-20261213-220000"), old),
            make(QStringLiteral(".other.ini.Ab3xZ9"), old),
        };
        ASSERT_TRUE(dir.mkdir(stem + QStringLiteral("Dir123")));
        ASSERT_TRUE(QFile::link(kept.front(), dir.filePath(stem + QStringLiteral("Lnk123"))));
        kept << dir.filePath(stem + QStringLiteral("Dir123")) << dir.filePath(stem + QStringLiteral("Lnk123"));
        if (::geteuid() == 0) {
            kept << make(stem + QStringLiteral("Oth123"), old);
            ASSERT_EQ(::chown(QFile::encodeName(kept.back()).constData(), 12345, 12345), 0);
        }

        f.read(dir.filePath(f.name));
        QStringList left;
        for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            left << entry.absoluteFilePath();
        }
        kept.sort();
        left.sort();
        EXPECT_EQ(left, kept);
    }
}

}  // namespace
}  // namespace vesk
