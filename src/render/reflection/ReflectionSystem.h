#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Plane.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/CullingGroup.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "render/pipeline/ReflectionProxyInterfaces.h"

namespace Vantor {

class CameraPipelineData;
class QKReflectionForwardRendererRuntimeData;
class ReflectionCamera;
class ReflectionCustomGeomtryProxy;
class ReflectionImageProxy;
class ReflectionRemovableProxy;

/// Planar reflection for a flat surface that never renders the scene twice: a hidden camera
/// draws only proxies (baked images on quads, low-poly meshes, run-time loaded images),
/// mirrored in the surface's plane, into a small texture that the surface's materials read as
/// "_ReflectionMap". On the surface's own object. While the main camera rests the reflection
/// stops updating two frames later.
class ReflectionSystem final : public Behaviour {
public:
    static void Describe(TypeBuilder<ReflectionSystem>& type);

    /// Blur and bloom settings of the baking workflow; the running system does not read them.
    struct GuassBlurData {
        static void Describe(TypeBuilder<GuassBlurData>& type);
        float blurSpread = 0.6f;
        float gaussMultiplier = 0.4f;
        float gaussMean = 0.0f;
        float gaussStdDev = 0.8f;
        float threshold = 0.8f;
        Color bloomTint{0.5f, 0.5f, 0.5f, 1.0f};
        bool operator==(const GuassBlurData&) const = default;
    };

    /// The baked texture and rectangle of an image proxy that arrives inside a template.
    struct ImageProxyPrefabBakeData {
        static void Describe(TypeBuilder<ImageProxyPrefabBakeData>& type);
        Handle<ReflectionImageProxy> proxy;
        int bakeTex2DID = -1;
        Vector4 scaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
        bool operator==(const ImageProxyPrefabBakeData&) const = default;
    };

    ReflectionSystem();
    ~ReflectionSystem() override;

    static inline bool s_enableAllSystem = true;
    static inline float ReflectionRTScale = 0.33f;
    /// -1 until the device is asked, then 1 or 0.
    static inline int supportGPUInscence = -1;
    static inline Ref<Material> s_combineMaterial;

    bool m_EnableRuntimeGuassBlur = false;
    float BlurSpread = 0.6f;
    float GaussMultiplier = 0.4f;
    float GaussMean = 0.0f;
    float GaussStdDev = 0.8f;
    Handle<Camera> mainCamera;
    std::vector<Ref<Texture2D>> bakeReflectionTex2Ds;
    std::vector<Handle<ReflectionCustomGeomtryProxy>> collectCustomGeomtryProxyList;
    std::vector<Handle<ReflectionImageProxy>> collectImageProxyList;
    std::vector<ImageProxyPrefabBakeData> imageProxyPrefabBakeDatas;
    std::vector<Handle<ReflectionCustomGeomtryProxy>> customGeomtryProxyList;
    std::vector<Handle<ReflectionImageProxy>> imageProxyList;
    std::vector<Ref<Material>> reflectionMatList;
    std::vector<Ref<Material>> imageProxyMaterialInstanceList;
    int mainCameraMovedFrameNum = 2;
    Vector3 lastCameraPosition;
    Vector3 lastCamerarRotation;
    GuassBlurData guassBlurData;
    bool isStarted = false;

    /// Stores the switch, then enables or disables every active and enabled system by it.
    static void EnableAllSystem(bool bEnable);
    static bool EnableRuntimeGuassBlurAll();
    static void SetEnableRuntimeGuassBlurAll(bool enable);
    /// Whether the device draws instanced; asked once.
    static bool SupportGPUInstance();
    /// A copy of the built-in combine material, made on first use; null when it is missing.
    static Material* GetCombineMaterial();

    bool EnableSystem(bool bEnable);
    void ChangeCamera(Camera* cam);
    void ResetReflectionMap() { InitReflectionRT(); }
    Camera* GetReflectionCamera() const;
    Matrix4x4 GetReflectionM4() const;
    bool IsVisableImageProxy(int id) const;
    bool IsVisableCustemGeomtryProxy(int id) const;
    std::vector<Handle<ReflectionImageProxy>>& GetReflectionImageProxies() {
        return imageProxyList;
    }
    std::vector<Handle<ReflectionCustomGeomtryProxy>>& GetReflectionCustomGeomtryProxies() {
        return customGeomtryProxyList;
    }
    void SetDirty() { mainCameraMovedFrameNum = 2; }
    bool EnableRuntimeGuassBlur() const noexcept { return m_EnableRuntimeGuassBlur; }
    void SetEnableRuntimeGuassBlur(bool enable);

    void CollectReflectionProxy();
    void ClearReflectionProxy();
    void CreateReflectionCamera();
    void ReleaseReflectionCamera();
    void InitReflectionRT();
    bool CheckMainCameraMoved();
    void DoReflectionImageProxyUpdate();

    /// The live reflection camera, or null while inactive.
    ReflectionCamera* reflectionCamera() const noexcept { return m_ReflectionCamera.get(); }
    /// The systems alive now.
    static const std::vector<ReflectionSystem*>& All();
    /// Puts the statics back as at program start.
    static void ResetClassState();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::unique_ptr<ReflectionCamera> m_ReflectionCamera;
};

/// The hidden camera of one active reflection: its texture, the reflection in the surface's
/// plane, the culling groups of its proxies and their visible, distance-sorted lists, which the
/// reflection renderer reads through the camera's runtime data.
class ReflectionCamera {
public:
    ReflectionCamera() = default;
    ~ReflectionCamera();
    ReflectionCamera(const ReflectionCamera&) = delete;
    ReflectionCamera& operator=(const ReflectionCamera&) = delete;

    Handle<Camera> ReflectionCam;
    Handle<GameObject> ReflectionGO;
    Ref<RenderTexture> ReflectionRT;
    Handle<ReflectionSystem> m_ReflectionSystem;
    Matrix4x4 m_ReflectionM4 = Matrix4x4::zero;
    Plane m_ReflectionPlane;
    int m_LastMainCameraW = 0;
    int m_LastMainCameraH = 0;
    std::vector<std::pair<int, std::vector<Handle<ReflectionCustomGeomtryProxy>>>>
        m_SortCustomGeomtryList;
    std::vector<std::pair<int, std::vector<Handle<ReflectionImageProxy>>>> m_SortImageList;
    const std::vector<Handle<ReflectionRemovableProxy>>* m_SortRemovableProxyList = nullptr;
    CustomGeomtryProxyGroups m_SortVisableCustomGeomtryList;
    ImageProxyGroups m_SortVisableImageList;
    std::unique_ptr<ImageProxyArray> m_SortVisableRemovableProxyList;
    Ref<CullingGroup> m_CullingGroupCustemGeomtryProxy;
    Ref<CullingGroup> m_CullingGroupImageProxy;
    Ref<CullingGroup> m_CullingGroupRemovableProxy;
    Handle<CameraPipelineData> m_CameraData;
    Handle<QKReflectionForwardRendererRuntimeData> m_ReflectionRumtimeData;

    void InitReflectionCamera(ReflectionSystem* owner);
    void Update();
    void Release();
    const Matrix4x4& GetReflectionM4() const noexcept { return m_ReflectionM4; }
    bool IsVisableImageProxy(int id) const;
    bool IsVisableCustemGeomtryProxy(int id) const;
    bool IsVisableRemovableProxy(int id) const;

    /// Sorts `arr[start..end]` (inclusive) by distance, nearest first. Equal distances end in
    /// the order that the partition leaves them; the smaller side is sorted by recursion and
    /// the larger by the loop, so that sorted input is not n calls deep.
    template <class Entry>
    static void QuickSort(std::vector<Entry>& arr, int start, int end);

    void ReCreateReflectionRT();
    void UpdateReflectionM4();

private:
    void BuildCustomGeomtryLists();
    void BuildImageLists();
    void CullAndSort();
    void UpdateRemovableProxies();
    void HandOver();

    /// The main camera's pose count when the reflection last took its pose.
    uint32_t m_MainCameraPoseVersion = 0;
    bool m_HasMainCameraPose = false;
    std::vector<BoundingSphere> m_Spheres;
};

template <class Entry>
void ReflectionCamera::QuickSort(std::vector<Entry>& arr, int start, int end) {
    while (start < end) {
        float pivot = arr[static_cast<size_t>(end)].GetDistance();
        int a = start - 1;
        for (int i = start; i < end; ++i) {
            if (!(arr[static_cast<size_t>(i)].GetDistance() > pivot)) {
                std::swap(arr[static_cast<size_t>(a + 1)], arr[static_cast<size_t>(i)]);
                ++a;
            }
        }
        std::swap(arr[static_cast<size_t>(a + 1)], arr[static_cast<size_t>(end)]);
        // The same two parts as sorting (start, a) then (a + 2, end): they are disjoint, so the
        // order in which they are sorted changes nothing.
        if (a - start < end - (a + 2)) {
            QuickSort(arr, start, a);
            start = a + 2;
        } else {
            QuickSort(arr, a + 2, end);
            end = a;
        }
    }
}

} // namespace Vantor
