#include "render/pipeline/QKCameraAdapters.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/CameraRuntimeData.h"
#include "render/pipeline/QKSceneForwardRenderer.h"
#include "render/pipeline/QKUIForwardRenderer.h"

namespace Vantor {

namespace {

template <class T>
void AddOnce(std::vector<Handle<T>>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), Handle<T>(item)) == list.end()) {
        list.emplace_back(item);
    }
}

template <class T>
void RemoveFrom(std::vector<Handle<T>>& list, T* item) {
    auto found = std::find(list.begin(), list.end(), Handle<T>(item));
    if (found != list.end()) {
        list.erase(found);
    }
}

/// Calls `apply` on each adapter of the list that is still alive; the list is read afresh at each
/// step, so that one that `apply` adds is reached as well.
template <class T, class Apply>
void ForEachLive(const std::vector<Handle<T>>& list, Apply apply) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (T* item = list[i].TryGet()) {
            apply(*item);
        }
    }
}

/// The first renderer of the active pipeline asset whose class is exactly `R`, with its index.
template <class R>
R* FirstRenderer(int& index) {
    PipelineAsset* asset = PipelineAsset::current();
    if (!asset) {
        return nullptr;
    }
    const auto& list = asset->rendererDataList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            continue;
        }
        if (auto* renderer = dynamic_cast<R*>(asset->GetRenderer(static_cast<int>(i)))) {
            index = static_cast<int>(i);
            return renderer;
        }
    }
    return nullptr;
}

/// The renderer a camera's pipeline data chose, when it is exactly an `R`.
template <class R>
R* CurrentRenderer(CameraPipelineData* data) {
    PipelineAsset* asset = PipelineAsset::current();
    if (!data || !asset) {
        return nullptr;
    }
    return dynamic_cast<R*>(asset->GetRenderer(data->rendererIndex));
}

Camera* CachedCamera(Component& adapter, Handle<Camera>& cache) {
    if (Camera* camera = cache.TryGet()) {
        return camera;
    }
    GameObject* object = adapter.gameObject();
    Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
    cache = camera;
    return camera;
}

/// The camera pipeline data on the adapter's object, added to the camera's object if missing.
CameraPipelineData* DataOf(Component& adapter, Camera* camera, Handle<CameraPipelineData>& cache,
                           bool add) {
    if (CameraPipelineData* data = cache.TryGet()) {
        return data;
    }
    GameObject* object = adapter.gameObject();
    CameraPipelineData* data = object ? object->GetComponent<CameraPipelineData>() : nullptr;
    if (!data && add && camera && camera->gameObject()) {
        data = camera->gameObject()->AddComponent<CameraPipelineData>();
    }
    cache = data;
    return data;
}

template <class T>
T* RuntimeDataOf(Component& adapter, Camera* camera, Handle<T>& cache) {
    if (T* data = cache.TryGet()) {
        return data;
    }
    GameObject* object = adapter.gameObject();
    T* data = object ? object->GetComponent<T>() : nullptr;
    if (!data && camera && camera->gameObject()) {
        data = camera->gameObject()->AddComponent<T>();
    }
    cache = data;
    return data;
}

bool ActiveCamera(Camera* camera) {
    return camera && camera->isActiveAndEnabled();
}

std::string HierarchyPath(GameObject* object) {
    std::string path;
    for (Transform* at = object ? object->transform() : nullptr; at; at = at->parent()) {
        std::string name = at->gameObject() ? at->gameObject()->name : std::string();
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

CameraOverrideOption Option(bool on) {
    return on ? CameraOverrideOption::On : CameraOverrideOption::Off;
}

} // namespace

// --- manager ------------------------------------------------------------------------------------

void QKCameraRenderManager::Install() {
    Engine::AddStartupHook(StartupPhase::AfterSceneLoad, &QKCameraRenderManager::OnGameStart);
}

void QKCameraRenderManager::OnGameStart() {
    Initialize();
}

void QKCameraRenderManager::Initialize() {
    Ref<GameObject> object = GameObject::Create("_CameraRenderManager");
    object->AddComponent<QKCameraRenderManager>();
    SceneManager::DontDestroyOnLoad(object.Get());
}

void QKCameraRenderManager::OnEnable() {
    m_Instance = this;
}

void QKCameraRenderManager::OnDisable() {
    if (m_Instance.TryGet() == this) {
        m_Instance.Reset();
    }
}

void QKCameraRenderManager::LateUpdate() {
    UpdateMgr();
}

void QKCameraRenderManager::AddSceneCamera(QKSceneCamera* camera) {
    AddOnce(m_QkSceneCameraList, camera);
}
void QKCameraRenderManager::DelSceneCamera(QKSceneCamera* camera) {
    RemoveFrom(m_QkSceneCameraList, camera);
}
void QKCameraRenderManager::AddUICamera(QKUICamera* camera) {
    AddOnce(m_QkUICameraList, camera);
}
void QKCameraRenderManager::DelUICamera(QKUICamera* camera) {
    RemoveFrom(m_QkUICameraList, camera);
}
void QKCameraRenderManager::AddRTCamera(QKRTCamera* camera) {
    AddOnce(m_QkRTCameraList, camera);
}
void QKCameraRenderManager::DelRTCamera(QKRTCamera* camera) {
    RemoveFrom(m_QkRTCameraList, camera);
}

float QKCameraRenderManager::GetSceneCameraViewSize() {
    for (size_t i = 0; i < m_QkSceneCameraList.size(); ++i) {
        QKSceneCamera* adapter = m_QkSceneCameraList[i].TryGet();
        if (adapter && ActiveCamera(adapter->GetCamera())) {
            return adapter->GetViewHeight();
        }
    }
    return -1.0f;
}

void QKCameraRenderManager::UpdateMgr() {
    // The calls below reach scripts' cameras only through plain setters, but walk by index and
    // keep each adapter alive all the same.
    Ref<QKUICamera> ui;
    int uiCount = 0;
    for (size_t i = 0; i < m_QkUICameraList.size(); ++i) {
        Ref<QKUICamera> adapter(m_QkUICameraList[i].TryGet());
        if (adapter && ActiveCamera(adapter->GetCamera())) {
            adapter->SetNeedRenderToUICamera(false);
            adapter->SetCameraMode(true);
            ui = adapter;
            ++uiCount;
        }
    }
    if (uiCount > 1) {
        Log::Error("More Than One UICamera Enabled");
        PrintUICamera();
    }
    int onScreen = 0;
    for (size_t i = 0; i < m_QkSceneCameraList.size(); ++i) {
        Ref<QKSceneCamera> adapter(m_QkSceneCameraList[i].TryGet());
        if (!adapter) {
            continue;
        }
        Camera* camera = adapter->GetCamera();
        if (!ActiveCamera(camera)) {
            continue;
        }
        if (!ui || camera->targetTexture()) {
            adapter->SetNeedRenderToUICamera(false);
        } else {
            bool need = ui->GetNeedUIBlur();
            ui->SetNeedRenderToUICamera(need);
            adapter->SetNeedRenderToUICamera(need);
            ui->SetUINeedSceneOpaqueColor(ui->bUINeedSceneOpaqueColor());
            ui->SetCameraMode(false);
        }
        if (!camera->targetTexture()) {
            ++onScreen;
        }
    }
    if (onScreen == 0 && ui) {
        ui->SetNeedRenderToUICamera(ui->GetNeedUIBlur());
        ui->SetUINeedSceneOpaqueColor(false);
        ui->SetCameraMode(true);
    }
}

void QKCameraRenderManager::PrintUICamera() {
    std::string text = "UICamera Path:";
    for (size_t i = 0; i < m_QkUICameraList.size(); ++i) {
        QKUICamera* adapter = m_QkUICameraList[i].TryGet();
        if (adapter && ActiveCamera(adapter->GetCamera())) {
            text += HierarchyPath(adapter->gameObject());
            text += " | ";
        }
    }
    Log::Error(text);
}

// --- scene camera -------------------------------------------------------------------------------

Camera* QKSceneCamera::GetCamera() {
    return CachedCamera(*this, m_Camera);
}

CameraPipelineData* QKSceneCamera::GetCameraData() {
    return DataOf(*this, GetCamera(), m_CameraData, true);
}

QKSceneForwardRendererRuntimeData* QKSceneCamera::GetRuntimeData() {
    return RuntimeDataOf(*this, GetCamera(), m_SceneRumtimeData);
}

void QKSceneCamera::Init() {
    Camera* camera = GetCamera();
    if (!camera) {
        return;
    }
    CameraPipelineData* data = GetCameraData();
    QKSceneForwardRendererRuntimeData* runtime = GetRuntimeData();
    if (!data) {
        return;
    }
    data->cameraRuntimeDataBase = runtime;
    int index = -1;
    if (!FirstRenderer<QKSceneForwardRenderer>(index)) {
        return;
    }
    data->rendererIndex = index;
    data->stopNaN = false;
    data->renderType = CameraRenderType::Base;
    for (size_t i = 0; i < data->cameraStack.size(); ++i) {
        Camera* stacked = data->cameraStack[i].TryGet();
        if (!stacked || !stacked->gameObject()) {
            continue;
        }
        auto* overlay = stacked->gameObject()->GetComponent<QKSceneCameraOverlay>();
        if (!overlay) {
            overlay = stacked->gameObject()->AddComponent<QKSceneCameraOverlay>();
        }
        overlay->Init();
    }
    SetAllowHDR(s_EnableAllowHDR);
    camera->clearFlags = CameraClearFlags::SolidColor;
}

void QKSceneCamera::SetAllowHDR(bool allow) {
    Camera* camera = GetCamera();
    if (camera) {
        camera->allowHDR = allow;
    }
    if (CameraPipelineData* data = m_CameraData.TryGet()) {
        for (size_t i = 0; i < data->cameraStack.size(); ++i) {
            if (Camera* stacked = data->cameraStack[i].TryGet()) {
                stacked->allowHDR = allow;
            }
        }
    }
}

void QKSceneCamera::SetAntiLevelOn(int level) {
    if (CameraPipelineData* data = GetCameraData()) {
        data->antialiasing = level;
    }
}

void QKSceneCamera::RefreshAntiLevel() {
    ForEachLive(QKCameraRenderManager::m_QkSceneCameraList,
                [&](QKSceneCamera& adapter) { adapter.SetAntiLevelOn(s_AntiLevel); });
}

void QKSceneCamera::RefreshResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    s_Width = width;
    s_Height = height;
    QKSceneForwardRenderer::s_SceneCameraRTWidth = width;
    QKSceneForwardRenderer::s_SceneCameraRTHeight = height;
    RefreshResolutionScale();
}

void QKSceneCamera::SetScale(float scale) {
    if (!(scale > 0.0f)) {
        return;
    }
    s_Scale = scale;
    RefreshResolutionScale();
}

void QKSceneCamera::RefreshResolutionScale() {
    float local = 1.0f;
    for (size_t i = 0; i < QKCameraRenderManager::m_QkSceneCameraList.size(); ++i) {
        QKSceneCamera* adapter = QKCameraRenderManager::m_QkSceneCameraList[i].TryGet();
        if (adapter && adapter->isActiveAndEnabled()) {
            local = adapter->m_LocalRTScale;
            break;
        }
    }
    QKSceneForwardRenderer::s_SceneCameraRTScale = local * s_Scale;
}

void QKSceneCamera::SetLocalRTScale(float scale) {
    m_LocalRTScale = scale;
    RefreshResolutionScale();
}

void QKSceneCamera::ResetRequiresColorOption() {
    CameraPipelineData* data = m_CameraData.TryGet();
    if (!data) {
        return;
    }
    data->requiresColorOption =
        CopyColorVisable::s_num > 0 && s_AllowRequiresZQColorCopy && sc_AllowCopyColor
            ? CameraOverrideOption::On
            : CameraOverrideOption::UsePipelineSettings;
}

void QKSceneCamera::ResetRequiresDepthOption() {
    CameraPipelineData* data = m_CameraData.TryGet();
    if (!data) {
        return;
    }
    data->requiresDepthOption =
        CopyDepthVisable::s_num > 0 && s_AllowRequiresZQDepthCopy && sc_AllowCopyDepth
            ? CameraOverrideOption::On
            : CameraOverrideOption::UsePipelineSettings;
}

void QKSceneCamera::SetAllowRequiresZQColorCopy(bool allow) {
    s_AllowRequiresZQColorCopy = allow;
    ForEachLive(QKCameraRenderManager::m_QkSceneCameraList,
                [&](QKSceneCamera& adapter) { adapter.ResetRequiresColorOption(); });
}

void QKSceneCamera::SetAllowRequiresZQDepthCopy(bool allow) {
    s_AllowRequiresZQDepthCopy = allow;
    ForEachLive(QKCameraRenderManager::m_QkSceneCameraList,
                [&](QKSceneCamera& adapter) { adapter.ResetRequiresDepthOption(); });
}

void QKSceneCamera::SetEnableAllowHDR(bool enable) {
    s_EnableAllowHDR = enable;
    ForEachLive(QKCameraRenderManager::m_QkSceneCameraList,
                [&](QKSceneCamera& adapter) { adapter.SetAllowHDR(enable); });
}

void QKSceneCamera::SetAntiLevel(int level) {
    s_AntiLevel = level;
    ForEachLive(QKCameraRenderManager::m_QkSceneCameraList,
                [&](QKSceneCamera& adapter) { adapter.SetAntiLevelOn(level); });
}

void QKSceneCamera::SetNeedRenderToUICamera(bool need) {
    m_NeedRenderToUICamera = need;
    if (auto* renderer = CurrentRenderer<QKSceneForwardRenderer>(m_CameraData.TryGet())) {
        renderer->NeedRenderToUICamera = need;
    }
}

float QKSceneCamera::GetViewHeight() {
    CameraPipelineData* data = m_CameraData.TryGet();
    Camera* camera = GetCamera();
    GameObject* target = data ? data->renderShadowTarget.TryGet() : nullptr;
    if (!data || data->renderShadowCasterType != RenderShadowCasterType::RSCT_FollowTarget ||
        !target || !camera) {
        return -1.0f;
    }
    Vector3 from = camera->transform()->position();
    Vector3 to = target->transform()->position();
    float dx = from.x - to.x;
    float dz = from.z - to.z;
    float distance = std::sqrt(dx * dx + dz * dz);
    // 3.1415, as the shadow fitting was tuned with it.
    return 2.0f * distance * std::tan(camera->fieldOfView() * 0.5f * 3.1415f / 180.0f);
}

namespace {

void FollowShadowTarget(Component& adapter, CameraPipelineData* data) {
    if (!data || data->renderShadowCasterType != RenderShadowCasterType::RSCT_FollowTarget) {
        return;
    }
    GameObject* target = data->renderShadowTarget.TryGet();
    Transform* from = target ? target->transform() : adapter.transform();
    if (!from) {
        return;
    }
    data->renderShadowTargetPosition =
        from->position() + Vector3(data->renderShadowTargetOffsetX, data->renderShadowTargetOffsetY,
                                   data->renderShadowTargetOffsetZ);
}

} // namespace

void QKSceneCamera::UpdateShadowTargetPosition() {
    if (GetCamera()) {
        FollowShadowTarget(*this, m_CameraData.TryGet());
    }
}

void QKSceneCamera::OnEnable() {
    Init();
    QKCameraRenderManager::AddSceneCamera(this);
    ResetRequiresColorOption();
    ResetRequiresDepthOption();
    RefreshResolutionScale();
    RefreshAntiLevel();
}

void QKSceneCamera::OnDisable() {
    QKCameraRenderManager::DelSceneCamera(this);
    RefreshResolutionScale();
}

void QKSceneCamera::OnDestroy() {
    QKCameraRenderManager::DelSceneCamera(this);
    RefreshResolutionScale();
}

void QKSceneCamera::Update() {
    UpdateShadowTargetPosition();
}

// --- overlay ------------------------------------------------------------------------------------

Camera* QKSceneCameraOverlay::GetCamera() {
    return CachedCamera(*this, m_Camera);
}

CameraPipelineData* QKSceneCameraOverlay::GetCameraData() {
    return DataOf(*this, GetCamera(), m_CameraData, true);
}

QKSceneForwardRendererRuntimeData* QKSceneCameraOverlay::GetRuntimeData() {
    return RuntimeDataOf(*this, GetCamera(), m_SceneRumtimeData);
}

void QKSceneCameraOverlay::Init() {
    Camera* camera = GetCamera();
    if (!camera) {
        return;
    }
    CameraPipelineData* data = GetCameraData();
    QKSceneForwardRendererRuntimeData* runtime = GetRuntimeData();
    if (!data) {
        return;
    }
    data->cameraRuntimeDataBase = runtime;
    int index = -1;
    if (!FirstRenderer<QKSceneForwardRenderer>(index)) {
        return;
    }
    data->rendererIndex = index;
    data->stopNaN = false;
    data->renderType = CameraRenderType::Overlay;
    data->renderShadows = false;
    camera->allowHDR = QKSceneCamera::s_EnableAllowHDR;
}

// --- interface camera ---------------------------------------------------------------------------

Camera* QKUICamera::GetCamera() {
    return CachedCamera(*this, m_Camera);
}

QKUIForwardRendererRuntimeData* QKUICamera::GetRuntimeData() {
    return RuntimeDataOf(*this, GetCamera(), m_UIRuntimeData);
}

void QKUICamera::Init() {
    Camera* camera = GetCamera();
    if (!camera || m_CameraData) {
        return;
    }
    // The interface camera is set up by its template: a missing pipeline data is not added.
    CameraPipelineData* data = DataOf(*this, camera, m_CameraData, false);
    if (!data) {
        return;
    }
    data->cameraRuntimeDataBase = GetRuntimeData();
    int index = -1;
    if (!FirstRenderer<QKUIForwardRenderer>(index)) {
        return;
    }
    data->rendererIndex = index;
    camera->allowHDR = false;
    camera->allowMSAA = false;
    data->requiresColorOption = CameraOverrideOption::Off;
    data->requiresDepthOption = CameraOverrideOption::Off;
    data->renderShadows = false;
    data->stopNaN = false;
}

void QKUICamera::SetbUseUILinearToSRGBConvert(bool value) {
    _bUseUILinearToSRGBConvert = value;
    SetUseUILinearToSRGBConvert(value);
}

void QKUICamera::SetcopyColorType(CopyColorType type) {
    _copyColorType = type;
    SetUIBlurType(type);
}

void QKUICamera::SetUseUILinearToSRGBConvert(bool value) {
    if (QKUIForwardRendererRuntimeData* runtime = GetRuntimeData()) {
        runtime->UseUILinearToSRGBConvert = value;
    }
}

void QKUICamera::SetNeedRenderToUICamera(bool need) {
    if (auto* renderer = CurrentRenderer<QKUIForwardRenderer>(m_CameraData.TryGet())) {
        renderer->NeedRenderToUICamera = need;
    }
}

void QKUICamera::SetUINeedSceneOpaqueColor(bool need) {
    if (auto* renderer = CurrentRenderer<QKUIForwardRenderer>(m_CameraData.TryGet())) {
        renderer->UINeedSceneOpaqueColor = need;
    }
}

void QKUICamera::SetCameraMode(bool bOnlyUICamera) {
    if (Camera* camera = GetCamera()) {
        camera->clearFlags =
            bOnlyUICamera ? CameraClearFlags::SolidColor : CameraClearFlags::Nothing;
    }
    if (auto* renderer = CurrentRenderer<QKUIForwardRenderer>(m_CameraData.TryGet())) {
        renderer->IsSingleCamera = bOnlyUICamera;
    }
}

bool QKUICamera::SetUIBlurType(CopyColorType type) {
    auto* renderer = CurrentRenderer<QKUIForwardRenderer>(m_CameraData.TryGet());
    if (!renderer || !renderer->UIBlurPass()) {
        return false;
    }
    m_UIBlurCounter = 0;
    if (type == CopyColorType::Once) {
        m_UIBlurCounter = 1;
    } else if (type == CopyColorType::None) {
        renderer->UIBlurPass()->ReleaseTransparentCopyColor();
        QKCameraRenderManager::UpdateMgr();
    }
    return true;
}

bool QKUICamera::GetNeedUIBlur() {
    auto* renderer = CurrentRenderer<QKUIForwardRenderer>(m_CameraData.TryGet());
    if (!renderer || !renderer->UIBlurPass()) {
        return false;
    }
    switch (_copyColorType) {
    case CopyColorType::Always:
        return true;
    case CopyColorType::None:
        return false;
    case CopyColorType::Once:
        if (m_UIBlurCounter > 0) {
            m_UIBlurCounter = 0;
            return true;
        }
        return false;
    }
    return false;
}

void QKUICamera::OnEnable() {
    Init();
    SetUIBlurType(_copyColorType);
    SetUseUILinearToSRGBConvert(_bUseUILinearToSRGBConvert);
    QKCameraRenderManager::AddUICamera(this);
}

void QKUICamera::OnDisable() {
    SetUIBlurType(CopyColorType::None);
    QKCameraRenderManager::DelUICamera(this);
}

void QKUICamera::OnDestroy() {
    QKCameraRenderManager::DelUICamera(this);
}

// --- render-texture camera ----------------------------------------------------------------------

Camera* QKRTCamera::GetCamera() {
    return CachedCamera(*this, m_Camera);
}

CameraPipelineData* QKRTCamera::GetCameraData() {
    return DataOf(*this, GetCamera(), m_CameraData, true);
}

QKRTSceneForwardRendererRuntimeData* QKRTCamera::GetRuntimeData() {
    return RuntimeDataOf(*this, GetCamera(), m_RTSceneRumtimeData);
}

void QKRTCamera::Init() {
    Camera* camera = GetCamera();
    if (!camera) {
        return;
    }
    CameraPipelineData* data = GetCameraData();
    QKRTSceneForwardRendererRuntimeData* runtime = GetRuntimeData();
    if (!data) {
        return;
    }
    data->cameraRuntimeDataBase = runtime;
    int index = -1;
    if (!FirstRenderer<QKRTSceneForwardRenderer>(index)) {
        return;
    }
    data->rendererIndex = index;
    data->stopNaN = false;
    data->m_KeepUpWithRTFormat = false;
    data->m_HDRNeedAlphaRTFormat = true;
}

void QKRTCamera::ResetRequiresColorOption() {
    if (CameraPipelineData* data = m_CameraData.TryGet()) {
        data->requiresColorOption = Option(s_AllowRequiresZQColorCopy);
    }
}

void QKRTCamera::ResetRequiresDepthOption() {
    if (CameraPipelineData* data = m_CameraData.TryGet()) {
        data->requiresDepthOption = Option(s_AllowRequiresZQDepthCopy);
    }
}

void QKRTCamera::SetAllowRequiresZQColorCopy(bool allow) {
    s_AllowRequiresZQColorCopy = allow;
    ForEachLive(QKCameraRenderManager::m_QkRTCameraList,
                [&](QKRTCamera& adapter) { adapter.ResetRequiresColorOption(); });
}

void QKRTCamera::SetAllowRequiresZQDepthCopy(bool allow) {
    s_AllowRequiresZQDepthCopy = allow;
    ForEachLive(QKCameraRenderManager::m_QkRTCameraList,
                [&](QKRTCamera& adapter) { adapter.ResetRequiresDepthOption(); });
}

void QKRTCamera::UpdateShadowTargetPosition() {
    if (GetCamera()) {
        FollowShadowTarget(*this, m_CameraData.TryGet());
    }
}

void QKRTCamera::OnEnable() {
    Init();
    QKCameraRenderManager::AddRTCamera(this);
    ResetRequiresColorOption();
    ResetRequiresDepthOption();
    if (onEnableCallback) {
        onEnableCallback(this);
    }
}

void QKRTCamera::OnDisable() {
    QKCameraRenderManager::DelRTCamera(this);
    if (onDisableCallback) {
        onDisableCallback(this);
    }
}

void QKRTCamera::OnDestroy() {
    QKCameraRenderManager::DelRTCamera(this);
}

void QKRTCamera::Update() {
    UpdateShadowTargetPosition();
}

// --- visibility counters ------------------------------------------------------------------------

namespace {

void ResetSceneCameras(void (QKSceneCamera::*reset)()) {
    ForEachLive(QKCameraRenderManager::m_QkSceneCameraList,
                [&](QKSceneCamera& adapter) { (adapter.*reset)(); });
}

} // namespace

void CopyColorVisable::OnBecameVisible() {
    if (++s_num > 0) {
        ResetSceneCameras(&QKSceneCamera::ResetRequiresColorOption);
    }
}

void CopyColorVisable::OnBecameInvisible() {
    if (--s_num == 0) {
        ResetSceneCameras(&QKSceneCamera::ResetRequiresColorOption);
    }
}

void CopyDepthVisable::OnBecameVisible() {
    if (++s_num > 0) {
        ResetSceneCameras(&QKSceneCamera::ResetRequiresDepthOption);
    }
}

void CopyDepthVisable::OnBecameInvisible() {
    if (--s_num == 0) {
        ResetSceneCameras(&QKSceneCamera::ResetRequiresDepthOption);
    }
}

} // namespace Vantor
