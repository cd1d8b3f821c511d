#pragma once

#include "anim/custom/CustomAnimAssets.h"
#include "anim/tween/TweenGroup.h"
#include "content/resources/LoadOperation.h"
#include "engine/reflect/Callback.h"

namespace Vantor::CustomAnim {

/// One effect that a clip spawns: loaded the first time it is due, placed under its parent and
/// then shown, hidden, paused, rewound or sent to either end through its tween group.
class EffectActionBase : public Object {
public:
    static void Describe(TypeBuilder<EffectActionBase>& type);

    AnimEffectInfo info;
    /// Seconds after the clip's start delay.
    float delayTime = 0.0f;
    /// Played since the last reset.
    bool triggered = false;
    Handle<TweenGroup> tweenGroup;
    Handle<GameObject> effectObj;
    Handle<Transform> parent;
    /// The tween group's length, once loaded.
    float effectLength = 0.0f;

    void Play(bool skipPlay);
    /// Shows the effect and runs its group backwards from `cntTime`, or its length.
    void Rewind(float cntTime, bool skipPlay = true);
    /// Untriggered, and the instance hidden.
    void Reset();
    float GetCurGoingTime() const;
    void MoveToBegin();
    void MoveToEnd();
    void Pause();
    void Resume();
    void Destory();
    /// The group's length; 10 without a group.
    float EffectLength();

    virtual void LoadEffect(const AnimEffectInfo& effect, Callback<void()> callback) = 0;
    virtual void ReLoadEffect(const AnimEffectInfo& effect, Callback<void()> callback) = 0;

protected:
    EffectActionBase(AnimEffectInfo effect, Transform* parentTransform);
    bool HasInstance() const { return static_cast<bool>(effectObj); }
    void ShowStep(bool skipPlay);
    void RewindStep(float cntTime);
};

/// The effect action that loads its template through the resource manager.
class EffectAction final : public EffectActionBase {
public:
    static void Describe(TypeBuilder<EffectAction>& type);

    /// Load the low-detail variants of every effect.
    static bool loadLowEffect;
    /// The load in flight, or none.
    Ref<LoadAssetOperation> op;

    EffectAction(AnimEffectInfo effect, Transform* parentTransform)
        : EffectActionBase(std::move(effect), parentTransform) {}

    /// The lower-cased path that an effect path loads from.
    static std::string LoadPath(std::string_view effectPath);

    void LoadEffect(const AnimEffectInfo& effect, Callback<void()> callback) override;
    void ReLoadEffect(const AnimEffectInfo& effect, Callback<void()> callback) override;
    /// Takes a finished load: places the instance and runs the step that waited for it.
    void Poll();
    /// Gives back the load in flight; its result is never placed.
    void CancelLoad();

private:
    Callback<void()> m_OnLoaded;
    std::string m_Name;
};

} // namespace Vantor::CustomAnim
