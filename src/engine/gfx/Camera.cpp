/*
 * Derives a camera's view and projection matrices, converts points between world, viewport and
 * screen, and tracks the enabled cameras. The aspect, view and projection each have an optional
 * override that wins over the derived value until it is reset; the conversions fetch their
 * matrices through the same getters, so they follow an override too. Enabling and disabling
 * maintain one shared list in enabling order, from which the main camera, the camera lists and the
 * depth order are taken. The geometry helpers turn a view-projection matrix into six planes and
 * test boxes against them.
 */
#include "engine/gfx/Camera.h"

#include "engine/core/Format.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

Event<void(Camera*)> Camera::onPreCull;
Event<void(Camera*)> Camera::onPreRender;
Event<void(Camera*)> Camera::onPostRender;

namespace {

// The list holds plain pointers without owning the cameras, which is why the destructor removes
// its camera as well as `OnDisable`.
struct CameraState {
    std::vector<Camera*> enabled;
    Handle<Camera> current;
};

CameraState& State() {
    static CameraState state;
    return state;
}

// Keeps NaN and infinity out of the stored settings, where they would spread into the matrices.
float Finite(float value, float fallback) {
    return Mathf::IsFinite(value) ? value : fallback;
}

} // namespace

Camera::~Camera() {
    std::erase(State().enabled, this);
}

void Camera::OnEnable() {
    auto& enabled = State().enabled;
    // Prevents a duplicate entry, which would list the camera twice. A camera enabled again goes
    // to the end, which matters to `main` and to equal depths.
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) {
        enabled.push_back(this);
    }
}

void Camera::OnDisable() {
    std::erase(State().enabled, this);
}

void Camera::SetFieldOfView(float degrees) {
    // 200 degrees becomes 179 and NaN becomes 60. The limits keep the angle above 0 and below 180,
    // where a perspective projection breaks down.
    m_FieldOfView = Mathf::Clamp(Finite(degrees, 60.0f), 0.00001f, 179.0f);
}

void Camera::SetOrthographic(bool orthographic) {
    m_Orthographic = orthographic;
}

void Camera::SetOrthographicSize(float size) {
    m_OrthographicSize = Finite(size, 5.0f);
}

// Stored without comparing it to the far plane; `NonOverriddenProjection` reconciles the two, so
// they can be set in any order.
void Camera::SetNearClipPlane(float distance) {
    m_Near = Finite(distance, 0.3f);
}

void Camera::SetFarClipPlane(float distance) {
    m_Far = Finite(distance, 1000.0f);
}

// Clamps the edges, not the size: x = -0.25 with width 1 spans -0.25 to 0.75 and becomes 0 to
// 0.75. A right or top edge below its opposite gives a size of zero, not a negative one.
void Camera::SetRect(Rect rect) {
    float x0 = Mathf::Clamp01(Finite(rect.xMin(), 0.0f));
    float y0 = Mathf::Clamp01(Finite(rect.yMin(), 0.0f));
    float x1 = Mathf::Clamp01(Finite(rect.xMax(), 1.0f));
    float y1 = Mathf::Clamp01(Finite(rect.yMax(), 1.0f));
    m_Rect = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

namespace {

// Without a live target texture the camera draws to the screen, so the screen's size counts.
Vector2 TargetSize(const Camera& camera) {
    if (RenderTexture* target = camera.targetTexture()) {
        return {static_cast<float>(target->width()), static_cast<float>(target->height())};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

} // namespace

Rect Camera::pixelRect() const {
    Vector2 size = TargetSize(*this);
    return {m_Rect.x * size.x, m_Rect.y * size.y, m_Rect.width * size.x, m_Rect.height * size.y};
}

// Divides by the target's size, so x = 960 on a target 1920 wide is stored as 0.5. Because a
// fraction is stored, the pixels change when the target's size does. The lower bound of 1 avoids
// dividing by zero.
void Camera::SetPixelRect(Rect rect) {
    Vector2 size = TargetSize(*this);
    SetRect({rect.x / std::max(size.x, 1.0f), rect.y / std::max(size.y, 1.0f),
             rect.width / std::max(size.x, 1.0f), rect.height / std::max(size.y, 1.0f)});
}

// Rounded and at least 1, so even an empty rectangle gives a usable size.
int Camera::pixelWidth() const {
    return std::max(1, Mathf::RoundToInt(pixelRect().width));
}

int Camera::pixelHeight() const {
    return std::max(1, Mathf::RoundToInt(pixelRect().height));
}

// Follows the pixel rectangle unless `SetAspect` fixed a value: 1920 x 1080 gives about 1.78. A
// height of zero gives 1 instead of a division by zero.
float Camera::aspect() const {
    if (m_Aspect) {
        return *m_Aspect;
    }
    Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    // Written as a negated comparison so that NaN, which fails every ordered comparison, is
    // refused too.
    if (!(aspect > 0.0f) || !Mathf::IsFinite(aspect)) {
        throw ArgumentError(Format("an aspect of {} is not possible", aspect));
    }
    m_Aspect = aspect;
}

void Camera::ResetAspect() {
    m_Aspect.reset();
}

RenderTexture* Camera::targetTexture() const {
    RenderTexture* target = m_TargetTexture.Get();
    // A destroyed texture counts as none, so the size falls back to the screen's.
    return target && !target->IsDestroyed() ? target : nullptr;
}

void Camera::SetTargetTexture(RenderTexture* texture) {
    m_TargetTexture = texture;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return worldToCameraMatrix().inverse();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (m_WorldToCamera) {
        return *m_WorldToCamera;
    }
    Transform* t = transform();
    // The transform's scale is left out on purpose, so a scaled object does not distort the view.
    // Without a transform the camera sits at the origin.
    Matrix4x4 pose =
        t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one) : Matrix4x4::identity;
    // Camera space looks down -Z, as GL's projections expect.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * pose.inverse();
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& matrix) {
    m_WorldToCamera = matrix;
}

void Camera::ResetWorldToCameraMatrix() {
    m_WorldToCamera.reset();
}

// The far plane is kept beyond the near one: near 5 with far 2 gives a far plane at 5.0001.
Matrix4x4 Camera::NonOverriddenProjection() const {
    float nearPlane = std::max(m_Near, 1e-5f);
    float farPlane = std::max(m_Far, nearPlane + 1e-4f);
    if (m_Orthographic) {
        float h = m_OrthographicSize;
        float w = h * aspect();
        // The size is half the height: size 5 with aspect 2 covers -10 to 10 across and -5 to 5
        // up. The near distance goes in unraised, since a parallel projection works with zero or
        // negative values.
        return Matrix4x4::Ortho(-w, w, -h, h, m_Near, farPlane);
    }
    return Matrix4x4::Perspective(m_FieldOfView, aspect(), nearPlane, farPlane);
}

Matrix4x4 Camera::projectionMatrix() const {
    return m_Projection ? *m_Projection : NonOverriddenProjection();
}

void Camera::SetProjectionMatrix(const Matrix4x4& matrix) {
    m_Projection = matrix;
}

void Camera::ResetProjectionMatrix() {
    m_Projection.reset();
}

// Dividing by w gives -1 to 1 across the picture, which is mapped to 0 to 1, so the centre is 0.5.
// The returned z is the distance in front of the camera, not a depth-buffer value. A w near zero
// is replaced to avoid dividing by zero.
Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    Vector4 view = worldToCameraMatrix() * Vector4(position, 1.0f);
    Vector4 clip = projectionMatrix() * view;
    float w = Mathf::Abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

// Adds the rectangle's origin, since a camera may cover just part of its target: with x = 400 and
// width 400, viewport 0.5 is pixel 600.
Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    Rect pixels = pixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height,
            position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    Rect pixels = pixelRect();
    return {(position.x - pixels.x) / std::max(pixels.width, 1e-6f),
            (position.y - pixels.y) / std::max(pixels.height, 1e-6f), position.z};
}

namespace {

/// The view-space points where the ray through a viewport point meets the near and far planes.
std::pair<Vector3, Vector3> ViewRay(const Camera& camera, Vector3 viewport) {
    // Undoes the projection at clip depths -1 and 1, GL's near and far planes. Only x and y of the
    // viewport point are used.
    Matrix4x4 inverse = camera.projectionMatrix().inverse();
    float x = viewport.x * 2.0f - 1.0f;
    float y = viewport.y * 2.0f - 1.0f;
    return {inverse.MultiplyPoint({x, y, -1.0f}), inverse.MultiplyPoint({x, y, 1.0f})};
}

} // namespace

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    auto [nearPoint, farPoint] = ViewRay(*this, position);
    // Finds the share of the ray that reaches the wanted depth. With planes at 0.3 and 1000 and z
    // = 10, it is (-10 + 0.3) / -999.7, about 0.0097. It is not clamped, so distances outside the
    // planes work, and the same steps serve both projection kinds.
    float along = farPoint.z - nearPoint.z;
    // View space looks down -Z: a distance z in front is the view-space depth -z.
    float t = Mathf::Abs(along) > 1e-12f ? (-position.z - nearPoint.z) / along : 0.0f;
    Vector3 view = nearPoint + (farPoint - nearPoint) * t;
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

// The ray starts on the near plane, not at the camera's position, and the point's z is ignored.
Ray Camera::ViewportPointToRay(Vector3 position) const {
    auto [nearPoint, farPoint] = ViewRay(*this, position);
    Matrix4x4 toWorld = cameraToWorldMatrix();
    Vector3 origin = toWorld.MultiplyPoint3x4(nearPoint);
    return Ray(origin, toWorld.MultiplyPoint3x4(farPoint) - origin);
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

std::vector<Vector3> Camera::CalculateFrustumCorners(Rect viewport, float z) const {
    std::vector<Vector3> corners;
    Matrix4x4 toCamera = worldToCameraMatrix();
    // The corners run bottom left, top left, top right, bottom right, and the result keeps that
    // order.
    const Vector2 points[4] = {{viewport.xMin(), viewport.yMin()},
                               {viewport.xMin(), viewport.yMax()},
                               {viewport.xMax(), viewport.yMax()},
                               {viewport.xMax(), viewport.yMin()}};
    for (Vector2 p : points) {
        Vector3 world = ViewportToWorldPoint({p.x, p.y, z});
        Vector3 view = toCamera.MultiplyPoint3x4(world);
        // Negating z turns view space, which looks down -Z, into positive distances in front of
        // the camera.
        corners.push_back({view.x, view.y, -view.z});
    }
    return corners;
}

void Camera::CopyFrom(const Camera& other) {
    if (&other == this) {
        return;
    }
    depth = other.depth;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    cullingMask = other.cullingMask;
    eventMask = other.eventMask;
    cameraType = other.cameraType;
    transparencySortMode = other.transparencySortMode;
    allowHDR = other.allowHDR;
    allowMSAA = other.allowMSAA;
    useOcclusionCulling = other.useOcclusionCulling;
    layerCullDistances = other.layerCullDistances;
    // Copied directly, because the setters of the other camera have already limited these values.
    // An override that the other camera lacks is cleared here as well.
    m_FieldOfView = other.m_FieldOfView;
    m_Orthographic = other.m_Orthographic;
    m_OrthographicSize = other.m_OrthographicSize;
    m_Near = other.m_Near;
    m_Far = other.m_Far;
    m_Rect = other.m_Rect;
    m_Aspect = other.m_Aspect;
    m_TargetTexture = other.m_TargetTexture;
    m_WorldToCamera = other.m_WorldToCamera;
    m_Projection = other.m_Projection;
    // The pose is copied when both cameras have a transform; the scale and the place in the
    // enabled list stay as they are.
    if (transform() && other.transform()) {
        transform()->SetPositionAndRotation(other.transform()->position(),
                                            other.transform()->rotation());
    }
}

void Camera::Render() {
    if (!gameObject()) {
        return;
    }
    RenderPipelineManager::RenderCamera(*this);
}

// With several matching cameras, the one enabled earliest wins; depth plays no part.
Camera* Camera::main() {
    for (Camera* camera : State().enabled) {
        if (camera->IsEnabledInHierarchy() && camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

Camera* Camera::current() {
    return State().current.TryGet();
}

void Camera::SetCurrent(Camera* camera) {
    State().current = camera;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : State().enabled) {
        if (camera->IsEnabledInHierarchy()) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

int Camera::allCamerasCount() {
    return static_cast<int>(allCameras().size());
}

std::vector<Camera*> Camera::CamerasByDepth() {
    std::vector<Camera*> cameras;
    CamerasByDepth(cameras);
    return cameras;
}

// Refills the caller's vector, so calling it each frame with the same one can reuse its memory.
void Camera::CamerasByDepth(std::vector<Camera*>& cameras) {
    cameras.clear();
    for (Camera* camera : State().enabled) {
        if (camera->IsEnabledInHierarchy()) {
            cameras.push_back(camera);
        }
    }
    // Insertion keeps equal depths in their order without the buffer of a stable sort.
    for (size_t i = 1; i < cameras.size(); ++i) {
        Camera* camera = cameras[i];
        size_t j = i;
        // The strict comparison stops at an equal depth: depths 2, 0, 2 become 0, 2, 2 with the
        // two cameras of depth 2 still in enabling order.
        for (; j > 0 && camera->depth < cameras[j - 1]->depth; --j) {
            cameras[j] = cameras[j - 1];
        }
        cameras[j] = camera;
    }
}

std::vector<Plane> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.ViewProjection());
}

std::vector<Plane> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    std::vector<Plane> planes;
    CalculateFrustumPlanes(m, planes);
    return planes;
}

void GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m, std::vector<Plane>& planes) {
    // Each plane is a sum or difference of the projection's last row and another row.
    Vector4 rows[4] = {m.GetRow(0), m.GetRow(1), m.GetRow(2), m.GetRow(3)};
    // A clip-space point is inside when -w <= x <= w, and likewise for y and z. Row 3 plus row 0
    // states the first half, so the planes come out as left, right, bottom, top, near, far, with
    // normals pointing inward.
    Vector4 raw[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                      rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    planes.clear();
    for (const Vector4& p : raw) {
        Vector3 normal(p.x, p.y, p.z);
        float length = normal.magnitude();
        Plane plane;
        // Dividing by the normal's length makes the plane's distances true lengths. A row
        // combination without a direction leaves a default plane, so there are six entries in any
        // case.
        if (length > 1e-12f) {
            plane.normal = normal / length;
            plane.distance = p.w / length;
        }
        planes.push_back(plane);
    }
}

// True means not wholly outside any single plane, so a box near a frustum corner can pass without
// touching the frustum. With no planes the answer is true.
bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // The box corner farthest along the normal decides whether the box is wholly outside.
        Vector3 e = bounds.extents;
        float reach = Mathf::Abs(plane.normal.x) * e.x + Mathf::Abs(plane.normal.y) * e.y +
                      Mathf::Abs(plane.normal.z) * e.z;
        // For a normal of (1, 0, 0) and extents of 1, a centre at distance -1.5 gives -0.5 and is
        // rejected, while -0.5 gives 0.5 and stays.
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

} // namespace Vantor
