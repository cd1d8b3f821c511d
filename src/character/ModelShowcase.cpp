/*
 * Drives showcase cameras and a few development helpers from touch gestures, the mouse wheel and
 * keys. Two camera behaviours add OnDrag and OnPinch to the shared ScreenTouch events while
 * enabled and take them off again when disabled; pinches and the wheel both end in Pinch. In
 * ShowModelSetCamera, SetCamPos lays down the start, top and bottom points, pinching derives a
 * height window from them, and drags move the camera inside that window, so SetCamPos has to run
 * before gestures give useful results. ModelCameraControl chooses its reaction by cameraType. The
 * remaining classes draw bones, move an object by typed letters and read a text file.
 */
#include "character/ModelShowcase.h"

#include <fstream>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/gfx/Gizmos.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"
#include "stage/input/ScreenTouch.h"

namespace Vantor {

namespace {

// Both camera behaviours read this axis in Update and pass a nonzero value to their own Pinch, so
// one wheel step acts like a pinch of that distance.
constexpr std::string_view kWheel = "Mouse ScrollWheel";

/// Below the minimum gives the minimum, else above the maximum gives the maximum.
float Window(float value, float min, float max) {
    // Every comparison with NaN is false, so NaN limits fall through to the last branch and hand
    // the value back unchanged. PinchAlong relies on this when its start and top coincide.
    return value < min ? min : value > max ? max : value;
}

} // namespace

// The model showcase.

void ShowModelSetCamera::Describe(TypeBuilder<ShowModelSetCamera>& type) {
    using S = ShowModelSetCamera;
    const uint32_t f = Stored | Script;
    // m_InterfaceSubscribed is left out of the registration: it mirrors the live event
    // subscriptions and has to begin as false for each new object.
    type.Base<Behaviour>()
        .Field("CutttorCam", &S::CutttorCam, f)
        .Field("CameraTarget1", &S::CameraTarget1, f)
        .Field("CameraTarget2", &S::CameraTarget2, f)
        .Field("StartPos", &S::StartPos, f)
        .Field("InputPos1", &S::InputPos1, f)
        .Field("InputPos2", &S::InputPos2, f)
        .Field("TopPos", &S::TopPos, f)
        .Field("BottomPos", &S::BottomPos, f)
        .Field("Scale", &S::Scale, f)
        .Field("MaxPosy", &S::MaxPosy, f)
        .Field("MinPosy", &S::MinPosy, f)
        .Field("LastCamPosy", &S::LastCamPosy, f)
        .Field("Zoom", &S::Zoom, f)
        .Field("UpDown", &S::UpDown, f)
        .Field("OnUISW", &S::OnUISW, f)
        .Field("rotationModelSpeed", &S::rotationModelSpeed, f)
        .Field("IsWorld", &S::IsWorld, f)
        .Field("IsUpDown", &S::IsUpDown, f)
        .Method("SetCutttorCam", &S::SetCutttorCam, Script)
        .Method("SetCameraTarget", &S::SetCameraTarget, Script)
        .Method("SetOnUI", &S::SetOnUI, Script)
        .Method("SetCameraXY", &S::SetCameraXY, Script)
        .Method("SetCamIsUpDown", &S::SetCamIsUpDown, Script)
        .Method("SetCamPos", &S::SetCamPos, Script)
        .Method("Pinch", &S::Pinch, Script)
        .Method("Pinch_XY", &S::Pinch_XY, Script)
        .Method("Pinch_ZY", &S::Pinch_ZY, Script)
        .Method("OnPinch", &S::OnPinch, Script)
        .Method("OnDrag", &S::OnDrag, Script);
}

// One target is enough, since OnDrag skips an empty handle. With both empty, OnDrag returns at
// once and the camera height stays put as well.
void ShowModelSetCamera::SetCameraTarget(GameObject* first, GameObject* second) {
    CameraTarget1 = first;
    CameraTarget2 = second;
}

// Brings the two interface events in line with the wanted state. The stored flag makes repeated
// calls harmless, so SetOnUI, OnEnable and OnDisable can all call this without knowing what ran
// before.
void ShowModelSetCamera::SubscribeInterface(bool subscribe) {
    // Subscribed once, and only while enabled with the flag set: subscribing on every call
    // would turn the model once more per call, and nothing would ever let go.
    if (subscribe == m_InterfaceSubscribed) {
        return;
    }
    m_InterfaceSubscribed = subscribe;
    // The handlers are built afresh for adding and for removing, so removal depends on two
    // handlers for the same object and method counting as equal.
    ScreenTouch::GestureHandler drag(this, &ShowModelSetCamera::OnDrag);
    ScreenTouch::GestureHandler pinch(this, &ShowModelSetCamera::OnPinch);
    if (subscribe) {
        ScreenTouch::OnUI_Drag.Add(drag);
        ScreenTouch::OnUI_Pinch.Add(pinch);
    } else {
        ScreenTouch::OnUI_Drag.Remove(drag);
        ScreenTouch::OnUI_Pinch.Remove(pinch);
    }
}

// The wish is kept in OnUISW even while the behaviour is disabled; OnEnable then acts on it.
// Writing the field directly changes no subscription until OnEnable or this method runs.
void ShowModelSetCamera::SetOnUI(bool onUI) {
    OnUISW = onUI;
    SubscribeInterface(OnUISW && isActiveAndEnabled());
}

void ShowModelSetCamera::OnEnable() {
    ScreenTouch::On_Drag.Add(ScreenTouch::GestureHandler(this, &ShowModelSetCamera::OnDrag));
    ScreenTouch::On_Pinch.Add(ScreenTouch::GestureHandler(this, &ShowModelSetCamera::OnPinch));
    SubscribeInterface(OnUISW);
}

// Takes off exactly what OnEnable and SetOnUI may have added. OnUISW is not cleared, so enabling
// again restores the interface gestures.
void ShowModelSetCamera::OnDisable() {
    ScreenTouch::On_Drag.Remove(ScreenTouch::GestureHandler(this, &ShowModelSetCamera::OnDrag));
    ScreenTouch::On_Pinch.Remove(ScreenTouch::GestureHandler(this, &ShowModelSetCamera::OnPinch));
    SubscribeInterface(false);
}

void ShowModelSetCamera::Update() {
    float wheel = Input::GetAxis(kWheel);
    if (wheel != 0.0f) {
        Pinch(wheel);
    }
}

// The points given to SetCamPos are read in the space that world selects, so set this first:
// SetCamPos places the camera at once, using the current IsWorld.
void ShowModelSetCamera::SetCameraXY(const std::string& zoom, const std::string& upDown,
                                     bool world) {
    Zoom = zoom;
    UpDown = upDown;
    IsWorld = world;
}

// Counterpart of PlaceCamera. Both follow IsWorld, so a position that is read, changed and written
// back stays in one space; mixing world and local values would make the camera jump under a moved
// parent.
Vector3 ShowModelSetCamera::CameraPosition(GameObject& camera) const {
    return IsWorld ? camera.transform()->position() : camera.transform()->localPosition();
}

void ShowModelSetCamera::PlaceCamera(GameObject& camera, Vector3 position) const {
    if (IsWorld) {
        camera.transform()->SetPosition(position);
    } else {
        camera.transform()->SetLocalPosition(position);
    }
}

// Resets the pinch range. The points are stored even without a camera, but the derived top, bottom
// and window are then left as they were, so call this again once a camera is set.
void ShowModelSetCamera::SetCamPos(Vector3 start, Vector3 first, Vector3 second) {
    StartPos = start;
    InputPos1 = first;
    InputPos2 = second;
    GameObject* camera = CutttorCam.TryGet();
    if (camera == nullptr) {
        return;
    }
    // The higher of the two points becomes the top whatever order they come in; at equal heights
    // the second one does. The top point's x or z is also where pinching in stops.
    bool firstHigher = first.y > second.y;
    TopPos = firstHigher ? first : second;
    BottomPos = firstHigher ? second : first;
    // The window starts with no height at all, so vertical drags cannot leave start.y until a
    // pinch has opened it.
    MaxPosy = start.y;
    MinPosy = start.y;
    // Remembering the top height makes the first inward pinch rise along the upper edge of the
    // window, until a drag stores another height.
    LastCamPosy = TopPos.y;
    PlaceCamera(*camera, start);
}

void ShowModelSetCamera::Pinch(float distance) {
    if (!CutttorCam) {
        return;
    }
    // Zoom and UpDown are compared as exact text: any UpDown other than "Y", or a Zoom other than
    // "X" or "Z", makes the pinch do nothing. Pinch_XY and Pinch_ZY called directly skip this
    // test.
    if (UpDown != "Y") {
        return;
    }
    if (Zoom == "X") {
        Pinch_XY(distance);
    } else if (Zoom == "Z") {
        Pinch_ZY(distance);
    }
}

void ShowModelSetCamera::Pinch_XY(float distance) {
    PinchAlong(distance, 0);
}

void ShowModelSetCamera::Pinch_ZY(float distance) {
    PinchAlong(distance, 2);
}

// Slides the camera along x for axis 0 and along z otherwise, then recomputes the height window.
// Negative distances go towards the top point, positive ones back to the start, which needs the
// start coordinate to be the larger of the two.
void ShowModelSetCamera::PinchAlong(float distance, int axis) {
    GameObject* camera = CutttorCam.TryGet();
    if (camera == nullptr) {
        return;
    }
    Vector3 at = CameraPosition(*camera);
    if (distance < 0.0f) {
        // Moving outwards squeezes the height towards the start. Going back in begins from the
        // height last dragged to, so that squeeze is undone as the window widens again.
        at.y = LastCamPosy;
    }
    // A reference into the local copy, so the sum and the limits below change the position that is
    // finally placed.
    float& along = axis == 0 ? at.x : at.z;
    float top = axis == 0 ? TopPos.x : TopPos.z;
    float start = axis == 0 ? StartPos.x : StartPos.z;
    along += distance;
    if (along < top) {
        along = top;
    } else if (along > start) {
        along = start;
    }
    // Start and top at one place divide by zero; IEEE gives a window of NaN that keeps the
    // height, as it stood.
    Scale = (start - along) / (start - top);
    // The window opens in proportion to Scale. With start 4 and top 1 along the axis, a camera at
    // 3 pinched by -0.5 lands on 2.5 and Scale is 0.5; heights of 1 at the start, 1.6 at the top
    // and 0.2 at the bottom then give a window from 0.6 to 1.3.
    MaxPosy = StartPos.y + Scale * (TopPos.y - StartPos.y);
    MinPosy = StartPos.y - Scale * (StartPos.y - BottomPos.y);
    // LastCamPosy is deliberately untouched by this limit; storing the squeezed height would lose
    // the one to return to.
    at.y = Window(at.y, MinPosy, MaxPosy);
    PlaceCamera(*camera, at);
}

void ShowModelSetCamera::OnPinch(TouchGesture* gesture) {
    if (gesture != nullptr) {
        Pinch(gesture->deltaPinchDistance);
    }
}

// Horizontal movement turns the models and vertical movement shifts the camera, both from the
// finger with id 0 only.
void ShowModelSetCamera::OnDrag(TouchGesture* gesture) {
    if ((!CameraTarget1 && !CameraTarget2) || gesture == nullptr) {
        return;
    }
    BaseFinger* finger = gesture->FindTouchFingerByFingerID(0);
    if (finger == nullptr) {
        return;
    }
    Vector2 delta = finger->deltaPosition;
    for (const Handle<GameObject>* model : {&CameraTarget1, &CameraTarget2}) {
        if (GameObject* own = model->TryGet()) {
            // A drag of 10 to the right at the default speed of 0.3 turns by -3 about the y axis.
            // An object set as both targets is turned twice.
            own->transform()->Rotate(Vector3(0.0f, -1.0f, 0.0f) * (delta.x * rotationModelSpeed),
                                     true);
        }
    }
    GameObject* camera = CutttorCam.TryGet();
    // Vertical movement of 5 or less in either direction is ignored, so a mostly sideways drag
    // turns the model without making the camera drift. Beyond that the full delta counts: 10
    // lowers the camera by 0.03, within the window left by the last pinch.
    if (camera != nullptr && IsUpDown && (delta.y > 5.0f || delta.y < -5.0f)) {
        Vector3 at = CameraPosition(*camera);
        at.y = Window(at.y + delta.y * -0.003f, MinPosy, MaxPosy);
        PlaceCamera(*camera, at);
        // Stores the limited height, which the next inward pinch takes up.
        LastCamPosy = at.y;
    }
}

// The showcase camera with preset views.

void Describe(TypeBuilder<CameraPosType>& type) {
    type.Value("Top", CameraPosType::Top)
        .Value("Front", CameraPosType::Front)
        .Value("Side", CameraPosType::Side)
        .Value("Custom", CameraPosType::Custom);
}

// The cameraType member is registered under two names, "cameraType" with Stored and "CameraType"
// with Script. The eventSystem and cam handles are not Stored, as Start looks them up again.
void ModelCameraControl::Describe(TypeBuilder<ModelCameraControl>& type) {
    using M = ModelCameraControl;
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("cameraTarget", &M::cameraTarget, f)
        .Field("moveSpeed", &M::moveSpeed, f)
        .Field("rotationModelSpeed", &M::rotationModelSpeed, f)
        .Field("minDistance", &M::minDistance, f)
        .Field("maxDistance", &M::maxDistance, f)
        .Field("offsetSpeed", &M::offsetSpeed, f)
        .Field("minCameraOrthographicSize", &M::minCameraOrthographicSize, f)
        .Field("maxCameraOrthographicSize", &M::maxCameraOrthographicSize, f)
        .Field("minOffsetY", &M::minOffsetY, f)
        .Field("maxOffsetY", &M::maxOffsetY, f)
        .Field("oMinOffsetX", &M::oMinOffsetX, f)
        .Field("oMaxOffsetX", &M::oMaxOffsetX, f)
        .Field("oMinOffsetY", &M::oMinOffsetY, f)
        .Field("oMaxOffsetY", &M::oMaxOffsetY, f)
        .Field("oMinOffsetZ", &M::oMinOffsetZ, f)
        .Field("oMaxOffsetZ", &M::oMaxOffsetZ, f)
        .Field("headOffset", &M::headOffset, f)
        .Field("eventSystem", &M::eventSystem, Script)
        .Field("cameraType", &M::cameraType, Stored)
        .Field("CameraType", &M::cameraType, Script)
        .Field("cam", &M::cam, Script)
        .Method("Pinch", &M::Pinch, Script)
        .Method("OffsetX", &M::OffsetX, Script)
        .Method("OffsetY", &M::OffsetY, Script)
        .Method("OffsetZ", &M::OffsetZ, Script)
        .Method("OnPinch", &M::OnPinch, Script)
        .Method("OnDrag", &M::OnDrag, Script);
}

// Both lookups happen once. If cam resolves to nothing, pinches in the preset views have no
// effect, while the Custom view needs only the transform.
void ModelCameraControl::Start() {
    eventSystem = EventSystem::current();
    cam = gameObject()->GetComponent<Camera>();
}

void ModelCameraControl::OnEnable() {
    ScreenTouch::On_Drag.Add(ScreenTouch::GestureHandler(this, &ModelCameraControl::OnDrag));
    ScreenTouch::On_Pinch.Add(ScreenTouch::GestureHandler(this, &ModelCameraControl::OnPinch));
}

void ModelCameraControl::OnDisable() {
    ScreenTouch::On_Drag.Remove(ScreenTouch::GestureHandler(this, &ModelCameraControl::OnDrag));
    ScreenTouch::On_Pinch.Remove(ScreenTouch::GestureHandler(this, &ModelCameraControl::OnPinch));
}

void ModelCameraControl::Update() {
    // While the interface has a selected object, keys and wheel are ignored, so letters typed into
    // a field do not move the camera. Without an event system the input always passes.
    if (EventSystem* events = eventSystem.TryGet(); events && events->currentSelectedGameObject()) {
        return;
    }
    struct Move {
        KeyCode key;
        Vector3 direction;
    };
    static const Move moves[] = {
        {KeyCode::W, Vector3::forward}, {KeyCode::S, Vector3::back}, {KeyCode::D, Vector3::right},
        {KeyCode::A, Vector3::left},    {KeyCode::Q, Vector3::up},   {KeyCode::E, Vector3::down},
    };
    // Held keys add up: W with D moves diagonally and W with S cancels out. Scaling by the frame
    // time keeps the speed even; at 0.5 and a frame of 0.02 a key moves 0.01.
    for (const Move& move : moves) {
        if (Input::GetKey(move.key)) {
            transform()->Translate(move.direction * (Time::deltaTime() * moveSpeed), true);
        }
    }
    float wheel = Input::GetAxis(kWheel);
    if (wheel != 0.0f) {
        Pinch(wheel);
    }
}

// In the Custom view the distance moves the camera itself, and in every other view it changes the
// orthographic size.
void ModelCameraControl::Pinch(float distance) {
    if (cameraType == CameraPosType::Custom) {
        GameObject* target = cameraTarget.TryGet();
        if (target == nullptr) {
            return;
        }
        Vector3 eye = transform()->position();
        Vector3 aim = target->transform()->position();
        float d = Vector3::Distance(eye, aim);
        // Only movement further past a limit is refused. At 1.4 with a minimum of 1.5, a negative
        // distance is dropped but a positive one still leads back out.
        if ((distance < 0.0f && d < minDistance) || (distance > 0.0f && d > maxDistance)) {
            return;
        }
        // The line of travel passes through the target position plus headOffset, while the limits
        // above are measured from the target position alone. Positive distances lead away from
        // that point.
        transform()->SetPosition(eye + (eye - aim - headOffset).normalized() * distance);
        return;
    }
    if (Camera* camera = cam.TryGet()) {
        // Ordering the two limits lets them be entered either way round, so the clamp gets a
        // proper range.
        float low = std::min(minCameraOrthographicSize, maxCameraOrthographicSize);
        float high = std::max(minCameraOrthographicSize, maxCameraOrthographicSize);
        // A positive distance shrinks the size: 0.5 pinched by 0.1 becomes 0.4.
        camera->SetOrthographicSize(Mathf::Clamp(camera->orthographicSize() - distance, low, high));
    }
}

// Moves one local coordinate, x for 0, y for 1 and z otherwise, and clamps the result rather than
// the step. An offset of 100 at the default speed of 0.0003 moves 0.03; a coordinate already
// outside the range is pulled to its edge by any call.
void ModelCameraControl::Offset(int axis, float offset, float min, float max) {
    Vector3 at = transform()->localPosition();
    float& coordinate = axis == 0 ? at.x : axis == 1 ? at.y : at.z;
    coordinate = Mathf::Clamp(coordinate + offsetSpeed * offset, min, max);
    transform()->SetLocalPosition(at);
}

void ModelCameraControl::OffsetX(float offset, float min, float max) {
    Offset(0, offset, min, max);
}

void ModelCameraControl::OffsetY(float offset, float min, float max) {
    Offset(1, offset, min, max);
}

void ModelCameraControl::OffsetZ(float offset, float min, float max) {
    Offset(2, offset, min, max);
}

void ModelCameraControl::OnPinch(TouchGesture* gesture) {
    if (gesture != nullptr) {
        Pinch(gesture->deltaPinchDistance);
    }
}

void ModelCameraControl::OnDrag(TouchGesture* gesture) {
    GameObject* target = cameraTarget.TryGet();
    BaseFinger* finger = gesture ? gesture->FindTouchFingerByFingerID(0) : nullptr;
    // A target is required in every view, although only Custom reads its position.
    if (target == nullptr || finger == nullptr) {
        return;
    }
    float dx = finger->deltaPosition.x;
    float dy = finger->deltaPosition.y;
    switch (cameraType) {
    // Each preset view shifts the two axes lying in its picture plane: x and z from the top, x and
    // y from the front, z and y from the side. The third axis keeps its value.
    case CameraPosType::Top:
        OffsetX(-dx, oMinOffsetX, oMaxOffsetX);
        OffsetZ(-dy, oMinOffsetZ, oMaxOffsetZ);
        break;
    case CameraPosType::Front:
        OffsetX(-dx, oMinOffsetX, oMaxOffsetX);
        OffsetY(-dy, oMinOffsetY, oMaxOffsetY);
        break;
    case CameraPosType::Side:
        OffsetZ(dx, oMinOffsetZ, oMaxOffsetZ);
        OffsetY(-dy, oMinOffsetY, oMaxOffsetY);
        break;
    case CameraPosType::Custom:
        // The orbit runs about a vertical line through the target, so it keeps the height; OffsetY
        // then handles the vertical part of the drag. A dx of 10 at 0.3 turns by 3.
        transform()->RotateAround(target->transform()->position(), Vector3::up,
                                  dx * rotationModelSpeed);
        OffsetY(-dy, minOffsetY, maxOffsetY);
        break;
    default:
        break; // Views outside 10 .. 13 take no drags.
    }
}

void ModelGrid::Describe(TypeBuilder<ModelGrid>& type) {
    type.Base<Behaviour>()
        .Field("gridSize", &ModelGrid::gridSize, Stored | Script)
        .Field("numPerRow", &ModelGrid::numPerRow, Stored | Script);
}

// The text is not Stored because each drawing rebuilds it.
void DrawBones::Describe(TypeBuilder<DrawBones>& type) {
    type.Base<Behaviour>().Field("stats", &DrawBones::stats, Script);
}

void DrawBones::OnEnable() {
    Gizmos::onDrawGizmos.Add(Callback<void()>(this, &DrawBones::DrawGizmos));
}

void DrawBones::OnDisable() {
    Gizmos::onDrawGizmos.Remove(Callback<void()>(this, &DrawBones::DrawGizmos));
}

// Runs once for each gizmo drawing while enabled, and refreshes stats as a side effect.
void DrawBones::DrawGizmos() {
    // Without this the text would grow with every drawing.
    stats.clear();
    std::vector<Component*> renderers;
    gameObject()->GetComponentsInChildren(TypeOf<SkinnedMeshRenderer>(), false, renderers);
    for (Component* component : renderers) {
        // The cast is valid because the query above asks for this component type only.
        auto* renderer = static_cast<SkinnedMeshRenderer*>(component);
        for (const Handle<Transform>& handle : renderer->bones) {
            Transform* bone = handle.TryGet();
            Transform* parent = bone ? bone->parent() : nullptr;
            // Empty handles and bones without a parent have no line to draw, yet they still count
            // in the total written to stats.
            if (parent == nullptr) {
                continue;
            }
            // The prefix test is case-sensitive: "Bip01" is grey, "bip01" red. The colour is set
            // before both draw calls, so the line and the sphere share it.
            bool bip = bone->gameObject()->name.starts_with("Bip");
            Gizmos::SetColor(bip ? Color::gray : Color::red);
            Gizmos::DrawLine(bone->position(), parent->position());
            Gizmos::DrawSphere(bone->position(), 0.005f);
        }
        stats += Format("Bones:{}\t{}\n", renderer->bones.size(), renderer->gameObject()->name);
    }
}

void MoveDir::Describe(TypeBuilder<MoveDir>& type) {
    type.Base<Behaviour>();
}

// Works from the characters typed in this frame, not from held keys. The whole text has to match,
// so "W" or "wa" moves nothing. A frame of 0.02 gives a step of 0.1.
void MoveDir::Update() {
    std::string typed = Input::inputString();
    float step = 5.0f * Time::deltaTime();
    Vector3 by;
    if (typed == "w") {
        by = {0.0f, 0.0f, -step};
    } else if (typed == "a") {
        by = {step, 0.0f, 0.0f};
    } else if (typed == "s") {
        by = {0.0f, 0.0f, step};
    } else if (typed == "d") {
        by = {-step, 0.0f, 0.0f};
    } else {
        return;
    }
    transform()->Translate(by, true);
}

void TestPicToPinchRole::Describe(TypeBuilder<TestPicToPinchRole>& type) {
    type.Method("ReadXy_deviation", &TestPicToPinchRole::ReadXy_deviation, Script);
}

std::string TestPicToPinchRole::ReadXy_deviation() {
    std::string path = SettingsStore::Instance().GetString(kPathSetting);
    // An empty setting counts as not set and falls back to the default path.
    if (path.empty()) {
        path = std::string(kDefaultPath);
    }
    std::ifstream file(path);
    if (!file) {
        throw IOError(Format("TestPicToPinchRole.ReadXy_deviation: cannot read \"{}\"", path));
    }
    std::string all;
    std::string line;
    while (std::getline(file, line)) {
        // Reading by line stops at the newline and can leave the carriage return of a Windows line
        // ending in the text. Dropping it turns "1,2\r\n3,4" into "1,2,3,4,". A blank line still
        // adds its comma, and an empty file gives an empty string.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        all += line;
        all += ',';
    }
    return all;
}

} // namespace Vantor
