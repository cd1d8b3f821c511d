#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Plane.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/reflect/Event.h"
#include "engine/scene/Component.h"

namespace Vantor {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class CameraType { Game = 1, SceneView = 2, Preview = 4, VR = 8, Reflection = 16 };
enum class TransparencySortMode { Default = 0, Perspective = 1, Orthographic = 2 };

/// A view of the scene: where it looks from, how it projects, what it clears to and which
/// layers it sees. Cameras render each frame in the order of their depth, into their target
/// texture or the screen; `Render` draws one on demand.
///
/// The view and projection follow the transform and the fields unless overridden; a point on the
/// screen is in pixels from the bottom left, with z the distance from the camera.
class Camera final : public Behaviour {
public:
    static void Describe(TypeBuilder<Camera>& type);
    ~Camera() override;

    float depth = -1.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    int cullingMask = -1;
    int eventMask = -1;
    CameraType cameraType = CameraType::Game;
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;
    bool allowHDR = false;
    bool allowMSAA = true;
    bool useOcclusionCulling = true;
    /// Per-layer far distances; 0 keeps the far plane.
    std::vector<float> layerCullDistances;

    float fieldOfView() const noexcept { return m_FieldOfView; }
    /// Degrees, clamped to 0.00001 .. 179.
    void SetFieldOfView(float degrees);
    bool orthographic() const noexcept { return m_Orthographic; }
    void SetOrthographic(bool orthographic);
    float orthographicSize() const noexcept { return m_OrthographicSize; }
    void SetOrthographicSize(float size);
    float nearClipPlane() const noexcept { return m_Near; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const noexcept { return m_Far; }
    void SetFarClipPlane(float distance);
    /// The viewport in 0..1 of the target.
    Rect rect() const noexcept { return m_Rect; }
    void SetRect(Rect rect);
    /// The viewport in pixels of the target.
    Rect pixelRect() const;
    void SetPixelRect(Rect rect);
    int pixelWidth() const;
    int pixelHeight() const;
    /// The target's size: the target texture's, or the screen's.
    int scaledPixelWidth() const { return pixelWidth(); }
    int scaledPixelHeight() const { return pixelHeight(); }
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect();

    RenderTexture* targetTexture() const;
    void SetTargetTexture(RenderTexture* texture);

    Matrix4x4 worldToCameraMatrix() const;
    /// Overrides the view until `ResetWorldToCameraMatrix`.
    void SetWorldToCameraMatrix(const Matrix4x4& matrix);
    void ResetWorldToCameraMatrix();
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;
    /// Overrides the projection until `ResetProjectionMatrix`.
    void SetProjectionMatrix(const Matrix4x4& matrix);
    void ResetProjectionMatrix();
    /// The projection that the fields make, ignoring any override.
    Matrix4x4 NonOverriddenProjection() const;
    Matrix4x4 ViewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;
    /// The four corners of the view at `z` from the camera, in camera space, for the viewport
    /// rectangle given: bottom left, top left, top right, bottom right.
    std::vector<Vector3> CalculateFrustumCorners(Rect viewport, float z) const;

    /// Draws this camera now, into its target.
    void Render();

    /// Takes every setting of `other` (clear, background, masks, projection, viewport, target,
    /// the view and projection overrides) and the world pose of its transform.
    void CopyFrom(const Camera& other);

    /// The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();
    /// The camera being drawn, during its drawing; null otherwise.
    static Camera* current();
    static void SetCurrent(Camera* camera);
    /// Enabled cameras, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();
    /// Enabled cameras sorted by depth (stable), the order a frame draws them in.
    static std::vector<Camera*> CamerasByDepth();
    /// The same into a kept vector, allocating nothing once it is large enough.
    static void CamerasByDepth(std::vector<Camera*>& cameras);

    static Event<void(Camera*)> onPreCull;
    static Event<void(Camera*)> onPreRender;
    static Event<void(Camera*)> onPostRender;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_FieldOfView = 60.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
    std::optional<float> m_Aspect;
    Ref<RenderTexture> m_TargetTexture;
    std::optional<Matrix4x4> m_WorldToCamera;
    std::optional<Matrix4x4> m_Projection;
};

/// Tests of bounds against a view's frustum.
class GeometryUtility {
public:
    /// Left, right, bottom, top, near, far, each facing inward.
    static std::vector<Plane> CalculateFrustumPlanes(const Camera& camera);
    static std::vector<Plane> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
    /// The same into a list that is reused.
    static void CalculateFrustumPlanes(const Matrix4x4& worldToProjection,
                                       std::vector<Plane>& planes);
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

} // namespace Vantor
