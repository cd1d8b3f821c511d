/*
 * Plays a loaded clip on a character through a private copy of an override controller, and passes
 * animation events on to delegates. `LoadClip` starts the loads, whose callbacks fill `idleClip`,
 * `newClip` and `targetController`; `PlayAnimatorClip` puts the clips into the copy and switches
 * the animator to it. `PlayAnimationIdle` fades back with the copy still in place, while
 * `AnimatorToOriginal` restores the first controller and ends the component. The load operations
 * are held throughout, because the playing assets depend on them.
 */
#include "character/AnimationEventControl.h"

#include "content/resources/ResourceManager.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace Vantor {

namespace {

/// The last element of a path without its last ending: "wave" for "assets/anim/wave.anim".
std::string_view FileNameWithoutEnding(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the last ending goes: "walk.v2.anim" gives "walk.v2". A path that ends in a slash, or a
    // file called just ".anim", gives an empty name. The result points into the caller's text and
    // must not outlive it.
    size_t dot = file.rfind('.');
    return dot == std::string_view::npos ? file : file.substr(0, dot);
}

} // namespace

void AnimationEventControl::Describe(TypeBuilder<AnimationEventControl>& type) {
    using A = AnimationEventControl;
    // None of these fields is `Stored`: they are runtime state, filled by `Awake` and the load
    // callbacks.
    type.Base<Component>()
        .Field("animator", &A::animator, Script)
        .Field("originalController", &A::originalController, Script)
        .Field("targetController", &A::targetController, Script)
        .Field("idleClip", &A::idleClip, Script)
        .Field("tempClip", &A::tempClip, Script)
        .Field("newClip", &A::newClip, Script)
        .Method("LoadClip", &A::LoadClip, Script)
        .Method("LoadClipEnd", &A::LoadClipEnd, Script)
        .Method("AnimationEnd", &A::AnimationEnd, Script)
        .Method("LoadControllerEnd", &A::LoadControllerEnd, Script)
        .Method("PlayAnimatorClip", &A::PlayAnimatorClip, Script)
        .Method("PlayAnimationIdle", &A::PlayAnimationIdle, Script)
        .Method("AnimatorToOriginal", &A::AnimatorToOriginal, Script);
}

void AnimationEventControl::Awake() {
    Animator* own = gameObject()->GetComponent<Animator>();
    // The component stays alive without an animator; the play methods then throw through
    // `RequireAnimator`.
    if (own == nullptr) {
        Log::Error(Format("AnimationEventControl: \"{}\" has no Animator", gameObject()->name),
                   this);
        return;
    }
    animator = own;
    // Taken before `PlayAnimatorClip` can replace it, as this is what `AnimatorToOriginal` puts
    // back.
    originalController = own->runtimeAnimatorController();
}

void AnimationEventControl::LoadClip(std::string_view clipPath) {
    // `idleClip` is set only when its load arrives, so a second call before then requests the idle
    // clip and the template again.
    if (!idleClip) {
        std::string_view file = FileNameWithoutEnding(clipPath);
        // An empty name would leave nothing to replace when the idle path is built.
        if (file.empty()) {
            throw ArgumentError(
                Format("AnimationEventControl.LoadClip: \"{}\" names no clip file", clipPath));
        }
        // The name is replaced before lower-casing, because `file` still has the caller's letter
        // case. "assets/Anim/Wave.anim" becomes "assets/Anim/idle.anim" and then
        // "assets/anim/idle.anim".
        Load(ToLower(Replace(clipPath, file, kIdle)), TypeOf<AnimationClip>(),
             &AnimationEventControl::LoadClipEnd);
        Load(std::string(kTemplatePath), TypeOf<AnimatorOverrideController>(),
             &AnimationEventControl::LoadControllerEnd);
    }
    Load(ToLower(clipPath), TypeOf<AnimationClip>(), &AnimationEventControl::LoadClipEnd);
}

void AnimationEventControl::Load(std::string path, const TypeInfo& type,
                                 void (AnimationEventControl::*done)(Object*)) {
    m_Loads.push_back(
        ResourceManager::LoadAssetAsync(path, &type, Callback<void(Object*)>(this, done)));
}

void AnimationEventControl::LoadClipEnd(Object* loaded) {
    // The cast gives null both for a missing object and for one of another type, so either ends in
    // the error below.
    auto* clip = dynamic_cast<AnimationClip*>(loaded);
    if (clip == nullptr) {
        throw NullReferenceError(Format("AnimationEventControl.LoadClipEnd: no clip arrived on "
                                        "\"{}\"; check the clip's path",
                                        gameObject() ? gameObject()->name : std::string()));
    }
    // A case-sensitive search anywhere in the name: "sit_idle_02" counts as idle, "Idle" does not.
    // A requested clip that matches never becomes `newClip`.
    if (clip->name.find(kIdle) != std::string::npos) {
        idleClip = clip;
        return;
    }
    newClip = clip;
    AnimationEvent end;
    // The event sits at the clip's full length, so at 1.5 for a clip of 1.5 seconds. Its function
    // name must stay equal to the method name given in `Describe`.
    end.time = clip->length();
    end.functionName = std::string(kEndEvent);
    clip->AddEvent(end);
}

void AnimationEventControl::AnimationEnd() {
    // Drops only this reference; the animator is not touched, and fading back to idle takes a call
    // to `PlayAnimationIdle`.
    tempClip = nullptr;
}

void AnimationEventControl::LoadControllerEnd(Object* loaded) {
    auto* controller = dynamic_cast<AnimatorOverrideController*>(loaded);
    // The overrides are written into a copy because the loaded template is shared; otherwise
    // characters would replace each other's clips.
    targetController = controller ? Ref<AnimatorOverrideController>(Instantiate(controller))
                                  : Ref<AnimatorOverrideController>();
}

Animator& AnimationEventControl::RequireAnimator(std::string_view operation) const {
    // The handle is empty if `Awake` found no animator, and again after `AnimatorToOriginal`.
    Animator* own = animator.TryGet();
    if (own == nullptr) {
        throw InvalidOperationError(
            Format("AnimationEventControl.{}: the object has no animator", operation));
    }
    return *own;
}

void AnimationEventControl::PlayAnimatorClip() {
    // Each call uses up `newClip`, so another play needs another load first.
    tempClip = std::move(newClip);
    newClip = nullptr;
    if (!targetController) {
        throw InvalidOperationError("AnimationEventControl.PlayAnimatorClip: the override "
                                    "controller template has not arrived");
    }
    // Both clips are in the copy before the animator gets it, so the fade starts with the right
    // ones.
    targetController->SetOverride(std::string(kIdleClipName), idleClip.Get());
    targetController->SetOverride(std::string(kTempClipName), tempClip.Get());
    Animator& own = RequireAnimator("PlayAnimatorClip");
    // The switch must come before the fade, since the "Temp" state belongs to the template.
    own.SetRuntimeAnimatorController(targetController.Get());
    own.CrossFade(std::string(kTempState), kCrossFade);
}

void AnimationEventControl::PlayAnimationIdle() {
    // Expects the copy set by `PlayAnimatorClip` to be in place, as "Idle" is one of the
    // template's states.
    RequireAnimator("PlayAnimationIdle").CrossFade(std::string(kIdleState), kCrossFade);
    tempClip = nullptr;
}

void AnimationEventControl::AnimatorToOriginal() {
    // The animator leaves the copy before the loads are given back below, so it is not still
    // playing assets whose bundle may go.
    if (Animator* own = animator.TryGet()) {
        own->SetRuntimeAnimatorController(originalController.Get());
    }
    animator = nullptr;
    originalController = nullptr;
    targetController = nullptr;
    idleClip = nullptr;
    tempClip = nullptr;
    newClip = nullptr;
    ReleaseLoads();
    Object::Destroy(this);
}

void AnimationEventControl::ReleaseLoads() {
    // The list is emptied into a local first, so a repeated call, such as the one from
    // `OnDestroyObject` after `AnimatorToOriginal`, finds nothing and no operation is given back
    // twice.
    std::vector<Ref<LoadAssetOperation>> loads = std::move(m_Loads);
    m_Loads.clear();
    for (const Ref<LoadAssetOperation>& load : loads) {
        load->GiveBack();
    }
}

void AnimationEventControl::OnDestroyObject() {
    // Also for a component that never woke.
    try {
        // A failure is logged and goes no further, so that the base class still does its part of
        // the destruction.
        ReleaseLoads();
    } catch (const std::exception& failure) {
        Log::WriteException(failure, this);
    }
    Component::OnDestroyObject();
}

// The animation events of characters.

void AnimEvents::Describe(TypeBuilder<AnimEvents>& type) {
    using E = AnimEvents;
    type.Base<Component>()
        .Field("footstepsDelegate", &E::footstepsDelegate, Script)
        .Field("footstepsNpcDelegate", &E::footstepsNpcDelegate, Script)
        .Field("flowDelegate", &E::flowDelegate, Script)
        .Method("PlayFootsteps", &E::PlayFootsteps, Script)
        .Method("PlayFootsteps_Npc", &E::PlayFootsteps_Npc, Script)
        .Method("PlayFlow", &E::PlayFlow, Script);
}

void AnimEvents::PlayFootsteps() {
    // An unset delegate makes the event a no-op, so a clip can carry footstep events on a
    // character that nobody listens to.
    if (footstepsDelegate) {
        footstepsDelegate();
    }
}

void AnimEvents::PlayFootsteps_Npc() {
    if (footstepsNpcDelegate) {
        footstepsNpcDelegate();
    }
}

void AnimEvents::PlayFlow(int value) {
    // The number set on the clip's event is passed on unchanged.
    if (flowDelegate) {
        flowDelegate(value);
    }
}

void AnimNamConfigAsset::Describe(TypeBuilder<AnimNamConfigAsset>& type) {
    // Unlike the fields of the two components above, `configs` is `Stored`, being authored data
    // rather than runtime state.
    type.Base<DataAsset>().Field("configs", &AnimNamConfigAsset::configs, Stored | Script);
}

} // namespace Vantor
