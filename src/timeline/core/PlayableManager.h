#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "content/resources/LoadOperation.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/GameObject.h"
#include "stage/SingletonDontDestroy.h"

namespace Vantor {

class Behaviour;
class Camera;
class IPlayablePreload;
class PlayableDirector;
class TimelineClip;
class TrackAsset;
class Transform;

/// Plays timelines by id, for scripts and the systems above. A play starts from a timeline
/// template named by its resource path (loaded asynchronously, or taken from the template cache
/// or the per-path object pool) or from a scene object that carries a director. It is first a
/// pending `Request` and then a live `Instance`, which owns the played object, its director and
/// the play's data object; before the director plays, each output track of its timeline is
/// offered to the bind function registered for the track's exact class, which reads the data
/// object (scene objects under agreed keys, clip times, values) and binds the track or moves its
/// clips; a track of a class without one keeps the director's stored binding.
///
/// Play ids start at 1 and are never reused; -1 means none. Records come from pools, so a script
/// that keeps a record after its play has ended reads a reset (or reused) one.
class PlayableManager : public SingletonDontDestroy<PlayableManager> {
public:
    static void Describe(TypeBuilder<PlayableManager>& type);

    static constexpr int32_t ERROR_ID = -1;
    static constexpr int32_t kErrorResLoadID = -1;

    using IntAction = Callback<void(int32_t)>;
    using DataAction = Callback<void(BindableObject*)>;
    using ObjectAction = Callback<void(GameObject*)>;
    using PreloadObjectAction = Callback<void(int32_t, std::string, GameObject*)>;

    /// (the track asset, the director being bound, the play's data, the play's source object).
    using BindPlayableDelegate = Callback<void(Object* bindSourceObject, PlayableDirector* director,
                                               BindableObject* data, GameObject* source)>;

    /// A resource that a play loads before it starts: type "anim" (an animation clip) or
    /// "prefab" (a template instance), published in the play's data under `key`.
    struct PreloadResource {
        static void Describe(TypeBuilder<PreloadResource>& type);
        std::string type;
        std::string key;
        std::string assetPath;
        bool operator==(const PreloadResource&) const = default;
    };

    /// A pending play, while its scene object is being made.
    class Request : public Object {
    public:
        static void Describe(TypeBuilder<Request>& type);

        virtual bool isReady() const { return true; }
        /// Resets the record (the data object is deleted) and returns it to its pool.
        virtual void Delete();
        virtual void OnUpdate() {}

        Handle<PlayableManager> manager;
        bool cancel = false;
        Handle<GameObject> source;
        int32_t id = 0;
        std::string path;
        bool loop = false;
        bool canPool = false;
        bool destroyGameObject = true;
        bool isHold = false;
        bool autoStopOnHold = false;
        int32_t group = -1;
        Ref<BindableObject> data;
        Handle<GameObject> instance;
        IntAction prePlayCallback;
        IntAction playCallback;
        DataAction preStopCallback;
        IntAction stopCallback;
        PreloadObjectAction preloadGameObjectCallback;
        bool hasStartPosition = false;
        Vector3 startPosition;
        Vector3 startAngle;
        bool hasParent = false;
        Handle<Transform> parentTransform;
        Vector3 localPosition;
        Vector3 localAngle;
        double initialTime = 0.0;
        bool paused = false;
        std::vector<PreloadResource> preloadResources;

    protected:
        void ResetRequest();
    };

    /// A play of a timeline template by path.
    class PrefabRequest final : public Request {
    public:
        static void Describe(TypeBuilder<PrefabRequest>& type);

        static Ref<PrefabRequest> New();
        bool isReady() const override { return static_cast<bool>(instance); }
        void Delete() override;
        void OnUpdate() override;
        /// Instantiates `prefab` (inactive) into `instance`, or cancels the request when the
        /// template carries no director with a timeline.
        void CreateInstance();

        Handle<Transform> transform;
        Handle<GameObject> prefab;
        Ref<LoadAssetOperation> loadOperation;

    private:
        friend class PlayableManager;
        /// `instance` came from the object pool and goes back there if the play never starts.
        bool m_FromPool = false;
        static inline std::deque<Ref<PrefabRequest>> m_Pools;
    };

    /// A play of a scene object's own director.
    class GameObjectReqeust final : public Request {
    public:
        static void Describe(TypeBuilder<GameObjectReqeust>& type);

        static Ref<GameObjectReqeust> New();
        void Delete() override;

    private:
        static inline std::deque<Ref<GameObjectReqeust>> m_Pools;
    };

    /// One asynchronous load started for a preload item.
    class ResLoader final : public Object {
    public:
        static void Describe(TypeBuilder<ResLoader>& type);

        static Ref<ResLoader> New();
        void Delete();
        void Load(const std::string& path, const TypeInfo* assetType);
        /// True without an operation, or once it is all done.
        bool isReady() const;
        Object* GetAsset() const;

        int32_t id = kErrorResLoadID;
        std::string m_Path;
        Ref<LoadAssetOperation> m_LoadOperation;

    private:
        static inline std::deque<Ref<ResLoader>> m_Pools;
    };

    /// A live play.
    class Instance final : public Object {
    public:
        static void Describe(TypeBuilder<Instance>& type);

        /// The states; `Stoping` keeps the spelling that scripts use.
        enum class State : int32_t {
            WaitToPlay = 0,
            ReadyToPlay = 1,
            Playing = 2,
            WaitToStop = 3,
            Stoping = 4,
        };

        static Ref<Instance> New();
        /// A record filled from a ready request.
        static Ref<Instance> New(Request* request);
        /// The oldest pooled object of path, or null.
        static GameObject* GetPoolInstance(const std::string& path);
        /// Destroys every pooled object.
        static void ClearPool();

        State GetState() const noexcept { return m_State; }
        double GetTime() const;
        void SetTime(double time);
        void SkipToTime(double time);
        void Rebuild();
        void Pause();
        void Resume();
        void SubPause();
        void SubResume();
        double GetDuration() const noexcept { return m_DirectorDuration; }
        /// Ends the play: the stop callback (unless clearing), preload clean-up, the object
        /// pooled or destroyed, the data deleted; the record goes back to its pool.
        void Delete(PlayableManager* manager, bool onClear = false);
        void Update(PlayableManager* manager, float deltaTime);
        void Stop(float delay = 0.0f);
        void TriggerPreloadGameObject(const std::string& key, GameObject* go);
        void Create(Request* request);
        void AddInPool();

        bool totalPaused() const noexcept { return paused || subPaused; }
        bool cancel() const noexcept { return m_Cancel; }
        void SetCancel(bool value) noexcept { m_Cancel = value; }
        /// Both the director and the scene object are live.
        bool valid() const;
        bool isLoading() const noexcept { return m_State == State::WaitToPlay; }
        bool isPlaying() const noexcept {
            return m_State == State::ReadyToPlay || m_State == State::Playing;
        }

        bool paused = false;
        bool subPaused = false;
        bool autoCancelOnStop = true; ///< Kept for scripts; nothing reads it.
        Handle<GameObject> source;
        int32_t id = ERROR_ID;
        std::string path;
        bool loop = false;
        Handle<PlayableDirector> director;
        Handle<GameObject> gameObject;
        bool destroyGameObject = true;
        Ref<BindableObject> data;
        bool destroyData = true;
        double initialTime = 0.0;
        bool canPool = false;
        bool isHold = false;
        bool autoStopOnHold = false;
        int32_t group = -1;
        IntAction prePlayCallback;
        IntAction playCallback;
        IntAction stopCallback;
        DataAction preStopCallback;
        PreloadObjectAction preloadGameObjectCallback;

    private:
        friend class PlayableManager;
        friend class PrefabRequest;

        static void PutInPool(const std::string& path, GameObject* go);
        void RefreshPaused();
        void OnPlay();
        void OnPreload(PlayableManager* manager);
        void AddPreloadResourceComp(GameObject* go, const std::string& type, const std::string& key,
                                    const std::string& assetPath);
        void ApplyWrapMode();

        bool m_Cancel = false;
        bool m_PausedChanged = false;
        State m_State = State::WaitToPlay;
        double m_DirectorDuration = 0.0;
        double m_StopTime = 0.0;
        float m_StopDuration = 0.0f;
        std::vector<Handle<Behaviour>> m_PreloadList;

        static inline std::deque<Ref<Instance>> m_Pools;
        static inline OrderedMap<std::string, std::deque<Handle<GameObject>>> m_Pool;
    };

    // Plays.

    static int32_t Play(const std::string& path, bool loop);
    static int32_t PlaySync(const std::string& path, bool loop, IntAction callback = {});
    static int32_t PlayGameObject(GameObject* go, bool loop = false, bool cloneToPlay = false,
                                  BindableObject* sourceData = nullptr);
    static void Stop(int32_t id, float stopDuration = 0.0f);
    static void Stop(PlayableDirector* director, float stopTime = 0.0f);
    static void StopByGroup(int32_t group);
    static void StopByGameObject(GameObject* go);
    static void Pause(int32_t id);
    static void Resume(int32_t id);
    static bool IsPaused(int32_t id);
    static bool Skip(int32_t id);
    static void SkipToTime(int32_t id, double time);
    static void SetTime(int32_t id, double value);
    static double GetTime(int32_t id);
    static double GetDuration(int32_t id);
    static bool IsLoading(int32_t id);
    static bool IsPlaying(int32_t id);
    static void SetIsHold(int32_t id, bool value);
    /// Whether the play loops; a looping play that is told not to ends by itself.
    static void SetIsLoop(int32_t id, bool value);
    static void SetAutoStopOnHold(int32_t id, bool value);
    static void SetGroup(int32_t id, int32_t value);
    static void SetCanPool(int32_t id, bool value);
    static void SetSource(int32_t id, GameObject* source);
    static void SetStartPosition(int32_t id, const Vector3& position, const Vector3& angle);
    static void SetParent(int32_t id, GameObject* parent, const Vector3& position,
                          const Vector3& angle);
    static void SetVcamBlendCut(int32_t id);
    static void SetPrePlayCallback(int32_t id, IntAction callback);
    static void SetPlayCallback(int32_t id, IntAction callback);
    static void SetPreStopCallback(int32_t id, DataAction callback);
    static void SetStopCallback(int32_t id, IntAction callback);
    static void SetPreloadGameObjectCallback(int32_t id, PreloadObjectAction callback);
    static void AddPreloadResource(int32_t id, const std::string& type, const std::string& key,
                                   const std::string& assetPath);
    static void SetPrefab(const std::string& key, GameObject* prefab);
    static void ClearPrefabs();
    static void ClearInstancePool();
    static void Clear();
    static bool enablePrefabPool() noexcept { return m_EnablePrefabPool; }
    static void SetEnablePrefabPool(bool value);
    static Camera* FindCamera(int32_t id);
    static BindableObject* GetDataFromID(int32_t id);
    static GameObject* GetGameObjectFromID(int32_t id);
    static PlayableDirector* GetDirectorFromID(int32_t id);
    static Instance* GetInstanceFromID(int32_t id);
    static int32_t GetIDFromDirector(PlayableDirector* director);
    static int32_t GetIDFromData(BindableObject* data);
    static Instance* GetInstanceFromDirector(PlayableDirector* director);
    static Instance* GetInstanceFromData(BindableObject* data);
    static void Rebuild(int32_t id);
    static double QueryTimeMarkTime(int32_t id, const std::string& mark);
    static double QueryDiaologueTimeByStep(int32_t id, int32_t step);
    static int32_t QueryAnimationTrackAnimations(int32_t id, const std::string& trackName);
    static std::string GetQueryAnimation(int32_t index);
    static void RegisterCustomNestedPlayAction(const std::string& key, DataAction action);
    static DataAction GetCustomNestedPlayAction(const std::string& key);
    static void Simulate();
    static void Simulate(float deltaTime);

    /// Set by scripts: role preload items ask them for characters and give them back.
    static inline DataAction preloadRoleInstantiateAction;
    static inline ObjectAction preloadRoleDestroyAction;

    // The track bind registry.

    /// Adds delegate to type's entry; an entry calls its delegates in registration order.
    static void RegisterCustomBind(const TypeInfo* type, BindPlayableDelegate delegate);
    /// Removes the last registration equal to delegate; an emptied entry goes.
    static void UnregisterCustomBind(const TypeInfo* type, const BindPlayableDelegate& delegate);
    /// The entry of the object's exact class (a subclass of a registered class has none), or an
    /// empty delegate.
    static BindPlayableDelegate GetCustomBind(Object* object);
    /// Offers each output track of the director's timeline, in the asset's order, to its bind
    /// function. A failing bind function ends the pass and reaches the caller.
    static void BindPlayable(PlayableDirector* director, BindableObject* data, GameObject* source);
    /// `BindPlayable` for every director on the director's object and its active children.
    static void BindAllPlayables(PlayableDirector* director, BindableObject* data,
                                 GameObject* source);

    /// A new data object holding every live scene object of the key registry under its key.
    BindableObject* NewData() const;

    // Instance forms of the plays.

    int32_t DoPlayPrefabAsync(const std::string& path, bool loop);
    int32_t DoPlayPrefabSync(const std::string& path, bool loop, const IntAction& callback);
    int32_t DoPlayGameObject(GameObject* go, bool loop, bool cloneToPlay,
                             BindableObject* sourceData);
    void DoStopInstance(int32_t id, float stopDuration);
    void DoStopInstance(PlayableDirector* director, float stopTime);
    void DoStopByGroup(int32_t group);
    void DoStopByGameObject(GameObject* go);
    bool DoSkipInstance(Instance* instance);
    void DoSetSourceInstance(int32_t id, GameObject* source);
    void DoSetStartPositionInstance(int32_t id, const Vector3& position, const Vector3& angle);
    void DoRebuildInstance(int32_t id);
    void DoClear();
    bool DoIsLoading(int32_t id) const;
    void DoTriggerPreloadGameObjectCallback(int32_t id, const std::string& key, GameObject* go);

    // The resource loader of the preload items.

    int32_t LoadResource(const std::string& path, const TypeInfo* assetType);
    bool IsResourceReady(int32_t id) const;
    Object* GetResourceAsset(int32_t id) const;
    void DeleteResource(int32_t id);
    void ClearResLoad();

    const std::vector<Ref<Instance>>& instances() const noexcept { return m_Instances; }
    const std::vector<Ref<Request>>& requests() const noexcept { return m_Requests; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static int32_t GetNextID() { return m_NextID++; }
    static void OnDirectorStop(PlayableDirector* director);

    /// Hands the playable `id` to `onRequest` while it waits to load, else to `onInstance` once
    /// it has one; nothing without a manager or for an unknown id.
    template <class OnRequest, class OnInstance>
    static void ForPlayable(int32_t id, OnRequest&& onRequest, OnInstance&& onInstance);
    Request* FindRequest(int32_t id) const;
    Instance* FindInstance(int32_t id) const;
    Instance* AddInstance(Request* request);
    ResLoader* GetResLoader(int32_t id) const;
    void UpdateRequests();
    void UpdateInstances(float deltaTime);
    void RemoveInstance(Instance* instance);
    void ForgetRequest(Request* request);
    static void OnRequestCancel(Request& request);

    static inline int32_t m_NextID = 1;
    static inline bool m_EnablePrefabPool = false;
    static inline OrderedMap<std::string, DataAction> m_CustomNestedPlayActions;

    using BindEvent = Event<void(Object*, PlayableDirector*, BindableObject*, GameObject*)>;
    static inline OrderedMap<const TypeInfo*, BindEvent> m_CustomBindActions;

    OrderedMap<std::string, Handle<GameObject>> m_PrefabPool;
    std::vector<Ref<Instance>> m_Instances;
    std::vector<Ref<Request>> m_Requests;
    int32_t m_ResLoadID = 1;
    std::vector<Ref<ResLoader>> m_ResLoaders;
};

void Describe(TypeBuilder<PlayableManager::Instance::State>& type);

/// Helpers for track code.
class TimelineExtension {
public:
    static void Describe(TypeBuilder<TimelineExtension>& type);

    /// The track's clips by start time.
    static std::vector<TimelineClip*> GetSortedClips(TrackAsset* track);
    /// Each overlap of neighbouring clips becomes the earlier one's blend-out and the later
    /// one's blend-in.
    static void RefreshBlendDuration(TrackAsset* track);
    /// The clips that overlap [timeStart, timeEnd).
    static int32_t GetBlendClipCount(TrackAsset* track, double timeStart, double timeEnd);
    /// Does nothing.
    static void SetReferenceValue(PlayableDirector* director, Object* object,
                                  const std::string& key, Object* value);
};

/// Seconds and frames, converted as timelines convert them.
class TimeUtility {
public:
    static void Describe(TypeBuilder<TimeUtility>& type);

    static int32_t ToFrames(double time, double frameRate);
    static double FromFrames(int32_t frames, double frameRate);
};

} // namespace Vantor
