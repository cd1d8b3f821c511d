#pragma once

#include "anim/custom/CustomAnimAssets.h"
#include "anim/custom/IAnimAction.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"

namespace Vantor {
class ArcCanvasSettings;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
} // namespace Vantor

namespace Vantor::CustomAnim {

/// The common timing of actions over one kind of entry: nothing happens before the action's
/// delay, and nothing is written until the target's default has been captured.
template <class TAnim>
class AnimActionBase : public IAnimAction {
public:
    float delayTime() const override { return m_delayTime; }
    float actionTime() const override { return m_actionTime; }
    float totalTime() const override { return m_actionTime + m_delayTime; }
    bool isPlay() const override { return m_isPlay; }
    bool triggered() const override { return m_triggered; }
    void SetTriggered(bool value) override { m_triggered = value; }

    void Reset() override {
        m_isPlay = false;
        m_triggered = false;
    }
    void Play() override { m_isPlay = true; }
    void SetTargetObj(GameObject* target, float actionTime, float delayTime) override {
        obj = target;
        m_actionTime = actionTime;
        m_delayTime = delayTime;
    }
    void MoveToTime(float time) override {
        if (!obj || time < m_delayTime) {
            return;
        }
        timeTemp = time - m_delayTime;
        TryMoveToAnimTime(time - m_delayTime);
    }
    bool TryMoveToAnimTime(float time) override {
        if (!isInitDefault) {
            return false;
        }
        MoveToAnimTime(time);
        return true;
    }
    void MoveToEnd() override { MoveToTime(totalTime()); }
    void SetDefaultFromCurrent() override {
        isInitDefault = false;
        if (obj && TrySetDefaultFromCurrent()) {
            isInitDefault = true;
        }
    }
    void SetCurrentFromDefault() override {
        // A target destroyed since its default was captured is left alone.
        if (isInitDefault && obj) {
            TrySetCurrentFromDefault();
        }
    }

    Ref<TAnim> anim;
    Handle<GameObject> obj;
    bool retTemp = false;
    float timeTemp = 0.0f;

protected:
    explicit AnimActionBase(Ref<TAnim> entry) : anim(std::move(entry)) {}

    virtual bool TrySetDefaultFromCurrent() = 0;
    virtual void TrySetCurrentFromDefault() = 0;
    virtual void MoveToAnimTime(float time) = 0;

    float m_delayTime = 0.0f;
    float m_actionTime = 0.0f;
    bool m_isPlay = false;
    bool m_triggered = false;
    bool isInitDefault = false;
};

/// Actions over curve entries: the curve's keys, 0 to `maxTime`, are stretched over the
/// action's duration.
class AnimActionCurveBase : public AnimActionBase<AnimCurve> {
public:
    static void Describe(TypeBuilder<AnimActionCurveBase>& type);

    void SetTargetObj(GameObject* target, float actionTime, float delayTime) override;
    bool TryMoveToAnimTime(float time) override;

    float valueTemp = 0.0f;

protected:
    explicit AnimActionCurveBase(Ref<AnimCurve> entry) : AnimActionBase(std::move(entry)) {}
    /// Takes the component that the family writes, from a live target.
    virtual void BindTarget(GameObject& target) = 0;
    /// Looks the value up at curve time; true when there is one to write.
    bool LookUp(float time);
    bool relative() const { return anim && anim->relativeAnim; }

    float m_timeScale = 1.0f;
};

/// Which vector of a transform an action writes.
enum class TransPart : int32_t { Position, Euler, Scale };

/// Actions on a transform vector.
class AnimActionCurveTransBase : public AnimActionCurveBase {
public:
    static void Describe(TypeBuilder<AnimActionCurveTransBase>& type);

    Handle<Transform> m_trans;
    Vector3 m_vector3;
    Vector3 m_default;

protected:
    AnimActionCurveTransBase(Ref<AnimCurve> entry, TransPart part, int axis)
        : AnimActionCurveBase(std::move(entry))
        , m_Part(part)
        , m_Axis(axis) {}
    void BindTarget(GameObject& target) override;
    void MoveToAnimTime(float time) override;
    bool TrySetDefaultFromCurrent() override;
    void TrySetCurrentFromDefault() override;
    /// Writes the value into the animated component (all three for a uniform scale).
    virtual void SetAnim(float value, bool AddDefault);

    Vector3 Read(Transform& transform) const;
    void Write(Transform& transform, const Vector3& value) const;

    TransPart m_Part;
    int m_Axis; ///< 0 to 2, or -1 for all three.
};

/// Actions on a rectangle's anchored position or size.
class AnimActionCurveRectTransBase : public AnimActionCurveBase {
public:
    static void Describe(TypeBuilder<AnimActionCurveRectTransBase>& type);

    Handle<RectTransform> m_trans;
    Vector2 m_vector2;
    float m_defaultValue = 0.0f;

protected:
    AnimActionCurveRectTransBase(Ref<AnimCurve> entry, bool sizeDelta, int axis)
        : AnimActionCurveBase(std::move(entry))
        , m_SizeDelta(sizeDelta)
        , m_Axis(axis) {}
    void BindTarget(GameObject& target) override;
    void MoveToAnimTime(float time) override;
    bool TrySetDefaultFromCurrent() override;
    void TrySetCurrentFromDefault() override;
    virtual void SetAnim(float value);

    bool m_SizeDelta;
    int m_Axis;
};

#define VANTOR_ANIM_ACTION(Name, Family, ...)                                                      \
    class Name final : public Family {                                                             \
    public:                                                                                        \
        static void Describe(TypeBuilder<Name>& type);                                             \
        explicit Name(Ref<AnimCurve> entry) : Family(std::move(entry), __VA_ARGS__) {}             \
    }

VANTOR_ANIM_ACTION(AnimActionCurveScaleX, AnimActionCurveTransBase, TransPart::Scale, 0);
VANTOR_ANIM_ACTION(AnimActionCurveScaleY, AnimActionCurveTransBase, TransPart::Scale, 1);
VANTOR_ANIM_ACTION(AnimActionCurveScaleZ, AnimActionCurveTransBase, TransPart::Scale, 2);
VANTOR_ANIM_ACTION(AnimActionCurvePositionX, AnimActionCurveTransBase, TransPart::Position, 0);
VANTOR_ANIM_ACTION(AnimActionCurvePositionY, AnimActionCurveTransBase, TransPart::Position, 1);
VANTOR_ANIM_ACTION(AnimActionCurvePositionZ, AnimActionCurveTransBase, TransPart::Position, 2);
VANTOR_ANIM_ACTION(AnimActionCurveRotateX, AnimActionCurveTransBase, TransPart::Euler, 0);
VANTOR_ANIM_ACTION(AnimActionCurveRotateY, AnimActionCurveTransBase, TransPart::Euler, 1);
VANTOR_ANIM_ACTION(AnimActionCurveRotateZ, AnimActionCurveTransBase, TransPart::Euler, 2);
VANTOR_ANIM_ACTION(AnimActionCurveAnchoredPosX, AnimActionCurveRectTransBase, false, 0);
VANTOR_ANIM_ACTION(AnimActionCurveAnchoredPosY, AnimActionCurveRectTransBase, false, 1);
VANTOR_ANIM_ACTION(AnimActionCurveSizeDeltaWidth, AnimActionCurveRectTransBase, true, 0);
VANTOR_ANIM_ACTION(AnimActionCurveSizeDeltaHeight, AnimActionCurveRectTransBase, true, 1);

#undef VANTOR_ANIM_ACTION

/// A uniform scale: writes (v, v, v), and restores the whole captured scale.
class AnimActionCurveScale final : public AnimActionCurveTransBase {
public:
    static void Describe(TypeBuilder<AnimActionCurveScale>& type);
    explicit AnimActionCurveScale(Ref<AnimCurve> entry)
        : AnimActionCurveTransBase(std::move(entry), TransPart::Scale, -1) {}

protected:
    void SetAnim(float value, bool AddDefault) override;
    void TrySetCurrentFromDefault() override;
};

/// The canvas group's alpha, or without one the graphic's, whose red, green and blue stay those
/// seen at binding.
class AnimActionCurveAlpha final : public AnimActionCurveBase {
public:
    static void Describe(TypeBuilder<AnimActionCurveAlpha>& type);
    explicit AnimActionCurveAlpha(Ref<AnimCurve> entry) : AnimActionCurveBase(std::move(entry)) {}

    Handle<CanvasGroup> m_canvasGroup;
    Handle<Graphic> m_graphic;
    Color m_color;
    float m_defaultAlpha = 0.0f;

protected:
    void BindTarget(GameObject& target) override;
    void MoveToAnimTime(float time) override;
    bool TrySetDefaultFromCurrent() override;
    void TrySetCurrentFromDefault() override;

private:
    void Write(float alpha);
};

/// One channel of a graphic's colour.
class AnimActionCurveColorBase : public AnimActionCurveBase {
public:
    static void Describe(TypeBuilder<AnimActionCurveColorBase>& type);

    Handle<Graphic> m_graphic;
    Color m_color;
    float m_defaultValue = 0.0f;

protected:
    AnimActionCurveColorBase(Ref<AnimCurve> entry, int channel)
        : AnimActionCurveBase(std::move(entry))
        , m_Channel(channel) {}
    void BindTarget(GameObject& target) override;
    void MoveToAnimTime(float time) override;
    bool TrySetDefaultFromCurrent() override;
    void TrySetCurrentFromDefault() override;

private:
    void Write(float value);
    int m_Channel;
};

#define VANTOR_COLOR_ACTION(Name, channel)                                                         \
    class Name final : public AnimActionCurveColorBase {                                           \
    public:                                                                                        \
        static void Describe(TypeBuilder<Name>& type);                                             \
        explicit Name(Ref<AnimCurve> entry)                                                        \
            : AnimActionCurveColorBase(std::move(entry), channel) {}                               \
    }

VANTOR_COLOR_ACTION(AnimActionCurveColorR, 0);
VANTOR_COLOR_ACTION(AnimActionCurveColorG, 1);
VANTOR_COLOR_ACTION(AnimActionCurveColorB, 2);

#undef VANTOR_COLOR_ACTION

/// The target's own active state: on above 0.999.
class AnimActionCurveObjActive final : public AnimActionCurveBase {
public:
    static void Describe(TypeBuilder<AnimActionCurveObjActive>& type);
    explicit AnimActionCurveObjActive(Ref<AnimCurve> entry)
        : AnimActionCurveBase(std::move(entry)) {}

    Vector3 m_vector3;
    bool m_default = false;

protected:
    void BindTarget(GameObject&) override {}
    void MoveToAnimTime(float time) override;
    bool TrySetDefaultFromCurrent() override;
    void TrySetCurrentFromDefault() override;
};

/// The fill amount of a filled image.
class AnimActionImageFillAmount final : public AnimActionCurveBase {
public:
    static void Describe(TypeBuilder<AnimActionImageFillAmount>& type);
    explicit AnimActionImageFillAmount(Ref<AnimCurve> entry)
        : AnimActionCurveBase(std::move(entry)) {}

    Handle<Image> m_image;
    float m_defaultFillAmount = 0.0f;

protected:
    void BindTarget(GameObject& target) override;
    void MoveToAnimTime(float time) override;
    bool TrySetDefaultFromCurrent() override;
    void TrySetCurrentFromDefault() override;

private:
    void Write(float amount);
};

/// The animated angle of a curved interface, in whole degrees, while its switch is on.
class AnimActionArcCanvasSettings_AnimAngle final : public AnimActionCurveBase {
public:
    static void Describe(TypeBuilder<AnimActionArcCanvasSettings_AnimAngle>& type);
    explicit AnimActionArcCanvasSettings_AnimAngle(Ref<AnimCurve> entry)
        : AnimActionCurveBase(std::move(entry)) {}

    Handle<ArcCanvasSettings> m_arcCanvasSettings;
    int32_t m_defaultAnimAngle = 0;

protected:
    void BindTarget(GameObject& target) override;
    void MoveToAnimTime(float time) override;
    bool TrySetDefaultFromCurrent() override;
    void TrySetCurrentFromDefault() override;

private:
    void Write(float angle);
};

/// A new action of the class for `type`, over `entry` when it is a curve entry; none for a type
/// that no class animates.
Ref<IAnimAction> MakeAnimAction(AnimType type, AnimBase* entry);

} // namespace Vantor::CustomAnim
