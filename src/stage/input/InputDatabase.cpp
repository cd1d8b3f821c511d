/*
 * Supplies one shared input database that turns mouse and touch input into scroll, move, click and
 * double click events, and holds the components that bind gyroscope readings to data. The first
 * call of current() loads or makes the database and a driver object, whose Start and Update are
 * forwarded to the database and from there to its components. The desktop and mobile components
 * read the devices and call the Trigger methods, which raise the events. The gyroscope binds run
 * apart from this, as behaviours that share a count of how many are enabled.
 */
#include "stage/input/InputDatabase.h"

#include <cmath>

#include "binding/data/BindableObjectManager.h"
#include "content/lua/BundleManager.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/reflect/Registry.h"
#include "shell/core/DontDestroyOnLoadRoot.h"

namespace Vantor {

namespace {

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

} // namespace

// The database.

void InputDatabase::Describe(TypeBuilder<InputDatabase>& type) {
    using Self = InputDatabase;
    // The component list is stored with the asset, while the events are for scripts only, so
    // listeners have to be attached again for each loaded database.
    type.Base<DataAsset>()
        .Constructor(Script)
        .Field("assetPath", &Self::assetPath, Script | ReadOnly)
        .Field("m_Components", &Self::m_Components, Stored | Script)
        .Field("onScrollChanged", &Self::onScrollChanged, Script)
        .Field("onMoveChanged", &Self::onMoveChanged, Script)
        .Field("onNormalizeMoveChanged", &Self::onNormalizeMoveChanged, Script)
        .Field("onClickEvent", &Self::onClickEvent, Script)
        .Field("onDoubleClickEvent", &Self::onDoubleClickEvent, Script)
        .Property("current", &Self::current, Script)
        .Method("Start", &Self::Start, Script)
        .Method("Update", &Self::Update, Script)
        .Method("TriggerScroll", &Self::TriggerScroll, Script)
        .Method("TriggerMove", &Self::TriggerMove, Script)
        .Method("ConvertToScreenNormalVector", &Self::ConvertToScreenNormalVector, Script)
        .Method("TriggerClick", &Self::TriggerClick, Script)
        .Method("TriggerDoubleClick", &Self::TriggerDoubleClick, Script)
        .Method("CheckIsPointerOverGameObject", &Self::CheckIsPointerOverGameObject, Script)
        .Method("IsPointOverGameObject", &Self::IsPointOverGameObject, Script);
}

// Returns the cached database while it is alive, and otherwise builds a new one and connects it to
// a driver. It does not return null, as a missing asset is replaced by an empty database.
InputDatabase* InputDatabase::current() {
    if (m_Current && Vantor::IsAlive(m_Current.Get())) {
        return m_Current.Get();
    }
    Ref<Object> loaded =
        BundleManager::GetScritableObjectAsset(ToLower(assetPath), TypeOf<InputDatabase>());
    // The cast gives null both for a missing asset and for one of another type, so both cases
    // reach the fallback below.
    m_Current = Ref<InputDatabase>(dynamic_cast<InputDatabase*>(loaded.Get()));
    if (!m_Current) {
        // The fallback has whatever components a new instance starts with, and its flag keeps this
        // temporary object from being saved.
        m_Current = MakeRef<InputDatabase>();
        m_Current->hideFlags = HideFlags::DontSave;
    }
    if (InputController* driver = m_Controller.TryGet(); Vantor::IsAlive(driver)) {
        // A database loaded again goes to the driver too, or its events would never fire.
        driver->database = m_Current;
        // A driver that has already started will not run its own Start again, so the new database
        // is started here. A newly made driver, in the other branch, does it from
        // InputController::Start.
        m_Current->Start();
    } else {
        Ref<GameObject> object = GameObject::Create("InputController");
        auto* made = object->AddComponent<InputController>();
        made->database = m_Current;
        m_Controller = made;
        // The driver must outlive scene changes, or the events would stop with the scene that
        // first asked for the database.
        DontDestroyOnLoadRoot::Add(object.Get());
    }
    return m_Current.Get();
}

void InputDatabase::Start() {
    // By index: a component may change the list.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        // The local reference keeps the component alive during its call even if the call removes
        // it from the list; empty entries are skipped.
        if (Ref<InputComponent> component = m_Components[i]) {
            component->OnStart(this);
        }
    }
}

void InputDatabase::Update() {
    // The size is read again on each pass, so a component appended during the loop is updated in
    // the same frame.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        if (Ref<InputComponent> component = m_Components[i]) {
            component->OnUpdate(this);
        }
    }
}

void InputDatabase::TriggerScroll(float value) {
    onScrollChanged(value);
}

// Raises two events for one movement, first with the scaled pixels and then with the share of the
// screen. A zero move raises neither, so callers may pass one every frame.
void InputDatabase::TriggerMove(Vector2 move, Vector2 mousePosition) {
    if (move == Vector2()) {
        return;
    }
    onMoveChanged(move, mousePosition);
    onNormalizeMoveChanged(ConvertToScreenNormalVector(move), mousePosition);
}

// Measures the move against half the screen, so crossing half the width counts as 1. On a screen
// 1920 wide, a move of 480 gives 480 / 960 = 0.5, and 1200 gives 1.25, which is clamped to 1.
Vector2 InputDatabase::ConvertToScreenNormalVector(Vector2 move) {
    float halfWidth = static_cast<float>(Screen::width()) * 0.5f;
    float halfHeight = static_cast<float>(Screen::height()) * 0.5f;
    return {Mathf::Clamp(move.x / halfWidth, -1.0f, 1.0f),
            Mathf::Clamp(move.y / halfHeight, -1.0f, 1.0f)};
}

void InputDatabase::TriggerClick(Vector2 position) {
    onClickEvent(position);
}

void InputDatabase::TriggerDoubleClick(Vector2 position) {
    onDoubleClickEvent(position);
}

bool InputDatabase::CheckIsPointerOverGameObject() const {
    // The id -1 stands for the mouse, and a phone uses the finger id of its first touch instead.
    // With no touch there is no pointer to test, so the answer is false.
    int32_t pointer = -1;
    if (Application::isMobilePlatform()) {
        if (Input::touchCount() == 0) {
            return false;
        }
        pointer = Input::GetTouch(0).fingerId;
    }
    return IsPointOverGameObject(pointer);
}

bool InputDatabase::IsPointOverGameObject(int32_t pointerId) {
    EventSystem* system = EventSystem::current();
    // Without an event system there is no interface to hit, so the pointer counts as being over
    // nothing.
    return system && system->IsPointerOverGameObject(pointerId);
}

// Forgets both the database and the driver, so the next current() loads again and makes a new
// driver object.
void InputDatabase::ResetClassState() {
    m_Current = nullptr;
    m_Controller = {};
}

void InputController::Describe(TypeBuilder<InputController>& type) {
    type.Base<Behaviour>().Field("database", &InputController::database, Stored | Script);
}

void InputController::Start() {
    // The database is assigned after AddComponent returns, and a driver placed by hand may have
    // none, so both forwards check for it.
    if (database) {
        database->Start();
    }
}

void InputController::Update() {
    if (database) {
        database->Update();
    }
}

// Components.

void InputComponent::Describe(TypeBuilder<InputComponent>& type) {
    type.Base<DataAsset>()
        .Method("OnStart", &InputComponent::OnStart, Script)
        .Method("OnUpdate", &InputComponent::OnUpdate, Script);
}

// Empty defaults let a component implement only the step it needs.
void InputComponent::OnStart(InputDatabase*) {}
void InputComponent::OnUpdate(InputDatabase*) {}

void InputDesktopComp::Describe(TypeBuilder<InputDesktopComp>& type) {
    using Self = InputDesktopComp;
    type.Base<InputComponent>()
        .Constructor(Script)
        .Field("moveXScale", &Self::moveXScale, Stored | Script)
        .Field("moveYScale", &Self::moveYScale, Stored | Script)
        .Field("doubleClickTimeThreshold", &Self::doubleClickTimeThreshold, Stored | Script)
        .Field("m_LastMousePosition", &Self::m_LastMousePosition, Script)
        .Field("m_LastClickTime", &Self::m_LastClickTime, Script);
}

void InputDesktopComp::OnStart(InputDatabase*) {
    // Starts from the real pointer position, so the first frame's difference is not measured from
    // an arbitrary point.
    if (!Application::isMobilePlatform()) {
        m_LastMousePosition = Flat(Input::mousePosition());
    }
}

void InputDesktopComp::OnUpdate(InputDatabase* database) {
    // Nothing is read while the pointer is over the interface, so scrolling or clicking there does
    // not also act on the scene behind it.
    if (Application::isMobilePlatform() || InputDatabase::IsPointOverGameObject(-1)) {
        return;
    }
    float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0.0f) {
        database->TriggerScroll(wheel);
    }
    Vector2 mouse = Flat(Input::mousePosition());
    Vector2 delta = mouse - m_LastMousePosition;
    m_LastMousePosition = mouse;
    Vector2 move;
    // The frame in which the right button goes down is left out, because its difference covers
    // movement made before the press.
    if (Input::GetMouseButton(1) && !Input::GetMouseButtonDown(1)) {
        move = {delta.x * moveXScale, delta.y * moveYScale};
    }
    if (Input::GetMouseButtonUp(0)) {
        float now = Time::time();
        // Each release is compared with the one before it. With a threshold of 0.3, releases at
        // 1.0 and 1.2 seconds raise a click and then a double click, so listeners get the single
        // click first and must cope with both.
        if (now - m_LastClickTime <= doubleClickTimeThreshold) {
            database->TriggerDoubleClick(mouse);
        } else {
            database->TriggerClick(mouse);
        }
        // Must follow the comparison above, which would otherwise measure zero time and report
        // every release as a double click.
        m_LastClickTime = now;
    }
    database->TriggerMove(move, mouse);
}

void InputMobileComp::Describe(TypeBuilder<InputMobileComp>& type) {
    using Self = InputMobileComp;
    type.Base<InputComponent>()
        .Constructor(Script)
        .Field("moveXScale", &Self::moveXScale, Stored | Script)
        .Field("moveYScale", &Self::moveYScale, Stored | Script)
        .Field("clickMaxDistance", &Self::clickMaxDistance, Stored | Script)
        .Field("m_FingerPosition1", &Self::m_FingerPosition1, Script)
        .Field("m_FingerPosition2", &Self::m_FingerPosition2, Script)
        .Field("m_LastTouchBeganPosition", &Self::m_LastTouchBeganPosition, Script)
        .Field("m_LastTouchBeganTime", &Self::m_LastTouchBeganTime, Script);
}

void InputMobileComp::OnStart(InputDatabase*) {
    if (Application::isMobilePlatform()) {
        Input::SetMultiTouchEnabled(true);
        m_LastTouchBeganTime = Time::time();
    }
}

void InputMobileComp::OnUpdate(InputDatabase* database) {
    // Off a phone, touches are read here only when they do not already stand in for the mouse,
    // which the desktop's component reads: touches beside a mouse (a touch screen, or taps
    // injected into a window) would otherwise reach nothing.
    bool phone = Application::isMobilePlatform();
    // Touches stand in for the mouse only when the simulation is on and no real mouse is present;
    // the count below is then zero, so one tap is not reported by both components.
    bool touchesAreMouse = Input::simulateMouseWithTouches() && !Input::mousePresent();
    int count = phone || !touchesAreMouse ? Input::touchCount() : 0;
    if (count == 0) {
        return;
    }
    Touch first = Input::GetTouch(0);
    if (!phone && Input::mouseActsAsTouch() && first.fingerId == Input::mouseTouchId()) {
        return; // The touch that the mouse makes is the mouse's.
    }
    // Only the first finger is tested against the interface, and it decides for the whole gesture,
    // including a pinch.
    if (InputDatabase::IsPointOverGameObject(first.fingerId)) {
        return;
    }
    // One finger taps or drags, and two or more scroll. The single finger case returns on every
    // path, so the code after it can rely on a second touch.
    if (count == 1) {
        switch (first.phase) {
        case TouchPhase::Began:
            m_LastTouchBeganTime = Time::time();
            m_LastTouchBeganPosition = first.position;
            return;
        case TouchPhase::Ended:
            // A tap has no duration limit: only its distance from where it began counts.
            if (Vector2::Distance(first.position, m_LastTouchBeganPosition) < clickMaxDistance) {
                // The system's tap count tells the two events apart, and a third or later tap in a
                // row raises nothing.
                if (first.tapCount == 1) {
                    database->TriggerClick(first.position);
                } else if (first.tapCount == 2) {
                    database->TriggerDoubleClick(first.position);
                }
            }
            return;
        case TouchPhase::Moved:
            database->TriggerMove(
                {first.deltaPosition.x * moveXScale, first.deltaPosition.y * moveYScale},
                first.position);
            return;
        default:
            return;
        }
    }
    // Only the first two touches take part; further fingers are ignored.
    Touch second = Input::GetTouch(1);
    Vector2 positions[2];
    Vector2 deltas[2];
    const Touch* touches[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        const Touch& touch = *touches[i];
        // A finger reported as Began records its place in its own slot, and the two slots form the
        // reference spread used for the sign below.
        if (touch.phase == TouchPhase::Began) {
            (i == 0 ? m_FingerPosition1 : m_FingerPosition2) = touch.position;
        }
        // A finger that does not move keeps its place, so the spread is measured truly.
        positions[i] = touch.position;
        deltas[i] = touch.phase == TouchPhase::Moved ? touch.deltaPosition : Vector2();
    }
    // The size of the scroll is the path both fingers covered this frame, and the sign tells
    // whether they are closer than the stored positions. With stored positions 100 apart and
    // finger moves of 3 and 4, a spread of 140 gives 7 and a spread of 80 gives -7.
    float amount = deltas[0].magnitude() + deltas[1].magnitude();
    if (Vector2::Distance(positions[0], positions[1]) <
        Vector2::Distance(m_FingerPosition1, m_FingerPosition2)) {
        amount = -amount;
    }
    database->TriggerScroll(amount);
}

// Gyroscope binds.

void InputGyroBind::Describe(TypeBuilder<InputGyroBind>& type) {
    type.Base<Behaviour>()
        .Abstract()
        .Field("dataProvider", &InputGyroBind::dataProvider, Stored | Script)
        .Field("propName", &InputGyroBind::propName, Stored | Script)
        .Field("m_Data", &InputGyroBind::m_Data, Script | ReadOnly);
}

void InputGyroBind::OnEnable() {
    ++s_Enabled;
    Input::gyro()->enabled = true;
}

void InputGyroBind::OnDisable() {
    // The gyroscope stays on for the binds still enabled.
    if (s_Enabled > 0 && --s_Enabled == 0) {
        Input::gyro()->enabled = false;
    }
}

void InputGyroBind::Start() {
    // A bind without a provider uses the data on its own object. The data is looked up once here,
    // so changing dataProvider later has no effect on m_Data.
    if (!dataProvider) {
        dataProvider = gameObject();
    }
    m_Data = Ref<BindableObject>(BindableObjectManager::GetData(dataProvider.TryGet()));
}

void InputGyroBind::Update() {
    // The sensor is read even without bound data, so the field that each Read fills for scripts
    // stays current.
    Vector4 value = Read();
    if (m_Data) {
        m_Data->SetVector(propName, value);
    }
}

void InputGyroAttitudeBind::Describe(TypeBuilder<InputGyroAttitudeBind>& type) {
    type.Base<InputGyroBind>().Field("m_Attitude", &InputGyroAttitudeBind::m_Attitude, Script);
}

Vector4 InputGyroAttitudeBind::Read() {
    m_Attitude = Input::gyro()->attitude();
    // The attitude is a quaternion and fills all four components, whereas the gravity and rotation
    // rate binds have three and set the last to zero.
    return {m_Attitude.x, m_Attitude.y, m_Attitude.z, m_Attitude.w};
}

void InputGyroGravityBind::Describe(TypeBuilder<InputGyroGravityBind>& type) {
    type.Base<InputGyroBind>().Field("m_Gravity", &InputGyroGravityBind::m_Gravity, Script);
}

Vector4 InputGyroGravityBind::Read() {
    m_Gravity = Input::gyro()->gravity();
    return {m_Gravity.x, m_Gravity.y, m_Gravity.z, 0.0f};
}

void InputGyroRotRateBind::Describe(TypeBuilder<InputGyroRotRateBind>& type) {
    type.Base<InputGyroBind>().Field("m_RotRate", &InputGyroRotRateBind::m_RotRate, Script);
}

Vector4 InputGyroRotRateBind::Read() {
    m_RotRate = Input::gyro()->rotationRate();
    return {m_RotRate.x, m_RotRate.y, m_RotRate.z, 0.0f};
}

} // namespace Vantor
