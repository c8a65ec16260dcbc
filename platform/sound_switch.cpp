#include "platform/sound_switch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace vesk {
namespace {

// The whole file when the voice is off. Any other content, a damaged or
// foreign file included, reads as on.
constexpr char kVoiceOff[] = "sound=off";
constexpr char kVoiceOn[] = "sound=on";
constexpr qint64 kLongestSensibleFile = 4096;

bool ReadVoiceOff(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray content = file.read(kLongestSensibleFile + 1);
    if (content.size() > kLongestSensibleFile) return false;
    for (const QByteArray& line : content.split('\n')) {
        if (line.trimmed() == kVoiceOff) return true;
    }
    return false;
}

}  // namespace

SoundSwitch::SoundSwitch(SoundPlayer& player, QString preferencesFile)
    : player_(player), file_(std::move(preferencesFile)), on_(!ReadVoiceOff(file_)) {}

QString SoundSwitch::DefaultPreferencesFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vesk/preferences.ini");
}

bool SoundSwitch::SetOn(bool on) {
    on_ = on;
    if (!QDir().mkpath(QFileInfo(file_).absolutePath())) return false;
    // Written whole or not at all: a half-written file would read as on.
    QSaveFile file(file_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(on ? kVoiceOn : kVoiceOff);
    file.write("\n");
    return file.commit();
}

void SoundSwitch::Play(const std::u16string& path) {
    if (on_) player_.Play(path);
}

void SoundSwitch::Prepare() {
    if (on_) player_.Prepare();
}

}  // namespace vesk
