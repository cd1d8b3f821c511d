/*
 * Runs a sequence of transform players, callbacks and object on/off switches against one clock,
 * each item starting after its own delay. Play resets the items, sorts the timed lists and works
 * out the total length; Update then advances the clock and MoveToTime starts or moves whatever is
 * due. A triggered flag on each item keeps it from starting twice in one run, and Reset clears
 * those flags. Players that loop are started here but advance by themselves, while the others are
 * moved from the sequence clock.
 */
#include "anim/custom/UITransCurveSequence.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vantor {

namespace {

// Players are held by handle and may be destroyed while listed, so the loops over them pass
// through this test.
UIGameObjectTrans* PlayerOf(const UIGameObjectTransController::Variable& entry) {
    UIGameObjectTrans* player = entry.value.TryGet();
    return Vantor::IsAlive(player) ? player : nullptr;
}

} // namespace

// The list of players is left unsorted, so the indexes RemoveGameObjectTrans takes do not shift.
void UIGameObjectTransController::SortByDelay() {
    // Ascending delay. Equal delays have no order of their own; a stable sort keeps the list's.
    std::stable_sort(actions.begin(), actions.end(), [](const ActionVar& a, const ActionVar& b) {
        return a.delayTime < b.delayTime;
    });
    std::stable_sort(activeStates.begin(), activeStates.end(),
                     [](const GameOjbectActiveState& a, const GameOjbectActiveState& b) {
                         return a.delayTime < b.delayTime;
                     });
}

// Stops the run and re-arms the items. The speed and the callbacks are not touched.
void UIGameObjectTransController::Reset() {
    m_delay = 0.0f;
    m_countTime = 0.0f;
    m_totalTime = 0.0f;
    m_playing = false;
    m_isPause = false;
    for (size_t i = 0; i < variables.size(); ++i) {
        if (UIGameObjectTrans* player = PlayerOf(variables[i])) {
            player->Reset(1.0f);
        }
        if (i < variables.size()) {
            variables[i].triggered = false;
        }
    }
    for (ActionVar& action : actions) {
        action.triggered = false;
    }
    for (GameOjbectActiveState& state : activeStates) {
        GameObject* object = state.obj.TryGet();
        if (Vantor::IsAlive(object)) {
            // A switch that has fired is undone; one that has not fired records the present state
            // to return to. For an object that starts active and is switched off by the run, the
            // first Reset records true and the next one turns it on again.
            if (state.triggered) {
                object->SetActive(state.defaultActive);
            } else {
                state.defaultActive = object->activeSelf();
            }
        }
        state.triggered = false;
    }
}

// Reset comes first because it clears the delay and the playing flag set below. It also clears the
// delays of the players, so FindTotalTime then counts just their play time.
void UIGameObjectTransController::Play(Callback<void()> callback, float delay, bool wrap,
                                       bool holdBeforeDelay) {
    Reset();
    m_playing = true;
    m_delay = delay;
    m_wrap = wrap;
    onComplete = std::move(callback);
    SortByDelay();
    FindTotalTime();
    // Defaults are taken before the zero frame, which would otherwise become part of them.
    if (wrap) {
        SetDefaultFromCurrent();
    }
    if (delay == 0.0f || !holdBeforeDelay) {
        MoveAllToZeroFrame();
    }
}

// Finds the latest end among the items, without the start delay. A player with delay 1 and length
// 2 ends at 3; an action at 4 then makes the total 4.
float UIGameObjectTransController::FindTotalTime() {
    float total = 0.0f;
    for (const Variable& entry : variables) {
        if (const UIGameObjectTrans* player = PlayerOf(entry)) {
            // Looping players repeat by themselves and do not lengthen the sequence.
            const bool loops = player->endAction == UIGameObjectTrans::ENDACTION::LOOP;
            total = std::max(total, entry.delayTime + (loops ? 0.0f : player->TotalTime()));
        }
    }
    for (const ActionVar& action : actions) {
        total = std::max(total, action.delayTime);
    }
    for (const GameOjbectActiveState& state : activeStates) {
        total = std::max(total, state.delayTime);
    }
    m_totalTime = total;
    return total;
}

void UIGameObjectTransController::Update() {
    if (!m_playing || m_isPause) {
        return;
    }
    // Tested before the clock moves, so the last frame stays for one update before completion.
    // m_playing is cleared first, which lets the callback start the sequence again.
    if (m_countTime >= m_totalTime + m_delay) {
        m_playing = false;
        if (const Callback<void()> complete = onComplete) {
            complete();
        }
        return;
    }
    const float before = m_countTime;
    const float next = before + Time::deltaTime() * m_speed;
    // On the step that passes the start delay, the players go to their zero frame together, so
    // those with a later delay do not keep their old look until their turn.
    if (before < m_delay && m_delay < next) {
        MoveAllToZeroFrame();
    }
    MoveToTime(next);
}

// Takes a clock time that includes the start delay. Seeking back does not re-arm items that were
// triggered; Reset does.
void UIGameObjectTransController::MoveToTime(float time) {
    m_countTime = time;
    if (time < m_delay) {
        return;
    }
    const float t = time - m_delay;
    // Callbacks may change the lists or destroy players: walk by index and look again.
    for (size_t i = 0; i < variables.size(); ++i) {
        UIGameObjectTrans* player = PlayerOf(variables[i]);
        if (player == nullptr) {
            continue;
        }
        // The reference, the delay and the loop flag are taken now because callbacks below can
        // remove or move this entry.
        Ref<UIGameObjectTrans> keep(player);
        const float delay = variables[i].delayTime;
        const bool loops = player->endAction == UIGameObjectTrans::ENDACTION::LOOP;
        if (!variables[i].triggered && t >= delay) {
            if (const Callback<void(GameObject*)> begin = onTransItemBegin) {
                begin(player->gameObject());
                // The callback may have removed or replaced this entry or destroyed the
                // controller, so the entry is checked before it is marked and played.
                if (i >= variables.size() || !(variables[i].value == player) || !IsAlive()) {
                    continue;
                }
            }
            variables[i].triggered = true;
            // The sequence has already waited out the delay, so the player gets none. A looping
            // player is left to its own Update.
            player->m_delay = 0.0f;
            player->m_isController = !loops;
            player->PlayAction(onTransItemComplete, m_wrap, false);
        }
        if (Vantor::IsAlive(player) && player->IsPlaying() && !loops && player->isController()) {
            // Passes the time since this item's own start. With a start delay of 0.5, a clock of 2
            // and an item delay of 1, t is 1.5 and the player is put at 0.5, even on the step that
            // started it.
            player->UpdateCurve(t - delay);
        }
    }
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].delayTime <= t) {
            TriggerActionAt(i);
        }
    }
    for (size_t i = 0; i < activeStates.size(); ++i) {
        if (activeStates[i].delayTime <= t) {
            TriggerActiveStateAt(i);
        }
    }
}

// Seeks to the end in one step, so items that have not begun are started as well and pending
// actions and switches run. The length comes from the last FindTotalTime.
void UIGameObjectTransController::MoveToEnd() {
    MoveToTime(m_totalTime + m_delay);
    if (const Callback<void()> complete = onComplete) {
        complete();
    }
    m_playing = false;
}

// Applies the frame without touching the players' clocks. A player whose defaults are not yet
// recorded puts it off until its Start.
void UIGameObjectTransController::MoveAllToZeroFrame() {
    for (size_t i = 0; i < variables.size(); ++i) {
        if (UIGameObjectTrans* player = PlayerOf(variables[i])) {
            player->MoveToTime_InAnim(0.0f);
        }
    }
}

void UIGameObjectTransController::SetDefaultFromCurrent() {
    for (size_t i = 0; i < variables.size(); ++i) {
        if (UIGameObjectTrans* player = PlayerOf(variables[i])) {
            player->SetDefaultFromCurrent();
        }
    }
}

void UIGameObjectTransController::SetTransToDefault() {
    for (size_t i = 0; i < variables.size(); ++i) {
        if (UIGameObjectTrans* player = PlayerOf(variables[i])) {
            player->SetTransToDefault();
        }
    }
}

// Returns the new number of entries, which is one more than the index of the added one. During
// play the total is worked out again so that it covers the new item.
int32_t UIGameObjectTransController::AddGameObjectTrans(UIGameObjectTrans* player,
                                                        float delaytime) {
    Variable entry;
    entry.value = player;
    // The clock holds the start delay too, so an item added during play counts it twice.
    entry.delayTime = m_playing ? delaytime + m_countTime : delaytime;
    variables.push_back(entry);
    if (m_playing) {
        FindTotalTime();
    }
    return static_cast<int32_t>(variables.size());
}

// Drops the entry and leaves the player's pose alone. The total may shrink, so a running sequence
// can complete sooner.
void UIGameObjectTransController::RemoveGameObjectTrans(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(variables.size())) {
        return;
    }
    variables.erase(variables.begin() + index);
    if (m_playing) {
        FindTotalTime();
    }
}

void UIGameObjectTransController::ClearGameObjectTrans() {
    variables.clear();
    if (m_playing) {
        FindTotalTime();
    }
}

// Neither sorts nor changes the total, so add actions before Play, which does both.
void UIGameObjectTransController::AddAction(float delayTime, Callback<void()> callback) {
    ActionVar action;
    action.delayTime = delayTime;
    action.action = std::move(callback);
    actions.push_back(std::move(action));
}

void UIGameObjectTransController::TriggerAction(ActionVar& item) {
    if (item.triggered) {
        return;
    }
    // Marked before the call, so a callback that comes back here does not run the action twice.
    item.triggered = true;
    if (const Callback<void()> action = item.action) {
        action();
    }
}

void UIGameObjectTransController::TriggerActionAt(size_t index) {
    ActionVar& item = actions[index];
    if (item.triggered) {
        return;
    }
    item.triggered = true;
    // Copied first: the callback may clear or refill the list.
    if (const Callback<void()> action = item.action) {
        action();
    }
}

void UIGameObjectTransController::TriggerActiveState(GameOjbectActiveState& item) {
    if (item.triggered) {
        return;
    }
    item.triggered = true;
    if (GameObject* object = item.obj.TryGet(); Vantor::IsAlive(object)) {
        object->SetActive(item.active);
    }
}

// The object and the target state are copied before SetActive, which can run code that changes the
// list and leaves item dangling.
void UIGameObjectTransController::TriggerActiveStateAt(size_t index) {
    GameOjbectActiveState& item = activeStates[index];
    if (item.triggered) {
        return;
    }
    item.triggered = true;
    const bool active = item.active;
    Ref<GameObject> object(item.obj.TryGet());
    if (Vantor::IsAlive(object.Get())) {
        object->SetActive(active);
    }
}

// Runs the actions not yet triggered, whatever their delay and without a play. Sorting first gives
// them the order they would have in a run.
void UIGameObjectTransController::TriggerAllAction() {
    SortByDelay();
    for (size_t i = 0; i < actions.size(); ++i) {
        TriggerActionAt(i);
    }
}

// Order matters when one object has several switches: on at 1 and off at 2 leaves it off.
void UIGameObjectTransController::TriggerAllAciveState() {
    SortByDelay();
    for (size_t i = 0; i < activeStates.size(); ++i) {
        TriggerActiveStateAt(i);
    }
}

// The total leaves out this delay, and Update adds it: a total of 3 with a delay of 1 completes
// once the clock reaches 4.
void UIGameObjectTransController::OnDelay(float time) {
    m_delay = time;
    FindTotalTime();
}

// triggered is open to scripts but not stored, as it belongs to a single run.
void UIGameObjectTransController::Variable::Describe(TypeBuilder<Variable>& type) {
    type.Constructor<>()
        .Field("delayTime", &Variable::delayTime, Stored | Script)
        .Field("value", &Variable::value, Stored | Script)
        .Field("triggered", &Variable::triggered, Script)
        .Property("DelayTime", &Variable::DelayTime, Script);
}

// The callback is not stored either, so actions have to be added at run time.
void UIGameObjectTransController::ActionVar::Describe(TypeBuilder<ActionVar>& type) {
    type.Constructor<>()
        .Field("delayTime", &ActionVar::delayTime, Stored | Script)
        .Field("action", &ActionVar::action, Script)
        .Field("triggered", &ActionVar::triggered, Script);
}

void UIGameObjectTransController::GameOjbectActiveState::Describe(
    TypeBuilder<GameOjbectActiveState>& type) {
    using S = GameOjbectActiveState;
    type.Constructor<>()
        .Field("delayTime", &S::delayTime, Stored | Script)
        .Field("obj", &S::obj, Stored | Script)
        .Field("active", &S::active, Stored | Script)
        .Field("triggered", &S::triggered, Script)
        .Field("defaultActive", &S::defaultActive, Stored | Script);
}

// Scripts call methods by these strings, so their spelling has to stay as it is. The Defaults
// entries apply to the Method just before them.
void UIGameObjectTransController::Describe(TypeBuilder<UIGameObjectTransController>& type) {
    using C = UIGameObjectTransController;
    using Done = Callback<void()>;
    type.Base<Behaviour>()
        .Field("variables", &C::variables, Stored | Script)
        .Field("actions", &C::actions, Script)
        .Field("activeStates", &C::activeStates, Stored | Script)
        .Field("onComplete", &C::onComplete, Script)
        .Field("onTransItemBegin", &C::onTransItemBegin, Script)
        .Field("onTransItemComplete", &C::onTransItemComplete, Script)
        .Property("totalTime", &C::totalTime, Script)
        .Property("countTime", &C::countTime, Script)
        .Method("Play", &C::Play, Script)
        .Defaults(Done(), 0.0f, false, false)
        .Method("TriggerPlay", &C::TriggerPlay, Script)
        .Method("Reset", &C::Reset, Script)
        .Method("Pause", &C::Pause, Script)
        .Method("Resume", &C::Resume, Script)
        .Method("IsPlaying", &C::IsPlaying, Script)
        .Method("MoveToTime", &C::MoveToTime, Script)
        .Method("MoveToEnd", &C::MoveToEnd, Script)
        .Method("MoveAllToZeroFrame", &C::MoveAllToZeroFrame, Script)
        .Method("SetDefaultFromCurrent", &C::SetDefaultFromCurrent, Script)
        .Method("SetTransToDefault", &C::SetTransToDefault, Script)
        .Method("AddGameObjectTrans", &C::AddGameObjectTrans, Script)
        .Method("RemoveGameObjectTrans", &C::RemoveGameObjectTrans, Script)
        .Method("ClearGameObjectTrans", &C::ClearGameObjectTrans, Script)
        .Method("AddAction", &C::AddAction, Script)
        .Method("ClearAction", &C::ClearAction, Script)
        .Method("TriggerAction", &C::TriggerAction, Script)
        .Method("TriggerActiveState", &C::TriggerActiveState, Script)
        .Method("TriggerAllAction", &C::TriggerAllAction, Script)
        .Method("TriggerAllAciveState", &C::TriggerAllAciveState, Script)
        .Method("OnDelay", &C::OnDelay, Script)
        .Method("OnComplete", &C::OnComplete, Script)
        .Method("OnTransItemBegin", &C::OnTransItemBegin, Script)
        .Method("OnTransItemComplete", &C::OnTransItemComplete, Script)
        .Method("SetSpeed", &C::SetSpeed, Script)
        .Defaults(1.0f)
        .Method("FindTotalTime", &C::FindTotalTime, Script)
        .Method("Update", &C::Update, Script);
}

} // namespace Vantor
