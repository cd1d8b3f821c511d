// The scene-object, animator, pool and device helpers of `CommonUtil`.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Error.h"
#include "engine/core/Mathf.h"
#include "engine/core/ServiceSlot.h"
#include "engine/core/Text.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/os/Application.h"
#include "engine/os/NativeBridge.h"
#include "engine/os/SystemInfo.h"
#include "engine/pool/PoolManager.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "shell/helpers/CommonUtil.h"

namespace Vantor {

// Applies changes to a scene object and its active descendants, and answers questions about
// animators, pools, the screen and the device. The tree-wide methods share one component query,
// and the material ones add a filter on top of it. Clip playback and device scoring are delegated
// to callbacks that must be installed before use; some methods throw without them and others carry
// on. Screen size and device score are cached in static members, so the order of calls matters:
// the screen size has to be recorded before a height is requested.
bool CommonUtil::use_log = false;
bool CommonUtil::use_logi = true;
bool CommonUtil::use_logw = true;
bool CommonUtil::use_loge = true;
int CommonUtil::os_id = 1;
// Zero in either dimension means the size has not been recorded yet; InitResoultion fills both.
int CommonUtil::screenWidth = 0;
int CommonUtil::screenHeight = 0;

namespace {

template <class T>
std::vector<T*> ActiveBelow(GameObject& go) {
    std::vector<Component*> found;
    go.GetComponentsInChildren(TypeOf<T>(), false, found);
    std::vector<T*> typed;
    typed.reserve(found.size());
    for (Component* component : found) {
        // The static cast relies on the query having been made for type T, so whatever it returned
        // is a T.
        typed.push_back(static_cast<T*>(component));
    }
    return typed;
}

/// The shared materials of the mesh and skinned mesh renderers on `go` and its active
/// descendants; other renderers are skipped.
template <class F>
void ForEachMeshMaterial(GameObject& go, F&& visit) {
    for (Renderer* renderer : ActiveBelow<Renderer>(go)) {
        if (dynamic_cast<MeshRenderer*>(renderer) == nullptr &&
            dynamic_cast<SkinnedMeshRenderer*>(renderer) == nullptr) {
            continue;
        }
        // These are shared materials, so a change made by `visit` shows on other objects using the
        // same material. One used by several renderers here is visited repeatedly, so `visit`
        // should give the same result when run twice.
        for (const Ref<Material>& material : renderer->sharedMaterials()) {
            if (material) {
                visit(*material);
            }
        }
    }
}

// A dead animator, an empty name or a missing controller gives an empty list, so the callers'
// loops simply do not run and they return their "not found" value.
std::vector<Ref<AnimationClip>> ClipsOf(Animator* animator, std::string_view clip) {
    if (!IsAlive(animator) || clip.empty()) {
        return {};
    }
    RuntimeAnimatorController* controller = animator->runtimeAnimatorController();
    if (controller == nullptr) {
        return {};
    }
    return controller->animationClips();
}

} // namespace

void CommonUtil::SetTargetLayer(GameObject* go, int layerIndex) {
    if (!IsAlive(go)) {
        return;
    }
    // Every scene object has a transform, so asking for transforms reaches the object and each
    // active descendant. Inactive ones keep their old layer.
    for (Transform* transform : ActiveBelow<Transform>(*go)) {
        transform->gameObject()->SetLayer(layerIndex);
    }
}

void CommonUtil::UpdateTargetBounds(GameObject* go) {
    if (!IsAlive(go)) {
        return;
    }
    for (SkinnedMeshRenderer* skin : ActiveBelow<SkinnedMeshRenderer>(*go)) {
        // Makes the skinned mesh recompute its bounds even while no camera sees it, at some cost
        // per frame, so that culling follows the animated pose.
        skin->updateWhenOffscreen = true;
    }
}

void CommonUtil::SetTargetOutLine(GameObject* go, bool active) {
    if (!IsAlive(go)) {
        return;
    }
    // The property id is looked up once, on the first call, and reused for later ones.
    static const int outline = Shader::PropertyToID("_OutlineLength");
    ForEachMeshMaterial(*go, [&](Material& material) {
        // Materials whose shader lacks the property are left alone. Switching the outline off sets
        // its length to 0 rather than changing the shader.
        if (material.HasProperty(outline)) {
            material.SetFloat(outline, active ? 0.005f : 0.0f);
        }
    });
}

void CommonUtil::SetTargetNotReceiveShadow(GameObject* go, bool active) {
    if (!IsAlive(go)) {
        return;
    }
    ForEachMeshMaterial(*go, [&](Material& material) {
        // `active` means "do not receive": true enables the keyword that turns received shadows
        // off, false brings them back.
        if (active) {
            material.EnableKeyword("_RECEIVE_SHADOWS_OFF");
        } else {
            material.DisableKeyword("_RECEIVE_SHADOWS_OFF");
        }
    });
}

// Adds a component of the original's runtime type and copies its fields one by one through
// reflection. Properties, static members, and fields that cannot be read, written or constructed
// are skipped and keep what AddComponent gave them. Unlike the setters above, it throws on a dead
// argument, since it has no component to return.
Component* CommonUtil::CopyComponent(Component* original, GameObject* destination) {
    if (!IsAlive(original) || !IsAlive(destination)) {
        throw ArgumentNullError("CopyComponent: the component or the scene object is missing");
    }
    const TypeInfo& type = original->GetType();
    Component* copy = destination->AddComponent(type);
    for (const MemberInfo* member : type.Members()) {
        if (member->kind != MemberKind::Field || member->IsStatic() || !member->IsReadable() ||
            !member->IsWritable() || member->valueType == nullptr ||
            member->valueType->construct == nullptr) {
            continue;
        }
        const ValueType& value = *member->valueType;
        // The spare `align` bytes leave room to move the slot up to an aligned address. With
        // alignment 16 and a buffer at address 4100, the remainder is 4, so the slot starts 12
        // bytes in, at 4112. The outer remainder turns a shift of 16 into 0 when the buffer is
        // already aligned.
        std::vector<std::byte> buffer(value.size + value.align);
        void* slot =
            buffer.data() +
            (value.align - reinterpret_cast<uintptr_t>(buffer.data()) % value.align) % value.align;
        // The value must exist before Read assigns into it, and it is destroyed on both paths, so
        // a throwing Read or Write does not leak what it holds.
        value.construct(slot);
        try {
            member->Read(original, slot);
            member->Write(copy, slot);
        } catch (...) {
            value.destruct(slot);
            throw;
        }
        value.destruct(slot);
    }
    return copy;
}

Toggle* CommonUtil::GetActiveToggleByToggleGroup(ToggleGroup* tggroup) {
    if (!tggroup || !tggroup->IsAlive()) {
        return nullptr;
    }
    return tggroup->GetFirstActiveToggle();
}

namespace {
// Holds the callbacks that do the actual clip work, so these helpers need no knowledge of the
// playback code.
ServiceSlot<CommonUtil::ClipPlayback> clipPlayback("CommonUtil.clipPlayback");

const CommonUtil::ClipPlayback& InstalledClipPlayback() {
    return clipPlayback.get();
}
} // namespace

void CommonUtil::SetClipPlayback(ClipPlayback playback) {
    clipPlayback.Install(std::move(playback));
}

void CommonUtil::LoadClipToAnimator(GameObject* go, std::string_view clipPath) {
    if (go == nullptr || !go->IsAlive()) {
        throw ArgumentNullError("[CommonUtil] LoadClipToAnimator needs a live scene object");
    }
    const ClipPlayback& playback = InstalledClipPlayback();
    // Loading cannot be skipped silently, so a missing callback throws; ResetToOriginalAnimator
    // treats the same situation as nothing to do.
    if (!playback.loadClip) {
        throw InvalidOperationError("[CommonUtil] no clip playback is installed");
    }
    playback.loadClip(*go, clipPath);
}

void CommonUtil::ResetToOriginalAnimator(GameObject* go) {
    const ClipPlayback& playback = InstalledClipPlayback();
    if (go != nullptr && go->IsAlive() && playback.resetToOriginal) {
        playback.resetToOriginal(*go);
    }
}

// Returns a length in frames, not seconds, rounded up: 1.01 seconds at 30 frames per second is
// 30.3, so 31. Names match without regard to case, the first match wins, and 0 means no match.
int CommonUtil::GetAnimatorClipLength(Animator* animator, std::string_view clip, int frameRate) {
    const std::string wanted = ToLower(clip);
    for (const Ref<AnimationClip>& candidate : ClipsOf(animator, clip)) {
        if (candidate && ToLower(candidate->name) == wanted) {
            return Mathf::FloatToInt(
                std::ceil(candidate->length() * static_cast<float>(frameRate)));
        }
    }
    return 0;
}

bool CommonUtil::GetAnimatorClipIsLoop(Animator* animator, std::string_view clip) {
    for (const Ref<AnimationClip>& candidate : ClipsOf(animator, clip)) {
        // The name comparison is case-sensitive here, unlike in GetAnimatorClipLength. A match
        // that does not loop does not end the search, so a later clip of the same name can still
        // give true.
        if (candidate && candidate->name == clip &&
            (candidate->wrapMode == WrapMode::Loop || candidate->isLooping())) {
            return true;
        }
    }
    return false;
}

SpawnPool* CommonUtil::GetPool(std::string_view key) {
    return PoolManager::Get(key);
}

SpawnPool* CommonUtil::CreatePool(std::string_view key) {
    return PoolManager::Create(key);
}

bool CommonUtil::DestroyPool(std::string_view key) {
    return PoolManager::Destroy(key);
}

void CommonUtil::InitResoultion() {
    // Recorded once, so later calls do not replace the original size with one set by
    // SetResoultionHeight.
    if (screenWidth == 0 || screenHeight == 0) {
        screenWidth = Screen::width();
        screenHeight = Screen::height();
    }
}

// Scales the recorded size to the given height and keeps its proportions; heights above the
// recorded one are capped. From 1920 by 1080, a height of 540 gives a width of 0.5 * 1920 = 960.
void CommonUtil::SetResoultionHeight(int height) {
    const int h = std::min(height, screenHeight);
    // A positive height requested before InitResoultion has run is capped to 0 and ends here,
    // before the division by `screenHeight`.
    if (h == 0) {
        return;
    }
    const int width = Mathf::FloatToInt(static_cast<float>(h) / static_cast<float>(screenHeight) *
                                        static_cast<float>(screenWidth));
    Screen::SetResolution(width, h, Screen::fullScreen());
}

void CommonUtil::SetApplicationBrightnessTo(float /*Brightness*/) {
    // Brightness stays the device's own.
}

void CommonUtil::Vibrate() {
    // The class and method are found by name at run time, so renaming either on the native side
    // will not show up as a compile error here.
    NativeBridge::Current().CallStatic("com.vantor.core.Device", "vibrate");
}

namespace {
ServiceSlot<CommonUtil::ScoreSource> scoreSource("CommonUtil.scoreSource");

const CommonUtil::ScoreSource& InstalledScoreSource() {
    return scoreSource.get();
}
} // namespace

void CommonUtil::SetScoreSource(ScoreSource source) {
    scoreSource.Install(std::move(source));
}

void CommonUtil::RefreshPerformanceScore(std::string_view deviceScoreMap) {
    const ScoreSource& source = InstalledScoreSource();
    if (!source.fromTable) {
        throw InvalidOperationError("[CommonUtil] no device score is installed");
    }
    // Replaces any score already held, including one from the built-in source. GetDeviceScore then
    // returns it as it is unless it is negative.
    deviceScore = source.fromTable(deviceScoreMap);
}

float CommonUtil::GetDeviceScore() {
    const ScoreSource& source = InstalledScoreSource();
    // A negative score means "not known yet". The built-in source is asked on first need and its
    // answer kept; without that callback the negative value itself is returned, so callers should
    // be ready for it.
    if (deviceScore < 0.0f && source.fromBuiltIn) {
        deviceScore = source.fromBuiltIn();
    }
    return deviceScore;
}

bool CommonUtil::IsInternetNotReachable() {
    return Application::internetReachability() == NetworkReachability::NotReachable;
}

void CommonUtil::SetGLDirectToFrameBuffer(bool /*enabled*/) {
    // The switch is always turned on, whatever the script asks.
    NativeBridge::Current().CallStatic("com.vantor.core.Device", "setDirectToFrameBuffer",
                                       {NativeValue(true)});
}

std::string CommonUtil::GetGraphicsDeviceName() {
    return SystemInfo::graphicsDeviceName();
}

} // namespace Vantor
