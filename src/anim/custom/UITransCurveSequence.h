#pragma once

#include <cstdint>
#include <vector>

#include "anim/custom/UITransCurvePlayer.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// A timed sequence on one clock: interface curve players that start at their delays and then
/// follow the sequence's clock, callbacks at their delays, and objects switched on or off at
/// theirs; with a start delay, a speed, seeking and a jump to the end.
class UIGameObjectTransController final : public Behaviour {
public:
    static void Describe(TypeBuilder<UIGameObjectTransController>& type);

    struct Variable {
        static void Describe(TypeBuilder<Variable>& type);
        float delayTime = 0.0f; ///< Seconds after the start delay.
        Handle<UIGameObjectTrans> value;
        bool triggered = false;
        float DelayTime() const noexcept { return delayTime; }
        bool operator==(const Variable&) const = default;
    };
    struct ActionVar {
        static void Describe(TypeBuilder<ActionVar>& type);
        float delayTime = 0.0f;
        Callback<void()> action;
        bool triggered = false;
        bool operator==(const ActionVar&) const = default;
    };
    /// Stored templates use this spelling.
    struct GameOjbectActiveState {
        static void Describe(TypeBuilder<GameOjbectActiveState>& type);
        float delayTime = 0.0f;
        Handle<GameObject> obj;
        bool active = false; ///< The state to set.
        bool triggered = false;
        bool defaultActive = false; ///< The state to restore.
        bool operator==(const GameOjbectActiveState&) const = default;
    };

    std::vector<Variable> variables;
    std::vector<ActionVar> actions;
    std::vector<GameOjbectActiveState> activeStates;
    Callback<void()> onComplete;
    Callback<void(GameObject*)> onTransItemBegin;
    Callback<void(GameObject*)> onTransItemComplete;

    /// The sequence's length with its start delay.
    float totalTime() const noexcept { return m_totalTime + m_delay; }
    float countTime() const noexcept { return m_countTime; }

    void Play(Callback<void()> callback = {}, float delay = 0.0f, bool wrap = false,
              bool holdBeforeDelay = false);
    void TriggerPlay() { Play({}, 0.0f, false, false); }
    void Reset();
    void Pause() { m_isPause = true; }
    void Resume() { m_isPause = false; }
    bool IsPlaying() const noexcept { return m_playing; }
    void MoveToTime(float time);
    void MoveToEnd();
    void MoveAllToZeroFrame();
    void SetDefaultFromCurrent();
    void SetTransToDefault();
    int32_t AddGameObjectTrans(UIGameObjectTrans* player, float delaytime);
    void RemoveGameObjectTrans(int32_t index);
    void ClearGameObjectTrans();
    void AddAction(float delayTime, Callback<void()> callback);
    void ClearAction() { actions.clear(); }
    void TriggerAction(ActionVar& item);
    void TriggerActiveState(GameOjbectActiveState& item);
    void TriggerAllAction();
    /// Stored scripts call this spelling.
    void TriggerAllAciveState();
    void OnDelay(float time);
    void OnComplete(Callback<void()> callback) { onComplete = std::move(callback); }
    void OnTransItemBegin(Callback<void(GameObject*)> callback) {
        onTransItemBegin = std::move(callback);
    }
    void OnTransItemComplete(Callback<void(GameObject*)> callback) {
        onTransItemComplete = std::move(callback);
    }
    void SetSpeed(float speed = 1.0f) { m_speed = speed; }
    float FindTotalTime();
    void Update() override;

protected:
    void Awake() override { Reset(); }

private:
    /// Orders the timed lists by delay, keeping the order of equal delays.
    void SortByDelay();
    void TriggerActionAt(size_t index);
    void TriggerActiveStateAt(size_t index);

    float m_totalTime = 0.0f;
    float m_countTime = 0.0f;
    bool m_playing = false;
    bool m_isPause = false;
    float m_speed = 1.0f;
    float m_delay = 0.0f;
    bool m_wrap = false;
};

} // namespace Vantor
