#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "anim/custom/AnimActions.h"
#include "anim/custom/CustomAnimAssets.h"
#include "anim/custom/EffectAction.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Callback.h"
#include "engine/scene/Component.h"

namespace Vantor::CustomAnim {

/// Plays a curve-driven animation clip on interface objects: the entries of one asset bound to
/// named targets, or of several assets with one target each, with timed callbacks and spawned
/// effects, forward from the start or backwards from where it stands, on the engine's frame time
/// times its own speed. At the end it holds, hides, destroys or loops.
class CustomAnimController final : public Behaviour {
public:
    static void Describe(TypeBuilder<CustomAnimController>& type);

    AnimEndAction endAction = AnimEndAction::Hold;
    AnimAssetMode assetMode = AnimAssetMode::SingleAsset;
    bool playOnAwake = false;
    bool playOnEnable = false;
    Ref<AnimAsset> asset;
    std::vector<AnimInfo> animInfos;
    std::vector<AssetInfo> assetInfos;
    std::vector<AnimEffectInfo> effectInfos;
    Ref<AnimEffectAsset> effectAsset;
    std::vector<ActionEvent> actionEvents;

    float totalTime() const noexcept { return m_totalTime; }
    bool isPlay() const noexcept { return m_isPlay; }
    bool isPause() const noexcept { return m_isPause; }
    float actionTime() const noexcept { return m_actionTime; }
    float countTime() const noexcept { return m_countTime; }
    float speed() const noexcept { return m_speed; }
    const std::vector<Ref<IAnimAction>>& animActions() const noexcept { return m_animActions; }
    const std::vector<Ref<EffectAction>>& effectActions() const noexcept { return m_effectActions; }

    void Play(Callback<void()> onComplete = {}, float delay = 0.0f, bool wrap = false,
              bool holdBeforeDelay = false);
    /// Plays backwards from the current clock; `fromTime` is not used.
    void ReWind(Callback<void()> onComplete = {}, float fromTime = -1.0f);
    void Stop() { m_isPlay = false; }
    void Pause();
    void Resume();
    void Pause_EffectAction();
    void Resume_EffectAction();
    void Reset();
    void ResetAction();
    void SetSpeed(float speed) { m_speed = speed; }
    void OnComplete(Callback<void()> onComplete) { m_onComplete = std::move(onComplete); }
    void SetCountTime(float time) { m_countTime = time; }
    void MoveToTime(float time, bool skipPlay = false);
    void MoveToEnd();
    /// A fixed jump to 70 % of the clip.
    void MoveToFrame();
    void MoveAllToZeroFrame();
    void SetDefaultFromCurrent();
    void SetCurrentFromDefault();
    void GetTotalTime();
    void Init();
    void InitAct();
    void InitBeforAnim();
    void AddAction(float delayTime, Callback<void()> callback, bool ignoreIfQuickEnd = false);
    void ClearAction() { actionEvents.clear(); }
    void TriggerAction(ActionEvent& event, bool ignoreIfQuickEnd = false);
    void TriggerAction_Rewind(ActionEvent& event, bool ignoreIfQuickEnd = false);
    void TriggerAllAction();
    void InitEffectAction();
    void ClearEffectAction();
    void TriggerEffectAction(EffectAction* effect, bool skipPlay = true);
    void TriggerEffectAction_Rewind(EffectAction* effect, bool skipPlay = true);
    void SetAssetMode_SingleAsset(AnimAsset* singleAsset);
    void SetTarget_SingleAsset(const std::string& animName, GameObject* target);
    void SetTarget_MultiAsset(const std::string& assetName, GameObject* target);
    void SetTarget_MultiAsset(AnimAsset* multiAsset, GameObject* target, float delayTime = 0.0f,
                              float timeScale = 1.0f);
    void ClearAssetInfos() { assetInfos.clear(); }
    /// The per-frame step; scripts may call it too.
    void Update() override;
    void CopyAnim() {}
    void PasteAnim() {}
    bool PasteAnimValidate() const { return false; }

    /// The factory of actions by type.
    static Ref<IAnimAction> GetActAnimByType(AnimType type, AnimBase* entry);
    void TriggerEnd();
    /// Every action to its last value.
    void MoveAllToLastFrame();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using ActionOrder = bool (*)(const Ref<IAnimAction>&, const Ref<IAnimAction>&);
    using EventOrder = bool (*)(const ActionEvent&, const ActionEvent&);

    void SortEvents();
    /// Runs the event at index, which its own callback may remove or move.
    void TriggerActionAt(size_t index, bool ignoreIfQuickEnd);
    bool NothingToPlay() const;
    void RegisterTarget(const std::string& name, GameObject* target, std::string_view duplicate);

    std::vector<Ref<IAnimAction>> m_animActions;
    std::vector<Ref<EffectAction>> m_effectActions;
    float m_totalTime = 0.0f;
    float m_actionTime = 0.0f;
    float m_delayTime = 0.0f;
    float m_countTime = 0.0f;
    float m_speed = 1.0f;
    bool m_isPlay = false;
    bool m_isRewind = false;
    bool m_isPause = false;
    Callback<void()> m_onComplete;
    bool m_warp = false;
    bool m_holdBeforeDelay = false;
    ActionOrder m_sortAction = nullptr;
    EventOrder m_sortEvent = nullptr;
    bool m_callZeroFrame = false;
    OrderedMap<std::string, Handle<GameObject>> m_dynamic_targets;
    Handle<GameObject> m_temp_obj;
    bool m_needInit = false;
    bool m_started = false;
    bool m_needPlay = false;
};

} // namespace Vantor::CustomAnim
