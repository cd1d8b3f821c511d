#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/resources/LoadOperation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "shell/helpers/EditorConfigs.h"

namespace Vantor {

/// Plays a one-off clip on any character with an animator, without a controller made for it:
/// the clip goes into a copy of the shared override-controller template beside the "idle" clip
/// of its folder, the animator switches to that copy, and its own controller comes back on
/// request. Loads are asynchronous; the caller plays once the clip, the idle clip and the
/// template have arrived.
class AnimationEventControl final : public Component {
public:
    static void Describe(TypeBuilder<AnimationEventControl>& type);

    static constexpr std::string_view kTemplatePath =
        "assets/game/animator/animatoroverridecontrollertemp.overridecontroller";
    /// The file name of the idle clip, and the text that marks a loaded clip as the idle one.
    static constexpr std::string_view kIdle = "idle";
    /// The method that the event added at the end of each loaded clip calls.
    static constexpr std::string_view kEndEvent = "AnimationEnd";
    /// The template's clips that are replaced, and its states that are faded to.
    static constexpr std::string_view kIdleClipName = "animation_idle";
    static constexpr std::string_view kTempClipName = "animation_temp";
    static constexpr std::string_view kTempState = "Temp";
    static constexpr std::string_view kIdleState = "Idle";
    /// Of the current state's length.
    static constexpr float kCrossFade = 0.2f;

    Handle<Animator> animator;
    /// The controller that the animator had when this component was created.
    Ref<RuntimeAnimatorController> originalController;
    /// This component's copy of the template.
    Ref<AnimatorOverrideController> targetController;
    Ref<AnimationClip> idleClip;
    /// The clip being played.
    Ref<AnimationClip> tempClip;
    /// The clip loaded and not played yet.
    Ref<AnimationClip> newClip;

    /// Loads the clip at `clipPath` (lower-cased); while no idle clip is known, also the idle
    /// clip of its folder (the path with every occurrence of the clip's file name replaced by
    /// "idle") and the template.
    void LoadClip(std::string_view clipPath);
    /// A clip whose name holds "idle" becomes the idle clip; any other the new clip, with an
    /// event at its end calling `AnimationEnd` (each load adds one). `NullReferenceError` for
    /// no clip.
    void LoadClipEnd(Object* loaded);
    void AnimationEnd();
    /// A copy of the loaded template; none when it is no override controller.
    void LoadControllerEnd(Object* loaded);
    /// Plays the new clip through the template's "Temp" state, with the idle clip in its
    /// "Idle" state. `InvalidOperationError` before the template has arrived.
    void PlayAnimatorClip();
    void PlayAnimationIdle();
    /// Gives the animator back its controller, forgets everything and removes this component.
    void AnimatorToOriginal();

private:
    void Awake() override;
    void OnDestroyObject() override;
    void Load(std::string path, const TypeInfo& type, void (AnimationEventControl::*done)(Object*));
    Animator& RequireAnimator(std::string_view operation) const;
    void ReleaseLoads();

    /// Held while this component lives: with unloading on, a bundle that no load holds goes
    /// with the assets loaded from it, and these assets are played.
    std::vector<Ref<LoadAssetOperation>> m_Loads;
};

/// Forwards the animation events that characters' clips call by these names to delegates.
class AnimEvents final : public Component {
public:
    static void Describe(TypeBuilder<AnimEvents>& type);

    Callback<void()> footstepsDelegate;
    Callback<void()> footstepsNpcDelegate;
    Callback<void(int)> flowDelegate;

    void PlayFootsteps();
    void PlayFootsteps_Npc();
    void PlayFlow(int value);
};

/// Designers' name lists for animations (`NameConfigData`), kept for the scripts.
class AnimNamConfigAsset final : public DataAsset {
public:
    static void Describe(TypeBuilder<AnimNamConfigAsset>& type);

    NameConfigData configs;
};

} // namespace Vantor
