#pragma once

#include <cstdint>

#include "engine/reflect/Event.h"
#include "engine/reflect/Object.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// How much detail effects show. Stored content and scripts use this spelling.
enum class EffectQuality : int32_t { Low = 0, Midium = 1, High = 2 };
void Describe(TypeBuilder<EffectQuality>& type);

/// What effect roots are told when the global quality changes.
using GlobalEffectQualityChanged = void(EffectQuality);

/// The one clock that every effect track, tween group and reset root advances on, and the global
/// effect quality. The clock follows the engine's frame time (default mode) or a fixed step that
/// scripts set, which is also how they pause every effect at once. The state is static; the one
/// lazily made instance only carries the quality event.
class TweenManager final : public Object {
public:
    static void Describe(TypeBuilder<TweenManager>& type);

    /// The global effect quality. Writing it directly tells no root; `SetGlobalEffectQuality`
    /// does.
    static EffectQuality effectQuality;

    /// Raised by `SetGlobalEffectQuality`; effect roots add themselves when they wake.
    Event<GlobalEffectQualityChanged> onGlobalEffectQualityChanged;

    /// The step of this frame: the engine's frame time in default mode, else the fixed step.
    static float timeDelta();
    /// Paused: a fixed step of 0.
    static bool isPause();
    static float frameRate();
    /// The shared instance; the first use switches the clock to default mode.
    static TweenManager* Instance();

    static void SetDefaultDelta();
    static void SetGlobalDelta(float delta);
    static void SetFrameRate(float frameRate);
    /// Stops every effect until another step is set.
    static void GlobalPause();
    static void SetGlobalEffectQuality(EffectQuality quality);

    /// Names the clock and the quality as class state (see `ClassState`).
    static void KeepClassState();

private:
    static float m_globalDelta;
    static bool m_ignoreTimeScale;
    static float m_frameRate;
    static bool m_useDefault;
    static Ref<TweenManager> m_Instance;
};

} // namespace Vantor
