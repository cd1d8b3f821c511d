#pragma once

#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "stage/input/ScreenTouchBase.h"

namespace Vantor {

/// The service's events, scene and interface, in the order the table of states lists them.
#define VANTOR_SCREEN_TOUCH_EVENTS(X)                                                              \
    X(On_TouchScreen)                                                                              \
    X(On_TouchStart)                                                                               \
    X(OnUI_TouchStart)                                                                             \
    X(On_Click)                                                                                    \
    X(OnUI_Click)                                                                                  \
    X(OnUI_ClickInside)                                                                            \
    X(On_LongTapStart)                                                                             \
    X(OnUI_LongTapStart)                                                                           \
    X(On_LongTap)                                                                                  \
    X(OnUI_LongTap)                                                                                \
    X(On_LongTapEnd)                                                                               \
    X(OnUI_LongTapEnd)                                                                             \
    X(On_DragStart)                                                                                \
    X(OnUI_DragStart)                                                                              \
    X(On_Drag)                                                                                     \
    X(OnUI_Drag)                                                                                   \
    X(On_DragEnd)                                                                                  \
    X(OnUI_DragEnd)                                                                                \
    X(On_PinchIn)                                                                                  \
    X(OnUI_PinchIn)                                                                                \
    X(On_Pinch)                                                                                    \
    X(OnUI_Pinch)                                                                                  \
    X(On_PinchEnd)                                                                                 \
    X(OnUI_PinchEnd)                                                                               \
    X(On_KeepLast)                                                                                 \
    X(OnUI_KeepLast)                                                                               \
    X(On_Disable)                                                                                  \
    X(OnUI_Disable)

/// Where touches become gestures for the rest of the game: each frame its parser reads the
/// virtual input's touches, and the service raises one static event per gesture and state, for
/// the scene (`On_Click`) or for an interface object (`OnUI_Click`).
class ScreenTouch final : public Behaviour {
public:
    static void Describe(TypeBuilder<ScreenTouch>& type);

    /// Every listener takes the gesture, which the service reuses from frame to frame.
    using GestureHandler = Callback<void(TouchGesture*)>;
    using TouchOnScreenHandler = GestureHandler;
    using TouchStartHandler = GestureHandler;
    using ClickInsideHandler = GestureHandler;
    using ClickHandler = GestureHandler;
    using LongTapStartHandler = GestureHandler;
    using LongTapHandler = GestureHandler;
    using LongTapEndHandler = GestureHandler;
    using DragStartHandler = GestureHandler;
    using DragHandler = GestureHandler;
    using DragEndHandler = GestureHandler;
    using PinchInHandler = GestureHandler;
    using PinchHandler = GestureHandler;
    using PinchOutHandler = GestureHandler;
    using PinchEndHandler = GestureHandler;
    using KeepLastHandler = GestureHandler;
    using DisableHandler = GestureHandler;
    using GestureEvent = Event<void(TouchGesture*)>;

#define VANTOR_DECLARE_EVENT(Name) static inline GestureEvent Name;
    VANTOR_SCREEN_TOUCH_EVENTS(VANTOR_DECLARE_EVENT)
#undef VANTOR_DECLARE_EVENT

    bool enable = true;
    int enableTouchCount = 5;
    float longTapTime = 0.3f;
    float dSpeedStandalone = 0.5f;
    float clickDeviation = 1.5f;
    bool innerUIAsClick = false;

    /// The single instance: the live one, one found in the loaded scenes, or a new scene object
    /// named "ScreenTouch" (which goes with the scene it was made in).
    static ScreenTouch* instance();
    ScreenTouchBase* touchBase() const {
        return _screenTouch.Get();
    }

    void SetLongTapTime(float seconds);
    bool IsTouchUIGameObject(Vector2 position, GameObject* object);
    void RaiseEventUI(TouchGesture* gesture);
    void RaiseEventScene(TouchGesture* gesture);
    /// Kept for callers that make the service explicitly; reading `instance` is enough.
    void Create() {}

protected:
    void Awake() override;
    void OnEnable() override {
        Initialize();
    }
    void Update() override;
    void OnDisable() override {
        Deinitialize();
    }
    void OnDestroy() override;

private:
    bool IsSingle() const {
        return _instance.TryGet() == this;
    }
    void Initialize();
    void Deinitialize();
    void DispatchDisableEvent();
    void ResetGestureStatus();
    void RaiseEvent();

    Ref<ScreenTouchBase> _screenTouch;
    static inline Handle<ScreenTouch> _instance;
};

} // namespace Vantor
