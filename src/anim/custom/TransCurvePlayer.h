#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// Curves of one interface move over normalised time 0 to 1: position, scale and rotation
/// offsets on two axes and an absolute alpha, played in `totleTime` seconds. Stored assets use
/// the spelling `totleTime`.
class TransCurveAsset : public DataAsset {
public:
    static void Describe(TypeBuilder<TransCurveAsset>& type);

    AnimationCurve curvePositionX;
    AnimationCurve curvePositionY;
    AnimationCurve curveScaleX;
    AnimationCurve curveScaleY;
    AnimationCurve curveRotationX;
    AnimationCurve curveRotationY;
    AnimationCurve curveAlpha;
    float totleTime = 0.0f;
};

using GOTransCompleteCallBack = Callback<void()>;
using GOTransItemBeginCallBack = Callback<void(GameObject*)>;
using GOTransItemCompleteCallBack = Callback<void(GameObject*)>;

/// Plays a transform curve asset on its own interface object: offsets from the pose it had when
/// the play started, and the alpha of its canvas group.
class GameObjectTrans final : public Behaviour {
public:
    static void Describe(TypeBuilder<GameObjectTrans>& type);

    enum class ENDACTION : int32_t { DESTROY = 0, HIDE = 1, HOLD = 2 };

    ENDACTION endAction = ENDACTION::HIDE;
    Ref<TransCurveAsset> m_transCurveAsset;
    std::vector<Ref<TransCurveAsset>> m_multiCurveAsset;
    GOTransCompleteCallBack onComplete;

    void Play(Callback<void(Object*)> completeCallback = {}, bool isController = false);
    /// Stops, with the clock back at 0; the pose stays.
    void Reset();
    /// Writes back the pose captured when the play started.
    void ResetState();
    void MoveToTime(float time);
    void Pause() { m_playing = false; }
    void Resume() { m_playing = m_transCurveAsset != nullptr; }
    bool isPlaying() const noexcept { return m_playing; }
    void OnComplete(GOTransCompleteCallBack callback) { onComplete = std::move(callback); }
    /// Keeps the duration taken when the player was made.
    void SetCurrentCurveAsset(int32_t index);
    void SetCustomDefaultPosition(float x, float y, float z);
    /// The clock step for an outside driver, when a sequencer drives this player.
    void ControllerUpdate();
    /// Seconds one play lasts.
    float duration() const noexcept { return m_velocity; }
    bool AutoResetTransform() const noexcept { return m_bAutoResetTransform; }
    void SetAutoResetTransform(bool reset) noexcept { m_bAutoResetTransform = reset; }

    Vector3 GetOffsetPosition(float time) const;
    Vector3 GetOffsetRotation(float time) const;
    Vector3 GetOffsetScale(float time) const;
    float GetOffsetAlpha(float time) const;
    static float GetOffsetValue(const AnimationCurve& curve, float time);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void CapturePose();
    void Apply(float time);
    void Step();

    bool m_playing = false;
    Handle<RectTransform> m_rectTransform;
    float m_velocity = 0.0f;
    float m_counterTime = 0.0f;
    float m_totalTime = 1.0f;
    bool m_isController = false;
    Vector3 m_defaultPosition;
    Vector3 m_defaultRotation;
    Vector3 m_defaultScale;
    Vector3 m_customDefaultPosition;
    Handle<CanvasGroup> m_canvasGroup;
    Callback<void(Object*)> m_callbackComplete;
    bool m_bAutoResetTransform = false;
};

void Describe(TypeBuilder<GameObjectTrans::ENDACTION>& type);

/// Starts several transform curve players one after another at fixed delays, and tells when
/// each starts and ends.
class GameObjectTransController final : public Behaviour {
public:
    static void Describe(TypeBuilder<GameObjectTransController>& type);

    struct Variable {
        static void Describe(TypeBuilder<Variable>& type);
        float delayTime = 0.0f; ///< Seconds from the start of the sequence.
        Handle<GameObjectTrans> value;
        bool operator==(const Variable&) const = default;
    };

    std::vector<Variable> variables;
    GOTransCompleteCallBack onComplete;
    GOTransItemBeginCallBack onTransItemBegin;
    GOTransItemCompleteCallBack onTransItemComplete;

    void Play();
    void Pause();
    void Resume();
    void ResetState();
    float FindTotalTime() const;
    void OnComplete(GOTransCompleteCallBack callback) { onComplete = std::move(callback); }
    void OnTransItemBegin(GOTransItemBeginCallBack callback) {
        onTransItemBegin = std::move(callback);
    }
    void OnTransItemComplete(GOTransItemCompleteCallBack callback) {
        onTransItemComplete = std::move(callback);
    }
    bool isPlaying() const noexcept { return m_playing; }
    float time() const noexcept { return m_countTime; }
    float totalTime() const noexcept { return m_totalTime; }

protected:
    void Start() override { m_countTime = 0.0f; }
    void Update() override;

private:
    float m_totalTime = 0.0f;
    float m_countTime = 0.0f;
    bool m_playing = false;
};

} // namespace Vantor
