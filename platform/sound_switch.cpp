#include "platform/sound_switch.h"

#include <QFile>

#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "platform/user_directories.h"

namespace vesk {
namespace {

// The whole file when the voice is off. Any other content, a damaged or
// foreign file included, reads as on.
constexpr char kVoiceOff[] = "sound=off";
constexpr char kVoiceOn[] = "sound=on";
constexpr qint64 kLongestSensibleFile = 4096;

bool ReadVoiceOff(const QString& path) {
    const FileRead read = ReadRegularFile(path, kLongestSensibleFile);
    if (read.outcome != FileRead::Outcome::Read) return false;
    for (const QByteArray& line : read.bytes.split('\n')) {
        if (line.trimmed() == kVoiceOff) return true;
    }
    return false;
}

}  // namespace

SoundSwitch::SoundSwitch(SoundPlayer& player, QString preferencesFile)
    : player_(player), file_(std::move(preferencesFile)), on_(!ReadVoiceOff(file_)) {
    RemoveStaleTemporaries(file_);
}

QString SoundSwitch::DefaultPreferencesFile() {
    const QString config = UserConfigDirectory();
    return config.isEmpty() ? QString() : config + QStringLiteral("/vesk/preferences.ini");
}

bool SoundSwitch::SetOn(bool on) {
    on_ = on;
    // Through the records' checked replacement, not QSaveFile (see there):
    // a short file on a full disk would read as on.
    const QByteArray bytes = QByteArray(on ? kVoiceOn : kVoiceOff) + '\n';
    return ReplaceFile(file_, bytes, false, [&bytes](const QString& written) {
        QFile file(written);
        return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
    }).done;
}

void SoundSwitch::Play(const std::u16string& path) {
    if (on_) player_.Play(path);
}

void SoundSwitch::Prepare() {
    if (on_) player_.Prepare();
}

}  // namespace vesk
