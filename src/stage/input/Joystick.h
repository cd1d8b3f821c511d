#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/Color.h"
#include "engine/reflect/Event.h"
#include "stage/input/ControlBase.h"
#include "stage/input/TouchGesture.h"

namespace Vantor {

enum class JoystickType : int32_t { Static = 0, Dynamic = 1 };
/// Where a dynamic joystick may come down, relative to the centre of its root canvas.
enum class JoystickArea : int32_t {
    UserDefined = 0,
    FullScreen = 1,
    Left = 2,
    Right = 3,
    Top = 4,
    Bottom = 5,
    TopLeft = 6,
    TopRight = 7,
    BottomLeft = 8,
    BottomRight = 9,
};
enum class RadiusBase : int32_t { Width = 0, Height = 1, UserDefined = 2 };

void Describe(TypeBuilder<JoystickType>& type);
void Describe(TypeBuilder<JoystickArea>& type);
void Describe(TypeBuilder<RadiusBase>& type);

/// A thumb stick that writes the thumb's offset from where the finger came down, in canvas
/// units, into a horizontal and a vertical virtual axis. A static stick follows gestures that
/// begin on it; a dynamic one jumps to where a finger comes down inside its activation area.
/// While nobody touches it, its thumb mirrors the axes' values (from a keyboard, or a script).
class Joystick final : public ControlBase {
public:
    static void Describe(TypeBuilder<Joystick>& type);

    using OnTouchStartHandler = Event<void()>;
    using OnTouchMoveHandler = Event<void()>;
    using OnTouchUpHandler = Event<void()>;

    Joystick() {
        _visible = true;
        _activated = true;
    }

    OnTouchStartHandler onTouchStart;
    OnTouchMoveHandler onTouchMove;
    OnTouchUpHandler onTouchUp;
    AxisOption axesToUse = AxisOption::Both;
    JoystickType joystickType = JoystickType::Static;
    JoystickArea joystickArea = JoystickArea::FullScreen;
    Handle<RectTransform> userArea;
    Handle<RectTransform> thumb;
    bool useTip = false;
    Color colorDefault{0.5f, 0.5f, 0.5f, 1.0f};
    Color colorHighLight{1.0f, 1.0f, 1.0f, 1.0f};
    Handle<RectTransform> tipTop;
    Handle<RectTransform> tipBottom;
    Handle<RectTransform> tipLeft;
    Handle<RectTransform> tipRight;
    RadiusBase radiusBase = RadiusBase::Width;
    float radiusBaseValue = 0.0f;

    bool IsInUse() const noexcept { return _isUseing; }
    float GetRadius() const;
    /// The offset shown now, in canvas units.
    Vector2 GetThumbPosition() const noexcept { return thumbPosition; }

    void UpdateControlState() override;
    void SetVisible(bool forceUnvisible) override;
    void SetActivated() override;
    void DoActionBeforeEndOfFrame() override {}
    void RegisterControlAxis() override;
    void UnregisterControlAxis() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(bool add);
    void OnGestureStart(TouchGesture* gesture);
    void OnGestureMove(TouchGesture* gesture);
    void OnGestureEnd(TouchGesture* gesture);
    bool IsInActivationArea(Vector2 screen, Vector2& local) const;
    void ResetJoystick();
    void UpdateAxes(Vector2 value);
    void UpdateTips(Vector2 value);
    void MirrorAxes();
    void SetThumb(Vector2 position);
    static void Tint(Image* image, Color color);

    bool _useX = true;
    bool _useY = true;
    bool _createX = false;
    bool _createY = false;
    Vector2 thumbPosition;
    /// Kept for stored templates; no step sets it.
    bool _isDynamicActif = false;
    bool _isUseing = false;
    Handle<Image> _imgT;
    Handle<Image> _imgB;
    Handle<Image> _imgL;
    Handle<Image> _imgR;
    Vector2 _cacheRectPosition;
};

/// A four-button pad: while one of its buttons is long-pressed it holds its axis at -1 or +1.
class BtnJoystick final : public ControlBase {
public:
    static void Describe(TypeBuilder<BtnJoystick>& type);

    AxisOption axesToUse = AxisOption::Both;
    Handle<RectTransform> buttonLeft;
    Handle<RectTransform> buttonRight;
    Handle<RectTransform> buttonTop;
    Handle<RectTransform> buttonBottom;

    void RegisterControlAxis() override;
    void UnregisterControlAxis() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(bool add);
    void OnPress(TouchGesture* gesture);
    void OnRelease(TouchGesture* gesture);
    static bool Is(const Handle<RectTransform>& button, const GameObject* object);

    bool _useX = true;
    bool _useY = true;
};

} // namespace Vantor
