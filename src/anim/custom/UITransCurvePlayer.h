#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// Curves of one interface move over curve seconds: position, rotation, scale and size, and an
/// alpha, all `maxTime` long.
class UITransCurveAsset : public DataAsset {
public:
    static void Describe(TypeBuilder<UITransCurveAsset>& type);

    AnimationCurve curvePositionX;
    AnimationCurve curvePositionY;
    AnimationCurve curveScaleX;
    AnimationCurve curveScaleY;
    AnimationCurve curveRotationX;
    AnimationCurve curveRotationY;
    AnimationCurve curveRotationZ;
    AnimationCurve curveAlpha;
    AnimationCurve curveWidth;
    AnimationCurve curveHeight;
    float maxTime = 0.0f;

    /// Empties every curve; `maxTime` stays.
    void Clear();
    /// The latest last key of the curves, each rounded to three decimals; 0 without keys.
    float GetTime() const;
    void SetMaxTime() { maxTime = GetTime(); }
};

/// An asset and the seconds to play it over.
struct TransCurveInfo {
    static void Describe(TypeBuilder<TransCurveInfo>& type);
    Ref<UITransCurveAsset> asset;
    float time = 0.0f;
    bool operator==(const TransCurveInfo&) const = default;
};

/// Plays an interface transform curve asset on its own interface object: offsets from a default
/// pose of position, rotation, scale and size, and an alpha, over `totalTime` seconds, with its
/// own speed, start delay, pause, seek and end action. It runs each frame on its own, or as a
/// sequence controller drives it.
class UIGameObjectTrans : public Behaviour {
public:
    static void Describe(TypeBuilder<UIGameObjectTrans>& type);

    enum class ENDACTION : int32_t { DESTROY = 0, HIDE = 1, HOLD = 2, LOOP = 3 };
    using CompleteCallback = Callback<void(GameObject*)>;

    ENDACTION endAction = ENDACTION::HOLD;
    /// Reset and play each time the component is enabled.
    bool EnableAndPlay = false;
    Ref<UITransCurveAsset> m_transCurveAsset;
    std::vector<TransCurveInfo> m_multiCurveAsset;
    /// Alpha goes to a canvas group, or else to a graphic's colour.
    bool useCanvasGroup = true;
    /// Seconds of one play.
    float totalTime = 0.0f;

    void Play(CompleteCallback callback = {}, float delay = 0.0f, bool wrap = false,
              bool holdBeforeDelay = false);
    void Play_ByController(CompleteCallback callback = {}, bool wrap = false);
    void PlayAction(CompleteCallback callback = {}, bool wrap = false,
                    bool holdBeforeDelay = false);
    void TriggerPlay();
    void Reset(float speed = 1.0f);
    void SetSpeed(float speed = 1.0f) { m_speed = speed; }
    void Pause() { m_isPause = true; }
    void Resume();
    bool IsPlaying() const noexcept { return m_playing; }
    void OnComplete(CompleteCallback callback) { m_callbackComplete = std::move(callback); }

    virtual void InitUI();
    virtual void SetTransToDefault();
    virtual void SetDefaultFromCurrent();
    void MoveToEnd();
    /// Seeks to a clock time, start delay included.
    void MoveToTime(float time);
    /// Applies a play time, after the start delay.
    virtual void MoveToTime_InAnim(float time);
    /// The end step, once the clock has reached the end.
    void TriggerEnd();
    void UpdateCurve(float nextTime);
    void ControllerUpdate(float nextTime);
    void Update() override;
    void OnDisable() override;

    void SetCurveAsset(UITransCurveAsset* asset);
    void SetCurveAssetFromAry(int32_t index);
    void SetCustomDefaultPosition(float x, float y);
    void SetCustomDefaultRotation(float x, float y, float z);
    void SetCustomDefaultScale(float x, float y);
    void SetCustomDefaultSizeDelta(float x, float y);
    void SetAlpha(float time);

    float Speed() const noexcept { return m_speed; }
    void SetSpeedProperty(float speed) noexcept { m_speed = speed; }
    /// Seconds of one play with its start delay.
    float TotalTime() const noexcept { return totalTime + m_delay; }
    bool AutoResetTransform() const noexcept { return m_bAutoResetTransform; }
    void SetAutoResetTransform(bool reset) noexcept { m_bAutoResetTransform = reset; }
    float clock() const noexcept { return m_counterTime; }
    bool isController() const noexcept { return m_isController; }

protected:
    friend class UIGameObjectTransController;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    float GetOffsetValue(const AnimationCurve& curve, float time) const;
    Vector3 GetOffsetPosition(float time) const;
    Vector3 GetOffsetRotation(float time) const;
    Vector3 GetOffsetScale(float time) const;
    Vector2 GetOffsetSizeDelta(float time) const;
    float GetOffsetAlpha(float time) const;
    RectTransform* rect() const;

    bool m_isController = false;
    Vector3 m_defaultPosition;
    Vector3 m_defaultRotation;
    Vector3 m_defaultScale;
    Vector2 m_defaultSizeDelta;
    float m_defaultAlpha = 1.0f;
    float m_scaleUnit = 0.0f;
    float m_speed = 1.0f;
    float m_counterTime = 0.0f;
    float m_delay = 0.0f;
    float _time = 0.0f;
    bool m_playing = false;
    bool m_isPause = false;
    Handle<RectTransform> m_rectTransform;
    Handle<CanvasGroup> m_canvasGroup;
    Handle<Graphic> m_graphic;
    Color m_color;
    CompleteCallback m_callbackComplete;
    bool m_bAutoResetTransform = false;
    bool m_isDefaultInit = false;
    bool m_callZeroFrameAtStart = false;
    bool m_wrap = false;
    bool m_holdBeforeDelay = false;
};

void Describe(TypeBuilder<UIGameObjectTrans::ENDACTION>& type);

/// The player whose curves give absolute values, with per-axis locks that keep the default, and
/// the anchored position in place of the local one when asked.
class UIGameObjectTransAbsolute final : public UIGameObjectTrans {
public:
    static void Describe(TypeBuilder<UIGameObjectTransAbsolute>& type);

    bool useAnchoredPos = false;
    bool lockPos_x = false;
    bool lockPos_y = false;
    bool lockRotate_x = false;
    bool lockRotate_y = false;
    bool lockRotate_z = false;
    bool lockScale_x = false;
    bool lockScale_y = false;
    bool lockSize_x = false;
    bool lockSize_y = false;
    bool lockAlpha = false;

    bool lockPosition() const noexcept { return lockPos_x && lockPos_y; }
    bool lockRotation() const noexcept { return lockRotate_x && lockRotate_y && lockRotate_z; }
    bool lockScale() const noexcept { return lockScale_x && lockScale_y; }
    bool lockSize() const noexcept { return lockSize_x && lockSize_y; }

    /// The spelling is the one scripts call.
    void SetCustoAnchoredPosition(float x, float y) { m_defaultAnchoredPos = Vector2(x, y); }

    void SetTransToDefault() override;
    void SetDefaultFromCurrent() override;
    void MoveToTime_InAnim(float time) override;

private:
    float GetValue(const AnimationCurve& curve, float time, float fallback, bool locked) const;

    Vector2 m_defaultAnchoredPos;
};

} // namespace Vantor
