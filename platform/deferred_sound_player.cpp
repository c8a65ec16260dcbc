#include "platform/deferred_sound_player.h"

#include "platform/sound_module.h"

namespace vesk {

DeferredSoundPlayer::DeferredSoundPlayer(const QString& modulePath) : module_(modulePath) {}

// The player's code lives in the module, which QLibrary never unloads.
DeferredSoundPlayer::~DeferredSoundPlayer() = default;

void DeferredSoundPlayer::Load() {
    if (tried_) return;
    tried_ = true;
    const auto create = reinterpret_cast<CreateSoundPlayerFunction>(module_.resolve(kCreateSoundPlayerSymbol));
    if (create != nullptr) player_.reset(create());
}

void DeferredSoundPlayer::Play(const std::u16string& path) {
    Load();
    if (player_) player_->Play(path);
}

}  // namespace vesk
