/*
 * Renders a planar reflection through a hidden camera and binds the result to the surface's
 * materials. Enabling a MirrorSystem builds a holder object with a MirrorCamera, which sets up the
 * engine camera, picks the pipeline renderer and makes the texture and reflection matrix.
 * LateUpdate then drives MirrorCamera::OnUpdate while the visible count is above zero: it rebuilds
 * the texture if size or scale changed, refreshes the matrix if the surface moved, copies the blur
 * settings and renders. A static switch, scale and layer string are shared by the mirrors.
 */
#include "render/reflection/MirrorSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Renderer.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/CameraRuntimeData.h"
#include "render/pipeline/QKMirrorForwardRenderer.h"

namespace Vantor {

namespace {

std::vector<MirrorSystem*>& Mirrors() {
    // Never destroyed: a mirror whose memory goes only as the program ends still takes itself
    // off the list.
    static auto* mirrors = new std::vector<MirrorSystem*>();
    return *mirrors;
}

int MirrorTextureId() {
    static const int id = Shader::PropertyToID("_MirrorReflectionTexture");
    return id;
}

/// Flips the faces that count as front for the lifetime of the scope, however it is left.
class InvertedCulling {
public:
    // The switch is device-wide, so it affects anything drawn while the object lives. The
    // destructor sets false rather than the earlier value, so these scopes must not be nested.
    InvertedCulling() { GraphicsDevice::SetInvertCulling(true); }
    ~InvertedCulling() { GraphicsDevice::SetInvertCulling(false); }
    InvertedCulling(const InvertedCulling&) = delete;
    InvertedCulling& operator=(const InvertedCulling&) = delete;
};

void ApplyClear(Camera& camera, bool sky) {
    camera.clearFlags = sky ? CameraClearFlags::Skybox : CameraClearFlags::SolidColor;
}

} // namespace

// A mirror is listed from construction on, enabled or not, so code that walks the list has to
// check isActiveAndEnabled itself.
MirrorSystem::MirrorSystem() {
    Mirrors().push_back(this);
}

MirrorSystem::~MirrorSystem() {
    std::erase(Mirrors(), this);
}

const std::vector<MirrorSystem*>& MirrorSystem::All() {
    return Mirrors();
}

void MirrorSystem::EnableAllSystem(bool bEnable) {
    // Stored before the walk because EnableSystem reads it: with the old value still false, a call
    // to enable would release the cameras instead.
    s_EnableAllSystem = bEnable;
    // Enabling may make objects, and with them components: walk a copy.
    std::vector<MirrorSystem*> mirrors = Mirrors();
    for (MirrorSystem* mirror : mirrors) {
        // An earlier EnableSystem call may have destroyed a mirror that is still in the copy, so
        // the pointer is looked up in the live list before it is dereferenced.
        if (std::find(Mirrors().begin(), Mirrors().end(), mirror) != Mirrors().end() &&
            mirror->isActiveAndEnabled()) {
            mirror->EnableSystem(bEnable);
        }
    }
}

bool MirrorSystem::EnableRuntimeGuassBlurAll() {
    return QKMirrorForwardRendererRuntimeData::EnableGuassBlurAll;
}

void MirrorSystem::SetEnableRuntimeGuassBlurAll(bool enable) {
    QKMirrorForwardRendererRuntimeData::EnableGuassBlurAll = enable;
}

void MirrorSystem::SetMirrorRTScale(float scale) {
    // Nothing is resized here; a mirror's next OnUpdate sees that the scale changed and rebuilds
    // its texture. A request of 0.3 is stored as 0.5.
    s_MirrorRTScale = std::clamp(scale, 0.5f, 1.0f);
}

void MirrorSystem::SetMirrorCameraLayerMask(int) {
    MirrorCamera* mirror = m_MirrorCamera.TryGet();
    if (Camera* camera = mirror ? mirror->camera() : nullptr) {
        camera->cullingMask = m_MirrorCameraLayerMask;
    }
}

void MirrorSystem::SetIsRenderSkybox(bool) {
    MirrorCamera* mirror = m_MirrorCamera.TryGet();
    if (Camera* camera = mirror ? mirror->camera() : nullptr) {
        ApplyClear(*camera, m_IsRenderSkybox);
    }
}

void MirrorSystem::ChangeMainCamera(Camera* camera) {
    // Assigned first, because EnableSystem needs it to build and ReCreateReflectionRT takes the
    // texture size from it.
    MainCamera = camera;
    if (isActiveAndEnabled()) {
        EnableSystem(true);
    }
}

// Building needs both the shared switch and the argument. A missing main camera returns false
// before anything is released, so an existing mirror camera stays but idles, as OnUpdate needs the
// main camera too.
bool MirrorSystem::EnableSystem(bool bEnable) {
    if (s_EnableAllSystem && bEnable) {
        if (!MainCamera.TryGet()) {
            return false;
        }
        CreateMirrorCamera();
        return true;
    }
    ReleaseMirrorCamera();
    return false;
}

void MirrorSystem::CreateMirrorCamera() {
    ReleaseMirrorCamera();
    Ref<GameObject> holder =
        GameObject::Create("Mirror_" + (gameObject() ? gameObject()->name : std::string()));
    // The holder outlives scene loads, so it does not go with the surface's scene;
    // ReleaseMirrorCamera destroys it.
    SceneManager::DontDestroyOnLoad(holder.Get());
    m_MirrorCameraGO = holder.Get();
    auto* mirrorCamera = holder->AddComponent<MirrorCamera>();
    m_MirrorCamera = mirrorCamera;
    // This makes the texture that InitMirrorReflectionRT then hands to the materials, so the two
    // calls cannot be swapped.
    mirrorCamera->InitMirrorCamera(this);
    InitMirrorReflectionRT();
}

// Release runs while the holder still exists, because it has to reach the camera component to
// detach the texture. Handles that no longer resolve are skipped, so a second call does nothing.
void MirrorSystem::ReleaseMirrorCamera() {
    if (MirrorCamera* mirrorCamera = m_MirrorCamera.TryGet()) {
        mirrorCamera->Release();
    }
    m_MirrorCamera = nullptr;
    if (GameObject* holder = m_MirrorCameraGO.TryGet()) {
        Object::DestroyImmediate(holder);
    }
    m_MirrorCameraGO = nullptr;
}

void MirrorSystem::InitMirrorReflectionRT() {
    Renderer* renderer = gameObject() ? gameObject()->GetComponent<Renderer>() : nullptr;
    if (!renderer) {
        return;
    }
    // Fetched again on each call, so ResetMirrorReflectionMap also picks up materials changed on
    // the renderer since.
    m_MirrorMatList = renderer->materials();
    MirrorCamera* mirrorCamera = m_MirrorCamera.TryGet();
    if (!mirrorCamera || !mirrorCamera->camera()) {
        return;
    }
    for (const Ref<Material>& material : m_MirrorMatList) {
        if (material) {
            material->SetTexture(MirrorTextureId(), mirrorCamera->texture());
        }
    }
}

// Splits the shared string at commas and turns the names into one mask. "A,B" gives "A", then
// start becomes 2 and the last piece is "B". Spaces are kept, so "A, B" yields the name " B".
void MirrorSystem::SetMaskLayer() {
    if (s_maskLayerStr.empty()) {
        return;
    }
    std::vector<std::string> names;
    size_t start = 0;
    while (true) {
        size_t comma = s_maskLayerStr.find(',', start);
        names.push_back(s_maskLayerStr.substr(start, comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    m_MirrorCameraLayerMask = LayerMask::GetMask(names);
    SetMirrorCameraLayerMask(m_MirrorCameraLayerMask);
}

void MirrorSystem::OnEnable() {
    // Comes first so that SetMaskLayer finds a live camera to write the mask to, besides storing
    // it in the field.
    EnableSystem(true);
    SetMaskLayer();
}

void MirrorSystem::OnDisable() {
    EnableSystem(false);
}

void MirrorSystem::LateUpdate() {
    if (m_VisableCameraNum <= 0) {
        return;
    }
    if (MirrorCamera* mirrorCamera = m_MirrorCamera.TryGet()) {
        mirrorCamera->OnUpdate();
    }
}

void MirrorCamera::InitMirrorCamera(MirrorSystem* mirror) {
    m_MirrorSystem = mirror;
    GameObject* holder = gameObject();
    auto* camera = holder->AddComponent<Camera>();
    m_MirrorCamera = camera;
    auto* data = holder->AddComponent<CameraPipelineData>();
    m_CameraData = data;
    auto* runtime = holder->AddComponent<QKMirrorForwardRendererRuntimeData>();
    m_MirrorRumtimeData = runtime;
    data->cameraRuntimeDataBase = runtime;

    PipelineAsset* asset = PipelineAsset::current();
    if (!asset) {
        return;
    }
    int count = static_cast<int>(asset->rendererDataList().size());
    for (int i = 0; i < count; ++i) {
        // The renderer is found by type, so its place in the asset's list does not matter, and the
        // first match wins. Without a match this method makes neither texture nor matrix.
        if (dynamic_cast<QKMirrorForwardRenderer*>(asset->GetRenderer(i))) {
            data->rendererIndex = i;
            data->requiresDepthOption = CameraOverrideOption::Off;
            data->requiresColorOption = CameraOverrideOption::Off;
            ReCreateReflectionRT();
            UpdateReflectionM4();
            return;
        }
    }
}

void MirrorCamera::Release() {
    m_MirrorSystem = nullptr;
    m_CameraData = nullptr;
    if (Camera* camera = m_MirrorCamera.TryGet()) {
        camera->SetTargetTexture(nullptr);
    }
    m_MirrorCamera = nullptr;
    if (m_ReflectionRT) {
        m_ReflectionRT->Release();
        Object::DestroyImmediate(m_ReflectionRT.Get());
        m_ReflectionRT = nullptr;
    }
}

void MirrorCamera::ReCreateReflectionRT() {
    MirrorSystem* mirror = m_MirrorSystem.TryGet();
    Camera* main = mirror ? mirror->MainCamera.TryGet() : nullptr;
    Camera* camera = m_MirrorCamera.TryGet();
    if (!main || !camera) {
        return;
    }
    // Held until the camera targets the new texture and released at the end, so the camera is not
    // left with a destroyed target.
    Ref<RenderTexture> previous = m_ReflectionRT;
    m_LastMainCameraW = main->pixelWidth();
    m_LastMainCameraH = main->pixelHeight();
    // A shared scale of 1 and a local 0.5 on a 1921 x 1080 camera give ceil(960.5) = 961 by 540.
    // The minimum of 1 below rules out a zero-sized texture.
    float scale = MirrorSystem::s_MirrorRTScale * mirror->LocalMirrorRtScale;
    m_LastMirrorRTScale = scale;
    int width = static_cast<int>(std::ceil(scale * static_cast<float>(m_LastMainCameraW)));
    int height = static_cast<int>(std::ceil(scale * static_cast<float>(m_LastMainCameraH)));

    // Must come before the settings below: it overwrites the camera with the main camera's values,
    // and they then put the mirror's own back.
    camera->CopyFrom(*main);
    std::string owner = mirror->gameObject() ? mirror->gameObject()->name : std::string();
    m_ReflectionRT = MakeRef<RenderTexture>(std::max(width, 1), std::max(height, 1), 16,
                                            RenderTextureFormat::ARGB32);
    m_ReflectionRT->name = "ReflectionRT_" + owner;
    camera->SetTargetTexture(m_ReflectionRT.Get());

    camera->cullingMask = mirror->m_MirrorCameraLayerMask;
    ApplyClear(*camera, mirror->m_IsRenderSkybox);
    camera->backgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    camera->depth = -1000.0f;
    camera->allowHDR = false;
    camera->allowMSAA = false;
    camera->useOcclusionCulling = false;
    // Disabled so that it is not rendered on its own; RenderMirrorCamera calls Render once the
    // matrices are set.
    camera->SetEnabled(false);

    if (previous) {
        previous->Release();
        Object::DestroyImmediate(previous.Get());
    }
}

void MirrorCamera::UpdateReflectionM4() {
    MirrorSystem* mirror = m_MirrorSystem.TryGet();
    if (!mirror || !mirror->transform()) {
        return;
    }
    Vector3 normal = mirror->transform()->forward();
    Vector3 position = mirror->transform()->position();
    m_ReflectionPlane = Plane(normal, position);
    float d = -Vector3::Dot(normal, position);
    CalculateReflectionMatrix(m_ReflectionM4, Vector4(normal.x, normal.y, normal.z, d));
}

void MirrorCamera::OnUpdate() {
    MirrorSystem* mirror = m_MirrorSystem.TryGet();
    Camera* main = mirror ? mirror->MainCamera.TryGet() : nullptr;
    if (!m_MirrorCamera.TryGet() || !main) {
        return;
    }
    // Must be the same expression as in ReCreateReflectionRT, because the comparison is exact: a
    // difference in the last bit would rebuild the texture on every update.
    float scale = MirrorSystem::s_MirrorRTScale * mirror->LocalMirrorRtScale;
    if (main->pixelWidth() != m_LastMainCameraW || main->pixelHeight() != m_LastMainCameraH ||
        m_LastMirrorRTScale != scale) {
        ReCreateReflectionRT();
        // The materials still refer to the old, destroyed texture here, so the new one has to be
        // bound.
        mirror->InitMirrorReflectionRT();
    }
    // The flag is consumed here. If other code cleared it first, the reflection matrix would stay
    // out of date.
    if (Transform* transform = mirror->transform(); transform && transform->hasChanged()) {
        UpdateReflectionM4();
        transform->SetHasChanged(false);
    }
    SetMirrorRendererRuntimeData();
    RenderMirrorCamera();
}

void MirrorCamera::SetMirrorRendererRuntimeData() {
    MirrorSystem* mirror = m_MirrorSystem.TryGet();
    QKMirrorForwardRendererRuntimeData* runtime = m_MirrorRumtimeData.TryGet();
    if (!mirror || !runtime) {
        return;
    }
    runtime->EnableGuassBlur = mirror->EnableGuassBlur;
    runtime->BlurSpread = mirror->BlurSpread;
    runtime->GaussMultiplier = mirror->GaussMultiplier;
    runtime->GaussMean = mirror->GaussMean;
    runtime->GaussStdDev = mirror->GaussStdDev;
}

void MirrorCamera::RenderMirrorCamera() {
    MirrorSystem* mirror = m_MirrorSystem.TryGet();
    Camera* main = mirror ? mirror->MainCamera.TryGet() : nullptr;
    Camera* camera = m_MirrorCamera.TryGet();
    if (!main || !camera || !mirror->transform()) {
        return;
    }
    Vector3 position = mirror->transform()->position();
    Vector3 normal = mirror->transform()->forward();
    // Read right to left: a world point is reflected in the mirror's plane, then taken into the
    // main camera's view.
    Matrix4x4 view = main->worldToCameraMatrix() * m_ReflectionM4;
    camera->SetWorldToCameraMatrix(view);
    m_ClipPlaneOffset = mirror->ClipPlaneOffset;
    Vector4 clip = CameraSpacePlane(view, position, normal, 1.0f);
    // Taken afresh from the main camera each time, since CalculateObliqueMatrix changes the matrix
    // in place and should not work on an already skewed one.
    Matrix4x4 projection = main->projectionMatrix();
    CalculateObliqueMatrix(projection, clip);
    camera->SetProjectionMatrix(projection);
    // A reflection reverses triangle winding, so without this the back faces would be drawn
    // instead of the front ones. The scope lasts until Render has returned.
    InvertedCulling inverted;
    camera->Render();
}

Vector4 MirrorCamera::CameraSpacePlane(const Matrix4x4& view, Vector3 position, Vector3 normal,
                                       float sideSign) const {
    // Point and normal pass through the same view. A view-space point (0, 0, -5) with normal (0,
    // 0, -1) gives w = -5: z = -7 evaluates to 2 and is kept, z = -3 to -2 and is clipped.
    Vector3 point = view.MultiplyPoint(position + normal * m_ClipPlaneOffset);
    Vector3 n = view.MultiplyVector(normal).normalized() * sideSign;
    return Vector4(n.x, n.y, n.z, -Vector3::Dot(point, n));
}

void MirrorCamera::CalculateObliqueMatrix(Matrix4x4& projection, Vector4 clipPlane) {
    // Unprojects the far-plane corner on the side that the clip plane's x and y point to.
    Vector4 q = projection.inverse() * Vector4(Sgn(clipPlane.x), Sgn(clipPlane.y), 1.0f, 1.0f);
    // The near plane is row 2 plus row 3, so storing c minus row 3 makes it the clip plane. The
    // factor keeps q on the far plane: its projected z is 2 - 1 = 1, equal to its w. Depth values
    // therefore differ from the main camera's and cannot be compared with them.
    Vector4 c = clipPlane * (2.0f / Vector4::Dot(clipPlane, q));
    Vector4 fourth = projection.GetRow(3);
    projection.SetRow(2, c - fourth);
}

// Encodes p - 2 * (Dot(n, p) + d) * n and needs a unit normal. For n = (0, 1, 0) and d = -2, row 1
// is (0, -1, 0, 4), so height 5 maps to -1: three above the plane becomes three below.
void MirrorCamera::CalculateReflectionMatrix(Matrix4x4& m, Vector4 plane) {
    float nx = plane.x;
    float ny = plane.y;
    float nz = plane.z;
    float d = plane.w;
    m.SetRow(0, Vector4(1.0f - 2.0f * nx * nx, -2.0f * nx * ny, -2.0f * nx * nz, -2.0f * d * nx));
    m.SetRow(1, Vector4(-2.0f * ny * nx, 1.0f - 2.0f * ny * ny, -2.0f * ny * nz, -2.0f * d * ny));
    m.SetRow(2, Vector4(-2.0f * nz * nx, -2.0f * nz * ny, 1.0f - 2.0f * nz * nz, -2.0f * d * nz));
    m.SetRow(3, Vector4(0.0f, 0.0f, 0.0f, 1.0f));
}

void MirrorCamera::UpdateCameraModes(Camera* source, Camera* destination) {
    if (!destination || !source) {
        return;
    }
    destination->clearFlags = source->clearFlags;
    destination->backgroundColor = source->backgroundColor;
    destination->SetFarClipPlane(source->farClipPlane());
    destination->SetNearClipPlane(source->nearClipPlane());
    destination->SetOrthographic(source->orthographic());
    destination->SetFieldOfView(source->fieldOfView());
    destination->SetAspect(source->aspect());
    destination->SetOrthographicSize(source->orthographicSize());
}

void MirrorSystem::Describe(TypeBuilder<MirrorSystem>& type) {
    using T = MirrorSystem;
    // The handles to the hidden camera, the material list and the visible count are run-time state
    // and are not registered.
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("s_maskLayerStr", &T::s_maskLayerStr, Script)
        .Field("s_EnableAllSystem", &T::s_EnableAllSystem, Script)
        .Field("MainCamera", &T::MainCamera, f)
        .Field("m_MirrorCameraLayerMask", &T::m_MirrorCameraLayerMask, f)
        .Field("m_IsRenderSkybox", &T::m_IsRenderSkybox, f)
        .Field("EnableGuassBlur", &T::EnableGuassBlur, f)
        .Field("BlurSpread", &T::BlurSpread, f)
        .Field("GaussMultiplier", &T::GaussMultiplier, f)
        .Field("GaussMean", &T::GaussMean, f)
        .Field("GaussStdDev", &T::GaussStdDev, f)
        .Field("LocalMirrorRtScale", &T::LocalMirrorRtScale, f)
        .Field("ClipPlaneOffset", &T::ClipPlaneOffset, f)
        .Method("EnableAllSystem", &T::EnableAllSystem, Script)
        .Property("EnableRuntimeGuassBlurAll", &T::EnableRuntimeGuassBlurAll,
                  &T::SetEnableRuntimeGuassBlurAll, Script)
        .Property("MirrorRTScale", &T::MirrorRTScale, &T::SetMirrorRTScale, Script)
        .Property("MirrorCameraLayerMask", &T::MirrorCameraLayerMask, &T::SetMirrorCameraLayerMask,
                  Script)
        .Property("IsRenderSkybox", &T::IsRenderSkybox, &T::SetIsRenderSkybox, Script)
        .Method("ChangeMainCamera", &T::ChangeMainCamera, Script)
        .Method("EnableSystem", &T::EnableSystem, Script)
        .Method("ResetMirrorReflectionMap", &T::ResetMirrorReflectionMap, Script)
        .Method("OnBecameVisible", &T::OnBecameVisible, NoFlags)
        .Method("OnBecameInvisible", &T::OnBecameInvisible, NoFlags);
}

void MirrorCamera::Describe(TypeBuilder<MirrorCamera>& type) {
    type.Base<Behaviour>();
}

} // namespace Vantor
