// The camera, touch, motion and geometry helpers of `CommonUtil`.
#include "engine/core/Error.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "shell/helpers/CommonUtil.h"
#include "shell/helpers/TouchSource.h"

namespace Vantor {

namespace {

int32_t LayerBit(int layer) {
    return static_cast<int32_t>(1u << (static_cast<uint32_t>(layer) & 31u));
}

// Turns a pointer into a reference for helpers that cannot go on without the object. Helpers that
// tolerate a dead object test IsAlive themselves and return early instead.
template <class T>
T& Live(T* object, const char* what) {
    if (!IsAlive(object)) {
        throw ArgumentNullError(std::string(what) + " is null or destroyed");
    }
    return *object;
}

} // namespace

// The position is in screen pixels and is divided by the screen size to reach the 0..1 viewport
// range. Despite its name, intMask is a single layer index: it goes through LayerBit, so passing a
// ready-made mask would select the wrong layer. No value means the camera was dead, while an empty
// list means that nothing was hit.
std::optional<std::vector<RaycastHit>>
CommonUtil::CameraRaycastHit(Camera* camera, Vector2 position, int intMask, float maxDistance) {
    if (!IsAlive(camera)) {
        return std::nullopt;
    }
    const Vector3 viewport(position.x / static_cast<float>(Screen::width()),
                           position.y / static_cast<float>(Screen::height()), 0.0f);
    return Physics::RaycastAll(camera->ViewportPointToRay(viewport), maxDistance,
                               LayerBit(intMask));
}

std::vector<RaycastHit> CommonUtil::RayCastHit(const Ray& _ray, float _distance) {
    // A mask of -1 has all bits set, so no layer is filtered out.
    return Physics::RaycastAll(_ray, _distance, -1);
}

void CommonUtil::GetTouchXY(int index, float& x, float& y) {
    // Both outputs are cleared first, so the caller gets (0, 0) when there are no touches.
    x = 0.0f;
    y = 0.0f;
    ITouchSource& touches = ITouchSource::Current();
    if (touches.TouchCount() > 0) {
        const Touch touch = touches.GetTouch(index);
        x = touch.position.x;
        y = touch.position.y;
    }
}

void CommonUtil::CameraCloseLayer(Camera* camera, int layer) {
    Camera& live = Live(camera, "camera");
    // Clears one bit and keeps the rest: a mask of 7 with layer 1 becomes 5. Closing a layer twice
    // changes nothing more.
    live.cullingMask &= ~LayerBit(layer);
}

void CommonUtil::CameraOpenLayer(Camera* camera, int layer) {
    Camera& live = Live(camera, "camera");
    live.cullingMask |= LayerBit(layer);
}

// No list at all means every layer (-1), but an empty list means no layer (0), so callers must not
// swap one for the other.
int CommonUtil::GetLayerMask(const std::optional<std::vector<std::string>>& layerNames) {
    if (!layerNames) {
        return -1;
    }
    int32_t mask = 0;
    for (const std::string& name : *layerNames) {
        mask |= LayerBit(LayerMask::NameToLayer(name));
    }
    return mask;
}

bool CommonUtil::CheckUIGoInViewPort(GameObject* go, Camera* uiCamera, const Vector3& leftBot,
                                     const Vector3& rightTop) {
    if (!IsAlive(go) || !IsAlive(uiCamera)) {
        return false;
    }
    const Vector3 point = uiCamera->WorldToViewportPoint(go->transform()->position());
    // Only the object's own position is tested, not its extent, and depth is ignored. The
    // comparisons are strict, so a point exactly on a border counts as outside.
    return leftBot.x < point.x && point.x < rightTop.x && leftBot.y < point.y &&
           point.y < rightTop.y;
}

void CommonUtil::RotateToTarget(Transform* fromTrans, const Vector3& dir, float lerpRate,
                                bool isSlerp) {
    Transform& from = Live(fromTrans, "fromTrans");
    const Quaternion target = Quaternion::LookRotation(dir, Vector3::up);
    from.SetRotation(isSlerp ? Quaternion::Slerp(from.rotation(), target, lerpRate)
                             : Quaternion::Lerp(from.rotation(), target, lerpRate));
}

// Makes one step per call, covering the lerpRate share of the distance still left. Repeated calls
// at 0.5 from 0 towards 10 give 5, 7.5 and 8.75, so the steps shrink as the target gets near.
void CommonUtil::MoveToTarget(Transform* fromTrans, const Vector3& toPos, float lerpRate) {
    Transform& from = Live(fromTrans, "fromTrans");
    from.SetPosition(Vector3::Lerp(from.position(), toPos, lerpRate));
}

// Moves the camera along a smooth path through the points held by the script value while turning
// it towards pos. The duration argument is ignored: the path takes a fixed 1.5.
void CommonUtil::CameraRotate(Camera* camera, const ScriptValue& tggo, float /*duration*/,
                              const Vector3& pos) {
    if (!IsAlive(camera) || tggo.IsNil()) {
        return;
    }
    std::vector<Vector3> points = ChangeLuatableIntoVector3Array(tggo);
    if (points.empty()) {
        return;
    }
    Transform* transform = camera->transform();
    Ref<Sequence> sequence = Tweens::NewSequence();
    sequence->Append(
        TweenShortcuts::DOPath(transform, points, 1.5f, PathType::CatmullRom, 10).Get());
    // The callback runs on later updates, when the transform may already be destroyed, so it holds
    // a handle and checks it each time instead of keeping the raw pointer.
    Handle<Transform> moved(transform);
    sequence->OnUpdate(TweenCallback([moved, pos] {
        if (Transform* live = moved.TryGet()) {
            TweenShortcuts::DOLookAt(live, pos, 1.5f);
        }
    }));
}

void CommonUtil::CameraFovAnimation(Camera* camera, float targetFov, float duration) {
    Camera& live = Live(camera, "camera");
    // Both callbacks outlive this call, so they share a handle. Once the camera is gone the getter
    // reports 0 and the setter does nothing.
    Handle<Camera> target(&live);
    Tweens::To(Callback<float()>([target] {
                   Camera* camera = target.TryGet();
                   return camera ? camera->fieldOfView() : 0.0f;
               }),
               Callback<void(float)>([target](float fov) {
                   if (Camera* camera = target.TryGet()) {
                       camera->SetFieldOfView(fov);
                   }
               }),
               targetFov, duration)
        ->SetTarget(&live);
}

// Only the ratio of the two sizes matters. 2400 by 1080 (about 2.22) takes the first branch and
// gives about 3.25, shrinking as the screen gets wider; 1920 by 1080 (about 1.78) stays under the
// limit and gives the fixed 3.9.
float CommonUtil::CalculateCameraSize(float width, float height) {
    if (width / height > 1.78125f) {
        return height / width * 3.3f / 0.45714286f;
    }
    return 3.9f;
}

float CommonUtil::CalculateDeltaAngle(GameObject* go, GameObject* target) {
    Transform& from = *Live(go, "go").transform();
    Vector3 forward = from.forward();
    Vector3 toward = Live(target, "target").transform()->position() - from.position();
    forward.y = 0.0f;
    toward.y = 0.0f;
    return Vector3::Dot(forward.normalized(), toward.normalized()) * 57.29578f;
}

void CommonUtil::GetR2dPosition(Rigidbody2D* r2d, float& x, float& y) {
    const Vector2 position = IsAlive(r2d) ? r2d->position() : Vector2();
    x = position.x;
    y = position.y;
}

void CommonUtil::SetR2dPosition(Rigidbody2D* r2d, float x, float y) {
    if (IsAlive(r2d)) {
        r2d->SetPosition(Vector2(x, y));
    }
}

// Counts where the edges cross the horizontal line through the point, on each side of it. For the
// square (0,0), (4,0), (4,4), (0,4) and the point (1,2) there is one crossing on the left and one
// on the right, so it is inside. A crossing exactly at the point counts for neither side, which
// leaves one count odd, so such a border point is inside too.
bool CommonUtil::PolygonIsContainPoint(const std::vector<Vector2>& vertexs, Vector2 point) {
    int left = 0;
    int right = 0;
    for (size_t i = 0; i < vertexs.size(); ++i) {
        const Vector2 a = vertexs[i];
        const Vector2 b = vertexs[(i + 1) % vertexs.size()];
        // Each edge includes its lower end and excludes its upper one, so a corner where the
        // outline passes through the line is counted once. Horizontal edges never pass, which
        // keeps the slope below from being zero.
        if (!((a.y <= point.y && point.y < b.y) || (b.y <= point.y && point.y < a.y))) {
            continue;
        }
        float x = a.x;
        // A vertical edge has no finite slope; its crossing is simply a.x.
        if (b.x != a.x) {
            const float k = (b.y - a.y) / (b.x - a.x);
            x = (point.y - (a.y - k * a.x)) / k;
        }
        if (x < point.x) {
            ++left;
        } else if (x > point.x) {
            ++right;
        }
    }
    return left % 2 == 1 || right % 2 == 1;
}

Vector3 CommonUtil::GetRangdomPosByLine(const Vector3& post1, const Vector3& post2) {
    const Vector3 way = post2 - post1;
    // A unit direction times a random length between 0 and the full distance keeps the result on
    // the segment.
    return post1 + way.normalized() * Random::Default().Range(0.0f, way.magnitude());
}

} // namespace Vantor
