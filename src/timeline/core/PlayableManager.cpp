/*
 * Runs timeline plays, each known to callers by an integer id. A prefab play starts as a request
 * that finds or loads its object; Update turns ready requests into instances, steps the instances
 * and deletes cancelled ones. Static calls go to the current manager and look the id up among
 * requests and instances, so settings can be changed in either phase. Scripts can run inside many
 * of these steps and change the lists, so loops hold a Ref to the entry and test indices again, or
 * walk a copy. The same class keeps a registry of track binders and a small resource loader.
 */
#include "timeline/core/PlayableManager.h"

#include <algorithm>

#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "content/resources/ResourceManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineClip.h"
#include "engine/timeline/TrackAsset.h"
#include "stage/GameObjectManager.h"
#include "timeline/core/PlayableMarkers.h"
#include "timeline/core/PlaybackServices.h"

namespace Vantor {

// Either slot may be empty, so the queries that use these services test for null and fall back to
// a fixed result.
ServiceSlot<IPlaybackDialogue*> PlaybackServices::m_Dialogue("PlaybackServices.dialogue");
ServiceSlot<IPlaybackAnimationQuery*> PlaybackServices::m_Animation("PlaybackServices.animation");

// Static forms: each forwards to the current manager; while the engine shuts down there is none
// and they do nothing.

int32_t PlayableManager::Play(const std::string& path, bool loop) {
    PlayableManager* manager = current();
    return manager ? manager->DoPlayPrefabAsync(path, loop) : ERROR_ID;
}

int32_t PlayableManager::PlaySync(const std::string& path, bool loop, IntAction callback) {
    PlayableManager* manager = current();
    return manager ? manager->DoPlayPrefabSync(path, loop, callback) : ERROR_ID;
}

int32_t PlayableManager::PlayGameObject(GameObject* go, bool loop, bool cloneToPlay,
                                        BindableObject* sourceData) {
    PlayableManager* manager = current();
    return manager ? manager->DoPlayGameObject(go, loop, cloneToPlay, sourceData) : ERROR_ID;
}

void PlayableManager::Stop(int32_t id, float stopDuration) {
    if (PlayableManager* manager = current()) {
        manager->DoStopInstance(id, stopDuration);
    }
}

void PlayableManager::Stop(PlayableDirector* director, float stopTime) {
    if (PlayableManager* manager = current()) {
        manager->DoStopInstance(director, stopTime);
    }
}

void PlayableManager::StopByGroup(int32_t group) {
    if (PlayableManager* manager = current()) {
        manager->DoStopByGroup(group);
    }
}

void PlayableManager::StopByGameObject(GameObject* go) {
    if (PlayableManager* manager = current()) {
        manager->DoStopByGameObject(go);
    }
}

// Runs at most one of the two actions, and none for an unknown or cancelled id. The request is
// tried first. Once its instance is made the request is marked cancelled, so FindRequest skips it
// and the same id reaches the instance. Values set on a request take effect because Create copies
// them over.
template <class OnRequest, class OnInstance>
void PlayableManager::ForPlayable(int32_t id, OnRequest&& onRequest, OnInstance&& onInstance) {
    PlayableManager* manager = current();
    if (!manager) {
        return;
    }
    if (Request* request = manager->FindRequest(id)) {
        onRequest(request);
    } else if (Instance* instance = manager->FindInstance(id)) {
        onInstance(instance);
    }
}

// On a request this is just a flag; the director is paused after the play has started.
void PlayableManager::Pause(int32_t id) {
    ForPlayable(
        id, [&](Request* request) { request->paused = true; },
        [&](Instance* instance) { instance->Pause(); });
}

void PlayableManager::Resume(int32_t id) {
    ForPlayable(
        id, [&](Request* request) { request->paused = false; },
        [&](Instance* instance) { instance->Resume(); });
}

// Looks at instances only, so a play that is still a request reports false, even after Pause.
bool PlayableManager::IsPaused(int32_t id) {
    PlayableManager* manager = current();
    Instance* instance = manager ? manager->FindInstance(id) : nullptr;
    return instance && instance->paused;
}

bool PlayableManager::Skip(int32_t id) {
    PlayableManager* manager = current();
    Instance* instance = manager ? manager->FindInstance(id) : nullptr;
    return instance && manager->DoSkipInstance(instance);
}

void PlayableManager::SkipToTime(int32_t id, double time) {
    PlayableManager* manager = current();
    if (Instance* instance = manager ? manager->FindInstance(id) : nullptr) {
        instance->SkipToTime(time);
    }
}

// A request keeps the value as its start time, which OnPlay limits to the duration. An instance
// jumps at once.
void PlayableManager::SetTime(int32_t id, double value) {
    ForPlayable(
        id, [&](Request* request) { request->initialTime = value; },
        [&](Instance* instance) { instance->SetTime(value); });
}

// A result of 0.0 can mean the start of the timeline, a play that is still a request, or an
// unknown id.
double PlayableManager::GetTime(int32_t id) {
    PlayableManager* manager = current();
    Instance* instance = manager ? manager->FindInstance(id) : nullptr;
    return instance ? instance->GetTime() : 0.0;
}

double PlayableManager::GetDuration(int32_t id) {
    PlayableManager* manager = current();
    Instance* instance = manager ? manager->FindInstance(id) : nullptr;
    return instance ? instance->GetDuration() : 0.0;
}

bool PlayableManager::IsLoading(int32_t id) {
    PlayableManager* manager = current();
    return manager && manager->DoIsLoading(id);
}

// Wider than the instance's own isPlaying: a waiting request and an instance that is still loading
// count too, so the result is already true right after a successful Play.
bool PlayableManager::IsPlaying(int32_t id) {
    PlayableManager* manager = current();
    if (!manager) {
        return false;
    }
    if (manager->FindRequest(id)) {
        return true;
    }
    Instance* instance = manager->FindInstance(id);
    return instance && (instance->isLoading() || instance->isPlaying());
}

void PlayableManager::SetIsLoop(int32_t id, bool value) {
    ForPlayable(
        id, [&](Request* request) { request->loop = value; },
        [&](Instance* instance) {
            // The director got its wrap mode in Create, so the flag alone would change nothing for
            // a running play.
            instance->loop = value;
            instance->ApplyWrapMode();
        });
}

void PlayableManager::SetIsHold(int32_t id, bool value) {
    ForPlayable(
        id, [&](Request* request) { request->isHold = value; },
        [&](Instance* instance) {
            instance->isHold = value;
            instance->ApplyWrapMode();
        });
}

// No push to the director is needed, as Update reads the flag each time. It has an effect only
// together with isHold.
void PlayableManager::SetAutoStopOnHold(int32_t id, bool value) {
    ForPlayable(
        id, [&](Request* request) { request->autoStopOnHold = value; },
        [&](Instance* instance) { instance->autoStopOnHold = value; });
}

void PlayableManager::SetGroup(int32_t id, int32_t value) {
    ForPlayable(
        id, [&](Request* request) { request->group = value; },
        [&](Instance* instance) { instance->group = value; });
}

// Read when the instance is deleted, so it can be changed until then. An object without a path is
// destroyed whatever the value.
void PlayableManager::SetCanPool(int32_t id, bool value) {
    ForPlayable(
        id, [&](Request* request) { request->canPool = value; },
        [&](Instance* instance) { instance->canPool = value; });
}

void PlayableManager::SetSource(int32_t id, GameObject* source) {
    if (PlayableManager* manager = current()) {
        manager->DoSetSourceInstance(id, source);
    }
}

// An instance only stores the new source. The "Source" entry in its data and the track bindings
// already made keep the old one; Rebuild binds the tracks again with the new one.
void PlayableManager::DoSetSourceInstance(int32_t id, GameObject* source) {
    if (Request* request = FindRequest(id)) {
        request->source = source;
    } else if (Instance* instance = FindInstance(id)) {
        instance->source = source;
    }
}

void PlayableManager::SetStartPosition(int32_t id, const Vector3& position, const Vector3& angle) {
    if (PlayableManager* manager = current()) {
        manager->DoSetStartPositionInstance(id, position, angle);
    }
}

void PlayableManager::DoSetStartPositionInstance(int32_t id, const Vector3& position,
                                                 const Vector3& angle) {
    // A request has no placed object yet, so it keeps the values. The separate flag is needed
    // because a zero position is a valid start and cannot stand for "not set".
    if (Request* request = FindRequest(id)) {
        request->startPosition = position;
        request->startAngle = angle;
        request->hasStartPosition = true;
    } else if (Instance* instance = FindInstance(id)) {
        if (GameObject* go = instance->gameObject.TryGet()) {
            go->transform()->SetPositionAndRotation(position, Quaternion::Euler(angle));
        }
    }
}

void PlayableManager::SetParent(int32_t id, GameObject* parent, const Vector3& position,
                                const Vector3& angle) {
    // A destroyed parent is ignored, which leaves the play under the parent it has. As with the
    // start position, a request stores the values and an instance applies them now.
    PlayableManager* manager = current();
    if (!manager || !Vantor::IsAlive(parent)) {
        return;
    }
    if (Request* request = manager->FindRequest(id)) {
        request->parentTransform = parent->transform();
        request->localPosition = position;
        request->localAngle = angle;
        request->hasParent = true;
    } else if (Instance* instance = manager->FindInstance(id)) {
        if (GameObject* go = instance->gameObject.TryGet()) {
            // Local values are kept, so the play's scale stays relative to its new parent.
            go->transform()->SetParent(parent->transform(), false);
            // Set after the parent, because these values are relative to it.
            go->transform()->SetLocalPosition(position);
            go->transform()->SetLocalEulerAngles(angle);
        }
    }
}

// Works on the object of a live instance, so a call made while the play is still a request does
// nothing.
void PlayableManager::SetVcamBlendCut(int32_t id) {
    PlayableManager* manager = current();
    Instance* instance = manager ? manager->FindInstance(id) : nullptr;
    GameObject* go = instance ? instance->gameObject.TryGet() : nullptr;
    if (!Vantor::IsAlive(go)) {
        return;
    }
    if (auto* brain =
            static_cast<CameraBrain*>(go->GetComponentInChildren(TypeOf<CameraBrain>(), false))) {
        brain->defaultBlend = CameraBlendDefinition(CameraBlendStyle::Cut, 0.0f);
    }
}

void PlayableManager::SetPrePlayCallback(int32_t id, IntAction callback) {
    ForPlayable(
        id, [&](Request* request) { request->prePlayCallback = std::move(callback); },
        [&](Instance* instance) { instance->prePlayCallback = std::move(callback); });
}

// Update runs a stored callback only once, early in the play. For a play that is already running
// the callback is therefore called right here instead of being stored. The Ref keeps the instance
// alive if the callback stops it.
void PlayableManager::SetPlayCallback(int32_t id, IntAction callback) {
    ForPlayable(
        id, [&](Request* request) { request->playCallback = std::move(callback); },
        [&](Instance* instance) {
            if (instance->isPlaying()) {
                Ref<Instance> keep(instance);
                callback(id);
            } else {
                instance->playCallback = std::move(callback);
            }
        });
}

void PlayableManager::SetPreStopCallback(int32_t id, DataAction callback) {
    ForPlayable(
        id, [&](Request* request) { request->preStopCallback = std::move(callback); },
        [&](Instance* instance) { instance->preStopCallback = std::move(callback); });
}

void PlayableManager::SetStopCallback(int32_t id, IntAction callback) {
    ForPlayable(
        id, [&](Request* request) { request->stopCallback = std::move(callback); },
        [&](Instance* instance) { instance->stopCallback = std::move(callback); });
}

// Accepted only while the play is a request: preload items begin in Create, and a callback set
// after that could miss objects.
void PlayableManager::SetPreloadGameObjectCallback(int32_t id, PreloadObjectAction callback) {
    PlayableManager* manager = current();
    if (Request* request = manager ? manager->FindRequest(id) : nullptr) {
        request->preloadGameObjectCallback = std::move(callback);
    }
}

// Also for requests only, since Create turns the list into components before it collects the
// preload items. Entries add up; the same key given twice makes two components.
void PlayableManager::AddPreloadResource(int32_t id, const std::string& type,
                                         const std::string& key, const std::string& assetPath) {
    PlayableManager* manager = current();
    if (Request* request = manager ? manager->FindRequest(id) : nullptr) {
        request->preloadResources.push_back({type, key, assetPath});
    }
}

// Plays look templates up by the path exactly as given to them, before it is lowered for loading.
// A template stored under "UI/Intro" is meant for a play of "UI/Intro", not of "ui/intro".
void PlayableManager::SetPrefab(const std::string& key, GameObject* prefab) {
    PlayableManager* manager = current();
    if (manager && !key.empty() && Vantor::IsAlive(prefab)) {
        manager->m_PrefabPool.Set(key, Handle<GameObject>(prefab));
    }
}

void PlayableManager::ClearPrefabs() {
    if (PlayableManager* manager = current()) {
        manager->m_PrefabPool = {};
    }
}

// Destroys the idle objects only. Running plays keep theirs and may fill the pool again when they
// end.
void PlayableManager::ClearInstancePool() {
    Instance::ClearPool();
}

void PlayableManager::Clear() {
    if (PlayableManager* manager = current()) {
        manager->DoClear();
    }
}

// The cached templates are dropped on each call, also when the value does not change, so templates
// given through SetPrefab must be set again afterwards.
void PlayableManager::SetEnablePrefabPool(bool value) {
    m_EnablePrefabPool = value;
    ClearPrefabs();
}

Camera* PlayableManager::FindCamera(int32_t id) {
    GameObject* go = GetGameObjectFromID(id);
    return go ? static_cast<Camera*>(go->GetComponentInChildren(TypeOf<Camera>(), true)) : nullptr;
}

// Instances come first here, the reverse of ForPlayable. Create moves the data out of the request
// while the request is not yet marked cancelled, so during preload only the instance has it.
BindableObject* PlayableManager::GetDataFromID(int32_t id) {
    PlayableManager* manager = current();
    if (!manager) {
        return nullptr;
    }
    if (Instance* instance = manager->FindInstance(id)) {
        return instance->data.Get();
    }
    Request* request = manager->FindRequest(id);
    return request ? request->data.Get() : nullptr;
}

// Null until the play has become an instance, and again once it is cancelled.
GameObject* PlayableManager::GetGameObjectFromID(int32_t id) {
    Instance* instance = GetInstanceFromID(id);
    return instance ? instance->gameObject.TryGet() : nullptr;
}

PlayableDirector* PlayableManager::GetDirectorFromID(int32_t id) {
    Instance* instance = GetInstanceFromID(id);
    return instance ? instance->director.TryGet() : nullptr;
}

// The pointer is not an owning one. A caller that runs scripts before using it again needs a Ref,
// since a deleted record goes back to the pool and can later serve another play.
PlayableManager::Instance* PlayableManager::GetInstanceFromID(int32_t id) {
    PlayableManager* manager = current();
    return manager ? manager->FindInstance(id) : nullptr;
}

// ERROR_ID when no live play uses this director.
int32_t PlayableManager::GetIDFromDirector(PlayableDirector* director) {
    Instance* instance = GetInstanceFromDirector(director);
    return instance ? instance->id : ERROR_ID;
}

int32_t PlayableManager::GetIDFromData(BindableObject* data) {
    Instance* instance = GetInstanceFromData(data);
    return instance ? instance->id : ERROR_ID;
}

// Cancelled instances are skipped although they stay listed until they are deleted, so a director
// whose play has just been cancelled is reported as unused.
PlayableManager::Instance* PlayableManager::GetInstanceFromDirector(PlayableDirector* director) {
    PlayableManager* manager = current();
    if (!manager || director == nullptr) {
        return nullptr;
    }
    for (const Ref<Instance>& instance : manager->m_Instances) {
        if (!instance->m_Cancel && instance->director.TryGet() == director) {
            return instance.Get();
        }
    }
    return nullptr;
}

// Compares the record itself, not its contents. Where the object already had data bound to it,
// that record is the one to pass, as Create adopts it and deletes the play's own.
PlayableManager::Instance* PlayableManager::GetInstanceFromData(BindableObject* data) {
    PlayableManager* manager = current();
    if (!manager || data == nullptr) {
        return nullptr;
    }
    for (const Ref<Instance>& instance : manager->m_Instances) {
        if (!instance->m_Cancel && instance->data.Get() == data) {
            return instance.Get();
        }
    }
    return nullptr;
}

void PlayableManager::Rebuild(int32_t id) {
    if (PlayableManager* manager = current()) {
        manager->DoRebuildInstance(id);
    }
}

void PlayableManager::DoRebuildInstance(int32_t id) {
    if (Instance* instance = FindInstance(id)) {
        instance->Rebuild();
    }
}

// The time starts at 0.0, and that is the result if the query does not set it. A mark that lies at
// 0 gives the same value.
double PlayableManager::QueryTimeMarkTime(int32_t id, const std::string& mark) {
    double time = 0.0;
    TimeMarkerExtension::QueryTimeMarkTime(GetDirectorFromID(id), mark, time);
    return time;
}

// Uses -1 for a missing play, service or step, so that a step at time 0 can still be told apart.
double PlayableManager::QueryDiaologueTimeByStep(int32_t id, int32_t step) {
    PlayableDirector* director = GetDirectorFromID(id);
    IPlaybackDialogue* dialogue = PlaybackServices::dialogue();
    double time = -1.0;
    if (!director || !dialogue || !dialogue->QueryDialogueTimeByStep(director, step, time)) {
        return -1.0;
    }
    return time;
}

// Gives 0 without a live director or a query service.
int32_t PlayableManager::QueryAnimationTrackAnimations(int32_t id, const std::string& trackName) {
    PlayableDirector* director = GetDirectorFromID(id);
    IPlaybackAnimationQuery* query = PlaybackServices::animation();
    return director && query ? query->QueryAnimationTrackClips(director, trackName) : 0;
}

std::string PlayableManager::GetQueryAnimation(int32_t index) {
    IPlaybackAnimationQuery* query = PlaybackServices::animation();
    return query ? query->GetQueryAnimationName(index) : std::string();
}

void PlayableManager::RegisterCustomNestedPlayAction(const std::string& key, DataAction action) {
    m_CustomNestedPlayActions.Set(key, std::move(action));
}

// An unknown key gives an empty action, which the caller must test before calling. A copy is
// returned, so registering the key again does not affect one already fetched.
PlayableManager::DataAction PlayableManager::GetCustomNestedPlayAction(const std::string& key) {
    const DataAction* action = m_CustomNestedPlayActions.Find(key);
    return action ? *action : DataAction();
}

void PlayableManager::Simulate() {
    current();
}

void PlayableManager::Simulate(float) {
    current();
}

// Finding plays.

PlayableManager::Request* PlayableManager::FindRequest(int32_t id) const {
    // Skips cancelled entries, so a stopped play is unknown by id at once although it stays listed
    // until a later UpdateRequests removes it.
    for (const Ref<Request>& request : m_Requests) {
        if (!request->cancel && request->id == id) {
            return request.Get();
        }
    }
    return nullptr;
}

// Cancelled records are skipped for the same reason as in FindRequest.
PlayableManager::Instance* PlayableManager::FindInstance(int32_t id) const {
    for (const Ref<Instance>& instance : m_Instances) {
        if (!instance->m_Cancel && instance->id == id) {
            return instance.Get();
        }
    }
    return nullptr;
}

// A request counts as loading even when its object is already at hand, since it becomes an
// instance only in the next update.
bool PlayableManager::DoIsLoading(int32_t id) const {
    if (FindRequest(id)) {
        return true;
    }
    Instance* instance = FindInstance(id);
    return instance && instance->isLoading();
}

// Plays.

int32_t PlayableManager::DoPlayPrefabAsync(const std::string& path, bool loop) {
    // Hands out an id at once and queues a request; nothing plays before Update. The object comes
    // from the first source that has one: an idle object from the pool, a cached template, or an
    // asynchronous load. An empty path fails without using up an id.
    if (path.empty()) {
        return ERROR_ID;
    }
    int32_t id = GetNextID();
    Ref<PrefabRequest> request = PrefabRequest::New();
    request->manager = this;
    request->id = id;
    request->path = path;
    request->loop = loop;
    request->data = NewData();
    request->transform = transform();
    if (GameObject* pooled = Instance::GetPoolInstance(path)) {
        request->instance = pooled;
        // GetPoolInstance has taken the object out of the pool. The mark tells that the request
        // holds a pooled object, until Create takes it over and clears the mark.
        request->m_FromPool = true;
    } else if (Handle<GameObject>* cached = m_PrefabPool.Find(path); cached && *cached) {
        request->prefab = *cached;
    } else {
        // Only the load uses the lowered path; pool and template lookups use it as given.
        request->loadOperation =
            ResourceManager::LoadAssetAsync(ToLower(path), &TypeOf<GameObject>());
    }
    m_Requests.push_back(request);
    return id;
}

// Makes the instance within the call. The request is never queued and only carries values to
// Create, so by the time the id is returned it belongs to an instance.
int32_t PlayableManager::DoPlayPrefabSync(const std::string& path, bool loop,
                                          const IntAction& callback) {
    if (path.empty()) {
        return ERROR_ID;
    }
    int32_t id = GetNextID();
    Ref<PrefabRequest> request = PrefabRequest::New();
    request->manager = this;
    request->id = id;
    request->path = path;
    request->loop = loop;
    request->data = NewData();
    request->transform = transform();
    if (GameObject* pooled = Instance::GetPoolInstance(path)) {
        request->instance = pooled;
        request->m_FromPool = true;
    } else if (Handle<GameObject>* cached = m_PrefabPool.Find(path); cached && *cached) {
        request->prefab = *cached;
    } else {
        // Not supported: the failure reaches the caller with the id spent and nothing queued.
        request->Delete();
        ResourceManager::LoadAssetSync(ToLower(path), &TypeOf<GameObject>());
        return ERROR_ID;
    }
    // A pooled object plays as it is; only a template is instantiated.
    if (!request->instance) {
        request->CreateInstance();
    }
    Instance* instance = request->instance ? AddInstance(request.Get()) : nullptr;
    Ref<Instance> keep(instance);
    // Create has already emptied the request of object, data and stop callback, so deleting it
    // does not touch the new play. If no instance was made, this releases what the request still
    // holds.
    request->Delete();
    if (!instance) {
        return ERROR_ID;
    }
    // Called once the instance exists but before its first update. Preload items may still be
    // working and the director has not been started.
    if (callback) {
        callback(id);
    }
    return id;
}

int32_t PlayableManager::DoPlayGameObject(GameObject* go, bool loop, bool cloneToPlay,
                                          BindableObject* sourceData) {
    if (!Vantor::IsAlive(go)) {
        return ERROR_ID;
    }
    // Checked before an id is taken: the object must have a director with an asset assigned.
    auto* director = go->GetComponent<PlayableDirector>();
    if (!director || !director->playableAsset()) {
        return ERROR_ID;
    }
    int32_t id = GetNextID();
    Ref<GameObjectReqeust> request = GameObjectReqeust::New();
    request->id = id;
    request->loop = loop;
    request->data = NewData();
    if (sourceData) {
        // Linked to the play's own data rather than used in its place, so deleting the play's
        // record at the end does not delete the caller's.
        request->data->AddSource(sourceData);
    }
    // A copy is owned by the play and goes with it. The caller's own object is only borrowed:
    // destroyGameObject false makes Delete leave it in the scene.
    if (cloneToPlay) {
        Ref<GameObject> copy = Instantiate<GameObject>(Ref<GameObject>(go), transform(), false);
        copy->name = go->name;
        // The copy stays off during preload; OnPlay switches it on after its tracks are bound.
        copy->SetActive(false);
        request->instance = copy;
        request->destroyGameObject = true;
    } else {
        request->instance = go;
        request->destroyGameObject = false;
    }
    Ref<Instance> instance(AddInstance(request.Get()));
    if (instance) {
        // Without preload items this first update already runs OnPlay, so the object starts within
        // the call. With items it only asks them whether they are ready, and later updates go on.
        instance->Update(this, 0.0f);
    }
    request->Delete();
    return id;
}

PlayableManager::Instance* PlayableManager::AddInstance(Request* request) {
    if (!request || request->cancel || !request->instance) {
        return nullptr;
    }
    // An id has at most one live instance, so a second call with the same request returns the one
    // already made.
    if (Instance* live = FindInstance(request->id)) {
        return live;
    }
    // Listed before it is made, so that a failing preload item leaves a play that the next
    // update finishes or cancels, and not a record that nobody holds.
    Ref<Instance> instance = Instance::New();
    m_Instances.push_back(instance);
    instance->Create(request);
    return instance.Get();
}

// Stops.

void PlayableManager::RemoveInstance(Instance* instance) {
    // Only takes the record off the list. A record that is not listed is no error, which lets the
    // stop functions remove it first and Delete do so again.
    auto found = std::find_if(m_Instances.begin(), m_Instances.end(),
                              [instance](const Ref<Instance>& each) { return each == instance; });
    if (found != m_Instances.end()) {
        m_Instances.erase(found);
    }
}

void PlayableManager::ForgetRequest(Request* request) {
    auto found = std::find_if(m_Requests.begin(), m_Requests.end(),
                              [request](const Ref<Request>& each) { return each == request; });
    if (found != m_Requests.end()) {
        m_Requests.erase(found);
    }
}

// A request is only flagged; UpdateRequests later runs its stop callback and deletes it. An
// instance that Stop cancels at once is deleted right here, so a stop with no delay and no
// pre-stop callback has run the stop callback before this returns. With a delay it stays listed
// and Update finishes it.
void PlayableManager::DoStopInstance(int32_t id, float stopDuration) {
    if (id == ERROR_ID) {
        return;
    }
    if (Request* request = FindRequest(id)) {
        request->cancel = true;
        return;
    }
    for (size_t i = m_Instances.size(); i-- > 0;) {
        // Stop can run a callback that changes m_Instances, so the entry is held by its own Ref
        // and the loop ends after the first match.
        Ref<Instance> instance = m_Instances[i];
        if (instance->m_Cancel || instance->id != id) {
            continue;
        }
        instance->Stop(stopDuration);
        if (instance->m_Cancel) {
            RemoveInstance(instance.Get());
            instance->Delete(this);
        }
        return;
    }
}

// Used when only the director is known, as in OnDirectorStop. Requests are not searched, since the
// director is read from an instance.
void PlayableManager::DoStopInstance(PlayableDirector* director, float stopTime) {
    if (director == nullptr) {
        return;
    }
    for (size_t i = m_Instances.size(); i-- > 0;) {
        Ref<Instance> instance = m_Instances[i];
        if (instance->m_Cancel || instance->director.TryGet() != director) {
            continue;
        }
        instance->Stop(stopTime);
        if (instance->m_Cancel) {
            RemoveInstance(instance.Get());
            instance->Delete(this);
        }
        return;
    }
}

// Both lists are copied because a pre-stop callback may start or stop plays during the walk.
// Unlike a stop by id, nothing is deleted here: cancelled entries go in the next update, and their
// stop callbacks run then.
void PlayableManager::DoStopByGroup(int32_t group) {
    for (const Ref<Request>& request : std::vector<Ref<Request>>(m_Requests)) {
        if (!request->cancel && request->group == group) {
            request->cancel = true;
        }
    }
    std::vector<Ref<Instance>> instances = m_Instances;
    for (size_t i = instances.size(); i-- > 0;) {
        if (!instances[i]->m_Cancel && instances[i]->group == group) {
            instances[i]->Stop(0.0f);
        }
    }
}

// Compares the source of each play, as set by SetSource, and not the object being played. Deleting
// is left to the next update, as in DoStopByGroup.
void PlayableManager::DoStopByGameObject(GameObject* go) {
    if (go == nullptr) {
        return;
    }
    for (const Ref<Request>& request : std::vector<Ref<Request>>(m_Requests)) {
        if (!request->cancel && request->source.TryGet() == go) {
            request->cancel = true;
        }
    }
    std::vector<Ref<Instance>> instances = m_Instances;
    for (size_t i = instances.size(); i-- > 0;) {
        if (!instances[i]->m_Cancel && instances[i]->source.TryGet() == go) {
            instances[i]->Stop(0.0f);
        }
    }
}

void PlayableManager::OnDirectorStop(PlayableDirector* director) {
    if (!director) {
        return;
    }
    // Taken off before stopping. If a pre-stop callback makes the play wait, a further stop signal
    // from the director would otherwise call Stop again, and a second Stop ends the wait early.
    director->stopped.Remove(&PlayableManager::OnDirectorStop);
    Stop(director, 0.0f);
}

bool PlayableManager::DoSkipInstance(Instance* instance) {
    PlayableDirector* director = instance ? instance->director.TryGet() : nullptr;
    if (!director) {
        return false;
    }
    double markerTime = 0.0;
    bool hasMarker = SkipMarkerExtension::QueryNextSkipMarkerTime(director, markerTime);
    double dialogueTime = 0.0;
    IPlaybackDialogue* dialogue = PlaybackServices::dialogue();
    bool hasDialogue = dialogue && dialogue->QueryNextSkipDialogueTime(director, dialogueTime);
    if (!hasMarker && !hasDialogue) {
        return false;
    }
    double target = hasMarker && hasDialogue ? std::min(markerTime, dialogueTime)
                    : hasMarker              ? markerTime
                                             : dialogueTime;
    instance->SkipToTime(target);
    return true;
}

void PlayableManager::DoTriggerPreloadGameObjectCallback(int32_t id, const std::string& key,
                                                         GameObject* go) {
    if (Instance* instance = FindInstance(id)) {
        // The callback may delete the play while it is still running its own function.
        Ref<Instance> keep(instance);
        instance->TriggerPreloadGameObject(key, go);
    }
}

// The frame.

void PlayableManager::Update() {
    // Requests go first, so an instance made in this frame gets its first update in the same
    // frame. Without preload items the director then starts in the frame in which the request
    // became ready, and the play callback follows one update later.
    float deltaTime = Time::deltaTime();
    UpdateRequests();
    UpdateInstances(deltaTime);
}

// For a play stopped before it had an instance, this is where its stop callback runs. A request
// that did become an instance gave its callback away in Create, so here it is only deleted and the
// callback does not run twice.
void PlayableManager::OnRequestCancel(Request& request) {
    if (request.stopCallback) {
        IntAction callback = std::move(request.stopCallback);
        request.stopCallback = {};
        callback(request.id);
    }
    request.Delete();
}

void PlayableManager::UpdateRequests() {
    // Last to first; a callback may add plays (not visited now) or clear the lists, so the entry
    // is checked again by index after each step that may have called out.
    for (size_t i = m_Requests.size(); i-- > 0;) {
        if (i >= m_Requests.size()) {
            continue;
        }
        Ref<Request> request = m_Requests[i];
        if (request->cancel) {
            // Erased before the callback, which may change the list and leave the index pointing
            // at another entry.
            m_Requests.erase(m_Requests.begin() + static_cast<ptrdiff_t>(i));
            OnRequestCancel(*request);
            continue;
        }
        request->OnUpdate();
        // The cancel flag is tested again because OnUpdate may have led to a stop.
        if (!request->cancel && request->isReady()) {
            try {
                AddInstance(request.Get());
            } catch (...) {
                request->cancel = true; // Made once: a failure does not make it again.
                throw;
            }
            // The request has done its work. It stays listed until the next update removes it, but
            // lookups skip it and the id now leads to the instance.
            request->cancel = true;
        }
    }
}

// Each entry gets one of three treatments per frame: a cancelled one is deleted, one that lost its
// object or director is cancelled, and the others are updated. A play cancelled by its own update
// is therefore deleted one frame later, when its stop callback runs.
void PlayableManager::UpdateInstances(float deltaTime) {
    for (size_t i = m_Instances.size(); i-- > 0;) {
        if (i >= m_Instances.size()) {
            continue;
        }
        Ref<Instance> instance = m_Instances[i];
        if (instance->m_Cancel) {
            // Erased before Delete, because the stop callback may start or stop other plays and so
            // move the entries.
            m_Instances.erase(m_Instances.begin() + static_cast<ptrdiff_t>(i));
            instance->Delete(this);
        } else if (!instance->valid()) {
            instance->m_Cancel = true;
        } else {
            instance->Update(this, deltaTime);
        }
    }
}

void PlayableManager::DoClear() {
    m_PrefabPool = {};
    // Both lists are moved out before their entries are deleted, so code that runs meanwhile and
    // looks plays up finds none of these. The clear after each move is needed because a moved-from
    // vector has no guaranteed contents.
    std::vector<Ref<Instance>> instances = std::move(m_Instances);
    m_Instances.clear();
    for (const Ref<Instance>& instance : instances) {
        // The second argument drops the stop callback and keeps the object out of the pool.
        instance->Delete(this, true);
    }
    std::vector<Ref<Request>> requests = std::move(m_Requests);
    m_Requests.clear();
    for (const Ref<Request>& request : requests) {
        // Dropped for the same reason as with the instances: a clear ends plays without telling
        // their owners.
        request->stopCallback = {};
        request->Delete();
    }
    // After the plays and requests, so an object one of them puts back is destroyed as well.
    Instance::ClearPool();
    ClearResLoad();
}

void PlayableManager::OnDestroy() {
    // Cleared before the base class ends the singleton, while this manager is still whole.
    DoClear();
    SingletonDontDestroy::OnDestroy();
}

// The resource loader.

int32_t PlayableManager::LoadResource(const std::string& path, const TypeInfo* assetType) {
    // Starts a load and returns an id to poll with IsResourceReady and read with GetResourceAsset.
    // The loader stays listed until DeleteResource or a clear, so each successful call needs its
    // delete. An empty path uses up no id.
    if (path.empty()) {
        return kErrorResLoadID;
    }
    ++m_ResLoadID;
    Ref<ResLoader> loader = ResLoader::New();
    loader->id = m_ResLoadID;
    loader->Load(path, assetType);
    m_ResLoaders.push_back(loader);
    return m_ResLoadID;
}

PlayableManager::ResLoader* PlayableManager::GetResLoader(int32_t id) const {
    for (size_t i = m_ResLoaders.size(); i-- > 0;) {
        if (m_ResLoaders[i]->id == id) {
            return m_ResLoaders[i].Get();
        }
    }
    return nullptr;
}

// An unknown or deleted id counts as ready, so a caller that waits for it does not wait forever.
// GetResourceAsset then gives null, which the caller has to handle.
bool PlayableManager::IsResourceReady(int32_t id) const {
    ResLoader* loader = GetResLoader(id);
    return !loader || loader->isReady();
}

Object* PlayableManager::GetResourceAsset(int32_t id) const {
    ResLoader* loader = GetResLoader(id);
    return loader ? loader->GetAsset() : nullptr;
}

void PlayableManager::DeleteResource(int32_t id) {
    for (size_t i = m_ResLoaders.size(); i-- > 0;) {
        // The bound is tested again since the loop goes on after a match, and deleting a loader
        // may have shortened the list.
        if (i < m_ResLoaders.size() && m_ResLoaders[i]->id == id) {
            Ref<ResLoader> loader = m_ResLoaders[i];
            m_ResLoaders.erase(m_ResLoaders.begin() + static_cast<ptrdiff_t>(i));
            loader->Delete();
        }
    }
}

void PlayableManager::ClearResLoad() {
    // Moved out first, as in DoClear, so the list is not walked while a delete changes it.
    std::vector<Ref<ResLoader>> loaders = std::move(m_ResLoaders);
    m_ResLoaders.clear();
    for (const Ref<ResLoader>& loader : loaders) {
        loader->Delete();
    }
}

// The track bind registry.

void PlayableManager::RegisterCustomBind(const TypeInfo* type, BindPlayableDelegate delegate) {
    // Adds a binder for one track type; several can share a type. A delegate with neither a native
    // nor a script function is refused, since GetCustomBind takes an existing entry as a sign that
    // there is something to call.
    if (type == nullptr || (!delegate && delegate.GetScriptFunction() == nullptr)) {
        return;
    }
    BindEvent* entry = m_CustomBindActions.Find(type);
    if (!entry) {
        entry = &m_CustomBindActions.Set(type, BindEvent());
    }
    entry->Add(std::move(delegate));
}

void PlayableManager::UnregisterCustomBind(const TypeInfo* type,
                                           const BindPlayableDelegate& delegate) {
    BindEvent* entry = type ? m_CustomBindActions.Find(type) : nullptr;
    if (!entry) {
        return;
    }
    entry->Remove(delegate);
    // An entry without delegates is removed, so GetCustomBind gives an empty result for the type
    // again.
    if (entry->Empty()) {
        m_CustomBindActions.Erase(type);
    }
}

// Looks up the exact type of the object. A binder registered for a base type is not found for a
// type derived from it.
PlayableManager::BindPlayableDelegate PlayableManager::GetCustomBind(Object* object) {
    if (!Vantor::IsAlive(object)) {
        return {};
    }
    const TypeInfo* type = &object->GetType();
    if (!m_CustomBindActions.Contains(type)) {
        return {};
    }
    // The entry as it stands when called: registrations made meanwhile count.
    return [type](Object* bindSourceObject, PlayableDirector* director, BindableObject* data,
                  GameObject* source) {
        if (const BindEvent* entry = m_CustomBindActions.Find(type)) {
            // Raised on a copy, because a binder may register or unregister others for the same
            // type while it runs.
            BindEvent delegates = *entry;
            delegates.RaiseUnguarded(bindSourceObject, director, data, source);
        }
    };
}

// Walks the outputs of the director's timeline and calls the binder registered for each track's
// type. Tracks without one are left alone, and so is a director whose asset is not a timeline.
// OnPlay uses this before a play starts, and Rebuild uses it again.
void PlayableManager::BindPlayable(PlayableDirector* director, BindableObject* data,
                                   GameObject* source) {
    if (!Vantor::IsAlive(director)) {
        return;
    }
    auto* timeline = dynamic_cast<TimelineAsset*>(director->playableAsset());
    if (timeline == nullptr) {
        return;
    }
    for (const PlayableBinding& output : timeline->outputs()) {
        Object* track = output.sourceObject.TryGet();
        if (!Vantor::IsAlive(track)) {
            continue;
        }
        if (BindPlayableDelegate bind = GetCustomBind(track)) {
            bind(track, director, data, source);
        }
    }
}

void PlayableManager::BindAllPlayables(PlayableDirector* director, BindableObject* data,
                                       GameObject* source) {
    if (!Vantor::IsAlive(director) || !Vantor::IsAlive(director->gameObject())) {
        return;
    }
    std::vector<Component*> directors;
    director->gameObject()->GetComponentsInChildren(TypeOf<PlayableDirector>(), false, directors);
    // Weak handles, because a binder run for one director may destroy another that is still to
    // come.
    std::vector<Handle<PlayableDirector>> found;
    for (Component* each : directors) {
        found.emplace_back(static_cast<PlayableDirector*>(each));
    }
    for (const Handle<PlayableDirector>& each : found) {
        if (PlayableDirector* live = each.TryGet()) {
            BindPlayable(live, data, source);
        }
    }
}

// Fills a new record with the objects that GameObjectManager has registered, each under its key,
// so a timeline can refer to them by name. Keys whose object has been destroyed are left out. It
// is a snapshot: objects registered later do not appear in it.
BindableObject* PlayableManager::NewData() const {
    BindableObject* data = BindableObject::New();
    for (const std::string& key : GameObjectManager::GetKeys()) {
        GameObject* go = GameObjectManager::Get(key);
        if (Vantor::IsAlive(go)) {
            data->SetGameObject(key, Handle<GameObject>(go));
        }
    }
    return data;
}

std::vector<TimelineClip*> TimelineExtension::GetSortedClips(TrackAsset* track) {
    if (!Vantor::IsAlive(track)) {
        return {};
    }
    std::vector<TimelineClip*> clips = track->GetClips();
    // Sorts a local copy, so the track's own order is unchanged. The stable sort keeps clips with
    // equal start times in track order, which makes the pairs in RefreshBlendDuration predictable.
    std::stable_sort(clips.begin(), clips.end(), [](const TimelineClip* a, const TimelineClip* b) {
        return a->start() < b->start();
    });
    return clips;
}

// Gives each pair of neighbours a blend as long as their overlap. A clip from 0 to 5 followed by
// one that starts at 4 overlaps by 1, so the first blends out and the second blends in over 1.
// Pairs that only touch or lie apart keep the durations they had, and with fewer than two clips
// the loop does not run.
void TimelineExtension::RefreshBlendDuration(TrackAsset* track) {
    std::vector<TimelineClip*> clips = GetSortedClips(track);
    for (size_t i = 1; i < clips.size(); ++i) {
        TimelineClip* earlier = clips[i - 1];
        TimelineClip* later = clips[i];
        double overlap = earlier->start() + earlier->duration() - later->start();
        if (overlap > 0.0) {
            earlier->SetBlendOutDuration(overlap);
            later->SetBlendInDuration(overlap);
        }
    }
}

// Counts clips that share some time with the range; merely touching an edge does not count. A clip
// from 2 to 4 is counted for the range 3 to 6, but not for 4 to 6, as 4 < 4 is false.
int32_t TimelineExtension::GetBlendClipCount(TrackAsset* track, double timeStart, double timeEnd) {
    if (!Vantor::IsAlive(track)) {
        return 0;
    }
    int32_t count = 0;
    for (const TimelineClip* clip : track->GetClips()) {
        if (clip->start() < timeEnd && timeStart < clip->start() + clip->duration()) {
            ++count;
        }
    }
    return count;
}

void TimelineExtension::SetReferenceValue(PlayableDirector*, Object*, const std::string&, Object*) {
}

void TimelineExtension::Describe(TypeBuilder<TimelineExtension>& type) {
    using T = TimelineExtension;
    type.Method("GetSortedClips", &T::GetSortedClips, Script)
        .Method("RefreshBlendDuration", &T::RefreshBlendDuration, Script)
        .Method("GetBlendClipCount", &T::GetBlendClipCount, Script)
        .Method("SetReferenceValue", &T::SetReferenceValue, Script);
}

void TimeUtility::Describe(TypeBuilder<TimeUtility>& type) {
    type.Method("ToFrames", &TimeUtility::ToFrames, Script)
        .Method("FromFrames", &TimeUtility::FromFrames, Script);
}

int32_t TimeUtility::ToFrames(double time, double frameRate) {
    // Forwarded so that scripts get the same conversion as native code that uses TimelineFrames.
    return TimelineFrames::ToFrames(time, frameRate);
}

double TimeUtility::FromFrames(int32_t frames, double frameRate) {
    return TimelineFrames::FromFrames(frames, frameRate);
}

// Script surface.

void PlayableManager::PreloadResource::Describe(TypeBuilder<PreloadResource>& type) {
    using P = PreloadResource;
    // These names are the keys under which the fields are stored and seen by scripts, so renaming
    // one breaks existing data.
    type.Field("type", &P::type, Stored | Script)
        .Field("key", &P::key, Stored | Script)
        .Field("assetPath", &P::assetPath, Stored | Script);
}

void PlayableManager::Describe(TypeBuilder<PlayableManager>& type) {
    using M = PlayableManager;
    // Scripts use the quoted names, so a changed spelling breaks them even when the native name
    // stays. Defaults fills the last parameters of the method just before it: PlayGameObject can
    // be called with the object and the loop flag left out down to the object alone. The casts on
    // Stop and Simulate choose one overload each.
    type.Base<Behaviour>()
        .Property("current", &M::current, Script)
        .Property(
            "ERROR_ID", +[] { return ERROR_ID; }, Script)
        .Property("enablePrefabPool", &M::enablePrefabPool, &M::SetEnablePrefabPool, Script)
        .Field("preloadRoleInstantiateAction", &M::preloadRoleInstantiateAction, Script)
        .Field("preloadRoleDestroyAction", &M::preloadRoleDestroyAction, Script)
        .Method("Play", &M::Play, Script)
        .Method("PlaySync", &M::PlaySync, Script)
        .Defaults(IntAction())
        .Method("PlayGameObject", &M::PlayGameObject, Script)
        .Defaults(false, false, static_cast<BindableObject*>(nullptr))
        .Method("Stop", static_cast<void (*)(int32_t, float)>(&M::Stop), Script)
        .Defaults(0.0f)
        .Method("Stop", static_cast<void (*)(PlayableDirector*, float)>(&M::Stop), Script)
        .Defaults(0.0f)
        .Method("StopByGroup", &M::StopByGroup, Script)
        .Method("StopByGameObject", &M::StopByGameObject, Script)
        .Method("Pause", &M::Pause, Script)
        .Method("Resume", &M::Resume, Script)
        .Method("IsPaused", &M::IsPaused, Script)
        .Method("Skip", &M::Skip, Script)
        .Method("SkipToTime", &M::SkipToTime, Script)
        .Method("SetTime", &M::SetTime, Script)
        .Method("GetTime", &M::GetTime, Script)
        .Method("GetDuration", &M::GetDuration, Script)
        .Method("IsLoading", &M::IsLoading, Script)
        .Method("IsPlaying", &M::IsPlaying, Script)
        .Method("SetIsHold", &M::SetIsHold, Script)
        .Method("SetIsLoop", &M::SetIsLoop, Script)
        .Method("SetAutoStopOnHold", &M::SetAutoStopOnHold, Script)
        .Method("SetGroup", &M::SetGroup, Script)
        .Method("SetCanPool", &M::SetCanPool, Script)
        .Method("SetSource", &M::SetSource, Script)
        .Method("SetStartPosition", &M::SetStartPosition, Script)
        .Method("SetParent", &M::SetParent, Script)
        .Method("SetVcamBlendCut", &M::SetVcamBlendCut, Script)
        .Method("SetPrePlayCallback", &M::SetPrePlayCallback, Script)
        .Method("SetPlayCallback", &M::SetPlayCallback, Script)
        .Method("SetPreStopCallback", &M::SetPreStopCallback, Script)
        .Method("SetStopCallback", &M::SetStopCallback, Script)
        .Method("SetPreloadGameObjectCallback", &M::SetPreloadGameObjectCallback, Script)
        .Method("AddPreloadResource", &M::AddPreloadResource, Script)
        .Method("SetPrefab", &M::SetPrefab, Script)
        .Method("ClearPrefabs", &M::ClearPrefabs, Script)
        .Method("ClearInstancePool", &M::ClearInstancePool, Script)
        .Method("Clear", &M::Clear, Script)
        .Method("FindCamera", &M::FindCamera, Script)
        .Method("GetDataFromID", &M::GetDataFromID, Script)
        .Method("GetGameObjectFromID", &M::GetGameObjectFromID, Script)
        .Method("GetDirectorFromID", &M::GetDirectorFromID, Script)
        .Method("GetInstanceFromID", &M::GetInstanceFromID, Script)
        .Method("GetIDFromDirector", &M::GetIDFromDirector, Script)
        .Method("GetIDFromData", &M::GetIDFromData, Script)
        .Method("GetInstanceFromDirector", &M::GetInstanceFromDirector, Script)
        .Method("GetInstanceFromData", &M::GetInstanceFromData, Script)
        .Method("Rebuild", &M::Rebuild, Script)
        .Method("QueryTimeMarkTime", &M::QueryTimeMarkTime, Script)
        .Method("QueryDiaologueTimeByStep", &M::QueryDiaologueTimeByStep, Script)
        .Method("QueryAnimationTrackAnimations", &M::QueryAnimationTrackAnimations, Script)
        .Method("GetQueryAnimation", &M::GetQueryAnimation, Script)
        .Method("RegisterCustomBind", &M::RegisterCustomBind, Script)
        .Method("UnregisterCustomBind", &M::UnregisterCustomBind, Script)
        .Method("GetCustomBind", &M::GetCustomBind, Script)
        .Method("BindPlayable", &M::BindPlayable, Script)
        .Method("BindAllPlayables", &M::BindAllPlayables, Script)
        .Method("RegisterCustomNestedPlayAction", &M::RegisterCustomNestedPlayAction, Script)
        .Method("GetCustomNestedPlayAction", &M::GetCustomNestedPlayAction, Script)
        .Method("Simulate", static_cast<void (*)()>(&M::Simulate), Script)
        .Method("Simulate", static_cast<void (*)(float)>(&M::Simulate), Script)
        .Method("NewData", &M::NewData, Script)
        .Property("instances", &M::instances, Script)
        .Property("requests", &M::requests, Script)
        .Method("DoIsLoading", &M::DoIsLoading, Script)
        .Method("DoTriggerPreloadGameObjectCallback", &M::DoTriggerPreloadGameObjectCallback,
                Script)
        .Method("IsResourceReady", &M::IsResourceReady, Script)
        .Method("DeleteResource", &M::DeleteResource, Script);
}

} // namespace Vantor
