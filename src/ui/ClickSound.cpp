/*
 * Sends a click sound to the installed player, or to the audio play manager while none is
 * installed, and logs a standard exception instead of letting it reach the caller.
 */
#include "ui/ClickSound.h"

#include "dialogue/sound/AudioPlayManager.h"

#include "engine/reflect/Registry.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Vantor {

namespace {
Ref<IClickSoundPlayer>& Player() {
    static Ref<IClickSoundPlayer> player;
    return player;
}
} // namespace

void ClickSound::Install(Ref<IClickSoundPlayer> player) {
    Player() = std::move(player);
}

IClickSoundPlayer* ClickSound::Installed() {
    return Player().Get();
}

void ClickSound::Play(std::string_view eventName) {
    // This reference keeps the player alive through the call, even if DoPlay itself installs
    // another one.
    Ref<IClickSoundPlayer> player = Player();
    // A failing sound must not cost the click.
    try {
        if (player) {
            player->DoPlay(IClickSoundPlayer::UI_SFX, std::string(eventName));
        } else {
            AudioPlayManager::Instance()->DoPlay(AudioPlayType::UI_SFX, std::string(eventName));
        }
    } catch (const std::exception& error) {
        Log::Error(Format("[ClickSound] {}", error.what()));
    }
}

} // namespace Vantor
