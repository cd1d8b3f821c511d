/*
 * Renders a planar reflection with a second camera that takes the main camera's view mirrored in a
 * surface and draws proxies into a texture for the surface's materials. A ReflectionSystem gathers
 * its proxies, gives them material instances, then owns one ReflectionCamera, which culls, sorts
 * and passes them as lists to the renderer's runtime data. Set-up waits until Start has run and a
 * main camera exists, and proxies are collected before the camera is made because the camera
 * builds its lists from them. After that, Update refreshes the proxies and LateUpdate the camera,
 * but only while a countdown restarted by main camera movement is above zero. Removable proxies
 * come from process-wide lists shared between reflections.
 */
#include "render/reflection/ReflectionSystem.h"

#include <algorithm>
#include <map>

#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/os/SystemInfo.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/CameraRuntimeData.h"
#include "render/pipeline/QKReflectionForwardRenderer.h"
#include "render/reflection/ReflectionProxies.h"
#include "render/reflection/ReflectionRemovable.h"

namespace Vantor {

namespace {

std::vector<ReflectionSystem*>& Systems() {
    // Never destroyed: a system whose memory goes only as the program ends (a destroyed object
    // is freed at the end of its frame, or at exit) still takes itself off the list.
    static auto* systems = new std::vector<ReflectionSystem*>();
    return *systems;
}

// The property id is looked up on the first call and kept, so rebinding the texture costs no
// further name lookup.
int ReflectionMapId() {
    static const int id = Shader::PropertyToID("_ReflectionMap");
    return id;
}

// A null component, or one without a game object, gives an empty name, so the names and log texts
// built from it need no check of their own.
std::string ObjectName(const Component* component) {
    const GameObject* object = component ? component->gameObject() : nullptr;
    return object ? object->name : std::string();
}

/// Keys in the order first met, each with its value.
template <class Key, class Value>
class InsertionOrdered {
public:
    // Finds the key by a linear walk and adds a default value when it is new. Adding may move the
    // entries, so a returned reference holds only until the next new key.
    Value& operator[](const Key& key) {
        for (auto& entry : m_Entries) {
            if (entry.first == key) {
                return entry.second;
            }
        }
        return m_Entries.emplace_back(key, Value()).second;
    }
    // Hands out the entries themselves, so a caller may move the whole vector out once grouping is
    // done, as the list builders of ReflectionCamera do.
    std::vector<std::pair<Key, Value>>& entries() noexcept { return m_Entries; }

private:
    std::vector<std::pair<Key, Value>> m_Entries;
};

} // namespace

// Registration happens at construction, not on enabling, so the list also holds disabled systems
// and ones that have not started.
ReflectionSystem::ReflectionSystem() {
    Systems().push_back(this);
}

ReflectionSystem::~ReflectionSystem() {
    std::erase(Systems(), this);
}

// This is the live list, not a copy: making or destroying a system while walking it changes it
// underfoot. EnableAllSystem copies it into handles for that reason.
const std::vector<ReflectionSystem*>& ReflectionSystem::All() {
    return Systems();
}

// The instancing answer goes back to -1, "not asked yet", so the next SupportGPUInstance call
// queries the device again, and dropping the combine material makes the next request load it anew.
void ReflectionSystem::ResetClassState() {
    s_enableAllSystem = true;
    ReflectionRTScale = 0.33f;
    supportGPUInscence = -1;
    s_combineMaterial = nullptr;
}

// Inactive or disabled systems are passed over here; they meet the stored flag later, since
// OnEnable goes through EnableSystem, which tests it.
void ReflectionSystem::EnableAllSystem(bool bEnable) {
    s_enableAllSystem = bEnable;
    // Enabling makes objects: walk a copy, and skip a system gone meanwhile.
    std::vector<Handle<ReflectionSystem>> systems(Systems().begin(), Systems().end());
    for (const Handle<ReflectionSystem>& handle : systems) {
        ReflectionSystem* system = handle.TryGet();
        if (system && system->isActiveAndEnabled()) {
            system->EnableSystem(s_enableAllSystem);
        }
    }
}

bool ReflectionSystem::EnableRuntimeGuassBlurAll() {
    return QKReflectionForwardRendererRuntimeData::EnableBlurAll;
}

void ReflectionSystem::SetEnableRuntimeGuassBlurAll(bool enable) {
    QKReflectionForwardRendererRuntimeData::EnableBlurAll = enable;
}

// The answer is cached as 1 or 0 and any negative value means it is unknown. A script can write
// the field too, and then any non-negative value other than 1 reads as "not supported".
bool ReflectionSystem::SupportGPUInstance() {
    if (supportGPUInscence < 0) {
        supportGPUInscence = SystemInfo::supportsInstancing() ? 1 : 0;
    }
    return supportGPUInscence == 1;
}

// The shared material is a copy of the loaded one, which lets the loaded asset be unloaded
// straight after. A failed load is not remembered: each later call tries again and warns again.
Material* ReflectionSystem::GetCombineMaterial() {
    if (s_combineMaterial) {
        return s_combineMaterial.Get();
    }
    Ref<Object> loaded = Resources::Load("Reflection/imageproxy_combine", &TypeOf<Material>());
    auto* material = dynamic_cast<Material*>(loaded.Get());
    if (!material) {
        Log::Warning("ReflectionSystem Reflection/imageproxy_combine is empty!");
        return nullptr;
    }
    s_combineMaterial = Material::Copy(*material);
    Resources::UnloadAsset(material);
    return s_combineMaterial.Get();
}

// Returns true only when the reflection is running. A request to enable is refused without side
// effects before Start or without a main camera, while a request to disable, or any request with
// the global switch off, tears everything down. Calling it again on a running system changes
// nothing, so a rebuild needs ReleaseReflectionCamera first.
bool ReflectionSystem::EnableSystem(bool bEnable) {
    if (s_enableAllSystem && bEnable) {
        if (!isStarted || !mainCamera) {
            return false;
        }
        if (!m_ReflectionCamera) {
            // Starting the countdown at 2 makes the new camera update even if the main camera
            // stands still; otherwise nothing would be culled or handed over until it moved.
            mainCameraMovedFrameNum = 2;
            CollectReflectionProxy();
            CreateReflectionCamera();
        }
        return true;
    }
    ClearReflectionProxy();
    ReleaseReflectionCamera();
    return false;
}

// A null camera or the current one is ignored. The old reflection camera has to be released before
// EnableSystem, which would otherwise find it in place and keep culling against the previous main
// camera.
void ReflectionSystem::ChangeCamera(Camera* cam) {
    if (!cam || cam == mainCamera.TryGet()) {
        return;
    }
    mainCamera = cam;
    if (isActiveAndEnabled()) {
        ReleaseReflectionCamera();
        EnableSystem(true);
    }
}

Camera* ReflectionSystem::GetReflectionCamera() const {
    return m_ReflectionCamera ? m_ReflectionCamera->ReflectionCam.TryGet() : nullptr;
}

Matrix4x4 ReflectionSystem::GetReflectionM4() const {
    return m_ReflectionCamera ? m_ReflectionCamera->GetReflectionM4() : Matrix4x4::identity;
}

// With no reflection camera there is no culling result, so the proxy counts as visible. The id is
// the one InitCullBoundingSphere received when the lists were built.
bool ReflectionSystem::IsVisableImageProxy(int id) const {
    return !m_ReflectionCamera || m_ReflectionCamera->IsVisableImageProxy(id);
}

bool ReflectionSystem::IsVisableCustemGeomtryProxy(int id) const {
    return !m_ReflectionCamera || m_ReflectionCamera->IsVisableCustemGeomtryProxy(id);
}

// Restarting the countdown makes LateUpdate run the camera's update, whose HandOver copies the new
// setting to the runtime data. With a still camera and a count of 0 the change would not reach the
// renderer.
void ReflectionSystem::SetEnableRuntimeGuassBlur(bool enable) {
    m_EnableRuntimeGuassBlur = enable;
    mainCameraMovedFrameNum = 2;
}

// Rebuilds both proxy lists and the image materials from the authored collections. Image proxies
// that agree in source material, baked texture index and queue offset share one material instance:
// three proxies with the same material and texture but offsets 0, 0 and 1 get two instances.
void ReflectionSystem::CollectReflectionProxy() {
    customGeomtryProxyList.clear();
    for (const Handle<ReflectionCustomGeomtryProxy>& handle : collectCustomGeomtryProxyList) {
        ReflectionCustomGeomtryProxy* proxy = handle.TryGet();
        // Being in the authored collection is not enough: the proxy must also name this system as
        // its own, so a proxy listed by two systems is used by one.
        if (proxy && proxy->reflectionSystem.TryGet() == this) {
            proxy->InitMaterial();
            customGeomtryProxyList.push_back(handle);
        }
    }

    imageProxyList.clear();
    // Instances from an earlier collection are destroyed before the list is refilled, since this
    // list is how the system finds them again.
    for (const Ref<Material>& material : imageProxyMaterialInstanceList) {
        if (material) {
            Object::DestroyImmediate(material.Get());
        }
    }
    imageProxyMaterialInstanceList.clear();

    using ByQueue = InsertionOrdered<int, std::vector<ReflectionImageProxy*>>;
    using ByTexture = InsertionOrdered<int, ByQueue>;
    InsertionOrdered<Material*, ByTexture> grouping;
    for (const Handle<ReflectionImageProxy>& handle : collectImageProxyList) {
        ReflectionImageProxy* proxy = handle.TryGet();
        if (!proxy || proxy->reflectionSystem.TryGet() != this) {
            continue;
        }
        std::string proxyName = ObjectName(proxy);
        // A negative index means no baked texture was recorded. Such a proxy is left out with a
        // warning, and so is one without a material, which could not be grouped or copied.
        if (proxy->bakeTex2DID < 0) {
            Log::Warning("ReflectionImageProxy bakeTex2DID < 0 name. :" + proxyName, proxy);
            continue;
        }
        if (!proxy->material) {
            Log::Warning("ReflectionImageProxy material is null!  name :" + proxyName, proxy);
            continue;
        }
        // ClearReflectionProxy disables the proxies it drops, so collecting again has to switch
        // them back on. Proxies rejected above stay as they were.
        if (!proxy->enabled()) {
            proxy->SetEnabled(true);
        }
        imageProxyList.push_back(handle);
        grouping[proxy->material.Get()][proxy->bakeTex2DID][proxy->materialQueueOffset].push_back(
            proxy);
    }

    std::string systemName = ObjectName(this);
    bool instancing = SupportGPUInstance();
    for (auto& [authored, byTexture] : grouping.entries()) {
        for (auto& [textureId, byQueue] : byTexture.entries()) {
            for (auto& [queueOffset, proxies] : byQueue.entries()) {
                Ref<Material> instance = Material::Copy(*authored);
                instance->name =
                    Format("ImageProxy Material Instance System:{} id:{}", systemName, queueOffset);
                // Instancing is set on the copy, so the authored material keeps its own setting.
                instance->enableInstancing = instancing;
                imageProxyMaterialInstanceList.push_back(instance);
                for (ReflectionImageProxy* proxy : proxies) {
                    // The groups hold plain pointers, and enabling or setting up one proxy can run
                    // code that destroys another, so each is tested before use.
                    if (proxy->IsAlive()) {
                        proxy->InitMaterial(instance.Get());
                    }
                }
            }
        }
    }
}

// Undoes CollectReflectionProxy: image proxies are disabled, while custom geometry proxies are
// just dropped from the list. The material instances go last, after the proxies using them have
// been switched off.
void ReflectionSystem::ClearReflectionProxy() {
    customGeomtryProxyList.clear();
    // Disabling runs hooks: walk by index over a list that stays.
    for (size_t i = 0; i < imageProxyList.size(); ++i) {
        if (ReflectionImageProxy* proxy = imageProxyList[i].TryGet()) {
            proxy->SetEnabled(false);
        }
    }
    imageProxyList.clear();
    for (const Ref<Material>& material : imageProxyMaterialInstanceList) {
        if (material) {
            Object::DestroyImmediate(material.Get());
        }
    }
    imageProxyMaterialInstanceList.clear();
}

// Any earlier camera is released first, so there is at most one per system. The texture is bound
// to the surface's materials at the end because InitReflectionCamera is what creates it.
void ReflectionSystem::CreateReflectionCamera() {
    ReleaseReflectionCamera();
    // Known to the system before its set-up, so that the proxies' spheres take its matrix.
    m_ReflectionCamera = std::make_unique<ReflectionCamera>();
    m_ReflectionCamera->InitReflectionCamera(this);
    InitReflectionRT();
}

void ReflectionSystem::ReleaseReflectionCamera() {
    if (m_ReflectionCamera) {
        // The camera is moved into a local first, so code that runs during the teardown already
        // finds the system without a reflection camera. The destructor then calls Release a second
        // time and meets cleared fields.
        std::unique_ptr<ReflectionCamera> camera = std::move(m_ReflectionCamera);
        camera->Release();
    }
}

// Points the surface's materials at the current reflection texture. It must run after each new
// texture, because ReCreateReflectionRT destroys the one the materials were using. Without a
// renderer on the object there is nothing to bind.
void ReflectionSystem::InitReflectionRT() {
    Renderer* renderer = gameObject() ? gameObject()->GetComponent<Renderer>() : nullptr;
    if (!renderer) {
        return;
    }
    reflectionMatList = renderer->materials();
    if (!m_ReflectionCamera || !m_ReflectionCamera->ReflectionCam) {
        return;
    }
    for (const Ref<Material>& material : reflectionMatList) {
        if (material) {
            material->SetTexture(ReflectionMapId(), m_ReflectionCamera->ReflectionRT.Get());
        }
    }
}

// Compares the main camera's pose with the last one accepted. The limit of 1e-10 applies to
// squared length, so it stands for 0.00001 units of position or degrees of rotation. The stored
// pose changes only when the limit is reached, so a slow drift adds up until it counts as
// movement.
bool ReflectionSystem::CheckMainCameraMoved() {
    Camera* camera = mainCamera.TryGet();
    if (!camera || !camera->transform()) {
        // A missing camera reports movement, which keeps the countdown at 2, so updates are due as
        // soon as a camera is there.
        return true;
    }
    Vector3 position = camera->transform()->position();
    Vector3 rotation = camera->transform()->eulerAngles();
    bool moved = (position - lastCameraPosition).sqrMagnitude() >= 1e-10f;
    bool turned = (rotation - lastCamerarRotation).sqrMagnitude() >= 1e-10f;
    if (!moved && !turned) {
        return false;
    }
    lastCameraPosition = position;
    lastCamerarRotation = rotation;
    return true;
}

// Runs in Update, so the proxies have been refreshed before LateUpdate culls and sorts them. It
// stops together with the camera update when the countdown reaches 0.
void ReflectionSystem::DoReflectionImageProxyUpdate() {
    if (!mainCamera || mainCameraMovedFrameNum == 0) {
        return;
    }
    // A facing update may destroy nothing, but a proxy may already be gone: skip it.
    for (size_t i = 0; i < imageProxyList.size(); ++i) {
        if (ReflectionImageProxy* proxy = imageProxyList[i].TryGet()) {
            proxy->DoUpdate();
        }
    }
}

// An OnEnable that comes before Start finds isStarted false and does nothing, so Start repeats the
// request for an enabled system.
void ReflectionSystem::Start() {
    isStarted = true;
    if (enabled()) {
        EnableSystem(true);
    }
}

void ReflectionSystem::OnEnable() {
    EnableSystem(true);
}

void ReflectionSystem::OnDisable() {
    EnableSystem(false);
}

// After a normal disable both calls find nothing left; they matter when the system is destroyed
// while still holding proxies or a camera.
void ReflectionSystem::OnDestroy() {
    ClearReflectionProxy();
    ReleaseReflectionCamera();
}

void ReflectionSystem::Update() {
    DoReflectionImageProxyUpdate();
}

// The camera updates before the countdown changes. If frame N sees movement and sets 2, and the
// camera then rests, frame N+1 updates and leaves 1, frame N+2 updates and leaves 0, and frame N+3
// does no work.
void ReflectionSystem::LateUpdate() {
    if (m_ReflectionCamera && mainCameraMovedFrameNum >= 1) {
        m_ReflectionCamera->Update();
    }
    if (CheckMainCameraMoved()) {
        mainCameraMovedFrameNum = 2;
    } else if (mainCameraMovedFrameNum > 0) {
        --mainCameraMovedFrameNum;
    }
}

ReflectionCamera::~ReflectionCamera() {
    Release();
}

// Builds the holder object with its camera, pipeline data and runtime data, then finds the
// renderer to draw with. The matrix must be computed before the two lists are built, because the
// proxies take their culling spheres from it.
void ReflectionCamera::InitReflectionCamera(ReflectionSystem* owner) {
    m_ReflectionSystem = owner;
    Ref<GameObject> holder = GameObject::Create("Reflect_" + ObjectName(owner));
    ReflectionGO = holder.Get();
    auto* camera = holder->AddComponent<Camera>();
    ReflectionCam = camera;
    auto* data = holder->AddComponent<CameraPipelineData>();
    m_CameraData = data;
    auto* runtime = holder->AddComponent<QKReflectionForwardRendererRuntimeData>();
    m_ReflectionRumtimeData = runtime;
    data->cameraRuntimeDataBase = runtime;
    // The holder is kept across scene loads, so it does not vanish with a scene; Release is what
    // destroys it.
    SceneManager::DontDestroyOnLoad(holder.Get());

    PipelineAsset* asset = PipelineAsset::current();
    int count = asset ? static_cast<int>(asset->rendererDataList().size()) : 0;
    int found = -1;
    // Takes the first matching renderer in the pipeline asset. With no asset the count is 0 and
    // nothing is found; set-up then ends before any texture, matrix or proxy list is made.
    for (int i = 0; i < count && found < 0; ++i) {
        if (dynamic_cast<QKReflectionForwardRenderer*>(asset->GetRenderer(i))) {
            found = i;
        }
    }
    if (found < 0) {
        return;
    }
    data->rendererIndex = found;
    data->requiresDepthOption = CameraOverrideOption::Off;
    data->requiresColorOption = CameraOverrideOption::Off;
    ReCreateReflectionRT();
    UpdateReflectionM4();
    BuildCustomGeomtryLists();
    BuildImageLists();
}

// Makes a texture for the main camera's present size and sets the reflection camera up anew. The
// old texture stays referenced until the camera has its new target, and only then is it destroyed.
void ReflectionCamera::ReCreateReflectionRT() {
    ReflectionSystem* owner = m_ReflectionSystem.TryGet();
    Camera* main = owner ? owner->mainCamera.TryGet() : nullptr;
    Camera* camera = ReflectionCam.TryGet();
    if (!main || !camera) {
        return;
    }
    Ref<RenderTexture> previous = ReflectionRT;
    // The size is recorded so that Update can tell when the main camera's pixels change and call
    // this again.
    m_LastMainCameraW = main->pixelWidth();
    m_LastMainCameraH = main->pixelHeight();
    // Copying comes first because the settings below deliberately differ from the main camera's
    // and would be overwritten by a later copy.
    camera->CopyFrom(*main);
    if (Transform* t = main->transform()) {
        // Noting the pose version marks this pose as taken, so Update copies the pose again only
        // after a further change or while the changed flag is set.
        m_MainCameraPoseVersion = t->poseVersion();
        m_HasMainCameraPose = true;
    }
    // Single-precision products, truncated: 1920 x 1080 at 0.33 gives 633 x 356.
    float scale = ReflectionSystem::ReflectionRTScale;
    int width = static_cast<int>(scale * static_cast<float>(m_LastMainCameraW));
    int height = static_cast<int>(scale * static_cast<float>(m_LastMainCameraH));
    // A texture of no pixels cannot be made; the smallest stands in until the camera grows.
    ReflectionRT = MakeRef<RenderTexture>(std::max(width, 1), std::max(height, 1), 16,
                                          RenderTextureFormat::Default);
    ReflectionRT->name = "ReflectionRT_" + ObjectName(owner);
    camera->SetTargetTexture(ReflectionRT.Get());

    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    // An empty mask keeps ordinary scene layers out of the image; what the reflection shows comes
    // through the proxy lists in the runtime data.
    camera->cullingMask = 0;
    camera->depth = -1000.0f;
    camera->allowHDR = false;
    camera->allowMSAA = false;
    camera->useOcclusionCulling = false;
    camera->SetEnabled(true);

    if (previous) {
        previous->Release();
        Object::DestroyImmediate(previous.Get());
    }
}

// Builds the mirror matrix for the plane through the surface's position, with the surface's
// forward axis as normal. A point x goes to x - 2(n·x + d)n, so points on the plane stay put. With
// n = (0, 1, 0) and position (0, 2, 0), d is -2 and the second row is (0, -1, 0, 4): a height of 5
// becomes -1, as far below the plane as it was above.
void ReflectionCamera::UpdateReflectionM4() {
    ReflectionSystem* owner = m_ReflectionSystem.TryGet();
    if (!owner || !owner->transform()) {
        return;
    }
    // The formula holds only for a normal of length 1; a longer one would scale the scene as well
    // as mirror it.
    Vector3 n = owner->transform()->forward().normalized();
    Vector3 position = owner->transform()->position();
    m_ReflectionPlane = Plane(n, position);
    float d = -Vector3::Dot(n, position);
    Matrix4x4& m = m_ReflectionM4;
    m.SetRow(
        0, Vector4(1.0f - 2.0f * n.x * n.x, -2.0f * n.x * n.y, -2.0f * n.x * n.z, -2.0f * d * n.x));
    m.SetRow(
        1, Vector4(-2.0f * n.y * n.x, 1.0f - 2.0f * n.y * n.y, -2.0f * n.y * n.z, -2.0f * d * n.y));
    m.SetRow(
        2, Vector4(-2.0f * n.z * n.x, -2.0f * n.z * n.y, 1.0f - 2.0f * n.z * n.z, -2.0f * d * n.z));
    m.SetRow(3, Vector4(0.0f, 0.0f, 0.0f, 1.0f));
}

// Sorts the custom geometry proxies into groups by render queue and registers their spheres for
// culling against the main camera. The queue is read once here, so a later change on a material
// has no effect on the grouping until the camera is rebuilt.
void ReflectionCamera::BuildCustomGeomtryLists() {
    ReflectionSystem* owner = m_ReflectionSystem.TryGet();
    Camera* main = owner ? owner->mainCamera.TryGet() : nullptr;
    m_CullingGroupCustemGeomtryProxy = MakeRef<CullingGroup>();
    m_CullingGroupCustemGeomtryProxy->targetCamera = main;
    InsertionOrdered<int, std::vector<Handle<ReflectionCustomGeomtryProxy>>> byQueue;
    m_Spheres.clear();
    int id = 0;
    for (const Handle<ReflectionCustomGeomtryProxy>& handle : owner->customGeomtryProxyList) {
        ReflectionCustomGeomtryProxy* proxy = handle.TryGet();
        if (!proxy || !proxy->instanceMat) {
            continue;
        }
        byQueue[proxy->instanceMat->renderQueue()].push_back(handle);
        // The id has to equal the sphere's place in the array given to the culling group, so it
        // advances only for proxies that are kept. With queues 3000, 2000 and 3000 the ids are 0,
        // 1 and 2, although the groups end as 2000 with proxy 1 and 3000 with proxies 0 and 2.
        proxy->InitCullBoundingSphere(id++);
        m_Spheres.push_back(proxy->GetCullBoundingSphere());
    }
    m_CullingGroupCustemGeomtryProxy->SetBoundingSpheres(
        std::span<const BoundingSphere>(m_Spheres));
    m_SortCustomGeomtryList = std::move(byQueue.entries());
    std::stable_sort(m_SortCustomGeomtryList.begin(), m_SortCustomGeomtryList.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_SortVisableCustomGeomtryList.clear();
    // The visible list mirrors the sorted one group for group, so one index serves both in
    // CullAndSort; each group starts empty with room for its full count.
    for (const auto& [queue, proxies] : m_SortCustomGeomtryList) {
        CustomGeomtryProxyArray visible;
        visible.reserve(proxies.size());
        m_SortVisableCustomGeomtryList.emplace_back(queue, std::move(visible));
    }
    if (auto* runtime = m_ReflectionRumtimeData.TryGet()) {
        // The runtime data receives the address of this member, not a copy, so later culling shows
        // through at once and Release has to clear the pointer.
        runtime->SortCustomGeomtryProxyList = &m_SortVisableCustomGeomtryList;
    }
}

// Does for image proxies what BuildCustomGeomtryLists does for geometry, with a separate culling
// group whose ids start again at 0. A proxy without a material has no queue to sort by and is
// skipped.
void ReflectionCamera::BuildImageLists() {
    ReflectionSystem* owner = m_ReflectionSystem.TryGet();
    Camera* main = owner ? owner->mainCamera.TryGet() : nullptr;
    m_CullingGroupImageProxy = MakeRef<CullingGroup>();
    m_CullingGroupImageProxy->targetCamera = main;
    InsertionOrdered<int, std::vector<Handle<ReflectionImageProxy>>> byQueue;
    m_Spheres.clear();
    int id = 0;
    for (const Handle<ReflectionImageProxy>& handle : owner->imageProxyList) {
        ReflectionImageProxy* proxy = handle.TryGet();
        if (!proxy || !proxy->GetMaterial()) {
            continue;
        }
        byQueue[proxy->GetMaterial()->renderQueue()].push_back(handle);
        proxy->InitCullBoundingSphere(id++);
        m_Spheres.push_back(proxy->GetCullBoundingSphere());
    }
    m_CullingGroupImageProxy->SetBoundingSpheres(std::span<const BoundingSphere>(m_Spheres));
    m_SortImageList = std::move(byQueue.entries());
    std::stable_sort(m_SortImageList.begin(), m_SortImageList.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_SortVisableImageList.clear();
    for (const auto& [queue, proxies] : m_SortImageList) {
        ImageProxyArray visible;
        visible.reserve(proxies.size());
        m_SortVisableImageList.emplace_back(queue, std::move(visible));
    }
    if (auto* runtime = m_ReflectionRumtimeData.TryGet()) {
        runtime->SortImageProxyList = &m_SortVisableImageList;
    }
}

// Brings size, mirror plane and pose up to date before culling, because CullAndSort measures from
// the camera's position and the removable spheres need the current matrix. HandOver comes last,
// when these inputs are settled.
void ReflectionCamera::Update() {
    ReflectionSystem* owner = m_ReflectionSystem.TryGet();
    Camera* main = owner ? owner->mainCamera.TryGet() : nullptr;
    if (!ReflectionGO || !owner || !main) {
        return;
    }
    if (main->pixelWidth() != m_LastMainCameraW || main->pixelHeight() != m_LastMainCameraH) {
        ReCreateReflectionRT();
        // The texture the surface's materials were showing has just been destroyed, so they are
        // bound to its replacement at once.
        owner->InitReflectionRT();
    }
    if (Transform* surface = owner->transform(); surface && surface->hasChanged()) {
        UpdateReflectionM4();
        surface->SetHasChanged(false);
    }
    // Each reflection notices the main camera's movement by its pose count, so that a second
    // reflection on the same camera is not blinded by the first one clearing the flag.
    Camera* camera = ReflectionCam.TryGet();
    if (Transform* t = main->transform(); t && camera && camera->transform()) {
        if (t->hasChanged() || !m_HasMainCameraPose ||
            t->poseVersion() != m_MainCameraPoseVersion) {
            camera->transform()->SetPositionAndRotation(t->position(), t->rotation());
            camera->SetFieldOfView(main->fieldOfView());
            m_MainCameraPoseVersion = t->poseVersion();
            m_HasMainCameraPose = true;
            t->SetHasChanged(false);
        }
    }
    CullAndSort();
    UpdateRemovableProxies();
    HandOver();
}

// Refills the visible lists in place and sorts each queue group by itself, so the queue order
// between groups stands above distance.
void ReflectionCamera::CullAndSort() {
    Camera* camera = ReflectionCam.TryGet();
    Vector3 at = camera && camera->transform() ? camera->transform()->position() : Vector3::zero;
    if (m_CullingGroupCustemGeomtryProxy &&
        m_SortVisableCustomGeomtryList.size() == m_SortCustomGeomtryList.size()) {
        for (size_t g = 0; g < m_SortCustomGeomtryList.size(); ++g) {
            CustomGeomtryProxyArray& visible = m_SortVisableCustomGeomtryList[g].second;
            visible.clear();
            for (const Handle<ReflectionCustomGeomtryProxy>& handle :
                 m_SortCustomGeomtryList[g].second) {
                ReflectionCustomGeomtryProxy* proxy = handle.TryGet();
                if (!proxy) {
                    continue;
                }
                if (m_CullingGroupCustemGeomtryProxy->IsVisible(proxy->GetCullBoundingSphereID())) {
                    visible.push_back({Handle<Behaviour>(proxy), proxy, proxy});
                }
                // Distance is worked out after the entry is added, which is fine because sorting
                // waits until the loop ends. Culled proxies get a current distance too.
                proxy->CalcDistance(at);
            }
            // The upper bound is inclusive, so an empty group passes 0 and -1, a range with
            // nothing in it.
            QuickSort(visible, 0, static_cast<int>(visible.size()) - 1);
        }
    }
    if (m_CullingGroupImageProxy && m_SortVisableImageList.size() == m_SortImageList.size()) {
        for (size_t g = 0; g < m_SortImageList.size(); ++g) {
            ImageProxyArray& visible = m_SortVisableImageList[g].second;
            visible.clear();
            for (const Handle<ReflectionImageProxy>& handle : m_SortImageList[g].second) {
                ReflectionImageProxy* proxy = handle.TryGet();
                if (!proxy) {
                    continue;
                }
                if (m_CullingGroupImageProxy->IsVisible(proxy->GetCullBoundingSphereID())) {
                    visible.push_back({Handle<Behaviour>(proxy), proxy, proxy});
                }
                proxy->CalcDistance(at);
            }
            QuickSort(visible, 0, static_cast<int>(visible.size()) - 1);
        }
    }
}

// Culls the process-wide removable proxies for this reflection. The proxies and the sphere array
// are shared, and each reflection overwrites the spheres with its own matrix, so updating,
// registering and testing must stay together in this one pass.
void ReflectionCamera::UpdateRemovableProxies() {
    ReflectionSystem* owner = m_ReflectionSystem.TryGet();
    auto* runtime = m_ReflectionRumtimeData.TryGet();
    if (!owner || !runtime) {
        return;
    }
    using Runtime = ReflectionRemovableSystemRuntime;
    if (!m_CullingGroupRemovableProxy) {
        m_CullingGroupRemovableProxy = MakeRef<CullingGroup>();
        m_CullingGroupRemovableProxy->targetCamera = owner->mainCamera;
    }
    m_SortRemovableProxyList = &Runtime::s_totalReflectionRemovableProxyList;
    const Matrix4x4& m = m_ReflectionM4;
    for (const Handle<ReflectionRemovableProxy>& handle : *m_SortRemovableProxyList) {
        if (ReflectionRemovableProxy* proxy = handle.TryGet()) {
            // The sphere's centre is mirrored, since the culling group tests against the main
            // camera's unmirrored view. Testing a mirrored sphere there equals testing the real
            // one against the mirrored view.
            proxy->UpdateBoundingSphere(m);
        }
    }
    auto& shared = Runtime::s_totalRemovableBoundingSphereArray;
    // Spheres are copied by position, which makes sense only while the array and the proxy list
    // have equal length.
    if (shared && shared->size() == m_SortRemovableProxyList->size()) {
        for (size_t i = 0; i < shared->size(); ++i) {
            if (ReflectionRemovableProxy* proxy = (*m_SortRemovableProxyList)[i].TryGet()) {
                (*shared)[i] = proxy->GetCullBoundingSphere();
            }
        }
    }
    if (shared) {
        // Without an array the group gets an empty span, so no spheres from an earlier pass stay
        // registered.
        m_CullingGroupRemovableProxy->SetBoundingSpheres(std::span<const BoundingSphere>(*shared));
    } else {
        m_CullingGroupRemovableProxy->SetBoundingSpheres(std::span<const BoundingSphere>());
    }
    if (!m_SortVisableRemovableProxyList) {
        m_SortVisableRemovableProxyList = std::make_unique<ImageProxyArray>();
    }
    ImageProxyArray& visible = *m_SortVisableRemovableProxyList;
    visible.clear();
    for (const Handle<ReflectionRemovableProxy>& handle : *m_SortRemovableProxyList) {
        ReflectionRemovableProxy* proxy = handle.TryGet();
        if (!proxy || !m_CullingGroupRemovableProxy->IsVisible(proxy->GetCullBoundingSphereID()) ||
            !proxy->isActiveAndEnabled()) {
            continue;
        }
        visible.push_back({Handle<Behaviour>(proxy), proxy, proxy});
        // Corners are refreshed only for proxies that passed culling and are active, which spares
        // the work for those not drawn. The list keeps the shared order and is not sorted by
        // distance.
        proxy->UpdateRemovableProxy();
    }
    runtime->SortRemovableProxyList = &visible;
}

// Passes the blur settings to the runtime data and replaces the camera's view matrix with the main
// view after the mirror. The transform keeps the main camera's plain pose, which CullAndSort
// measures from. A mirror matrix has determinant -1, so triangles seen through this view have
// their winding reversed.
void ReflectionCamera::HandOver() {
    ReflectionSystem* owner = m_ReflectionSystem.TryGet();
    auto* runtime = m_ReflectionRumtimeData.TryGet();
    Camera* camera = ReflectionCam.TryGet();
    Camera* main = owner ? owner->mainCamera.TryGet() : nullptr;
    if (!camera || !owner || !runtime || !main) {
        return;
    }
    runtime->EnableBlur = owner->m_EnableRuntimeGuassBlur;
    runtime->BlurSpread = owner->BlurSpread;
    runtime->GaussMultiplier = owner->GaussMultiplier;
    runtime->GaussMean = owner->GaussMean;
    runtime->GaussStdDev = owner->GaussStdDev;
    // The reflection is applied to world points first.
    camera->SetWorldToCameraMatrix(main->worldToCameraMatrix() * m_ReflectionM4);
}

bool ReflectionCamera::IsVisableImageProxy(int id) const {
    return !m_CullingGroupImageProxy || m_CullingGroupImageProxy->IsVisible(id);
}

bool ReflectionCamera::IsVisableCustemGeomtryProxy(int id) const {
    return !m_CullingGroupCustemGeomtryProxy || m_CullingGroupCustemGeomtryProxy->IsVisible(id);
}

// The removable culling group is made on the first update, so until then each id counts as
// visible.
bool ReflectionCamera::IsVisableRemovableProxy(int id) const {
    return !m_CullingGroupRemovableProxy || m_CullingGroupRemovableProxy->IsVisible(id);
}

// Takes everything apart and clears each field as it goes, so a repeated call, such as the
// destructor's, finds nothing to do. Forgetting the owner first means a later Update returns at
// once.
void ReflectionCamera::Release() {
    m_ReflectionSystem = nullptr;
    if (auto* runtime = m_ReflectionRumtimeData.TryGet()) {
        // The lists go with this camera; the runtime data must not point at them after.
        runtime->SortCustomGeomtryProxyList = nullptr;
        runtime->SortImageProxyList = nullptr;
        runtime->SortRemovableProxyList = nullptr;
    }
    m_SortCustomGeomtryList.clear();
    m_SortImageList.clear();
    m_SortRemovableProxyList = nullptr;
    m_SortVisableCustomGeomtryList.clear();
    m_SortVisableImageList.clear();
    m_SortVisableRemovableProxyList.reset();
    // The groups hold on to the main camera and are disposed explicitly rather than left to the
    // last reference.
    for (Ref<CullingGroup>* group : {&m_CullingGroupCustemGeomtryProxy, &m_CullingGroupImageProxy,
                                     &m_CullingGroupRemovableProxy}) {
        if (*group) {
            (*group)->Dispose();
            *group = nullptr;
        }
    }
    m_CameraData = nullptr;
    m_ReflectionRumtimeData = nullptr;
    if (Camera* camera = ReflectionCam.TryGet()) {
        // The texture is detached before it is destroyed, so the camera does not keep a target
        // that is gone. The holder follows, taking the camera and data components with it.
        camera->SetTargetTexture(nullptr);
    }
    ReflectionCam = nullptr;
    if (ReflectionRT) {
        ReflectionRT->Release();
        Object::DestroyImmediate(ReflectionRT.Get());
        ReflectionRT = nullptr;
    }
    if (GameObject* holder = ReflectionGO.TryGet()) {
        Object::DestroyImmediate(holder);
    }
    ReflectionGO = nullptr;
}

// ReflectionRemovableSystem uses this same type for its bake settings, so a change to these fields
// reaches both components.
void ReflectionSystem::GuassBlurData::Describe(TypeBuilder<GuassBlurData>& type) {
    using T = GuassBlurData;
    const uint32_t f = Stored | Script;
    type.Field("blurSpread", &T::blurSpread, f)
        .Field("gaussMultiplier", &T::gaussMultiplier, f)
        .Field("gaussMean", &T::gaussMean, f)
        .Field("gaussStdDev", &T::gaussStdDev, f)
        .Field("threshold", &T::threshold, f)
        .Field("bloomTint", &T::bloomTint, f)
        .Constructor<>();
}

void ReflectionSystem::ImageProxyPrefabBakeData::Describe(
    TypeBuilder<ImageProxyPrefabBakeData>& type) {
    using T = ImageProxyPrefabBakeData;
    const uint32_t f = Stored | Script;
    type.Field("proxy", &T::proxy, f)
        .Field("bakeTex2DID", &T::bakeTex2DID, f)
        .Field("scaleOffset", &T::scaleOffset, f)
        .Constructor<>();
}

// Settings and collected proxies carry both flags, the static switches only Script, and the
// countdown and started mark neither, since they describe a running system. The working lists,
// material instances and reflection camera are not registered at all: EnableSystem rebuilds them.
void ReflectionSystem::Describe(TypeBuilder<ReflectionSystem>& type) {
    using T = ReflectionSystem;
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("s_enableAllSystem", &T::s_enableAllSystem, Script)
        .Field("ReflectionRTScale", &T::ReflectionRTScale, Script)
        .Field("supportGPUInscence", &T::supportGPUInscence, Script)
        .Field("m_EnableRuntimeGuassBlur", &T::m_EnableRuntimeGuassBlur, f)
        .Field("BlurSpread", &T::BlurSpread, f)
        .Field("GaussMultiplier", &T::GaussMultiplier, f)
        .Field("GaussMean", &T::GaussMean, f)
        .Field("GaussStdDev", &T::GaussStdDev, f)
        .Field("mainCamera", &T::mainCamera, f)
        .Field("bakeReflectionTex2Ds", &T::bakeReflectionTex2Ds, f)
        .Field("collectCustomGeomtryProxyList", &T::collectCustomGeomtryProxyList, f)
        .Field("collectImageProxyList", &T::collectImageProxyList, f)
        .Field("imageProxyPrefabBakeDatas", &T::imageProxyPrefabBakeDatas, f)
        .Field("guassBlurData", &T::guassBlurData, f)
        .Field("mainCameraMovedFrameNum", &T::mainCameraMovedFrameNum, NoFlags)
        .Field("isStarted", &T::isStarted, NoFlags)
        .Method("EnableAllSystem", &T::EnableAllSystem, Script)
        .Property("EnableRuntimeGuassBlurAll", &T::EnableRuntimeGuassBlurAll,
                  &T::SetEnableRuntimeGuassBlurAll, Script)
        .Method("SupportGPUInstance", &T::SupportGPUInstance, Script)
        .Method("GetCombineMaterial", &T::GetCombineMaterial, Script)
        .Method("EnableSystem", &T::EnableSystem, Script)
        .Method("ChangeCamera", &T::ChangeCamera, Script)
        .Method("ResetReflectionMap", &T::ResetReflectionMap, Script)
        .Method("GetReflectionCamera", &T::GetReflectionCamera, Script)
        .Method("GetReflectionM4", &T::GetReflectionM4, Script)
        .Method("IsVisableImageProxy", &T::IsVisableImageProxy, Script)
        .Method("IsVisableCustemGeomtryProxy", &T::IsVisableCustemGeomtryProxy, Script)
        .Method("GetReflectionImageProxies", &T::GetReflectionImageProxies, Script)
        .Method("GetReflectionCustomGeomtryProxies", &T::GetReflectionCustomGeomtryProxies, Script)
        .Method("SetDirty", &T::SetDirty, Script)
        .Property("EnableRuntimeGuassBlur", &T::EnableRuntimeGuassBlur,
                  &T::SetEnableRuntimeGuassBlur, Script);
}

} // namespace Vantor
