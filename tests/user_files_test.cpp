// The game's own files in the player's places: the directories it makes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "flight/sound_player.h"
#include "platform/qt_record_flights_file.h"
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
         [](const QString&, const QString& file) { return QtRecordFlightsFile(file).Save("# flights\n"); }},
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

}  // namespace
}  // namespace vesk
