#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "content/resources/LoadOperation.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "stage/SingletonDontDestroy.h"

namespace Vantor {

/// The registry and factory of scene objects by integer id, which scripts, stages and timelines
/// use: an empty object at once, an object from a cached template at once, or an object from a
/// template loaded asynchronously, made in a later frame. The manager owns every object it made
/// until it is deleted through it, cleared, or destroyed by somebody else.
///
/// Beside the objects by id it keeps a static registry from string keys to scene objects, in
/// insertion order, with an event after each registration and removal, and a cache of templates
/// by resource path (as given, case kept) that the timeline's preloading also fills.
///
/// The same component carries follow binds (an object keeps to the pose of another object or of
/// a named point under it), lives (a timer that calls back once) and named groups of objects.
/// Binds and lives take their ids from a second counter of their own.
///
/// Ids come from one counter that starts at 1 and never resets, also across `Clear`; -1 is none.
class GameObjectManager : public SingletonDontDestroy<GameObjectManager> {
public:
    static void Describe(TypeBuilder<GameObjectManager>& type);

    static constexpr int32_t ERROR_ID = -1;

    using Registry = OrderedMap<std::string, Handle<GameObject>>;
    using KeyEvent = Event<void(std::string, GameObject*)>;
    using InstanceCallback = Callback<void(GameObject*)>;

    /// One pending creation. Records are pooled: `Delete` resets one and queues it for reuse, so a
    /// record that a script still holds reads as new.
    class Request final : public Object {
    public:
        static void Describe(TypeBuilder<Request>& type);

        /// A record from the front of the pool, or new.
        static Ref<Request> New();
        /// Releases the load, resets the record and queues it in the pool.
        void Delete();

        bool cancel = false;
        int32_t id = ERROR_ID;
        std::string path;
        std::string point;
        Vector3 position;
        Vector3 angle;
        Vector3 scale = Vector3::one;
        std::string key;
        bool active = true;
        Handle<GameObject> prefab;
        Ref<LoadAssetOperation> loadOperation;
        InstanceCallback callback;
        Handle<GameObject> parent;

    private:
        bool m_InPool = false; ///< Queued: a second `Delete` does nothing.
        friend void KeepStageClassState();
        static inline std::deque<Ref<Request>> m_Pools;
    };

    /// One object that the manager made; pooled like `Request`.
    class Instance final : public Object {
    public:
        static void Describe(TypeBuilder<Instance>& type);

        static Ref<Instance> New();
        void Delete();
        /// The object has not been destroyed.
        bool isValid() const noexcept { return static_cast<bool>(gameObject); }

        bool cancel = false;
        int32_t id = ERROR_ID;
        Vector3 position;
        Vector3 angle;
        Vector3 scale = Vector3::one;
        Handle<GameObject> gameObject;
        std::string key;

    private:
        bool m_InPool = false; ///< Queued: a second `Delete` does nothing.
        friend void KeepStageClassState();
        static inline std::deque<Ref<Instance>> m_Pools;
    };

    /// One follow bind: `instance` keeps to `targetPoint` (the target or its descendant named
    /// `point`) through the action registered under `bind`. Pooled like `Request`.
    class BindInstance final : public Object {
    public:
        static void Describe(TypeBuilder<BindInstance>& type);

        static Ref<BindInstance> New();
        void Delete();

        int32_t id = ERROR_ID;
        Handle<GameObject> instance;
        Handle<GameObject> target;
        Handle<Transform> targetPoint;
        std::string point;
        Vector3 posOffset;   ///< In the local space of `targetPoint`.
        Vector3 angleOffset; ///< Euler angles in degrees.
        std::string bind;
        bool bindOnce = false;
        Callback<void(BindInstance*)> bindAction;

    private:
        bool m_InPool = false; ///< Queued: a second `Delete` does nothing.
        friend void KeepStageClassState();
        static inline std::deque<Ref<BindInstance>> m_Pools;
    };

    /// A timer on an object that calls back once when `life` seconds of scaled time have passed.
    class LifeInstance final : public Object {
    public:
        static void Describe(TypeBuilder<LifeInstance>& type);

        static Ref<LifeInstance> New();
        void Delete();

        int32_t id = ERROR_ID;
        float life = 0.0f;
        float time = 0.0f;
        Handle<GameObject> instance;
        InstanceCallback callback;

    private:
        bool m_InPool = false; ///< Queued: a second `Delete` does nothing.
        friend void KeepStageClassState();
        static inline std::deque<Ref<LifeInstance>> m_Pools;
    };

    /// A named list of objects, each once; destroyed members stay counted until the next walk.
    class Group final : public Object {
    public:
        static void Describe(TypeBuilder<Group>& type);

        /// Appends go unless it is a member already.
        void Add(GameObject* go);
        /// Removes the first occurrence of go.
        void Remove(GameObject* go);
        void Clear();
        /// Walks the members from the last to the first, dropping destroyed ones and handing the
        /// others to action.
        void Foreach(InstanceCallback action);
        std::vector<Handle<GameObject>>& gameObjects() noexcept { return m_GameObjects; }
        int32_t count() const noexcept { return static_cast<int32_t>(m_GameObjects.size()); }

        std::string name;
        std::vector<Handle<GameObject>> m_GameObjects;
    };

    static inline const std::string bindPosAngle = "bindPosAngle";
    static inline const std::string bindPos = "bindPos";
    static inline const std::string bindAngle = "bindAngle";
    static inline const std::string bindAim = "bindAim";

    /// The start-up hook: registers the four bind actions.
    static void Initialize();
    /// Runs `Initialize` once the first scene has loaded.
    static void Install();

    // Key registry: works without the manager and never makes it.

    /// Registers go under key, replacing an earlier object, then raises `onAddEvent`.
    static void Add(const std::string& key, GameObject* go);
    /// Unregisters key only when it maps to this very go, then raises `onRemoveEvent`.
    static void Remove(const std::string& key, GameObject* go);
    /// The object under key; a destroyed one is dropped from the registry and reads as none.
    static GameObject* Get(const std::string& key);
    /// True when key is registered, also once for a destroyed object (which is then dropped and
    /// given as none).
    static bool TryGet(const std::string& key, GameObject*& go);
    /// The first key, in registration order, whose object is go; empty when none.
    static std::string FindKeyFromGameObject(GameObject* go);
    static void TryRemoveByGameObject(GameObject* go);
    static std::vector<std::string> GetKeys();
    /// "id_1", "id_2", … from a counter of its own.
    static std::string GetUniqueKey();
    static Registry& gameObjects() noexcept { return m_GameObjects; }

    static inline KeyEvent onAddEvent;
    static inline KeyEvent onRemoveEvent;

    // Template cache.

    static void SetPrefab(const std::string& key, GameObject* prefab);
    static void ClearPrefabs();

    // Creation and objects by id: these make the manager on first use.

    /// An empty object for an empty path; else from the cache at once (sync: an uncached path
    /// fails with the resource manager's not-supported failure), or loaded and made in a later
    /// frame. The id is spent in every case.
    static int32_t CreateResInstance(const std::string& path, bool sync, const Vector3& position,
                                     const Vector3& angle, const Vector3& scale,
                                     GameObject* parent);
    /// An empty object "GO_<id>" under parent, or under the manager's object.
    static int32_t CreateInstance(const Vector3& position, const Vector3& angle,
                                  const Vector3& scale, GameObject* parent);
    static bool IsLoading(int32_t id);
    static void SetKey(int32_t id, const std::string& key);
    static void SetActive(int32_t id, bool value);
    static void SetParent(int32_t id, GameObject* parent);
    static void SetInstanceCallback(int32_t id, InstanceCallback callback);
    static GameObject* GetInstanceGameObject(int32_t id);
    static GameObject* GetInstanceGameObjectByKey(const std::string& key);
    static void DeleteInstance(int32_t id);
    static void DeleteInstanceByKey(const std::string& key);
    static void Clear();
    /// Only makes sure that the manager exists.
    static void Simulate();

    // Binds, lives and groups.

    /// Makes go follow target (or its descendant named point) with the named action, applied
    /// once now and, unless bindOnce, every frame; -1 without both objects.
    static int32_t CreateBind(GameObject* go, GameObject* target, const std::string& point,
                              const Vector3& posOffset, const Vector3& angleOffset,
                              const std::string& bind, bool bindOnce);
    static void DeleteBind(int32_t id);
    /// Deletes every bind that moves go.
    static void DeleteBindByGameObject(GameObject* go);
    /// Calls back once life seconds of scaled time have passed; -1 without go or with life <= 0.
    static int32_t CreateLife(GameObject* go, float life, InstanceCallback callback);
    static void DeleteLife(int32_t id);
    static void AddGameObjectInGroup(const std::string& name, GameObject* go);
    static void RemoveGameObjectInGroup(const std::string& name, GameObject* go);
    static void ClearGroup(const std::string& name);
    static void ForeachInGroup(const std::string& name, InstanceCallback action);
    static void SetInGroupActive(const std::string& name, bool active);

    // Placement.

    /// Parents go under parent keeping its local pose, then sets the local pose (angles in
    /// degrees).
    static void SetParent(GameObject* go, const Vector3& localPosition, const Vector3& localAngle,
                          const Vector3& localScale, GameObject* parent);
    static void SetGameObjectLayer(GameObject* go, const std::string& layerName);
    /// Sets the layer of go and of every descendant, inactive ones included.
    static void SetGameObjectLayer(GameObject* go, int32_t layer);

    std::vector<Ref<Request>>& requests() noexcept { return m_Requests; }
    std::vector<Ref<Instance>>& instances() noexcept { return m_Instances; }
    std::vector<Ref<Group>>& groups() noexcept { return m_Groups; }

    int32_t DoCreateResInstance(const std::string& path, bool sync, const Vector3& position,
                                const Vector3& angle, const Vector3& scale, GameObject* parent);
    int32_t DoCreateInstance(const Vector3& position, const Vector3& angle, const Vector3& scale,
                             GameObject* parent);
    bool DoIsLoading(int32_t id) const;
    void DoSetKey(int32_t id, const std::string& key);
    void DoSetActive(int32_t id, bool value);
    void DoSetParent(int32_t id, GameObject* parent);
    void DoSetInstanceCallback(int32_t id, InstanceCallback callback);
    GameObject* DoGetInstanceGameObject(int32_t id) const;
    GameObject* DoGetInstanceGameObjectByKey(const std::string& key) const;
    void DoDeleteInstance(int32_t id);
    void DoDeleteInstanceByKey(const std::string& key);
    void DoSetPrefab(const std::string& key, GameObject* prefab);
    void DoClearPrefabs();
    void DoClear();
    int32_t DoCreateBind(GameObject* go, GameObject* target, const std::string& point,
                         const Vector3& posOffset, const Vector3& angleOffset,
                         const std::string& bind, bool bindOnce);
    void DoDeleteBind(int32_t id);
    void DoDeleteBindByGameObject(GameObject* go);
    int32_t DoCreateLife(GameObject* go, float life, InstanceCallback callback);
    void DoDeleteLife(int32_t id);
    /// The first group of that name; made and appended when there is none and autoCreate.
    Group* GetGroup(const std::string& name, bool autoCreate = false);
    void DoAddGameObjectInGroup(const std::string& name, GameObject* go);
    void DoRemoveGameObjectInGroup(const std::string& name, GameObject* go);
    void DoClearGroup(const std::string& name);
    void DoForeachInGroup(const std::string& name, const InstanceCallback& action);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static int32_t GetNextID() { return m_NextID++; }

    Request* FindRequest(int32_t id) const;
    Instance* FindLiveInstance(int32_t id) const;
    Transform* ParentOrSelf(GameObject* parent) const;
    void UpdateRequests();
    void UpdateInstances();
    void OnLoadInstance(Request& request);
    void OnInstanceCancel(Instance& instance);
    void UpdateLives(float deltaTime);
    void UpdateBinds();
    void ClearBindsLivesAndGroups();

    friend void KeepStageClassState();

    static inline int32_t m_UniqueKeyIndex = 1;
    static inline int32_t m_NextID = 1;
    static inline int32_t m_ActionID = 1;
    static inline OrderedMap<std::string, Callback<void(BindInstance*)>> m_BindActions;
    static inline Registry m_GameObjects;

    /// Held strongly: a cached template stays usable after its load is handed back.
    OrderedMap<std::string, Ref<GameObject>> m_PrefabPool;
    std::vector<Ref<Request>> m_Requests;
    std::vector<Ref<Instance>> m_Instances;
    std::vector<Ref<BindInstance>> m_BindInstances;
    std::vector<Ref<Group>> m_Groups;
    std::vector<Ref<LifeInstance>> m_LifeInstances;
};

} // namespace Vantor
