#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "content/resources/LoadOperation.h"
#include "engine/camera/CameraState.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

class Camera;
class CameraBrain;
class CameraPipelineData;
class VirtualCameraBase;

/// The manager of the scene's camera rigs. Scripts and camera clips enable a rig (a template
/// with virtual cameras) in a numbered group with a world pose; the manager loads or reuses it,
/// gives its cameras the next priority so that the brain blends to it, raises a start callback
/// on the blend's first frame and a stop callback when the rig's blend time has run out, and then
/// makes it the group's current rig, deactivating the previous one.
///
/// It also keeps a stack of cameras of which only the top one is enabled, stacks overlay
/// cameras in the pipeline's per-camera data, and copies orbit-control settings from a template
/// onto a rig's virtual camera.
class CameraManager final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraManager>& type);

    using IdCallback = Callback<void(int32_t)>;

    /// One created rig. Records are pooled.
    class PrefabInstance final : public Object {
    public:
        static void Describe(TypeBuilder<PrefabInstance>& type);

        static Ref<PrefabInstance> New();
        /// Unbinds and deletes the rig's data, forgets the rig and queues the record.
        void Delete();

        int32_t id = -1;
        std::string path;
        Handle<GameObject> gameObject;
        std::vector<Handle<VirtualCameraBase>> cameraList;
        CameraBlendDefinition blend{CameraBlendStyle::Cut, 0.0f};
        Ref<BindableObject> data;
        int32_t group = 0;

        bool enabled() const noexcept { return m_Enabled; }
        /// Shows or hides the rig root; hiding also empties the rig's data values.
        void SetEnabled(bool value);
        /// The rig root has not been destroyed.
        bool valid() const noexcept { return static_cast<bool>(gameObject); }

    private:
        bool m_Enabled = false;
        static inline std::deque<Ref<PrefabInstance>> m_Pools;
    };

    /// One request to enable a rig. Records are pooled.
    class PrefabLoadRequest final : public Object {
    public:
        static void Describe(TypeBuilder<PrefabLoadRequest>& type);

        static Ref<PrefabLoadRequest> New();
        /// Releases the load and the data made for the rig, resets the record and queues it.
        void Delete();

        bool cancel = false;
        int32_t id = -1;
        std::string path;
        int32_t group = 0;
        Vector3 position;
        Vector3 angle;
        Ref<LoadAssetOperation> loadOperation;
        IdCallback startCallback;
        IdCallback stopCallback;
        Ref<PrefabInstance> instance;
        Ref<BindableObject> data;
        Handle<GameObject> prefab;
        int32_t priority = 0;
        /// 0 loading, 1 create, 2 blending, 3 done.
        int32_t state = 0;
        float timeToEnabled = 0.0f;
        bool blendFirstFrame = true;

        GameObject* gameObject() const;

    private:
        static inline std::deque<Ref<PrefabLoadRequest>> m_Pools;
    };

    /// A group's current rig and the one before it.
    class PrefabGroup final : public Object {
    public:
        static void Describe(TypeBuilder<PrefabGroup>& type);

        Ref<PrefabInstance> curCamera;
        Ref<PrefabInstance> lastCamera;
    };

    /// One request to copy orbit-control settings onto a camera. Records are pooled.
    class ControlLoadRequest final : public Object {
    public:
        static void Describe(TypeBuilder<ControlLoadRequest>& type);

        static Ref<ControlLoadRequest> New();
        void Delete();

        bool cancel = false;
        std::string path;
        Ref<LoadAssetOperation> loadOperation;
        Handle<GameObject> camera;
        Handle<GameObject> target;

    private:
        static inline std::deque<Ref<ControlLoadRequest>> m_Pools;
    };

    /// The instance: a new scene object "CameraManager" when there is none. It goes with the
    /// scene it was made in.
    static CameraManager* current();

    static GameObject* GetCamera();
    static void SetCamera(Camera* camera);
    static Camera* GetCurEnableMainCamera();
    /// The brain of the first enabled camera that carries one; null when none does.
    static CameraBrain* enabledVcamBrain();
    static void ClearAll();
    static void Clear(int32_t group);
    static void SetPrefab(const std::string& key, GameObject* prefab);
    static GameObject* SimpleRaycast(Camera* camera, Vector2 screenPosition);
    static int32_t EnablePrefabCamera(int32_t group, const std::string& path, Vector3 position,
                                      Vector3 angle);
    static int32_t EnablePrefabCameraSync(int32_t group, const std::string& path, Vector3 position,
                                          Vector3 angle);
    static void DisablePrefabCurrent(int32_t group);
    static int32_t GetPrefabGroupCurInstance(int32_t group);
    static GameObject* GetPrefabCameraGameObject(int32_t id);
    static BindableObject* GetPrefabCameraData(int32_t id);
    static void SetPrefabStartCallback(int32_t id, IdCallback callback);
    static void SetPrefabStopCallback(int32_t id, IdCallback callback);
    static bool QueryPrefabCameraIsLoading(int32_t id);
    static void SetOverlayCameraEnable(Camera* camera, Camera* parentCamera, bool enable);
    static CameraPipelineData* GetCameraData(Camera* camera);
    static void EnableControl(const std::string& path, GameObject* camera, GameObject* target);
    static void EnableControlSync(const std::string& path, GameObject* camera, GameObject* target);
    static void AddCameraStack(Camera* camera);
    static void AddCameraStackToBottom(Camera* camera);
    static void RemoveCameraStack(Camera* camera);
    static Camera* GetEnableCameraStack();

    /// The brain of `m_Camera`, else of the main camera; its default blend is remembered when
    /// first found.
    CameraBrain* vcamBrain();
    std::vector<Handle<Camera>>& cameraStacks() noexcept { return m_CameraStacks; }

    GameObject* DoGetCamera() const;
    void DoSetCamera(Camera* camera);
    void DoClearAll();
    void DoClear(int32_t group);
    void DoSetPrefab(const std::string& key, GameObject* prefab);
    int32_t DoEnablePrefabCamera(int32_t group, const std::string& path, Vector3 position,
                                 Vector3 angle);
    int32_t DoEnablePrefabCameraSync(int32_t group, const std::string& path, Vector3 position,
                                     Vector3 angle);
    void DoDisablePrefabCurrent(int32_t group);
    PrefabInstance* DoGetPrefabInstanceFromGameObject(GameObject* object) const;
    PrefabInstance* DoGetPrefabGroupCurInstance(int32_t group);
    GameObject* DoGetPrefabCameraGameObject(int32_t id) const;
    BindableObject* DoGetPrefabCameraData(int32_t id) const;
    void DoSetPrefabStartCallback(int32_t id, IdCallback callback);
    void DoSetPrefabStopCallback(int32_t id, IdCallback callback);
    bool DoQueryPrefabCameraIsLoading(int32_t id) const;
    void DoEnableControl(const std::string& path, GameObject* camera, GameObject* target);
    void DoEnableControlSync(const std::string& path, GameObject* camera, GameObject* target);
    void DoAddCameraStack(Camera* camera);
    void DoAddCameraStackToBottom(Camera* camera);
    void DoRemoveCameraStack(Camera* camera);
    Camera* DoGetEnableCameraStack() const;

    const std::vector<Ref<PrefabLoadRequest>>& prefabLoadRequests() const noexcept {
        return m_PrefabLoadRequests;
    }
    const std::vector<Ref<PrefabInstance>>& prefabInstances() const noexcept {
        return m_PrefabInstances;
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Ref<PrefabLoadRequest> MakeRequest(int32_t group, const std::string& path, Vector3 position,
                                       Vector3 angle);
    void UpdatePrefabRequests(float deltaTime);
    void StepRequest(PrefabLoadRequest& request, float deltaTime);
    void UpdateControlRequests();
    void CreatePrefab(PrefabLoadRequest& request);
    static void ActivatePrefab(PrefabLoadRequest& request);
    void SwitchGroup(PrefabInstance* instance);
    PrefabGroup& Group(int32_t group);
    void ApplyControl(ControlLoadRequest& request);
    void RefreshCameraStack();
    void SetCallback(int32_t id, IdCallback callback, bool start);

    static inline Handle<CameraManager> m_Current;
    static inline int32_t m_ID = 1;

    OrderedMap<std::string, Handle<GameObject>> m_Prefabs;
    Handle<Camera> m_Camera;
    Handle<CameraBrain> m_Brain;
    CameraBlendDefinition m_DefaultBlend;
    bool m_HasDefaultBlend = false;
    std::vector<Ref<ControlLoadRequest>> m_ControlLoadingRequests;
    std::map<int32_t, Ref<PrefabGroup>> m_PrefabGroups;
    std::vector<Ref<PrefabInstance>> m_PrefabInstances;
    std::vector<Ref<PrefabLoadRequest>> m_PrefabLoadRequests;
    std::vector<Handle<Camera>> m_CameraStacks;
};

} // namespace Vantor
