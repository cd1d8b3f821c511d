/*
 * Turns touch gestures and key presses into callbacks for scripts. The pad listens to the static
 * `ScreenTouch` events while it is enabled; a drag or click on its own objects ends in `Move`,
 * which works with the sizes and home position that `Reset` measured. Keys are polled in
 * `HotKey::Update`, filtered in `OnKeyDown` and passed to a single callback slot. `EdgePanControl`
 * fills that same slot from static functions through a proxy, which exists only after
 * `Initialize`.
 */
#include "stage/input/SmallInputs.h"

#include "content/lua/LuaBehaviour.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaValue.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "stage/input/InputManager.h"
#include "stage/input/ScreenTouch.h"

namespace Vantor {

// The touch pad.

void CrossAreaController::Describe(TypeBuilder<CrossAreaController>& type) {
    using Self = CrossAreaController;
    type.Base<Behaviour>()
        .Field("OnTouchCircle", &Self::OnTouchCircle, Script)
        .Field("touchCircleBg", &Self::touchCircleBg, Stored | Script)
        .Field("touchCircle", &Self::touchCircle, Stored | Script)
        .Method("Reset", &Self::Reset, Script)
        .Method("SetTouchCirclePos", &Self::SetTouchCirclePos, Script)
        .Property("touchValue", &Self::touchValue, Script);
}

void CrossAreaController::OnEnable() {
    Subscribe(true);
}

void CrossAreaController::OnDisable() {
    Subscribe(false);
}

// Adding and removing go through one table, so the two directions cannot drift apart. Removal
// builds a new handler from the same object and method, and so relies on handlers being matched by
// that pair rather than by identity.
void CrossAreaController::Subscribe(bool add) {
    struct Binding {
        ScreenTouch::GestureEvent* event;
        void (CrossAreaController::*handler)(TouchGesture*);
    };
    // Both ends of a drag map to a handler with an empty body. The circle follows `OnUI_Drag`
    // alone, and nothing recentres it when the finger lifts.
    const Binding bindings[] = {
        {&ScreenTouch::OnUI_Click, &CrossAreaController::OnClickBackground},
        {&ScreenTouch::OnUI_Drag, &CrossAreaController::OnDragCircle},
        {&ScreenTouch::OnUI_DragStart, &CrossAreaController::OnDragEdge},
        {&ScreenTouch::OnUI_DragEnd, &CrossAreaController::OnDragEdge},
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

namespace {

// A null object, or one whose transform is not a `RectTransform`, yields a default size instead of
// an error.
Vector2 SizeOf(GameObject* object) {
    auto* rect = object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
    return rect ? rect->rect().size() : Vector2();
}

} // namespace

// Nothing in this class calls this, so the owner of the pad has to. Until then `deltaX` and
// `deltaY` are zero and `Move` can only put the circle at its centre. Call it again when the
// screen or the pad changes size, because the travel is stored as a fraction of the screen.
void CrossAreaController::Reset() {
    GameObject* cameraObject = GameObject::Find("UICamera");
    uiCamera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    circleBgSize = SizeOf(touchCircleBg.TryGet());
    circleSize = SizeOf(touchCircle.TryGet());
    // The travel to each side, as a fraction of the screen: a background 300 wide, a circle 100
    // wide and a screen 1000 wide give (300 - 100) / 1000 * 0.5 = 0.1.
    deltaX = (circleBgSize.x - circleSize.x) / static_cast<float>(Screen::width()) * 0.5f;
    deltaY = (circleBgSize.y - circleSize.y) / static_cast<float>(Screen::height()) * 0.5f;
    GameObject* circle = touchCircle.TryGet();
    if (circle) {
        // The circle has to be centred before its viewport position is read below, since that
        // position becomes the home from which `Move` measures. In the other order a displaced
        // circle would shift the home.
        circle->transform()->SetLocalPosition(Vector3::zero);
    }
    if (Camera* camera = uiCamera.TryGet(); circle && camera) {
        circleViewportPos = camera->WorldToViewportPoint(circle->transform()->position());
    }
}

void CrossAreaController::OnDragCircle(TouchGesture* gesture) {
    // The events are shared by all pads, so each handler picks out gestures on its own object.
    // Testing the handle first also keeps an empty `touchCircle` from matching a gesture that has
    // no object.
    if (gesture && touchCircle && gesture->gameObject.TryGet() == touchCircle.TryGet()) {
        Move(gesture);
    }
}

void CrossAreaController::OnClickBackground(TouchGesture* gesture) {
    if (gesture && touchCircleBg && gesture->gameObject.TryGet() == touchCircleBg.TryGet()) {
        Move(gesture);
    }
}

void CrossAreaController::Move(TouchGesture* gesture) {
    // Null here means that the gesture holds no valid finger at all: when no finger has id 0, the
    // lookup falls back to the first one.
    BaseFinger* finger = gesture->FindTouchFingerByFingerID(0);
    GameObject* circle = touchCircle.TryGet();
    if (!finger || !circle) {
        return;
    }
    Vector3 view = finger->GetViewPosition(uiCamera.TryGet());
    // Each axis is clamped on its own, so the circle's centre moves within a rectangle, not within
    // a round area.
    float cx = Mathf::Clamp(view.x - circleViewportPos.x, -deltaX, deltaX);
    float cy = Mathf::Clamp(view.y - circleViewportPos.y, -deltaY, deltaY);
    // Multiplying by the screen size undoes the division in `Reset`. With the numbers there, a
    // `cx` of 0.1 becomes 0.1 * 1000 = 100, where the circle's edge meets that of the background.
    circle->transform()->SetLocalPosition({cx * static_cast<float>(Screen::width()),
                                           cy * static_cast<float>(Screen::height()), 0.0f});
    // An axis without travel (before `Reset`, or a circle as large as its background) rests at
    // its middle value instead of dividing by zero.
    touchPos = {deltaX != 0.0f ? (cx + deltaX) / deltaX * 0.5f : 0.5f,
                deltaY != 0.0f ? (cy + deltaY) / deltaY * 0.5f : 0.5f};
    // `touchPos` is already stored, so a script that reads `touchValue` inside the callback gets
    // the new pair. For a `deltaX` of 0.1, a `cx` of 0.05 reports (0.05 + 0.1) / 0.1 * 0.5 = 0.75.
    if (OnTouchCircle) {
        OnTouchCircle(touchPos);
    }
}

// The reverse of the mapping in `Move`: for a background of 300 and a circle of 100, 0.75 gives
// 0.25 * (150 - 50) * 2 = 50. It needs the sizes from `Reset`, does not clamp `value`, and moves
// only the circle: `touchPos` stays as it was and the callback is not raised.
void CrossAreaController::SetTouchCirclePos(Vector2 value) {
    if (GameObject* circle = touchCircle.TryGet()) {
        Vector2 local =
            Vector2::Scale(value - Vector2(0.5f, 0.5f), circleBgSize * 0.5f - circleSize * 0.5f) *
            2.0f;
        circle->transform()->SetLocalPosition({local.x, local.y, 0.0f});
    }
}

// Hot keys.

void Describe(TypeBuilder<HotKey::AndroidKeyCode>& type) {
    type.Value("KEYCODE_HOME", HotKey::AndroidKeyCode::KEYCODE_HOME)
        .Value("KEYCODE_BACK", HotKey::AndroidKeyCode::KEYCODE_BACK)
        .Value("KEYCODE_MENU", HotKey::AndroidKeyCode::KEYCODE_MENU);
}

void HotKey::Describe(TypeBuilder<HotKey>& type) {
    type.Base<Behaviour>()
        .Field("m_hotKeyBehaviour", &HotKey::m_hotKeyBehaviour, Stored | Script)
        .Method("RegisterDownCb", &HotKey::RegisterDownCb, Script)
        .Method("UnregisterDownCb", &HotKey::UnregisterDownCb, Script)
        .Method("OnKeyDown", &HotKey::OnKeyDown, Script);
}

void HotKey::Start() {
    _keyCodes.clear();
    // Codes without a name are left out once here, so that `Update` does not have to poll the gaps
    // between real keys.
    for (int code = 0; code < kKeyCodeLimit; ++code) {
        KeyCode key = static_cast<KeyCode>(code);
        if (!KeyName(key).empty()) {
            _keyCodes.push_back(key);
        }
    }
    // A behaviour set on this component takes over the callback slot: its `OnKeyDown` replaces a
    // callback registered before `Start`, and a table without such a function empties the slot.
    // With no behaviour the registered callback stays.
    if (LuaBehaviour* behaviour = m_hotKeyBehaviour.TryGet()) {
        ScriptValue table = behaviour->scriptData();
        ScriptValue function =
            table.Type() == ScriptType::Table ? LuaTable(table).Get("OnKeyDown") : ScriptValue();
        onLuaKeyDown = function.Type() == ScriptType::Function
                           ? ScriptCast<Callback<void(int32_t)>>(function)
                           : Callback<void(int32_t)>();
    }
}

void HotKey::Update() {
    // The engine's own keys: a key that a script queues on the input facade stays there for the
    // script's own `GetKeyDown`.
    if (!Input::anyKeyDown()) {
        return;
    }
    float now = Time::realtimeSinceStartup();
    // A press inside the interval is dropped, not delayed: after one handled at 10.0, a press at
    // 10.3 is lost and one at 10.6 gets through. The wait starts with any key, including those
    // that `OnKeyDown` filters out.
    if (now - mcurTime < interval) {
        return;
    }
    mcurTime = now;
    for (size_t i = 0; i < _keyCodes.size(); ++i) {
        if (Input::GetKeyDown(_keyCodes[i])) {
            OnKeyDown(static_cast<int32_t>(_keyCodes[i]));
        }
    }
}

void HotKey::OnKeyDown(int32_t code) {
    // 3 and 4 are `KEYCODE_HOME` and `KEYCODE_BACK`. `KEYCODE_MENU`, 82, is not listed and ends in
    // the default branch.
    switch (code) {
    case 3:
    case 4:
    case 27:
    case 278:
    case 286:
    case 287:
        if (onLuaKeyDown) {
            // The callback may register or unregister a callback itself, which would replace
            // `onLuaKeyDown` while it runs. The copy keeps the running one alive.
            Callback<void(int32_t)> callback = onLuaKeyDown;
            callback(code);
        }
        return;
    default:
        return;
    }
}

// The back-pressed switch.

void EdgePanControl::Describe(TypeBuilder<EdgePanControl>& type) {
    type.Method("Initialize", &EdgePanControl::Initialize, Script)
        .Method("RegCallback", &EdgePanControl::RegCallback, Script)
        .Method("UnregCallback", &EdgePanControl::UnregCallback, Script);
}

void EdgePanControl::IProxy::Describe(TypeBuilder<IProxy>& type) {
    type.Abstract()
        .Method("RegCb", &IProxy::RegCb, Script)
        .Method("UnregCb", &IProxy::UnregCb, Script)
        .Method("SetMode", &IProxy::SetMode, Script);
}

void EdgePanControl::AndroidProxy::Describe(TypeBuilder<AndroidProxy>& type) {
    type.Base<IProxy>().Field("m_handler", &AndroidProxy::m_handler, Script | ReadOnly);
}

EdgePanControl::AndroidProxy::AndroidProxy() {
    GameObject* holder = GameObject::Find(HOT_KEY_NAME);
    // Keeps a newly created holder referenced until the constructor is done with it.
    Ref<GameObject> made;
    if (!holder) {
        made = GameObject::Create(HOT_KEY_NAME);
        holder = made.Get();
    }
    DontDestroyOnLoadRoot::Add(holder);
    // An existing `HotKey` is reused, because a second one on the same object would poll the keys
    // twice.
    HotKey* handler = holder->GetComponent<HotKey>();
    m_handler = handler ? handler : holder->AddComponent<HotKey>();
}

void EdgePanControl::AndroidProxy::RegCb(Callback<void(int32_t)> callback) {
    if (HotKey* handler = m_handler.TryGet()) {
        handler->RegisterDownCb(std::move(callback));
    }
}

void EdgePanControl::AndroidProxy::UnregCb() {
    if (HotKey* handler = m_handler.TryGet()) {
        handler->UnregisterDownCb();
    }
}

void EdgePanControl::Initialize() {
    m_proxy = MakeRef<AndroidProxy>();
}

// `Initialize` has to come first: a callback passed without a proxy is dropped silently, not kept
// for later.
void EdgePanControl::RegCallback(Callback<void(int32_t)> callback) {
    if (m_proxy) {
        m_proxy->RegCb(std::move(callback));
    }
}

void EdgePanControl::UnregCallback() {
    if (m_proxy) {
        m_proxy->UnregCb();
    }
}

// `SetValue` can only raise the flag and nothing in this class lowers it. The flag is static, so
// all instances share it.
void WXTouchEndHelper::Describe(TypeBuilder<WXTouchEndHelper>& type) {
    type.Base<Behaviour>()
        .Field("IsNeedTriggerTouchEnd", &WXTouchEndHelper::IsNeedTriggerTouchEnd, Script)
        .Method("SetValue", &WXTouchEndHelper::SetValue, Script);
}

} // namespace Vantor
