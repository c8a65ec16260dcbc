// Fire-and-forget sound through Qt Multimedia.
#include "sound/qt_sound_player.h"

#include <QSoundEffect>
#include <QUrl>

namespace vesk {

QtSoundPlayer::QtSoundPlayer() : effect_(new QSoundEffect) {}

QtSoundPlayer::~QtSoundPlayer() { delete effect_; }

void QtSoundPlayer::Play(const std::u16string& path) {
    const QString file = QString::fromStdU16String(path);
    if (file != path_) {
        path_ = file;
        // Loads in the background; a play() while it loads starts the clip
        // as soon as it is ready.
        effect_->setSource(QUrl::fromLocalFile(file));
    }
    effect_->play();
}

}  // namespace vesk
