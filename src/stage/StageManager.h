#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/GameObject.h"
#include "stage/SingletonDontDestroy.h"
#include "stage/StageConfigData.h"

namespace Vantor {

/// Builds stages and hands them to scripts by integer id. A stage is a root object with items
/// under it, built from the configuration of a stage key through the scene object manager: each
/// configured item is an empty object or a template loaded asynchronously. Scripts put outside
/// objects into a stage (added items), keep typed run-time values on it that are written into
/// its items' data objects, move, show and hide it, and swap it for another key keeping the added
/// items. A stage whose bool "enablePool" is true is kept whole when retired and comes back from
/// `Create` of the same key without loading anything.
///
/// A stage's id is the scene object manager's id of its root. Photos render a stage's camera
/// item "cam" once into a texture published under a global shader texture name.
class StageManager : public SingletonDontDestroy<StageManager> {
public:
    static void Describe(TypeBuilder<StageManager>& type);

    static constexpr int32_t ERROR_ID = -1;
    using ItemCallback = Callback<void(int32_t, std::string, GameObject*)>;

    class Instance;

    /// One configured item of a stage. Pooled: `Delete` destroys its object or cancels its load.
    class InstanceCreateItem final : public Object {
    public:
        static void Describe(TypeBuilder<InstanceCreateItem>& type);

        static Ref<InstanceCreateItem> New();
        void Delete();
        /// Shows or hides the item, also while it is still loading.
        void SetActive(bool value);
        /// Takes the object once its load has made it, gives it the stage's configured values
        /// and calls the callback once.
        void Update(Instance* stage);

        std::string key;
        int32_t id = ERROR_ID;
        Handle<GameObject> gameObject;
        ItemCallback callback;
        bool asyncLoad = false;
        bool isLoading = false;

    private:
        bool m_InPool = false; ///< Queued: a second `Delete` does nothing.
        friend void KeepStageClassState();
        static inline std::deque<Ref<InstanceCreateItem>> m_Pools;
    };

    /// An outside object put into a stage. Pooled; `Delete` leaves the object where it is.
    class InstanceAddItem final : public Object {
    public:
        static void Describe(TypeBuilder<InstanceAddItem>& type);

        static Ref<InstanceAddItem> New();
        void Delete();
        void SetActive(bool value);

        std::string key;
        Vector3 position; ///< Local, as last seen by the stage pass.
        Vector3 angle;
        Vector3 scale;
        std::string parent; ///< The key of the stage item it hangs under; empty: the root.
        Handle<GameObject> gameObject;

    private:
        bool m_InPool = false; ///< Queued: a second `Delete` does nothing.
        friend void KeepStageClassState();
        static inline std::deque<Ref<InstanceAddItem>> m_Pools;
    };

    /// One stage. Pooled through `New` and `Delete`.
    class Instance final : public Object {
    public:
        static void Describe(TypeBuilder<Instance>& type);

        static Ref<Instance> New();
        /// Destroys the root with everything under it, deletes the items, empties the values and
        /// queues the record.
        void Delete();

        // Values: run-time ones shadow the configuration's.

        bool GetBool(const std::string& key) const;
        int32_t GetInt(const std::string& key) const;
        float GetFloat(const std::string& key) const;
        std::string GetString(const std::string& key) const;
        /// The configuration's value only: there are no run-time vectors.
        Vector4 GetVector(const std::string& key) const;
        /// Store the value and write it into the data object of every item that has one.
        void SetBool(const std::string& key, bool value);
        void SetInt(const std::string& key, int32_t value);
        void SetFloat(const std::string& key, float value);
        void SetString(const std::string& key, const std::string& value);
        void ClearDatas();
        /// Writes the configuration's values into go's data object, when it has one.
        void SetData(GameObject* go) const;

        // Items.

        /// A configured item: always loaded asynchronously.
        void CreateItem(const StageConfigData::Item& item);
        void CreateItem(const std::string& key, const std::string& path, const Vector3& position,
                        const Vector3& angle, const Vector3& scale, bool asyncLoad, bool active);
        void SetItemInstanceCallback(const std::string& key, ItemCallback callback);
        void DeleteItem(const std::string& key);
        /// Places go under the item named parent (or the root) at a local pose.
        void AddItem(const std::string& key, GameObject* go, const Vector3& position,
                     const Vector3& angle, const Vector3& scale, const std::string& parent);
        /// Detaches the newest added item of the key to the top of the scene, keeping its world
        /// pose.
        void RemoveItem(const std::string& key);
        void ClearAddItems();
        InstanceCreateItem* GetCreateItem(const std::string& key) const;
        InstanceAddItem* GetAddItem(const std::string& key) const;
        /// The object of the newest configured item of the key (none while it loads), else of
        /// the newest added item.
        GameObject* GetItemGameObject(const std::string& key) const;
        /// Takes loaded items and reads back the added items' local poses.
        void Update();

        std::string key() const;
        std::string group() const;
        const Vector3& position() const noexcept { return m_Position; }
        void SetPosition(const Vector3& value);
        const Vector3& angle() const noexcept { return m_Angle; }
        void SetAngle(const Vector3& value);
        bool isValid() const noexcept { return config && gameObject; }
        bool enablePool() const { return GetBool("enablePool"); }
        bool active() const noexcept { return m_Active; }
        void SetActive(bool value);
        std::vector<Ref<InstanceAddItem>>& addItems() noexcept { return m_AddItems; }

        OrderedMap<std::string, bool> m_RuntimeBools;
        OrderedMap<std::string, int32_t> m_RuntimeInts;
        OrderedMap<std::string, float> m_RuntimeFloats;
        OrderedMap<std::string, std::string> m_RuntimeStrings;
        Ref<StageConfigData> config;
        Vector3 m_Position;
        Vector3 m_Angle;
        bool cancel = false;
        int32_t id = ERROR_ID;
        Handle<GameObject> gameObject;
        bool m_Active = true;
        std::vector<Ref<InstanceCreateItem>> m_CreateItems;
        std::vector<Ref<InstanceAddItem>> m_AddItems;

    private:
        template <class F>
        void ForEachItemData(F write) const;

        bool m_InPool = false; ///< Queued: a second `Delete` does nothing.
        friend void KeepStageClassState();
        static inline std::deque<Ref<Instance>> m_Pools;
    };

    /// One still image of a stage, taken with its camera item "cam". Pooled; `Delete` only
    /// queues the record.
    class Photo final : public Object {
    public:
        static void Describe(TypeBuilder<Photo>& type);

        static Ref<Photo> New();
        void Delete();
        /// Renders the camera once into a new temporary texture and publishes it.
        void Create();
        /// Unpublishes the texture (unless another took the name meanwhile) and gives it back.
        void Release();
        RenderTexture* renderTexture() const noexcept { return m_RenderTexture.Get(); }

        int32_t id = ERROR_ID;
        int32_t stageId = ERROR_ID;
        Ref<RenderTexture> m_RenderTexture;
        int32_t width = 0;
        int32_t height = 0;
        std::string texturePropName;
        Handle<Camera> m_Cam;

    private:
        bool m_InPool = false; ///< Queued: a second `Delete` does nothing.
        friend void KeepStageClassState();
        static inline std::deque<Ref<Photo>> m_Pools;
    };

    static inline std::string configPath = "assets/game/stages";

    static int32_t Create(const std::string& key, const Vector3& position, const Vector3& angle);
    static int32_t Change(int32_t id, const std::string& newKey);
    static void Delete(int32_t id);
    static bool IsValid(int32_t id);
    static void SetActive(int32_t id, bool active);
    static void SetPosition(int32_t id, const Vector3& position, const Vector3& angle);
    static Vector3 GetPosition(int32_t id);
    static Vector3 GetAngle(int32_t id);
    static GameObject* GetGameObject(int32_t id);
    static GameObject* GetKeyGameObject(int32_t id, const std::string& key);
    static void SetKeyActive(int32_t id, const std::string& key, bool active);
    static void AddItem(int32_t id, const std::string& key, GameObject* go, const Vector3& position,
                        const Vector3& angle, const Vector3& scale, const std::string& parent);
    static void RemoveItem(int32_t id, const std::string& key);
    static void SetKeyInstanceCallback(int32_t id, const std::string& key, ItemCallback callback);
    static bool GetBool(int32_t id, const std::string& key);
    static int32_t GetInt(int32_t id, const std::string& key);
    static float GetFloat(int32_t id, const std::string& key);
    static std::string GetString(int32_t id, const std::string& key);
    static void SetBool(int32_t id, const std::string& key, bool value);
    static void SetInt(int32_t id, const std::string& key, int32_t value);
    static void SetFloat(int32_t id, const std::string& key, float value);
    static void SetString(int32_t id, const std::string& key, const std::string& value);
    static bool HasAnyActive(const std::string& group);
    static bool HasAnyActive();
    static bool HasAnyActiveExcept(const std::string& group);
    static void ClearInPoolByKey(const std::string& key);
    static void ClearInPoolByGroup(const std::string& group);
    static void ClearInPoolByID(int32_t id);
    static void ClearInstancesInPool();
    static void Clear();
    /// One stage pass, exactly as the frame runs it.
    static void Simulate();
    /// Photographs the stage with its camera item "cam" into a width x height texture published
    /// under the global texture name; a stage photographed before keeps its photo id. -1 when
    /// there is no such stage or camera.
    static int32_t TakePhoto(int32_t id, const std::string& texturePropName, int32_t width,
                             int32_t height);
    static void RemovePhoto(int32_t photoId);
    static void ClearAllPhotos();

    std::vector<Ref<Instance>>& instances() noexcept { return m_Instances; }
    std::vector<Ref<Instance>>& instancesInPool() noexcept { return m_InstanceInPool; }
    std::vector<Ref<Photo>>& photos() noexcept { return m_Photos; }

    int32_t DoCreate(const std::string& key, const Vector3& position, const Vector3& angle);
    int32_t DoChange(int32_t id, const std::string& newKey);
    void DoDelete(int32_t id);
    void DoSetActive(int32_t id, bool active);
    void DoClearInPoolByKey(const std::string& key);
    void DoClearInPoolByGroup(const std::string& group);
    void DoClearInPoolByID(int32_t id);
    void DoClearInstancesInPool();
    void DoClear();
    void DoSimulate();
    int32_t DoTakePhoto(int32_t id, const std::string& texturePropName, int32_t width,
                        int32_t height);
    void DoRemovePhoto(int32_t photoId);
    void DoClearAllPhotos();
    /// The configuration of a key, cached by the key as given, misses included.
    StageConfigData* DoGetConfig(const std::string& key);
    /// The first valid stage with the id, front to back; a cancelled one is found until retired.
    Instance* GetInstance(int32_t id) const;
    /// The last stage with the id that is not cancelled, valid or not.
    Instance* DoGetInstance(int32_t id) const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Retire(Instance& stage);
    bool AnyActive(const std::string* group, bool except) const;

    friend void KeepStageClassState();

    static inline int32_t m_PhotoNextID = 1;

    OrderedMap<std::string, Ref<StageConfigData>> m_Configs;
    std::vector<Ref<Instance>> m_Instances;
    std::vector<Ref<Instance>> m_InstanceInPool;
    std::vector<Ref<Photo>> m_Photos;
};

} // namespace Vantor
