/*
 * Drives a touch parser once a frame and hands the gestures it recognises to static events, to
 * which controls such as the joysticks subscribe. Only the component that passes IsSingle works; a
 * second one never gets a parser in Awake and stays inert. Update resets the parser, reads the
 * touches, updates the gestures and then raises events, going to RaiseEventUI or RaiseEventScene
 * by the gesture's isUIGesture flag. The subscriptions belong to the class, not to a component,
 * and are cleared when the live component is destroyed.
 */
#include "stage/input/ScreenTouch.h"

#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

void Raise(const ScreenTouch::GestureEvent& event, TouchGesture* gesture) {
    if (!event.Empty()) {
        event(gesture);
    }
}

} // namespace

void ScreenTouch::Describe(TypeBuilder<ScreenTouch>& type) {
    type.Base<Behaviour>()
        .Field("enable", &ScreenTouch::enable, Stored | Script)
        .Field("enableTouchCount", &ScreenTouch::enableTouchCount, Stored | Script)
        .Field("longTapTime", &ScreenTouch::longTapTime, Stored | Script)
        .Field("dSpeedStandalone", &ScreenTouch::dSpeedStandalone, Stored | Script)
        .Field("clickDeviation", &ScreenTouch::clickDeviation, Stored | Script)
        .Field("innerUIAsClick", &ScreenTouch::innerUIAsClick, Stored | Script)
        .Property("instance", &ScreenTouch::instance, Script)
        .Property("touchBase", &ScreenTouch::touchBase, Script)
        .Method("SetLongTapTime", &ScreenTouch::SetLongTapTime, Script)
        .Method("IsTouchUIGameObject", &ScreenTouch::IsTouchUIGameObject, Script)
        .Method("RaiseEventUI", &ScreenTouch::RaiseEventUI, Script)
        .Method("RaiseEventScene", &ScreenTouch::RaiseEventScene, Script)
        .Method("Create", &ScreenTouch::Create, Script);
#define VANTOR_DESCRIBE_EVENT(Name) type.Field(#Name, &ScreenTouch::Name, Script);
    // The macro list names the events once; the same list clears them in OnDestroy, so an event
    // added to it is both described and cleared.
    VANTOR_SCREEN_TOUCH_EVENTS(VANTOR_DESCRIBE_EVENT)
#undef VANTOR_DESCRIBE_EVENT
}

// Tries the cached component, then scans all objects, and creates a new object only when neither
// gives one. The scan runs only while the cache is empty.
ScreenTouch* ScreenTouch::instance() {
    if (ScreenTouch* live = _instance.TryGet()) {
        return live;
    }
    for (GameObject* object : GameObject::All()) {
        if (ScreenTouch* found = object->GetComponent<ScreenTouch>();
            found && !found->IsDestroyed()) {
            _instance = found;
            // A component that awoke while another was live returned from Awake without a parser.
            // Once it is adopted, Awake runs again to build one; a component that has not awoken
            // yet is left to its own Awake.
            if (!found->_screenTouch && found->HasAwoken()) {
                found->Awake();
            }
            return found;
        }
    }
    Ref<GameObject> made = GameObject::Create("ScreenTouch");
    return made->AddComponent<ScreenTouch>();
}

void ScreenTouch::Awake() {
    if (!_instance) {
        _instance = this;
    }
    if (!IsSingle() || _screenTouch) {
        return;
    }
    // The settings are copied once, here. Changing a field of the component later does not reach
    // the parser by itself, which is why SetLongTapTime writes to both.
    auto parser = MakeRef<ScreenTouchMobile>();
    parser->enableTouchCount = enableTouchCount;
    parser->dSpeedStandalone = dSpeedStandalone;
    parser->longTapTime = longTapTime;
    parser->clickDeviation = clickDeviation;
    _screenTouch = parser;
}

void ScreenTouch::Initialize() {
    if (!enable || !IsSingle() || !_screenTouch) {
        return;
    }
    enable = true;
    _screenTouch->Initialize();
}

void ScreenTouch::Deinitialize() {
    if (!enable || !IsSingle() || !_screenTouch) {
        return;
    }
    // Cleared before the event goes out, so a listener that calls Deinitialize again returns at
    // once. The event must precede the parser's own shutdown, because it is sent for the gestures
    // still in the parser's list.
    enable = false;
    DispatchDisableEvent();
    _screenTouch->Deinitialize();
}

void ScreenTouch::OnDestroy() {
    // Only the live service's end drops the subscriptions: an inert second component going
    // away must not silence the listeners of the one that works.
    if (!IsSingle()) {
        return;
    }
#define VANTOR_CLEAR_EVENT(Name) Name.Clear();
    VANTOR_SCREEN_TOUCH_EVENTS(VANTOR_CLEAR_EVENT)
#undef VANTOR_CLEAR_EVENT
    _instance.Reset();
}

void ScreenTouch::SetLongTapTime(float seconds) {
    longTapTime = seconds;
    if (_screenTouch) {
        _screenTouch->longTapTime = seconds;
    }
}

bool ScreenTouch::IsTouchUIGameObject(Vector2 position, GameObject* object) {
    return IsSingle() && _screenTouch && _screenTouch->IsTouchUIGameObject(position, object);
}

void ScreenTouch::Update() {
    if (!enable || !IsSingle() || !_screenTouch) {
        return;
    }
    // A listener may destroy the service during the frame; the parser lives on until it ends.
    Ref<ScreenTouchBase> parser = _screenTouch;
    // The order is fixed: last frame's state is reset before new touches are read, gestures are
    // derived from those touches, and events go out last, when the gestures are up to date.
    ResetGestureStatus();
    parser->UpdateTouchInfo();
    parser->UpdateGestureStatus();
    RaiseEvent();
}

void ScreenTouch::ResetGestureStatus() {
    _screenTouch->ResetStatue();
}

void ScreenTouch::RaiseEvent() {
    Ref<ScreenTouchBase> parser = _screenTouch;
    // Listeners may change the list while it is walked, so it is indexed with the size read on
    // each pass, and a counted reference keeps the current gesture alive.
    for (size_t i = 0; i < parser->touchGestureList.size(); ++i) {
        Ref<TouchGesture> gesture = parser->touchGestureList[i];
        if (gesture->validTouchCount < 1) {
            continue;
        }
        if (gesture->isUIGesture) {
            RaiseEventUI(gesture.Get());
        } else {
            RaiseEventScene(gesture.Get());
        }
    }
    // The screen-wide gesture goes out after the individual ones, whichever kind they were;
    // RaiseEventUI ignores a null one.
    Ref<TouchGesture> screen = parser->touchScreen;
    RaiseEventUI(screen.Get());
}

void ScreenTouch::RaiseEventUI(TouchGesture* gesture) {
    if (!gesture) {
        return;
    }
    // Holds the gesture through the whole call, as some cases raise two events and the first
    // listener might drop the last other reference.
    Ref<TouchGesture> held(gesture);
    switch (gesture->gestureType) {
    case TouchGestureType::On_TouchScreen:
        Raise(On_TouchScreen, gesture);
        break;
    case TouchGestureType::On_TouchStart:
        Raise(OnUI_TouchStart, gesture);
        break;
    case TouchGestureType::On_Click:
        Raise(OnUI_ClickInside, gesture);
        Raise(OnUI_Click, gesture);
        break;
    case TouchGestureType::On_LongTapStart:
        Raise(OnUI_LongTapStart, gesture);
        break;
    case TouchGestureType::On_LongTap:
        Raise(OnUI_LongTap, gesture);
        break;
    case TouchGestureType::On_LongTapEnd:
        Raise(OnUI_LongTapEnd, gesture);
        break;
    case TouchGestureType::On_DragStart:
        Raise(OnUI_DragStart, gesture);
        break;
    case TouchGestureType::On_Drag:
        Raise(OnUI_Drag, gesture);
        break;
    case TouchGestureType::On_DragEnd:
        // A drag that ends over the object it belongs to also counts as a click inside, raised
        // before the drag end. The hit test is skipped when nobody listens.
        if (!OnUI_ClickInside.Empty()) {
            BaseFinger* first = gesture->GetTouchFingerByIndex(0);
            ScreenTouchBase* parser = _screenTouch.Get();
            if (first && parser &&
                parser->IsTouchUIGameObject(first->position, gesture->gameObject.TryGet())) {
                OnUI_ClickInside(gesture);
            }
        }
        Raise(OnUI_DragEnd, gesture);
        break;
    case TouchGestureType::On_PinchIn:
        Raise(OnUI_PinchIn, gesture);
        break;
    case TouchGestureType::On_Pinch:
        Raise(OnUI_Pinch, gesture);
        break;
    case TouchGestureType::On_PinchEnd:
        Raise(OnUI_PinchEnd, gesture);
        break;
    case TouchGestureType::On_KeepLast:
        Raise(OnUI_KeepLast, gesture);
        break;
    default:
        break;
    }
}

void ScreenTouch::RaiseEventScene(TouchGesture* gesture) {
    if (!gesture) {
        return;
    }
    Ref<TouchGesture> held(gesture);
    // Indexed by the numeric value of gestureType, so its order must match the enumeration: a type
    // with value 3 raises On_Click. Null entries and values past the end raise nothing.
    static const GestureEvent* const byState[] = {
        nullptr,     nullptr,        &On_TouchStart, &On_Click,    &On_LongTapStart,
        &On_LongTap, &On_LongTapEnd, &On_DragStart,  &On_Drag,     &On_DragEnd,
        &On_PinchIn, &On_Pinch,      &On_PinchEnd,   &On_KeepLast, nullptr,
    };
    auto state = static_cast<size_t>(gesture->gestureType);
    if (state < std::size(byState) && byState[state]) {
        Raise(*byState[state], gesture);
    }
}

void ScreenTouch::DispatchDisableEvent() {
    Ref<ScreenTouchBase> parser = _screenTouch;
    for (size_t i = 0; i < parser->touchGestureList.size(); ++i) {
        Ref<TouchGesture> gesture = parser->touchGestureList[i];
        if (gesture->validTouchCount < 1) {
            continue;
        }
        // Crosswise on purpose: the on-screen controls follow interface gestures and learn of
        // their cut-off through the scene's disable event.
        Raise(gesture->isUIGesture ? On_Disable : OnUI_Disable, gesture.Get());
    }
}

} // namespace Vantor
