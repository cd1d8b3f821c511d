#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace Vantor {

/// Plays the interface's click sounds in place of the audio play manager, for a host or a test
/// that hears them itself.
class IClickSoundPlayer : public RefCounted {
public:
    /// The audio player kind of interface sounds.
    static constexpr int UI_SFX = 0;
    ~IClickSoundPlayer() override = default;
    /// Plays the named audio event on the player of that kind.
    virtual void DoPlay(int type, const std::string& eventName) = 0;
};

/// Where the controls' click sounds go: to the audio play manager, as interface sound effects,
/// unless another player is installed. A failing sound is logged and never costs the click.
class ClickSound {
public:
    static void Install(Ref<IClickSoundPlayer> player);
    static IClickSoundPlayer* Installed();
    /// Plays `eventName` as an interface sound.
    static void Play(std::string_view eventName);
};

} // namespace Vantor
