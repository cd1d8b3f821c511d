/*
 * Turns one timed clip effect into a live object under a parent transform and drives it through
 * its tween group. Play and Rewind act at once when an instance exists; otherwise they pass the
 * step they want as a callback to the load. Poll has to be called until the load lands: it builds
 * the instance, fills the handles and the length, then runs the waiting step. The instance and its
 * group are held through handles and looked up again at each use, so the controls do nothing
 * before the load or after the object has gone.
 */
#include "anim/custom/EffectAction.h"

#include <algorithm>

#include "content/resources/ResourceManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Instantiate.h"

namespace Vantor::CustomAnim {

namespace {

// Accepts both slash styles, so the helpers below also work on paths with mixed separators.
size_t LastSeparator(std::string_view path) {
    return path.find_last_of("/\\");
}

// Cuts at the last dot of the last path part: "ui/Glow.v2.prefab" gives "Glow.v2", and a dot in a
// folder name is ignored because the folders are dropped first.
std::string NameWithoutExtension(std::string_view path) {
    const size_t slash = LastSeparator(path);
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string DirectoryOf(std::string_view path) {
    const size_t slash = LastSeparator(path);
    std::string directory(slash == std::string_view::npos ? "" : path.substr(0, slash));
    std::replace(directory.begin(), directory.end(), '\\', '/');
    return directory;
}

} // namespace

// Shared by all actions and read when a load starts, so a change leaves instances that are already
// loaded as they are.
bool EffectAction::loadLowEffect = false;

// The delay is read from `info`, not from `effect`, which has been moved from by then. This relies
// on `info` being declared before `delayTime`.
EffectActionBase::EffectActionBase(AnimEffectInfo effect, Transform* parentTransform)
    : info(std::move(effect))
    , delayTime(info.delayTime)
    , parent(parentTransform) {}

// The trigger flag is set before the early returns, so an effect that is skipped or still loading
// also counts as played.
void EffectActionBase::Play(bool skipPlay) {
    triggered = true;
    if (skipPlay && info.endRemove) {
        return; // A self-removing effect is not spawned when the clip jumps over it.
    }
    if (HasInstance()) {
        // A reset hid the instance: show it again, so that replays and loops keep their effect.
        ShowStep(skipPlay);
        return;
    }
    LoadEffect(info, Callback<void()>([this, skipPlay] { ShowStep(skipPlay); }));
}

void EffectActionBase::Rewind(float cntTime, bool /*skipPlay*/) {
    // Marked so that a rewind shows the effect once, not in every backward step.
    triggered = true;
    if (HasInstance()) {
        RewindStep(cntTime);
        return;
    }
    ReLoadEffect(info, Callback<void()>([this, cntTime] { RewindStep(cntTime); }));
}

// Runs straight from Play, or from Poll once a load has landed. The handles are therefore looked
// up here instead of being passed in.
void EffectActionBase::ShowStep(bool skipPlay) {
    GameObject* instance = effectObj.TryGet();
    if (instance == nullptr) {
        return;
    }
    instance->SetActive(true);
    TweenGroup* group = tweenGroup.TryGet();
    if (group == nullptr) {
        instance->SetActive(false); // An effect without a group is never shown.
        return;
    }
    if (info.endRemove) {
        group->endAction = EndAction::DESTORY;
    }
    // Play has already turned away a skipped effect that removes itself, so this jump serves
    // effects that stay on screen in their final state.
    if (skipPlay) {
        group->GotoEnd();
    }
}

void EffectActionBase::RewindStep(float cntTime) {
    GameObject* instance = effectObj.TryGet();
    if (instance == nullptr) {
        return;
    }
    instance->SetActive(true);
    if (TweenGroup* group = tweenGroup.TryGet()) {
        // The clip time can lie past the end of the effect: with a clip time of 5 and a length of
        // 2, the group rewinds from 2. Poll sets the length before it runs this step.
        group->Rewind(std::min(cntTime, effectLength));
    }
}

// Hides the instance instead of destroying it, so the next Play or Rewind can reuse it without
// another load.
void EffectActionBase::Reset() {
    triggered = false;
    if (GameObject* instance = effectObj.TryGet()) {
        instance->SetActive(false);
    }
}

float EffectActionBase::GetCurGoingTime() const {
    const TweenGroup* group = tweenGroup.TryGet();
    return group != nullptr ? group->time() : 0.0f;
}

void EffectActionBase::MoveToBegin() {
    if (TweenGroup* group = tweenGroup.TryGet()) {
        group->GotoBegin();
    }
}

void EffectActionBase::MoveToEnd() {
    if (TweenGroup* group = tweenGroup.TryGet()) {
        group->GotoEnd();
    }
}

void EffectActionBase::Pause() {
    if (TweenGroup* group = tweenGroup.TryGet()) {
        group->Pause();
    }
}

void EffectActionBase::Resume() {
    if (TweenGroup* group = tweenGroup.TryGet()) {
        group->Resume();
    }
}

void EffectActionBase::Destory() {
    if (GameObject* instance = effectObj.TryGet()) {
        Object::Destroy(instance);
    }
}

// ChangeDuration comes first, so the value returned is the one that call leaves behind. Poll
// stores the result as the limit for RewindStep.
float EffectActionBase::EffectLength() {
    if (TweenGroup* group = tweenGroup.TryGet()) {
        group->ChangeDuration();
        return group->duration;
    }
    return 10.0f;
}

// With low effects on, "FX/UI/Glow.prefab" becomes "fx/ui/exportseparate/glow_l.prefab"; otherwise
// it is just lower-cased. Lower-casing comes last so that it also covers the inserted folder name.
std::string EffectAction::LoadPath(std::string_view effectPath) {
    std::string path(effectPath);
    if (loadLowEffect) {
        path = Format("{}/exportSeparate/{}_l.prefab", DirectoryOf(effectPath),
                      NameWithoutExtension(effectPath));
    }
    return ToLower(path);
}

void EffectAction::LoadEffect(const AnimEffectInfo& effect, Callback<void()> callback) {
    // Without a path nothing is loaded and the callback is dropped, so no instance appears.
    if (effect.effectPath.empty()) {
        return;
    }
    // One load per action: a request made while one is in flight only changes what runs when
    // it lands.
    m_OnLoaded = std::move(callback);
    // If Play starts the load and Rewind follows before it lands, the rewind step replaces the
    // show step and runs alone.
    if (op) {
        return;
    }
    // Taken from the path as given, before LoadPath changes it, so the instance keeps its letter
    // case and has no "_l" suffix.
    m_Name = NameWithoutExtension(effect.effectPath);
    op = ResourceManager::LoadAssetAsync(LoadPath(effect.effectPath), &TypeOf<GameObject>());
}

void EffectAction::ReLoadEffect(const AnimEffectInfo& effect, Callback<void()> callback) {
    if (!HasInstance()) {
        LoadEffect(effect, std::move(callback));
    }
}

void EffectAction::Poll() {
    if (!op || !op->IsAllDone()) {
        return;
    }
    // The operation and the callback move into locals before anything else runs. The action is
    // then free for a new request, and a load started from the callback is not overwritten here.
    Ref<LoadAssetOperation> done = std::move(op);
    op.Reset();
    Callback<void()> onLoaded = std::move(m_OnLoaded);
    m_OnLoaded = nullptr;
    auto* original = done->GetAsset<GameObject>();
    Transform* under = parent.TryGet();
    if (original == nullptr || under == nullptr) {
        // Nothing came back, or the place it was meant for is gone.
        done->GiveBack();
        return;
    }
    Ref<GameObject> instance = Instantiate(original, under, false);
    instance->name = m_Name;
    // The same offset serves both kinds of transform: as the anchored position on a canvas, or as
    // local x and y with z at 0.
    if (auto* rect = dynamic_cast<RectTransform*>(instance->transform())) {
        rect->SetAnchoredPosition(info.anchoredPos);
    } else {
        instance->transform()->SetLocalPosition(Vector3(info.anchoredPos.x, info.anchoredPos.y, 0));
    }
    // Both handles must be set before EffectLength, which reads the group, and before the
    // callback, whose step looks up the instance and the group.
    effectObj = instance.Get();
    tweenGroup = instance->GetComponent<TweenGroup>();
    effectLength = EffectLength();
    done->GiveBack();
    if (onLoaded) {
        onLoaded();
    }
}

// Dropping the callback and emptying `op` makes a later Poll return at once. Without a load in
// flight, nothing is given back.
void EffectAction::CancelLoad() {
    m_OnLoaded = nullptr;
    if (Ref<LoadAssetOperation> pending = std::move(op)) {
        op.Reset();
        pending->GiveBack();
    }
}

void EffectActionBase::Describe(TypeBuilder<EffectActionBase>& type) {
    using E = EffectActionBase;
    // `Defaults(true)` follows Rewind because a member pointer carries no default arguments; it
    // has to match the `skipPlay` default in the header.
    type.Base<Object>()
        .Abstract()
        .Field("info", &E::info, Script)
        .Field("delayTime", &E::delayTime, Script)
        .Field("triggered", &E::triggered, Script)
        .Field("tweenGroup", &E::tweenGroup, Script)
        .Field("effectObj", &E::effectObj, Script)
        .Field("parent", &E::parent, Script)
        .Field("effectLength", &E::effectLength, Script)
        .Method("Play", &E::Play, Script)
        .Method("Rewind", &E::Rewind, Script)
        .Defaults(true)
        .Method("Reset", &E::Reset, Script)
        .Method("GetCurGoingTime", &E::GetCurGoingTime, Script)
        .Method("MoveToBegin", &E::MoveToBegin, Script)
        .Method("MoveToEnd", &E::MoveToEnd, Script)
        .Method("Pause", &E::Pause, Script)
        .Method("Resume", &E::Resume, Script)
        .Method("Destory", &E::Destory, Script)
        .Method("EffectLength", &E::EffectLength, Script);
}

void EffectAction::Describe(TypeBuilder<EffectAction>& type) {
    type.Base<EffectActionBase>()
        .Field("loadLowEffect", &EffectAction::loadLowEffect, Script)
        .Field("op", &EffectAction::op, Script);
}

} // namespace Vantor::CustomAnim
