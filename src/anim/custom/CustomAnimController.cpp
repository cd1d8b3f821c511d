/*
 * Drives a clip from one clock, m_countTime, which covers the start delay first and then the clip
 * itself, up to m_totalTime. InitAct binds curves to live targets as a list of actions; Play
 * resets the state, stores the new terms and rebuilds that list if a target was set since. Update
 * steps the clock and passes it to MoveToTime, which starts whatever has come due; triggered flags
 * keep an event from firing twice until ResetAction clears them. The end goes through TriggerEnd,
 * which runs the completion callback and then applies endAction, where a loop calls Play again.
 * User callbacks can re-enter the object, so state is settled before they run.
 */
#include "anim/custom/CustomAnimController.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vantor::CustomAnim {

namespace {

bool ByTotalTime(const Ref<IAnimAction>& a, const Ref<IAnimAction>& b) {
    return a->totalTime() < b->totalTime();
}

bool ByDelay(const ActionEvent& a, const ActionEvent& b) {
    return a.delayTime < b.delayTime;
}

/// A stable sort that needs no buffer: a looping clip sorts its few events on every repetition,
/// and a frame that repeats a clip allocates nothing.
template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less less) {
    // Each item moves left until its left neighbour is not greater: 3, 1, 2 becomes 1, 3, 2 and
    // then 1, 2, 3. The order must be strict, so that equal items do not swap and keep the order
    // in which they were added. A list already in order costs one comparison per item.
    for (size_t i = 1; i < items.size(); ++i) {
        for (size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) {
            std::swap(items[j], items[j - 1]);
        }
    }
}

GameObject* Live(const Handle<GameObject>& handle) {
    return handle.TryGet();
}

/// The descendant of `root` reached by a path of names separated by slashes.
Transform* FindByPath(Transform& root, std::string_view path) {
    return root.Find(path);
}

} // namespace

Ref<IAnimAction> CustomAnimController::GetActAnimByType(AnimType type, AnimBase* entry) {
    return MakeAnimAction(type, entry);
}

// The effects are built first because Init ends in GetTotalTime, which counts their delays.
void CustomAnimController::Awake() {
    InitEffectAction();
    Init();
}

// Only raises a flag, so enabling and Start in the same frame lead to a single play, which
// LateUpdate begins. A direct Play in between drops the request, because Reset clears the flag.
void CustomAnimController::OnEnable() {
    if (playOnEnable) {
        m_needPlay = true;
    }
}

void CustomAnimController::Start() {
    m_started = true;
    SetDefaultFromCurrent();
    // A zero frame may have been applied before Start. The defaults have just been taken again, so
    // it is applied once more on top of them.
    if (m_callZeroFrame) {
        MoveAllToZeroFrame();
    }
    if (playOnAwake) {
        m_needPlay = true;
    }
}

void CustomAnimController::LateUpdate() {
    // A play asked for during the frame starts after every update, with the last play's terms.
    if (m_needPlay) {
        m_needPlay = false;
        // The members are copied into by-value parameters before Play runs its Reset, which zeroes
        // m_delayTime; the delay would be lost if Play took it by reference.
        Play(m_onComplete, m_delayTime, m_warp, m_holdBeforeDelay);
    }
}

void CustomAnimController::OnDestroy() {
    ClearEffectAction();
}

// Starts a forward pass from clock zero, whatever was running before. Reset must come first, since
// it clears m_delayTime, and the terms must be stored before InitBeforAnim, since the total time
// computed there includes the delay.
void CustomAnimController::Play(Callback<void()> onComplete, float delay, bool wrap,
                                bool holdBeforeDelay) {
    Reset();
    m_onComplete = std::move(onComplete);
    m_delayTime = delay;
    m_warp = wrap;
    m_holdBeforeDelay = holdBeforeDelay;
    m_isPlay = true;
    InitBeforAnim();
    // With wrap, the pass takes the targets' present state as its defaults. This has to happen
    // before the zero frame below is applied to them.
    if (wrap) {
        SetDefaultFromCurrent();
    }
    // With holdBeforeDelay and a delay of 1, the targets keep their present look for that second,
    // and Update applies the zero frame when the clock crosses 1. In the other cases the first
    // frame shows at once, even while the delay runs.
    if (delay == 0.0f || !holdBeforeDelay) {
        MoveAllToZeroFrame();
    }
}

// Keeps m_countTime and m_delayTime, so the way back starts where the clock stands. m_isRewind
// must be set before GetTotalTime, which measures effects differently in a rewind, and
// GetTotalTime must read the effects' going times before ResetAction resets them. A pause stays in
// force, because m_isPause is left alone.
void CustomAnimController::ReWind(Callback<void()> onComplete, float /*fromTime*/) {
    m_onComplete = std::move(onComplete);
    m_isPlay = true;
    m_isRewind = true;
    GetTotalTime();
    ResetAction();
}

// The flag stops the clock in Update; the effects have to be told separately.
void CustomAnimController::Pause() {
    m_isPause = true;
    Pause_EffectAction();
}

void CustomAnimController::Resume() {
    m_isPause = false;
    Resume_EffectAction();
}

void CustomAnimController::Pause_EffectAction() {
    for (size_t i = 0; i < m_effectActions.size(); ++i) {
        Ref<EffectAction> effect = m_effectActions[i];
        effect->Pause();
    }
}

void CustomAnimController::Resume_EffectAction() {
    for (size_t i = 0; i < m_effectActions.size(); ++i) {
        Ref<EffectAction> effect = m_effectActions[i];
        effect->Resume();
    }
}

// Clears the clock, the delay and the pending play request, but keeps the completion callback, the
// wrap and hold terms and the speed. A later play started by LateUpdate therefore reuses those
// terms with a delay of zero.
void CustomAnimController::Reset() {
    m_isPlay = false;
    m_isRewind = false;
    m_isPause = false;
    m_needPlay = false;
    m_delayTime = 0.0f;
    m_countTime = 0.0f;
    m_actionTime = 0.0f;
    ResetAction();
}

// Clears the triggered marks that MoveToTime tests, so that actions and events can start again in
// the next pass. The clock is not touched.
void CustomAnimController::ResetAction() {
    for (const Ref<IAnimAction>& action : m_animActions) {
        action->Reset();
    }
    for (ActionEvent& event : actionEvents) {
        event.triggered = false;
    }
    for (size_t i = 0; i < m_effectActions.size(); ++i) {
        Ref<EffectAction> effect = m_effectActions[i];
        effect->Reset();
    }
}

void CustomAnimController::MoveToTime(float time, bool skipPlay) {
    m_countTime = time;
    // Within the start delay only the clock moves; no action, event or effect is touched.
    if (time < m_delayTime) {
        return;
    }
    const float t = time - m_delayTime;
    for (size_t i = 0; i < m_animActions.size(); ++i) {
        // The local reference keeps the action alive even if the list is rebuilt during the step.
        // The list is sorted by end time, so the action that ends last is also applied last.
        Ref<IAnimAction> action = m_animActions[i];
        if (!action->triggered() && action->delayTime() <= t) {
            action->SetTriggered(true);
            action->Play();
        }
        if (action->isPlay()) {
            // The action gets the time since the clip began, not since its own delay ran out.
            action->MoveToTime(t);
        }
    }
    // A callback may add or remove events, so the size is read again on each turn and no iterator
    // is held.
    for (size_t i = 0; i < actionEvents.size(); ++i) {
        if (actionEvents[i].delayTime <= t) {
            TriggerActionAt(i, skipPlay);
        }
    }
    for (size_t i = 0; i < m_effectActions.size(); ++i) {
        Ref<EffectAction> effect = m_effectActions[i];
        if (m_isRewind) {
            // On the way back an effect joins in when the clock falls to the point it had reached:
            // with a delay of 0.2 and 0.6 of going time, that is at t = 0.8.
            if (effect->GetCurGoingTime() + effect->delayTime >= t) {
                TriggerEffectAction_Rewind(effect.Get());
            }
        } else if (effect->delayTime <= t) {
            TriggerEffectAction(effect.Get(), skipPlay);
        }
    }
    // On a jump the effects go straight to one end, including those whose delay had not been
    // reached.
    if (skipPlay) {
        for (size_t i = 0; i < m_effectActions.size(); ++i) {
            Ref<EffectAction> effect = m_effectActions[i];
            if (m_isRewind) {
                effect->MoveToBegin();
            } else {
                effect->MoveToEnd();
            }
        }
    }
}

// Fires what is still due, then finishes like a normal end: the completion callback runs and
// endAction applies, so a looping clip starts over. It relies on m_totalTime from the latest
// GetTotalTime.
void CustomAnimController::MoveToEnd() {
    MoveToTime(m_totalTime, true);
    TriggerEnd();
}

void CustomAnimController::MoveToFrame() {
    // The share is taken of the total including the start delay. With a delay of 1 and a clip of
    // 2, the clock goes to 2.1, which is 1.1 into the clip. TriggerEnd is not called, so a running
    // play goes on from there.
    MoveToTime(m_totalTime * 0.7f, false);
}

void CustomAnimController::MoveAllToZeroFrame() {
    m_callZeroFrame = true;
    for (const Ref<IAnimAction>& action : m_animActions) {
        action->TryMoveToAnimTime(0.0f);
    }
}

void CustomAnimController::MoveAllToLastFrame() {
    // The clip's total time, counted from any action's own start, lies at or past its end.
    for (const Ref<IAnimAction>& action : m_animActions) {
        action->TryMoveToAnimTime(m_totalTime);
    }
}

void CustomAnimController::SetDefaultFromCurrent() {
    for (const Ref<IAnimAction>& action : m_animActions) {
        action->SetDefaultFromCurrent();
    }
}

void CustomAnimController::SetCurrentFromDefault() {
    for (const Ref<IAnimAction>& action : m_animActions) {
        action->SetCurrentFromDefault();
    }
}

// Returns nothing; it stores the clip length in m_actionTime and the length with the start delay
// in m_totalTime. The clip length is the latest of the action ends, event delays and effect
// delays, and at least zero. It must run again after any of these or the delay changes.
void CustomAnimController::GetTotalTime() {
    float actionTime = 0.0f;
    for (const Ref<IAnimAction>& action : m_animActions) {
        actionTime = std::max(actionTime, action->totalTime());
    }
    for (const ActionEvent& event : actionEvents) {
        actionTime = std::max(actionTime, event.delayTime);
    }
    for (const Ref<EffectAction>& effect : m_effectActions) {
        float candidate = effect->delayTime;
        // Forward, an effect counts up to its start; in a rewind it counts up to its end. With
        // delay 0.5 and length 3 that is 0.5 against 3.5. The clock is also raised to the point
        // the effect has reached, so that its way back is not cut short: 2 of going time with a
        // start delay of 0.5 gives at least 3.
        if (m_isRewind) {
            const float reach = effect->GetCurGoingTime() + effect->delayTime + m_delayTime;
            m_countTime = std::max(m_countTime, reach);
            candidate = effect->effectLength + effect->delayTime;
        }
        actionTime = std::max(actionTime, candidate);
    }
    m_actionTime = actionTime;
    m_totalTime = m_actionTime + m_delayTime;
}

void CustomAnimController::Init() {
    InitAct();
    if (m_sortEvent == nullptr) {
        m_sortEvent = &ByDelay;
    }
}

// Rebuilds the action list from the current asset mode. Entries without a live target, or whose
// type yields no action, are left out.
void CustomAnimController::InitAct() {
    m_animActions.clear();
    auto bind = [this](AnimCurve& entry, GameObject* target, float actionTime, float delay) {
        if (Ref<IAnimAction> action = GetActAnimByType(entry.type, &entry)) {
            action->SetTargetObj(target, actionTime, delay);
            m_animActions.push_back(std::move(action));
        }
    };
    // Returns the first record with the uid, or null, in which case callers use the curve's own
    // defaults. The pointer leads into the caller's vector and is valid only while that vector is
    // unchanged.
    auto findInfo = [](std::vector<AnimInfo>& infos, const std::string& uid) -> AnimInfo* {
        for (AnimInfo& info : infos) {
            if (info.animUid == uid) {
                return &info;
            }
        }
        return nullptr;
    };
    if (assetMode == AnimAssetMode::MultiAsset) {
        for (size_t i = 0; i < assetInfos.size(); ++i) {
            AssetInfo& record = assetInfos[i];
            if (!record.asset) {
                continue;
            }
            Ref<AnimAsset> recordAsset = record.asset;
            // In this mode targets are registered under the asset's name and apply to all its
            // curves; in single mode the key is the name of the curve entry. A registered target
            // wins over the one in the record.
            const Handle<GameObject>* registered = m_dynamic_targets.Find(recordAsset->name);
            m_temp_obj = registered != nullptr ? *registered : record.obj;
            GameObject* target = Live(m_temp_obj);
            if (target == nullptr) {
                continue;
            }
            for (const Ref<AnimCurve>& entry : recordAsset->curves) {
                if (!entry) {
                    continue;
                }
                AnimInfo* info = findInfo(record.animInfos, entry->uid);
                // The record's delay shifts the whole asset: a curve delay of 0.3 in a record
                // delayed by 0.5 starts at 0.8.
                const float delay =
                    (info ? info->delayTime : entry->defaultDelayTime) + record.delayTime;
                const float duration = info ? info->actionTime : entry->defaultActTime;
                bind(*entry, target, duration, delay);
            }
        }
    } else if (asset) {
        Ref<AnimAsset> single = asset;
        for (const Ref<AnimCurve>& entry : single->curves) {
            if (!entry) {
                continue;
            }
            AnimInfo* info = findInfo(animInfos, entry->uid);
            // Without a record or a registered target, an entry takes the target of the one
            // before it, even from the previous build.
            if (const Handle<GameObject>* registered = m_dynamic_targets.Find(entry->name)) {
                m_temp_obj = *registered;
            } else if (info != nullptr) {
                m_temp_obj = info->obj;
            }
            GameObject* target = Live(m_temp_obj);
            if (target == nullptr) {
                continue;
            }
            const float delay = info ? info->delayTime : entry->defaultDelayTime;
            const float duration = info ? info->actionTime : entry->defaultActTime;
            bind(*entry, target, duration, delay);
        }
    }
    // Registrations serve one build. A later rebuild falls back on the records unless the targets
    // are registered again.
    m_dynamic_targets.Clear();
    if (m_sortAction == nullptr) {
        m_sortAction = &ByTotalTime;
    }
    InsertionSort(m_animActions, m_sortAction);
    GetTotalTime();
}

// Judges by the configuration alone: a list with records in it counts as something to play, even
// if none of them binds a target.
bool CustomAnimController::NothingToPlay() const {
    return assetMode == AnimAssetMode::SingleAsset ? !asset : assetInfos.empty();
}

void CustomAnimController::SortEvents() {
    // Events can be sorted before Init has set the order, for example through TriggerAllAction.
    if (m_sortEvent == nullptr) {
        m_sortEvent = &ByDelay;
    }
    InsertionSort(actionEvents, m_sortEvent);
}

void CustomAnimController::InitBeforAnim() {
    if (m_needInit) {
        Init();
        // New actions need defaults from their targets. Before Start this is left out, because
        // Start takes them itself.
        if (m_started) {
            SetDefaultFromCurrent();
        }
        m_needInit = false;
    }
    // Events can be added at any time and the delay has just changed, so order and length are
    // worked out anew for each play.
    SortEvents();
    GetTotalTime();
    if (endAction == AnimEndAction::Loop && NothingToPlay()) {
        endAction = AnimEndAction::Hold; // For good: a loop of nothing would never end.
    }
}

void CustomAnimController::Update() {
    // Effects are polled before the play check, so this also happens while the clip is paused or
    // stopped.
    for (size_t i = 0; i < m_effectActions.size(); ++i) {
        Ref<EffectAction> effect = m_effectActions[i];
        effect->Poll();
    }
    if (!m_isPlay || m_isPause) {
        return;
    }
    const float dt = Time::deltaTime() * m_speed;
    // A clip of zero length must still get one step, so that events at time zero fire. That step
    // moves the clock past zero, and the next Update ends the clip.
    const bool empty = m_countTime == 0.0f && m_totalTime == 0.0f;
    if (!m_isRewind) {
        // The end is noticed one Update after it is reached: with a total of 1, a step from 0.99
        // to 1.01 is still shown, and completion follows on the next call.
        if (m_countTime >= m_totalTime && !empty) {
            TriggerEnd();
            return;
        }
        const float next = m_countTime + dt;
        // True on the step that leaves the start delay, such as from 0.49 to 0.51 with a delay of
        // 0.5. The zero frame comes first so that the clip begins from it even if the targets were
        // held until now.
        if (m_delayTime > 0.0f && m_countTime <= m_delayTime && m_delayTime < next) {
            MoveAllToZeroFrame();
        }
        MoveToTime(next, false);
        return;
    }
    // A rewind is over once the clock is back at the start delay; the delay itself is not played
    // backwards.
    if (m_countTime <= m_delayTime && !empty) {
        TriggerEnd();
        return;
    }
    if (m_delayTime > 0.0f && m_totalTime != 0.0f && m_countTime >= m_totalTime) {
        MoveAllToLastFrame();
    }
    const float next = m_countTime - dt;
    // Without a start delay, a negative time makes MoveToTime return before it applies anything,
    // so the first frame has to be set here.
    if (next <= 0.0f) {
        MoveAllToZeroFrame();
    }
    MoveToTime(next, false);
}

// The play flags are cleared before the callback, so a Play or ReWind made inside it is not undone
// here. The callback runs from a copy because such a call replaces m_onComplete.
void CustomAnimController::TriggerEnd() {
    m_isPlay = false;
    m_isRewind = false;
    if (m_onComplete) {
        Callback<void()> onComplete = m_onComplete;
        onComplete();
    }
    // The callback may have destroyed this object, in which case its members must not be used
    // further.
    if (!IsAlive()) {
        return;
    }
    switch (endAction) {
    case AnimEndAction::Hold:
        break;
    case AnimEndAction::Hide:
        gameObject()->SetActive(false);
        break;
    case AnimEndAction::Destroy:
        Object::Destroy(gameObject());
        break;
    case AnimEndAction::Loop:
        // The next repetition runs forward, even after a rewind. The Update that follows spends
        // this frame's step on it, so no frame is lost at the seam; the clock is at zero and the
        // total positive, so that call steps the clip and does not end it again.
        Play(m_onComplete, m_delayTime, m_warp, m_holdBeforeDelay);
        if (m_totalTime > 0.0f) {
            Update();
        }
        break;
    }
}

// An event added during a play is not in m_totalTime until GetTotalTime runs again, so one that
// lies beyond the current end may not be reached in that pass.
void CustomAnimController::AddAction(float delayTime, Callback<void()> callback,
                                     bool ignoreIfQuickEnd) {
    ActionEvent& event = actionEvents.emplace_back();
    event.delayTime = delayTime;
    event.action = std::move(callback);
    event.ignoreIfQuickEnd = ignoreIfQuickEnd;
}

void CustomAnimController::TriggerAction(ActionEvent& event, bool ignoreIfQuickEnd) {
    if (event.triggered) {
        return;
    }
    // Marked before the call, so a callback that moves the clock cannot fire its own event again.
    // Events passed over on a quick end are marked too and stay silent for the rest of the pass.
    event.triggered = true;
    if (!event.action || (ignoreIfQuickEnd && event.ignoreIfQuickEnd)) {
        return;
    }
    // The callback may change the list that holds the event.
    Callback<void()> action = event.action;
    // The event reference may dangle once this returns, so nothing may read it afterwards.
    action();
}

void CustomAnimController::TriggerActionAt(size_t index, bool ignoreIfQuickEnd) {
    TriggerAction(actionEvents[index], ignoreIfQuickEnd);
}

void CustomAnimController::TriggerAction_Rewind(ActionEvent& event, bool ignoreIfQuickEnd) {
    TriggerAction(event, ignoreIfQuickEnd);
}

// Sorting first makes the callbacks run in order of delay. Events that already fired are skipped,
// and those marked ignoreIfQuickEnd are marked as triggered without being called.
void CustomAnimController::TriggerAllAction() {
    SortEvents();
    for (size_t i = 0; i < actionEvents.size(); ++i) {
        TriggerActionAt(i, true);
    }
}

void CustomAnimController::InitEffectAction() {
    ClearEffectAction();
    Transform* own = transform();
    auto add = [this, own](const AnimEffectInfo& info) {
        // The parent is the linked transform if it is alive, otherwise this object's own transform
        // or the node found by path below it. An effect with no parent is dropped.
        Transform* parent = info.parentTrans.TryGet();
        if (parent == nullptr && own != nullptr) {
            parent = info.parentNodePath.empty() ? own : FindByPath(*own, info.parentNodePath);
        }
        if (parent != nullptr) {
            m_effectActions.push_back(MakeRef<EffectAction>(info, parent));
        }
    };
    if (Ref<AnimEffectAsset> shared = effectAsset) {
        for (const AnimEffectInfo& info : shared->effectInfos) {
            add(info);
        }
    }
    for (const AnimEffectInfo& info : effectInfos) {
        add(info);
    }
}

void CustomAnimController::ClearEffectAction() {
    // The list is emptied before the first effect is torn down, so code that runs during the
    // teardown finds no half-removed effects in it.
    std::vector<Ref<EffectAction>> actions = std::move(m_effectActions);
    m_effectActions.clear();
    for (const Ref<EffectAction>& effect : actions) {
        effect->CancelLoad(); // A load that lands later must not spawn for an action that went.
        effect->Destory();
    }
}

void CustomAnimController::TriggerEffectAction(EffectAction* effect, bool skipPlay) {
    // The namespace has to be spelled out, because the member IsAlive(), used in TriggerEnd, would
    // hide the free function here.
    if (Vantor::IsAlive(effect) && !effect->triggered) {
        effect->Play(skipPlay);
    }
}

void CustomAnimController::TriggerEffectAction_Rewind(EffectAction* effect, bool skipPlay) {
    if (Vantor::IsAlive(effect) && !effect->triggered) {
        effect->Rewind(effect->GetCurGoingTime(), skipPlay);
    }
}

// Does not ask for a rebuild: the old actions stay bound until SetTarget_SingleAsset or a call to
// Init. It has to come before SetTarget_SingleAsset, which refuses to work in the other mode.
void CustomAnimController::SetAssetMode_SingleAsset(AnimAsset* singleAsset) {
    assetMode = AnimAssetMode::SingleAsset;
    asset = Ref<AnimAsset>(singleAsset);
}

// The first target registered under a name stays; a second one is logged, with the given text
// before the name, and ignored. InitAct empties the register.
void CustomAnimController::RegisterTarget(const std::string& name, GameObject* target,
                                          std::string_view duplicate) {
    if (m_dynamic_targets.Contains(name)) {
        Log::Error(Format("{}{}", duplicate, name));
        return;
    }
    m_dynamic_targets[name] = Handle<GameObject>(target);
}

void CustomAnimController::SetTarget_SingleAsset(const std::string& animName, GameObject* target) {
    m_needInit = true;
    if (assetMode == AnimAssetMode::MultiAsset) {
        Log::Error(
            "[CustomAnimCtroller.SetTarget_SingleAsset] "
            "需先设置assetMode为SingleAsset并设置asset，可以调用SetAssetMode_SingleAsset方法");
        return;
    }
    RegisterTarget(animName, target,
                   "[CustomAnimCtroller.SetTarget_SingleAsset] 重复设置了同名称的动画 名称：");
}

void CustomAnimController::SetTarget_MultiAsset(const std::string& assetName, GameObject* target) {
    m_needInit = true;
    assetMode = AnimAssetMode::MultiAsset;
    RegisterTarget(assetName, target,
                   "[CustomAnimCtroller.SetTarget_MultiAsset] 重复设置了同名称的动画asset 名称：");
}

// Each call adds a record, so repeated calls pile up until ClearAssetInfos. The target is kept in
// the record and survives later rebuilds, unlike one registered by name. No per-curve records are
// filled in, so the curves' own delays and durations apply, shifted by delayTime.
void CustomAnimController::SetTarget_MultiAsset(AnimAsset* multiAsset, GameObject* target,
                                                float delayTime, float timeScale) {
    m_needInit = true;
    assetMode = AnimAssetMode::MultiAsset;
    AssetInfo& record = assetInfos.emplace_back();
    record.asset = Ref<AnimAsset>(multiAsset);
    record.obj = target;
    record.delayTime = delayTime;
    record.timeScale = timeScale;
}

// Registers the members under the names scripts use, so renaming a string here breaks callers even
// though the C++ still compiles.
void CustomAnimController::Describe(TypeBuilder<CustomAnimController>& type) {
    using C = CustomAnimController;
    using Done = Callback<void()>;
    // Member pointers carry no default arguments, so each Defaults call repeats those of the
    // method before it and must be kept in step with the header. The casts pick one overload of
    // SetTarget_MultiAsset, whose bare address would be ambiguous. actionEvents is the one field
    // without the Stored flag.
    type.Base<Behaviour>()
        .Field("endAction", &C::endAction, Stored | Script)
        .Field("assetMode", &C::assetMode, Stored | Script)
        .Field("playOnAwake", &C::playOnAwake, Stored | Script)
        .Field("playOnEnable", &C::playOnEnable, Stored | Script)
        .Field("asset", &C::asset, Stored | Script)
        .Field("animInfos", &C::animInfos, Stored | Script)
        .Field("assetInfos", &C::assetInfos, Stored | Script)
        .Field("effectInfos", &C::effectInfos, Stored | Script)
        .Field("effectAsset", &C::effectAsset, Stored | Script)
        .Field("actionEvents", &C::actionEvents, Script)
        .Property("totalTime", &C::totalTime, Script)
        .Property("isPlay", &C::isPlay, Script)
        .Property("isPause", &C::isPause, Script)
        .Property("actionTime", &C::actionTime, Script)
        .Property("countTime", &C::countTime, Script)
        .Property("speed", &C::speed, Script)
        .Method("Play", &C::Play, Script)
        .Defaults(Done(), 0.0f, false, false)
        .Method("ReWind", &C::ReWind, Script)
        .Defaults(Done(), -1.0f)
        .Method("Stop", &C::Stop, Script)
        .Method("Pause", &C::Pause, Script)
        .Method("Resume", &C::Resume, Script)
        .Method("Pause_EffectAction", &C::Pause_EffectAction, Script)
        .Method("Resume_EffectAction", &C::Resume_EffectAction, Script)
        .Method("Reset", &C::Reset, Script)
        .Method("ResetAction", &C::ResetAction, Script)
        .Method("SetSpeed", &C::SetSpeed, Script)
        .Method("OnComplete", &C::OnComplete, Script)
        .Method("SetCountTime", &C::SetCountTime, Script)
        .Method("MoveToTime", &C::MoveToTime, Script)
        .Defaults(false)
        .Method("MoveToEnd", &C::MoveToEnd, Script)
        .Method("MoveToFrame", &C::MoveToFrame, Script)
        .Method("MoveAllToZeroFrame", &C::MoveAllToZeroFrame, Script)
        .Method("SetDefaultFromCurrent", &C::SetDefaultFromCurrent, Script)
        .Method("SetCurrentFromDefault", &C::SetCurrentFromDefault, Script)
        .Method("GetTotalTime", &C::GetTotalTime, Script)
        .Method("Init", &C::Init, Script)
        .Method("InitAct", &C::InitAct, Script)
        .Method("InitBeforAnim", &C::InitBeforAnim, Script)
        .Method("AddAction", &C::AddAction, Script)
        .Defaults(false)
        .Method("ClearAction", &C::ClearAction, Script)
        .Method("TriggerAction", &C::TriggerAction, Script)
        .Defaults(false)
        .Method("TriggerAction_Rewind", &C::TriggerAction_Rewind, Script)
        .Defaults(false)
        .Method("TriggerAllAction", &C::TriggerAllAction, Script)
        .Method("InitEffectAction", &C::InitEffectAction, Script)
        .Method("ClearEffectAction", &C::ClearEffectAction, Script)
        .Method("TriggerEffectAction", &C::TriggerEffectAction, Script)
        .Defaults(true)
        .Method("TriggerEffectAction_Rewind", &C::TriggerEffectAction_Rewind, Script)
        .Defaults(true)
        .Method("SetAssetMode_SingleAsset", &C::SetAssetMode_SingleAsset, Script)
        .Method("SetTarget_SingleAsset", &C::SetTarget_SingleAsset, Script)
        .Method("SetTarget_MultiAsset",
                static_cast<void (C::*)(const std::string&, GameObject*)>(&C::SetTarget_MultiAsset),
                Script)
        .Method("SetTarget_MultiAsset",
                static_cast<void (C::*)(AnimAsset*, GameObject*, float, float)>(
                    &C::SetTarget_MultiAsset),
                Script)
        .Defaults(0.0f, 1.0f)
        .Method("ClearAssetInfos", &C::ClearAssetInfos, Script)
        .Method("Update", &C::Update, Script)
        .Method("CopyAnim", &C::CopyAnim, Script)
        .Method("PasteAnim", &C::PasteAnim, Script)
        .Method("PasteAnimValidate", &C::PasteAnimValidate, Script)
        .Property("animActions", &C::animActions, Script)
        .Property("effectActions", &C::effectActions, Script);
}

} // namespace Vantor::CustomAnim
