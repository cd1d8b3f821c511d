// The interface placement helpers of `CommonUtil`: interface elements pinned to scene positions,
// rectangles placed by corner and pivot, and where a rectangle lies on screen.
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/core/Error.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "shell/helpers/CommonUtil.h"

namespace Vantor {

namespace {

// Turns scene and screen positions into placements for interface rectangles, and rectangles back
// into screen or clip coordinates. The checks in the anonymous namespace feed most of the
// placement and measuring methods, which therefore throw on a dead or wrong transform, while the
// scene-following methods return quietly instead. Conversions pass through screen space: a world
// point is projected by one camera, then mapped onto a rectangle with the interface camera. Pivot
// distances are worked out in one place and reused both for local positions and for placing one
// rectangle beside another.
template <class T>
T& Live(T* object, const char* what) {
    // IsAlive covers both a null pointer and a destroyed object, so callers can use the returned
    // reference without a check of their own. `what` is the argument name shown in the error.
    if (!IsAlive(object)) {
        throw ArgumentNullError(std::string(what) + " is null or destroyed");
    }
    return *object;
}

/// The rectangle transform of the transform's object.
RectTransform& RectOf(Transform* transform, const char* what) {
    // Liveness is checked before the cast, so a failed cast can only mean a live transform of
    // another kind, and the message below may read its object's name.
    auto* rect = dynamic_cast<RectTransform*>(&Live(transform, what));
    if (!rect) {
        throw ArgumentError(
            Format("{} of {} is not a rectangle", what, transform->gameObject()->name));
    }
    return *rect;
}

// Shared by the four corner setters. `first` belongs to the horizontal edge and `second` to the
// vertical one, and each number is used both as a pivot component and as the inset from its edge.
void PlaceByCorner(Transform* trans, RectTransform::Edge horizontal, float first,
                   RectTransform::Edge vertical, float second) {
    RectTransform& rect = RectOf(trans, "trans");
    // The size is read before anything changes, so both edge calls work from the width and height
    // the rectangle had on entry.
    Rect size = rect.rect();
    rect.SetPivot({first, second});
    rect.SetInsetAndSizeFromParentEdge(horizontal, first, size.width);
    rect.SetInsetAndSizeFromParentEdge(vertical, second, size.height);
}

} // namespace

std::vector<RaycastResult> CommonUtil::GetUIByPosition(const Vector3& position) {
    std::vector<RaycastResult> results;
    EventSystem* system = EventSystem::current();
    // Without an event system there is nothing to cast against, so the caller gets an empty list
    // rather than an error.
    if (!system) {
        return results;
    }
    PointerEventData data(system);
    // Only x and y take part in the raycast; z is dropped.
    data.position = {position.x, position.y};
    system->RaycastAll(data, results);
    return results;
}

bool CommonUtil::IsClik() {
    if (Input::touchCount() < 1) {
        return false;
    }
    const Touch touch = Input::GetTouch(0);
    EventSystem* system = EventSystem::current();
    // True only in the phase where the first touch begins, so holding or lifting the finger does
    // not count. The touch must also be over an object known to the event system, which is asked
    // by finger id rather than by the touch index 0.
    return touch.phase == TouchPhase::Began && system &&
           system->IsPointerOverGameObject(touch.fingerId);
}

void CommonUtil::GetClickPosition(Canvas* canvas, float& x, float& y) {
    Canvas& live = Live(canvas, "canvas");
    float screenX = 0.0f;
    float screenY = 0.0f;
    GetTouchXY(0, screenX, screenY);
    Vector2 local;
    // The result is in the canvas rectangle's own local space, not in screen pixels, because the
    // canvas itself is passed as the reference rectangle.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        &RectOf(live.transform(), "canvas"), {screenX, screenY}, live.worldCamera(), local);
    x = local.x;
    y = local.y;
}

// A dead camera or transform, or a transform that is not a rectangle, leaves everything as it was.
// Code that runs every frame can therefore outlive the object it follows without having to catch
// errors.
void CommonUtil::FixUIPosition(Camera* sCamera, Camera* uiCamera, const Vector3& sPosition,
                               Transform* uiGoTransform) {
    if (!IsAlive(sCamera) || !IsAlive(uiCamera) || !IsAlive(uiGoTransform)) {
        return;
    }
    auto* rect = dynamic_cast<RectTransform*>(uiGoTransform);
    if (!rect) {
        return;
    }
    // The scene camera projects the point to the screen, and the interface camera then carries x
    // and y back onto the plane of the rectangle. The element moves only if that second step
    // succeeds; otherwise it keeps its last position.
    Vector3 screen = sCamera->WorldToScreenPoint(sPosition);
    Vector3 world;
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {screen.x, screen.y},
                                                                 uiCamera, world)) {
        uiGoTransform->SetPosition(world);
    }
}

void CommonUtil::FixUIPositionByScenePoistion(Camera* sCamera, Camera* uiCamera,
                                              Transform* sGoTransform, Transform* uiGoTransform,
                                              float offsetX, float offsetY, float offsetZ) {
    if (!IsAlive(sCamera) || !IsAlive(uiCamera) || !IsAlive(sGoTransform) ||
        !IsAlive(uiGoTransform)) {
        return;
    }
    // The offset is added in world axes, so turning or scaling the scene object does not change
    // it.
    FixUIPosition(sCamera, uiCamera, sGoTransform->position() + Vector3(offsetX, offsetY, offsetZ),
                  uiGoTransform);
}

void CommonUtil::FixUIPositionByScenePoistion2(Camera* sCamera, Camera* uiCamera,
                                               Transform* sGoTransform, Transform* uiGoTransform,
                                               float offsetX, float offsetY, float offsetZ) {
    if (!IsAlive(sCamera) || !IsAlive(uiCamera) || !IsAlive(sGoTransform) ||
        !IsAlive(uiGoTransform)) {
        return;
    }
    // TransformPoint takes the offset in the object's local space, so here it turns and scales
    // with the scene object, unlike the world-axis variant above.
    FixUIPosition(sCamera, uiCamera,
                  sGoTransform->TransformPoint(Vector3(offsetY, offsetX, offsetZ)), uiGoTransform);
}

void CommonUtil::SetLeftBottom(Transform* trans, float left, float bottom) {
    PlaceByCorner(trans, RectTransform::Edge::Left, left, RectTransform::Edge::Bottom, bottom);
}

void CommonUtil::SetLeftTop(Transform* trans, float left, float top) {
    PlaceByCorner(trans, RectTransform::Edge::Left, left, RectTransform::Edge::Top, top);
}

void CommonUtil::SetRightBottom(Transform* trans, float right, float bottom) {
    PlaceByCorner(trans, RectTransform::Edge::Right, right, RectTransform::Edge::Bottom, bottom);
}

void CommonUtil::SetRightTop(Transform* trans, float right, float top) {
    PlaceByCorner(trans, RectTransform::Edge::Right, right, RectTransform::Edge::Top, top);
}

// Gives the vector from the current pivot to `setPivot`, in the rectangle's local units, without
// changing the rectangle. For a 200 by 100 rectangle with pivot (0.5, 0.5), asking for (1, 0)
// gives (200 * 0.5, 100 * -0.5) = (100, -50).
Vector2 CommonUtil::GetBoderLengthByPivot(Transform* target, Vector2 setPivot) {
    RectTransform& rect = RectOf(target, "target");
    Rect size = rect.rect();
    Vector2 pivot = rect.pivot();
    return {size.width * (setPivot.x - pivot.x), size.height * (setPivot.y - pivot.y)};
}

// Computes a position only; the transform is not moved. With local position (10, 20, 3) and an
// offset of (100, -50) the result is (110, -30, 3).
Vector3 CommonUtil::GetLocalPosByPivot(Transform* trans, Vector2 pivot) {
    Vector2 offset = GetBoderLengthByPivot(trans, pivot);
    Vector3 local = trans->localPosition();
    return {local.x + offset.x, local.y + offset.y, local.z};
}

void CommonUtil::SetRelativePosByTarget(Camera* uiCamera, Transform* follow, Vector2 followPivot,
                                        Transform* followArea, Transform* target,
                                        Vector2 targetPivot) {
    RectTransform& followRect = RectOf(follow, "follow");
    RectTransform& area = RectOf(followArea, "followArea");
    Vector2 screen =
        RectTransformUtility::WorldToScreenPoint(uiCamera, Live(target, "target").position());
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(&area, screen, uiCamera, local);
    // Measuring the target also requires it to be a rectangle. This check and the ones above run
    // before `follow` is touched, so a bad argument throws without leaving it half placed.
    Vector2 offset = GetBoderLengthByPivot(target, targetPivot);
    followRect.SetPivot(followPivot);
    followRect.SetAnchoredPosition(local + offset);
}

Rect CommonUtil::GetTransRect(RectTransform* transform, Camera* camera) {
    std::vector<Vector3> corners;
    Live(transform, "transform").GetWorldCorners(corners);
    // Corners 0 and 2 are opposite each other, and the size is their difference. The result is an
    // upright screen rectangle as long as corner 0 projects to the lower left.
    Vector2 low = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    Vector2 high = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<Vector4> CommonUtil::GetUIProjectPos(RectTransform* rectTransform, Camera* uiCamera) {
    std::vector<Vector3> corners;
    Live(rectTransform, "rectTransform").GetWorldCorners(corners);
    Camera& camera = Live(uiCamera, "uiCamera");
    Matrix4x4 toClip = camera.projectionMatrix() * camera.worldToCameraMatrix();
    std::vector<Vector4> clip;
    clip.reserve(corners.size());
    for (const Vector3& corner : corners) {
        // w is 1 because the corners are points, so translation applies. The results stay in clip
        // space: no division by w is done here.
        clip.push_back(toClip * Vector4(corner.x, corner.y, corner.z, 1.0f));
    }
    // The last two corners trade places, so the caller receives the world corners in the order 0,
    // 1, 3, 2.
    std::swap(clip[2], clip[3]);
    return clip;
}

} // namespace Vantor
