#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace Vantor {

/// Plays the interface's click sounds. The sound service installs one at start-up; without it
/// the controls' clicks are silent and everything else works the same.
class IClickSoundPlayer : public RefCounted {
public:
    /// The audio player kind of interface sounds.
    static constexpr int UI_SFX = 0;
    ~IClickSoundPlayer() override = default;
    /// Plays the named audio event on the player of that kind.
    virtual void DoPlay(int type, const std::string& eventName) = 0;
};

/// Where the controls find the sound service.
class ClickSound {
public:
    static void Install(Ref<IClickSoundPlayer> player);
    static IClickSoundPlayer* Installed();
    /// Plays `eventName` as an interface sound, when a player is installed.
    static void Play(std::string_view eventName);
};

} // namespace Vantor
