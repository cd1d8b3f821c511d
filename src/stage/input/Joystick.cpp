/*
 * Turns touch gestures into the position of a thumb and the values of a horizontal and a vertical
 * virtual axis, driven either by a stick or by four buttons. Both controls subscribe to the static
 * events of ScreenTouch in Start and unsubscribe in OnDestroy. The stick claims one gesture by
 * storing its id in pointerId; moves and ends with another id are ignored, and ResetJoystick gives
 * the claim back. While pointerId is -1, MirrorAxes works the other way round and places the thumb
 * from the axis values. The pad makes no claim: a press writes -1 or 1 to an axis, and a release
 * zeroes both.
 */
#include "stage/input/Joystick.h"

#include <cmath>

#include "engine/canvas/RectTransformUtility.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "stage/input/ScreenTouch.h"

namespace Vantor {

void Describe(TypeBuilder<JoystickType>& type) {
    type.Value("Static", JoystickType::Static).Value("Dynamic", JoystickType::Dynamic);
}

void Describe(TypeBuilder<JoystickArea>& type) {
    type.Value("UserDefined", JoystickArea::UserDefined)
        .Value("FullScreen", JoystickArea::FullScreen)
        .Value("Left", JoystickArea::Left)
        .Value("Right", JoystickArea::Right)
        .Value("Top", JoystickArea::Top)
        .Value("Bottom", JoystickArea::Bottom)
        .Value("TopLeft", JoystickArea::TopLeft)
        .Value("TopRight", JoystickArea::TopRight)
        .Value("BottomLeft", JoystickArea::BottomLeft)
        .Value("BottomRight", JoystickArea::BottomRight);
}

void Describe(TypeBuilder<RadiusBase>& type) {
    type.Value("Width", RadiusBase::Width)
        .Value("Height", RadiusBase::Height)
        .Value("UserDefined", RadiusBase::UserDefined);
}

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    // _useX and _useY are derived values: Awake recomputes them from axesToUse, so whatever they
    // held before is overwritten there.
    type.Base<ControlBase>()
        .Field("onTouchStart", &Joystick::onTouchStart, Script)
        .Field("onTouchMove", &Joystick::onTouchMove, Script)
        .Field("onTouchUp", &Joystick::onTouchUp, Script)
        .Field("axesToUse", &Joystick::axesToUse, Stored | Script)
        .Field("joystickType", &Joystick::joystickType, Stored | Script)
        .Field("joystickArea", &Joystick::joystickArea, Stored | Script)
        .Field("userArea", &Joystick::userArea, Stored | Script)
        .Field("thumb", &Joystick::thumb, Stored | Script)
        .Field("useTip", &Joystick::useTip, Stored | Script)
        .Field("colorDefault", &Joystick::colorDefault, Stored | Script)
        .Field("colorHighLight", &Joystick::colorHighLight, Stored | Script)
        .Field("tipTop", &Joystick::tipTop, Stored | Script)
        .Field("tipBottom", &Joystick::tipBottom, Stored | Script)
        .Field("tipLeft", &Joystick::tipLeft, Stored | Script)
        .Field("tipRight", &Joystick::tipRight, Stored | Script)
        .Field("radiusBase", &Joystick::radiusBase, Stored | Script)
        .Field("radiusBaseValue", &Joystick::radiusBaseValue, Stored | Script)
        .Field("_useX", &Joystick::_useX, Stored)
        .Field("_useY", &Joystick::_useY, Stored)
        .Field("_isDynamicActif", &Joystick::_isDynamicActif, Stored)
        .Method("IsInUse", &Joystick::IsInUse, Script)
        .Method("GetRadius", &Joystick::GetRadius, Script)
        .Method("GetThumbPosition", &Joystick::GetThumbPosition, Script);
}

// Computed afresh on every call, so a resized rectangle counts from the next move. A rectangle 150
// wide gives a radius of 75 with Width. Without a cached rectangle, Width and Height give 0, and
// OnGestureMove then clamps every offset to the centre; UserDefined needs no rectangle.
float Joystick::GetRadius() const {
    RectTransform* rect = cachedRectTransform.TryGet();
    Vector2 size = rect ? rect->rect().size() : Vector2();
    switch (radiusBase) {
    case RadiusBase::Width:
        return size.x * 0.5f;
    case RadiusBase::Height:
        return size.y * 0.5f;
    case RadiusBase::UserDefined:
        return radiusBaseValue;
    }
    // Reached only when radiusBase holds a value outside its three enumerators.
    return 0.0f;
}

void Joystick::Awake() {
    // Cached before the base's Awake runs, because the dynamic branch below already needs it. The
    // cast gives null on an object with a plain transform, so every later use checks the handle.
    cachedRectTransform = dynamic_cast<RectTransform*>(transform());
    if (joystickType == JoystickType::Dynamic) {
        if (RectTransform* rect = cachedRectTransform.TryGet()) {
            // The anchors change before the position is read, so _cacheRectPosition is expressed
            // against the same anchors as the positions that OnGestureStart and ResetJoystick set
            // later.
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetAsLastSibling();
            _cacheRectPosition = rect->anchoredPosition();
        }
    }
    if (useTip) {
        // Tips are all or nothing: one unset handle switches them off, which lets the code below
        // use all four without checks. A tip object may still lack an Image; Tint skips those.
        if (!tipTop || !tipBottom || !tipLeft || !tipRight) {
            useTip = false;
        } else {
            _imgT = tipTop->gameObject()->GetComponent<Image>();
            _imgB = tipBottom->gameObject()->GetComponent<Image>();
            _imgL = tipLeft->gameObject()->GetComponent<Image>();
            _imgR = tipRight->gameObject()->GetComponent<Image>();
        }
    }
    // Each option drives only the directions it names.
    _useX = axesToUse != AxisOption::OnlyVertical;
    _useY = axesToUse != AxisOption::OnlyHorizontal;
    ControlBase::Awake();
}

void Joystick::Start() {
    Subscribe(true);
    ControlBase::Start();
    // -1 means that no gesture owns the stick. OnGestureStart accepts a touch only in this state,
    // and MirrorAxes runs only in it.
    pointerId = -1;
    _isUseing = false;
}

void Joystick::OnDestroy() {
    ControlBase::OnDestroy();
    Subscribe(false);
}

// One table serves both directions, so whatever Start adds, OnDestroy removes. Removal builds a
// new handler from the same object and method, so that pair is what has to identify a
// subscription.
void Joystick::Subscribe(bool add) {
    struct Binding {
        ScreenTouch::GestureEvent* event;
        void (Joystick::*handler)(TouchGesture*);
    };
    // Scene and interface variants are paired because a gesture is raised through one set or the
    // other. A long tap counts as a move, since a finger resting off its start point still
    // deflects the stick. A click counts as an end: a short tap has already claimed the stick
    // through its touch start, and without a release pointerId would stay taken and block later
    // touches.
    const Binding bindings[] = {
        {&ScreenTouch::On_TouchStart, &Joystick::OnGestureStart},
        {&ScreenTouch::OnUI_TouchStart, &Joystick::OnGestureStart},
        {&ScreenTouch::On_Drag, &Joystick::OnGestureMove},
        {&ScreenTouch::OnUI_Drag, &Joystick::OnGestureMove},
        {&ScreenTouch::On_LongTap, &Joystick::OnGestureMove},
        {&ScreenTouch::OnUI_LongTap, &Joystick::OnGestureMove},
        {&ScreenTouch::On_DragEnd, &Joystick::OnGestureEnd},
        {&ScreenTouch::OnUI_DragEnd, &Joystick::OnGestureEnd},
        {&ScreenTouch::On_LongTapEnd, &Joystick::OnGestureEnd},
        {&ScreenTouch::OnUI_LongTapEnd, &Joystick::OnGestureEnd},
        {&ScreenTouch::On_Click, &Joystick::OnGestureEnd},
        {&ScreenTouch::OnUI_Click, &Joystick::OnGestureEnd},
        {&ScreenTouch::On_Disable, &Joystick::OnGestureEnd},
        // A second finger turns the stick's gesture into a pinch, whose end is its release.
        {&ScreenTouch::On_PinchEnd, &Joystick::OnGestureEnd},
        {&ScreenTouch::OnUI_PinchEnd, &Joystick::OnGestureEnd},
    };
    for (const Binding& binding : bindings) {
        ScreenTouch::GestureHandler handler(this, binding.handler);
        if (add) {
            binding.event->Add(handler);
        } else {
            binding.event->Remove(handler);
        }
    }
}

void Joystick::OnGestureStart(TouchGesture* gesture) {
    // The first gesture keeps the stick until it is released; a second finger cannot take it over.
    if (!gesture || pointerId != -1 || !_activated) {
        return;
    }
    BaseFinger* finger = gesture->GetTouchFingerByIndex(0);
    if (!finger) {
        return;
    }
    GameObject* on = gesture->gameObject.TryGet();
    if (joystickType == JoystickType::Static) {
        // The match is exact: a touch reported on another object, even a child of this one, does
        // not start a static stick.
        if (on && on == gameObject()) {
            pointerId = gesture->gestureid;
        }
    } else {
        // Even with FullScreen the touch must be reported on this object or on userArea's object.
        // A gesture without an object never starts a dynamic stick.
        bool onArea = on && (on == gameObject() || (userArea && on == userArea->gameObject()));
        Vector2 local;
        if (onArea && IsInActivationArea(finger->position, local)) {
            pointerId = gesture->gestureid;
            if (RectTransform* rect = cachedRectTransform.TryGet()) {
                // The local point computed by the area test becomes the stick's new place, so it
                // appears under the finger. ResetJoystick later restores the cached one.
                rect->SetAnchoredPosition(local);
            }
            SetVisibleProperty(true);
        }
    }
    // The guard at the top ensured that pointerId was -1 on entry, so another value here means
    // this call has just claimed the gesture. IsInUse is already true when the listeners run.
    if (pointerId != -1) {
        _isUseing = true;
        onTouchStart();
    }
}

// Besides answering yes or no, this fills local with the touch in the root canvas's coordinates,
// which OnGestureStart uses to place the stick.
bool Joystick::IsInActivationArea(Vector2 screen, Vector2& local) const {
    Canvas* canvas = cachedRootCanvas.TryGet();
    RectTransform* canvasRect =
        canvas ? dynamic_cast<RectTransform*>(canvas->transform()) : nullptr;
    Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    // Here the user's rectangle alone decides; the canvas only supplies the local point.
    if (joystickArea == JoystickArea::UserDefined) {
        RectTransform* area = userArea.TryGet();
        if (!area || !RectTransformUtility::RectangleContainsScreenPoint(area, screen, camera)) {
            return false;
        }
        if (canvasRect) {
            RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screen, camera,
                                                                     local);
        }
        return true;
    }
    // The conversion is needed even for FullScreen, as the caller positions the stick with its
    // result. Without a canvas rectangle all the remaining areas refuse the touch.
    if (!canvasRect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screen,
                                                                                 camera, local)) {
        return false;
    }
    float x = local.x;
    float y = local.y;
    // The signs of the local point pick the half or quarter. The point (-120, 40) passes Left, Top
    // and TopLeft but fails Right and Bottom. Comparisons are strict, so a point with x equal to 0
    // is in neither Left nor Right.
    switch (joystickArea) {
    case JoystickArea::FullScreen:
        return true;
    case JoystickArea::Left:
        return x < 0;
    case JoystickArea::Right:
        return x > 0;
    case JoystickArea::Top:
        return y > 0;
    case JoystickArea::Bottom:
        return y < 0;
    case JoystickArea::TopLeft:
        return y > 0 && x < 0;
    case JoystickArea::TopRight:
        return y > 0 && x > 0;
    case JoystickArea::BottomLeft:
        return y < 0 && x < 0;
    case JoystickArea::BottomRight:
        return y < 0 && x > 0;
    // UserDefined was handled above, so only a value outside the enumeration gets here.
    default:
        return false;
    }
}

void Joystick::OnGestureMove(TouchGesture* gesture) {
    if (!gesture || pointerId == -1 || gesture->gestureid != pointerId) {
        return;
    }
    BaseFinger* finger = gesture->GetTouchFingerByIndex(0);
    if (!finger) {
        return;
    }
    float radius = GetRadius();
    // Measured from where the finger came down, not from the stick's centre, so pressing a static
    // stick near its rim does not deflect it until the finger moves.
    Vector2 offset = finger->position - finger->startPosition;
    // floor rounds towards minus infinity, so 10.7 becomes 10 and -10.2 becomes -11.
    thumbPosition = {std::floor(offset.x), std::floor(offset.y)};
    // Keeps the direction and shortens the length. With a radius of 50, the offset (60, 80) has
    // length 100 and becomes (30, 40). Clamping comes after rounding, so a clamped offset may have
    // fractions.
    if (thumbPosition.magnitude() > radius) {
        thumbPosition = thumbPosition.normalized() * radius;
    }
    // Listeners run before the axes are written: GetThumbPosition already gives the new offset,
    // while the axes still hold what the previous update left.
    onTouchMove();
    UpdateAxes(thumbPosition);
    SetThumb(thumbPosition);
}

void Joystick::OnGestureEnd(TouchGesture* gesture) {
    // The end of some other finger's gesture must not release the stick, hence the comparison of
    // ids.
    if (!gesture || pointerId == -1 || gesture->gestureid != pointerId) {
        return;
    }
    ResetJoystick();
}

// Shared by the end of a gesture, by hiding a dynamic stick and by deactivation. The order
// matters: UpdateAxes does nothing once pointerId is -1, so the axes have to be zeroed before the
// claim is dropped, or they would keep the last deflection.
void Joystick::ResetJoystick() {
    if (joystickType == JoystickType::Dynamic) {
        if (RectTransform* rect = cachedRectTransform.TryGet()) {
            rect->SetAnchoredPosition(_cacheRectPosition);
        }
    }
    thumbPosition = {};
    SetThumb({});
    UpdateAxes({});
    // The stick still counts as in use while these listeners run; IsInUse turns false only
    // afterwards.
    onTouchUp();
    pointerId = -1;
    _isUseing = false;
}

void Joystick::UpdateAxes(Vector2 value) {
    // Only an owned stick writes to the axes. A reset without a claimed gesture therefore leaves
    // values set by other sources alone.
    if (pointerId == -1) {
        return;
    }
    UpdateTips(value);
    // The axis is null until RegisterControlAxis has run, and stays null for a direction that is
    // not used.
    if (_useX && horizomtalAxis) {
        horizomtalAxis->Update(value.x);
    }
    if (_useY && verticalAxis) {
        verticalAxis->Update(value.y);
    }
}

void Joystick::Tint(Image* image, Color color) {
    if (image) {
        image->SetColor(color);
    }
}

// Each used axis colours its pair of tips by sign. The value (-30, 0) highlights the left tip and
// gives the other three the default colour, because zero counts as neither side.
void Joystick::UpdateTips(Vector2 value) {
    if (!useTip) {
        return;
    }
    if (_useX && horizomtalAxis) {
        Tint(_imgL.TryGet(), value.x < 0 ? colorHighLight : colorDefault);
        Tint(_imgR.TryGet(), value.x > 0 ? colorHighLight : colorDefault);
    }
    if (_useY && verticalAxis) {
        Tint(_imgB.TryGet(), value.y < 0 ? colorHighLight : colorDefault);
        Tint(_imgT.TryGet(), value.y > 0 ? colorHighLight : colorDefault);
    }
}

// Moves only the picture; thumbPosition is kept separately, and callers update both.
void Joystick::SetThumb(Vector2 position) {
    if (RectTransform* knob = thumb.TryGet()) {
        knob->SetAnchoredPosition(position);
    }
}

// A visible stick follows the axes when idle, and a hidden dynamic one goes back to its resting
// place. A hidden static stick needs nothing, as it never moves from its place.
void Joystick::UpdateControlState() {
    if (_visible) {
        MirrorAxes();
    } else if (joystickType == JoystickType::Dynamic) {
        ResetJoystick();
    }
}

void Joystick::MirrorAxes() {
    if (pointerId != -1 || !_activated || !_visible || !enableAxis) {
        return;
    }
    float h = InputManager::GetAxis(horizontalAxisName);
    float v = InputManager::GetAxis(verticalAxisName);
    // With the axes at rest and the thumb already centred there is nothing to show, so an idle
    // stick raises no events.
    if (h == 0.0f && v == 0.0f && thumbPosition == Vector2()) {
        return;
    }
    float radius = GetRadius();
    // Scales the axis values to the radius: 0.5 with a radius of 75 gives 37.5, which floor turns
    // into 37.
    thumbPosition = {std::floor(h * radius), std::floor(v * radius)};
    RectTransform* knob = thumb.TryGet();
    // The knob's position before this update tells which event is due, so it must be read before
    // SetThumb. With radius 50 and a horizontal axis going 0, 1, 1, 0, the knob leaves the centre
    // (start), stays out (move) and returns (up).
    Vector2 shown = knob ? knob->anchoredPosition() : Vector2();
    if (shown == Vector2()) {
        _isUseing = true;
        onTouchStart();
    } else if (thumbPosition == Vector2()) {
        _isUseing = false;
        onTouchUp();
    } else {
        onTouchMove();
    }
    SetThumb(thumbPosition);
    // Calls UpdateTips directly because UpdateAxes returns early without a claimed gesture; this
    // also avoids writing back to the axes just read.
    UpdateTips(thumbPosition);
}

void Joystick::SetVisible(bool) {
    // Hiding disables the Image components and leaves the objects active.
    auto show = [this](GameObject* object) {
        if (Image* image = object ? object->GetComponent<Image>() : nullptr) {
            image->SetEnabled(_visible);
        }
    };
    show(gameObject());
    for (const Handle<RectTransform>* part : {&thumb, &tipTop, &tipBottom, &tipLeft, &tipRight}) {
        if (RectTransform* rect = part->TryGet()) {
            show(rect->gameObject());
        }
    }
    // Raycast blocking follows _activated rather than _visible, so hiding the stick does not by
    // itself change it.
    if (CanvasGroup* group = gameObject()->GetComponent<CanvasGroup>()) {
        group->SetBlocksRaycasts(_activated);
    }
}

void Joystick::SetActivated() {
    if (CanvasGroup* group = gameObject()->GetComponent<CanvasGroup>()) {
        group->SetBlocksRaycasts(_activated);
    }
    // A stick switched off in mid-gesture has to let go here, or its axes would stay at the last
    // offset.
    if (!_activated) {
        ResetJoystick();
    }
}

void Joystick::RegisterControlAxis() {
    // Shares an axis already registered under the name, so several controls can drive one axis;
    // otherwise creates and registers one. The created flag records ownership for
    // UnregisterControlAxis.
    auto adopt = [](const std::string& name, Ref<VirtualAxis>& axis, bool& created) {
        if (VirtualAxis* registered = InputManager::VirtualAxisReference(name)) {
            axis = Ref<VirtualAxis>(registered);
            return;
        }
        axis = MakeRef<VirtualAxis>(name);
        InputManager::RegisterVirtualAxis(axis);
        created = true;
    };
    if (_useX) {
        adopt(horizontalAxisName, horizomtalAxis, _createX);
    }
    if (_useY) {
        adopt(verticalAxisName, verticalAxis, _createY);
    }
}

// Removes only axes this stick created, since an adopted one belongs to another control. Clearing
// the flag makes a repeated call harmless to an axis registered later under the same name.
void Joystick::UnregisterControlAxis() {
    if (_useX && _createX) {
        InputManager::UnRegisterVirtualAxis(horizontalAxisName);
        _createX = false;
    }
    if (_useY && _createY) {
        InputManager::UnRegisterVirtualAxis(verticalAxisName);
        _createY = false;
    }
}

// BtnJoystick.

void BtnJoystick::Describe(TypeBuilder<BtnJoystick>& type) {
    type.Base<ControlBase>()
        .Field("axesToUse", &BtnJoystick::axesToUse, Stored | Script)
        .Field("buttonLeft", &BtnJoystick::buttonLeft, Stored | Script)
        .Field("buttonRight", &BtnJoystick::buttonRight, Stored | Script)
        .Field("buttonTop", &BtnJoystick::buttonTop, Stored | Script)
        .Field("buttonBottom", &BtnJoystick::buttonBottom, Stored | Script)
        .Field("_useX", &BtnJoystick::_useX, Stored)
        .Field("_useY", &BtnJoystick::_useY, Stored);
}

void BtnJoystick::Awake() {
    // The base's creation hook does not run: the pad caches no rectangle or canvas.
    controlType = ControlType::BtnJoystick;
    // Each flag is cleared only by the opposite option, so Both leaves the two set.
    _useX = axesToUse != AxisOption::OnlyVertical;
    _useY = axesToUse != AxisOption::OnlyHorizontal;
}

void BtnJoystick::Start() {
    Subscribe(true);
    ControlBase::Start();
}

void BtnJoystick::OnDestroy() {
    ControlBase::OnDestroy();
    Subscribe(false);
}

void BtnJoystick::Subscribe(bool add) {
    struct Binding {
        ScreenTouch::GestureEvent* event;
        void (BtnJoystick::*handler)(TouchGesture*);
    };
    // The pad reacts to a long tap, not to the touch start, so a quick tap leaves the axes alone.
    // The start of a drag already counts as letting go.
    const Binding bindings[] = {
        {&ScreenTouch::OnUI_LongTap, &BtnJoystick::OnPress},
        {&ScreenTouch::OnUI_LongTapEnd, &BtnJoystick::OnRelease},
        {&ScreenTouch::OnUI_DragStart, &BtnJoystick::OnRelease},
        {&ScreenTouch::On_Disable, &BtnJoystick::OnRelease},
        // A held finger that moves ends with a drag end, and one joined by a second finger
        // with a pinch end; either is a release, or the axis would stay held.
        {&ScreenTouch::OnUI_DragEnd, &BtnJoystick::OnRelease},
        {&ScreenTouch::OnUI_PinchEnd, &BtnJoystick::OnRelease},
    };
    for (const Binding& binding : bindings) {
        ScreenTouch::GestureHandler handler(this, binding.handler);
        if (add) {
            binding.event->Add(handler);
        } else {
            binding.event->Remove(handler);
        }
    }
}

// An unset button matches nothing, because the handle is tested before the objects are compared.
bool BtnJoystick::Is(const Handle<RectTransform>& button, const GameObject* object) {
    RectTransform* rect = button.TryGet();
    return rect && rect->gameObject() == object;
}

void BtnJoystick::OnPress(TouchGesture* gesture) {
    GameObject* on = gesture ? gesture->gameObject.TryGet() : nullptr;
    if (!on) {
        return;
    }
    // The button is chosen first and the direction checked inside, so a button whose direction is
    // unused does nothing.
    if (Is(buttonLeft, on)) {
        if (_useX && horizomtalAxis) {
            horizomtalAxis->Update(-1.0f);
        }
    } else if (Is(buttonRight, on)) {
        if (_useX && horizomtalAxis) {
            horizomtalAxis->Update(1.0f);
        }
    } else if (Is(buttonTop, on)) {
        if (_useY && verticalAxis) {
            verticalAxis->Update(1.0f);
        }
    } else if (Is(buttonBottom, on)) {
        if (_useY && verticalAxis) {
            verticalAxis->Update(-1.0f);
        }
    }
}

// Does not look at which gesture ended: any event bound to it zeroes both axes.
void BtnJoystick::OnRelease(TouchGesture*) {
    if (horizomtalAxis) {
        horizomtalAxis->Update(0.0f);
    }
    if (verticalAxis) {
        verticalAxis->Update(0.0f);
    }
}

void BtnJoystick::RegisterControlAxis() {
    if (_useX) {
        // The axis object is created once and kept across unregistering, so registering again puts
        // the same object back.
        if (!horizomtalAxis) {
            horizomtalAxis = MakeRef<VirtualAxis>(horizontalAxisName);
        }
        InputManager::RegisterVirtualAxis(horizomtalAxis);
    }
    if (_useY) {
        if (!verticalAxis) {
            verticalAxis = MakeRef<VirtualAxis>(verticalAxisName);
        }
        InputManager::RegisterVirtualAxis(verticalAxis);
    }
}

void BtnJoystick::UnregisterControlAxis() {
    if (_useX) {
        InputManager::UnRegisterVirtualAxis(horizontalAxisName);
    }
    if (_useY) {
        InputManager::UnRegisterVirtualAxis(verticalAxisName);
    }
}

} // namespace Vantor
