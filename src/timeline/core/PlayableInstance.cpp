/*
 * Carries one timeline play from a ready request to its return to the pool. Create takes over the
 * request's object, data and callbacks, Update moves the state from waiting through playing to
 * stopping, and Delete undoes it all and recycles the record. Stop does not delete: it sets
 * m_Cancel or a stopping state, and the manager deletes cancelled records. Idle records and idle
 * game objects sit in two separate pools, the objects under their path. Callbacks and preload
 * items may stop or delete the very play that calls them, so state is read again after such calls.
 */
#include "timeline/core/PlayableManager.h"

#include <algorithm>

#include "binding/data/BindableObjectManager.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "timeline/core/IPlayablePreload.h"
#include "timeline/core/PreloadItems.h"

namespace Vantor {

namespace {

IPlayablePreload* AsPreload(Behaviour* behaviour) {
    return Vantor::IsAlive(behaviour) ? dynamic_cast<IPlayablePreload*>(behaviour) : nullptr;
}

/// The preload components on the object itself, in component order, held weakly.
std::vector<Handle<Behaviour>> PreloadComponents(GameObject& go) {
    // Handles are gathered up front because callers run item code while walking the list. A
    // component destroyed by that code then reads as null instead of dangling.
    std::vector<Component*> found;
    go.GetComponents(TypeOf<IPlayablePreload>(), found);
    std::vector<Handle<Behaviour>> items;
    for (Component* each : found) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(each)) {
            items.emplace_back(behaviour);
        }
    }
    return items;
}

} // namespace

// Records are reused oldest first: Delete appends to m_Pools and this takes from the front.
Ref<PlayableManager::Instance> PlayableManager::Instance::New() {
    if (m_Pools.empty()) {
        return Ref<Instance>(new Instance());
    }
    Ref<Instance> record = std::move(m_Pools.front());
    m_Pools.pop_front();
    return record;
}

Ref<PlayableManager::Instance> PlayableManager::Instance::New(Request* request) {
    Ref<Instance> instance = New();
    instance->Create(request);
    return instance;
}

// The object pool.

void PlayableManager::Instance::PutInPool(const std::string& path, GameObject* go) {
    // Switched off before it is queued, so it stays idle while it waits. The pool holds weak
    // handles, so a destroyed object is noticed only when it is taken out.
    go->SetActive(false);
    m_Pool[path].push_back(Handle<GameObject>(go));
}

// Takes one entry per call. If that object has been destroyed, the entry is used up and the result
// is null; the play calls then fall back to the cached prefab or a load.
GameObject* PlayableManager::Instance::GetPoolInstance(const std::string& path) {
    std::deque<Handle<GameObject>>* queue = m_Pool.Find(path);
    if (!queue || queue->empty()) {
        return nullptr;
    }
    Handle<GameObject> oldest = std::move(queue->front());
    queue->pop_front();
    return oldest.TryGet();
}

void PlayableManager::Instance::ClearPool() {
    // The map is moved out and reset first, so code that runs during the destroys and touches the
    // pool does not change the containers being walked.
    OrderedMap<std::string, std::deque<Handle<GameObject>>> pool = std::move(m_Pool);
    m_Pool = {};
    for (auto& [path, queue] : pool) {
        for (const Handle<GameObject>& each : queue) {
            if (GameObject* go = each.TryGet()) {
                Object::Destroy(go);
            }
        }
    }
}

// An object played without a path has no key to be found by again, so it is destroyed even when
// pooling was asked for.
void PlayableManager::Instance::AddInPool() {
    GameObject* go = gameObject.TryGet();
    if (!go) {
        return;
    }
    if (path.empty()) {
        go->SetActive(false);
        Object::Destroy(go);
        return;
    }
    PutInPool(path, go);
}

// Creation.

void PlayableManager::Instance::ApplyWrapMode() {
    // Loop wins over hold when both flags are set. The director keeps its own copy of the mode, so
    // this must run again whenever either flag changes.
    if (PlayableDirector* live = director.TryGet()) {
        live->extrapolationMode = loop     ? DirectorWrapMode::Loop
                                  : isHold ? DirectorWrapMode::Hold
                                           : DirectorWrapMode::None;
    }
}

// Empties the request of whatever it would otherwise release or call by itself, because the
// manager still deletes the request afterwards.
void PlayableManager::Instance::Create(Request* request) {
    gameObject = request->instance;
    // The instance owns the object from here on: a request dropped later leaves it alone.
    request->instance.Reset();
    if (auto* prefabRequest = dynamic_cast<PrefabRequest*>(request)) {
        prefabRequest->m_FromPool = false;
    }
    source = request->source;
    path = request->path;
    id = request->id;
    data = std::move(request->data);
    request->data.Reset();
    loop = request->loop;
    canPool = request->canPool;
    group = request->group;
    prePlayCallback = request->prePlayCallback;
    playCallback = std::move(request->playCallback);
    request->playCallback = {};
    preStopCallback = request->preStopCallback;
    stopCallback = std::move(request->stopCallback);
    // Cleared explicitly, as a moved-from callback need not be empty: one left behind would run
    // when UpdateRequests retires the request, while the play is only starting.
    request->stopCallback = {};
    preloadGameObjectCallback = request->preloadGameObjectCallback;
    paused = request->paused;
    initialTime = request->initialTime;
    isHold = request->isHold;
    autoStopOnHold = request->autoStopOnHold;
    destroyGameObject = request->destroyGameObject;

    GameObject* go = gameObject.TryGet();
    if (!data) {
        data = BindableObject::New();
    }
    // An object that already carries data keeps that record: the play's values are set into it and
    // the play's own record is dropped. destroyData goes false so that Delete leaves the adopted
    // record alone.
    if (BindableObject* bound = BindableObjectManager::GetData(go)) {
        if (bound != data.Get()) {
            bound->Set(data.Get());
            data->Delete();
            data = bound;
            destroyData = false;
        }
    } else {
        BindableObjectManager::BindDataToGameObject(go, data.Get());
    }
    if (GameObject* from = source.TryGet()) {
        data->SetGameObject("Source", Handle<GameObject>(from));
    }
    PlayableDirector* playDirector = go ? go->GetComponent<PlayableDirector>() : nullptr;
    director = playDirector;
    // With no director there is nothing to play; the next UpdateInstances deletes the cancelled
    // record, which also runs its stop callback.
    if (!playDirector) {
        m_Cancel = true;
        return;
    }
    playDirector->playOnAwake = false;
    m_DirectorDuration = playDirector->duration();
    // Removed before it is added, so a director that still has the handler ends up with it once.
    playDirector->stopped.Remove(&PlayableManager::OnDirectorStop);
    playDirector->stopped.Add(&PlayableManager::OnDirectorStop);
    ApplyWrapMode();
    // These components must exist before OnPreload, which collects the preload components the
    // object has at that moment.
    for (const PreloadResource& resource : request->preloadResources) {
        AddPreloadResourceComp(go, resource.type, resource.key, resource.assetPath);
    }
    // DoPlayGameObject sets no manager on its request, so its plays take the current one.
    OnPreload(request->manager.TryGet() ? request->manager.TryGet() : PlayableManager::current());
    m_State = m_PreloadList.empty() ? State::ReadyToPlay : State::WaitToPlay;
}

// Only "anim" and "prefab" add a component; another type adds nothing. The temporary mark makes
// Delete destroy the item, so a pooled object does not collect items from earlier plays.
void PlayableManager::Instance::AddPreloadResourceComp(GameObject* go, const std::string& type,
                                                       const std::string& key,
                                                       const std::string& assetPath) {
    if (type == "anim") {
        auto* item = go->AddComponent<PreloadAnimationClip>();
        item->key = key;
        item->path = assetPath;
        item->SetRuntimeTemp(true);
    } else if (type == "prefab") {
        auto* item = go->AddComponent<PreloadPrefabInstance>();
        item->key = key;
        item->path = assetPath;
        item->SetRuntimeTemp(true);
    }
}

void PlayableManager::Instance::OnPreload(PlayableManager* manager) {
    GameObject* go = gameObject.TryGet();
    if (!go) {
        return;
    }
    Ref<BindableObject> playData = data;
    for (const Handle<Behaviour>& each : PreloadComponents(*go)) {
        IPlayablePreload* item = AsPreload(each.TryGet());
        if (item && item->isValid()) {
            // Listed before OnBegin, so an item that fails there is still handled by Update. An
            // item that reports itself invalid is neither begun nor waited for.
            m_PreloadList.push_back(each);
            item->OnBegin(manager, id, playData.Get());
        }
    }
}

// Time and pause.

double PlayableManager::Instance::GetTime() const {
    PlayableDirector* live = director.TryGet();
    return live ? live->time() : 0.0;
}

void PlayableManager::Instance::SetTime(double time) {
    PlayableDirector* live = director.TryGet();
    if (!live) {
        return;
    }
    // The inner max keeps the upper bound at 0 or more, as std::clamp needs its bounds in order.
    // With a duration of 4, a time of 9 becomes 4 and -1 becomes 0.
    live->SetTime(std::clamp(time, 0.0, std::max(0.0, live->duration())));
    live->Evaluate();
}

// Skipping also ends a pause made through Pause; subPaused is left as it is.
void PlayableManager::Instance::SkipToTime(double time) {
    SetTime(time);
    if (paused) {
        paused = false;
        m_PausedChanged = true;
    }
}

void PlayableManager::Instance::Rebuild() {
    if (PlayableDirector* live = director.TryGet()) {
        // Tracks are bound first so that the rebuilt graph picks the bindings up.
        BindPlayable(live, data.Get(), source.TryGet());
        live->RebuildGraph();
    }
}

// The pause calls only record the wish. Update hands it to the director, and only while Playing,
// so a pause made during loading waits until the play has started.
void PlayableManager::Instance::Pause() {
    paused = true;
    m_PausedChanged = true;
}

void PlayableManager::Instance::Resume() {
    paused = false;
    m_PausedChanged = true;
}

void PlayableManager::Instance::SubPause() {
    subPaused = true;
    m_PausedChanged = true;
}

void PlayableManager::Instance::SubResume() {
    subPaused = false;
    m_PausedChanged = true;
}

void PlayableManager::Instance::RefreshPaused() {
    PlayableDirector* live = director.TryGet();
    if (!live) {
        return;
    }
    if (totalPaused()) {
        live->Pause();
    } else {
        live->Resume();
    }
}

bool PlayableManager::Instance::valid() const {
    return static_cast<bool>(director) && static_cast<bool>(gameObject);
}

// The frame.

void PlayableManager::Instance::Update(PlayableManager* manager, float deltaTime) {
    // Keeps the record alive if a callback below deletes it and the manager drops its reference.
    Ref<Instance> keep(this);
    switch (m_State) {
    case State::WaitToPlay: {
        // Walked from the back, so erasing an entry does not shift those still to be visited. Item
        // code may shorten the list, hence the bounds test.
        for (size_t i = m_PreloadList.size(); i-- > 0;) {
            if (i >= m_PreloadList.size()) {
                continue;
            }
            Handle<Behaviour> entry = m_PreloadList[i];
            IPlayablePreload* item = AsPreload(entry.TryGet());
            if (!item) {
                m_PreloadList.erase(m_PreloadList.begin() + static_cast<ptrdiff_t>(i));
            } else if (item->GetIsReady(manager)) {
                // Erased before OnEnd, so an item is ended once even if OnEnd comes back into this
                // play.
                if (i < m_PreloadList.size()) {
                    m_PreloadList.erase(m_PreloadList.begin() + static_cast<ptrdiff_t>(i));
                }
                Ref<BindableObject> playData = data;
                item->OnEnd(manager, id, playData.Get());
            }
            if (m_Cancel || id == ERROR_ID) {
                return; // Stopped or cleared from inside an item.
            }
        }
        // A delayed Stop made by an item has already moved the state to Stoping, which must not be
        // overwritten.
        if (m_PreloadList.empty() && m_State == State::WaitToPlay) {
            m_State = State::ReadyToPlay;
        }
        break;
    }
    case State::ReadyToPlay:
        OnPlay();
        if (m_State == State::ReadyToPlay) {
            m_State = State::Playing;
        }
        break;
    case State::Playing: {
        // Runs one update after OnPlay started the director, and is moved out first so that it
        // fires once.
        if (playCallback) {
            IntAction callback = std::move(playCallback);
            playCallback = {};
            callback(id);
            if (m_Cancel || m_State != State::Playing) {
                return;
            }
        }
        if (m_PausedChanged) {
            m_PausedChanged = false;
            RefreshPaused();
        }
        PlayableDirector* live = director.TryGet();
        // With a duration of 5, a held play is stopped by the first update that finds the time at
        // 5 or later.
        if (isHold && autoStopOnHold && live && live->time() >= m_DirectorDuration) {
            Stop(0.0f);
        }
        break;
    }
    case State::WaitToStop:
        // Stop raised this flag; clearing it in the data lets the stop go on. Missing data counts
        // as cleared.
        if (!data || !data->GetBool("WaitToStop")) {
            if (m_StopDuration <= 0.0f) {
                m_Cancel = true;
            } else {
                m_State = State::Stoping;
            }
        }
        break;
    case State::Stoping:
        // A delay of 0.5 at 0.2 per update leaves 0.3, then 0.1, then drops below zero, so the
        // third update cancels the play.
        m_StopDuration -= deltaTime;
        if (m_StopDuration <= 0.0f) {
            m_Cancel = true;
        }
        break;
    }
}

// Tracks are bound before the object is activated and played, so the timeline starts with them
// connected.
void PlayableManager::Instance::OnPlay() {
    GameObject* go = gameObject.TryGet();
    PlayableDirector* live = director.TryGet();
    if (!go || !live) {
        return;
    }
    Ref<Instance> keep(this);
    if (prePlayCallback) {
        IntAction callback = std::move(prePlayCallback);
        prePlayCallback = {};
        callback(id);
        // The callback may have destroyed the object or ended the play, so both pointers are
        // fetched again.
        go = gameObject.TryGet();
        live = director.TryGet();
        if (!go || !live || m_Cancel || id == ERROR_ID) {
            return;
        }
    }
    BindPlayable(live, data.Get(), source.TryGet());
    go->SetActive(true);
    live = director.TryGet();
    if (!live) {
        return;
    }
    // A start time past the end is pulled back: 10 on a timeline of length 6 starts at 6.
    live->SetInitialTime(std::min(initialTime, live->duration()));
    live->timeUpdateMode = DirectorUpdateMode::GameTime;
    live->Play();
    if (live->state() == PlayState::Paused) {
        live->Resume();
    }
    // Create copied the pause without raising m_PausedChanged. Raised here, it makes the next
    // update pause the director that has just been started.
    if (paused) {
        m_PausedChanged = true;
    }
}

// Stopping.

void PlayableManager::Instance::Stop(float delay) {
    // A first call takes one of three ways: with a pre-stop callback the play waits for the data
    // flag, with only a delay it counts down, otherwise it is cancelled at once. A call during the
    // countdown changes nothing.
    if (m_Cancel || m_State == State::Stoping) {
        return;
    }
    // A second Stop gives up waiting for the flag and goes on with the delay of the first call.
    if (m_State == State::WaitToStop) {
        if (m_StopDuration > 0.0f) {
            m_State = State::Stoping;
        } else {
            m_Cancel = true;
        }
        return;
    }
    m_StopDuration = delay;
    m_StopTime = GetTime();
    if (preStopCallback) {
        DataAction callback = std::move(preStopCallback);
        preStopCallback = {};
        if (PlayableDirector* live = director.TryGet()) {
            live->extrapolationMode = DirectorWrapMode::Hold;
        }
        // State and flag are set before the callback, so it can clear the flag at once or call
        // Stop again to force the stop through.
        m_State = State::WaitToStop;
        Ref<BindableObject> playData = data;
        if (playData) {
            playData->SetBool("WaitToStop", true);
        }
        Ref<Instance> keep(this);
        callback(playData.Get());
    } else if (delay > 0.0f) {
        m_State = State::Stoping;
    } else {
        m_Cancel = true;
    }
}

void PlayableManager::Instance::TriggerPreloadGameObject(const std::string& key, GameObject* go) {
    if (preloadGameObjectCallback) {
        // Copied, not moved out: unlike the one-shot callbacks it can run again for another key or
        // object.
        PreloadObjectAction callback = preloadGameObjectCallback;
        callback(id, key, go);
    }
}

// The order matters: leave the manager's list, unsubscribe, run the stop callback while object and
// data are still set, clean up the preload items, release object and data, and only then reset and
// pool the record.
void PlayableManager::Instance::Delete(PlayableManager* manager, bool onClear) {
    if (id == ERROR_ID && !gameObject && !data) {
        return; // Already back in the pool.
    }
    Ref<Instance> keep(this);
    // A script may delete a listed instance: it leaves the list before it can be handed out again.
    if (manager) {
        manager->RemoveInstance(this);
    }
    if (onClear) {
        stopCallback = {};
        canPool = false;
    }
    if (PlayableDirector* live = director.TryGet()) {
        live->stopped.Remove(&PlayableManager::OnDirectorStop);
    }
    director.Reset();
    if (stopCallback) {
        IntAction callback = std::move(stopCallback);
        stopCallback = {};
        callback(id);
    }
    if (GameObject* go = gameObject.TryGet()) {
        // Items that were invalid at the start or have already ended are told too. Temporary ones
        // are destroyed at once, so a pooled object goes back without them.
        for (const Handle<Behaviour>& each : PreloadComponents(*go)) {
            IPlayablePreload* item = AsPreload(each.TryGet());
            if (!item) {
                continue;
            }
            item->OnDelete(manager);
            if (item->isRuntimeTemp()) {
                if (Behaviour* behaviour = each.TryGet()) {
                    Object::DestroyImmediate(behaviour);
                }
            }
        }
        BindableObjectManager::UnbindDataToGameObject(go);
        // When false, the object is the caller's and is left as it stands, neither switched off
        // nor destroyed.
        if (destroyGameObject) {
            if (canPool) {
                AddInPool();
            } else {
                go->SetActive(false);
                Object::Destroy(go);
            }
        }
    }
    gameObject.Reset();
    if (destroyData && data) {
        data->Delete();
    }
    data.Reset();
    destroyData = true;

    destroyGameObject = true;
    source.Reset();
    path.clear();
    paused = false;
    subPaused = false;
    m_PausedChanged = false;
    autoStopOnHold = false;
    canPool = false;
    isHold = false;
    m_Cancel = false;
    m_State = State::WaitToPlay;
    initialTime = 0.0;
    m_DirectorDuration = 0.0;
    m_StopDuration = 0.0f;
    m_StopTime = 0.0;
    prePlayCallback = {};
    playCallback = {};
    stopCallback = {};
    preStopCallback = {};
    preloadGameObjectCallback = {};
    group = -1;
    id = ERROR_ID;
    m_PreloadList.clear();
    // From here on New can hand the record out, so the reset above must be complete by this line.
    m_Pools.push_back(Ref<Instance>(this));
}

// Script surface.

void Describe(TypeBuilder<PlayableManager::Instance::State>& type) {
    using S = PlayableManager::Instance::State;
    type.Value("WaitToPlay", S::WaitToPlay)
        .Value("ReadyToPlay", S::ReadyToPlay)
        .Value("Playing", S::Playing)
        .Value("WaitToStop", S::WaitToStop)
        .Value("Stoping", S::Stoping);
}

void PlayableManager::Instance::Describe(TypeBuilder<Instance>& type) {
    using I = Instance;
    // The casts pick one overload of New each. Defaults belongs to the method named just before
    // it: onClear is false and the stop delay 0 when a script leaves them out.
    type.Base<Object>()
        .Method("New", static_cast<Ref<Instance> (*)()>(&I::New), Script)
        .Method("New", static_cast<Ref<Instance> (*)(Request*)>(&I::New), Script)
        .Method("GetPoolInstance", &I::GetPoolInstance, Script)
        .Method("ClearPool", &I::ClearPool, Script)
        .Method("GetState", &I::GetState, Script)
        .Method("GetTime", &I::GetTime, Script)
        .Method("SetTime", &I::SetTime, Script)
        .Method("SkipToTime", &I::SkipToTime, Script)
        .Method("Rebuild", &I::Rebuild, Script)
        .Method("Pause", &I::Pause, Script)
        .Method("Resume", &I::Resume, Script)
        .Method("SubPause", &I::SubPause, Script)
        .Method("SubResume", &I::SubResume, Script)
        .Method("GetDuration", &I::GetDuration, Script)
        .Method("Delete", &I::Delete, Script)
        .Defaults(false)
        .Method("Update", &I::Update, Script)
        .Method("Stop", &I::Stop, Script)
        .Defaults(0.0f)
        .Method("TriggerPreloadGameObject", &I::TriggerPreloadGameObject, Script)
        .Method("Create", &I::Create, Script)
        .Method("AddInPool", &I::AddInPool, Script)
        .Property("totalPaused", &I::totalPaused, Script)
        .Property("cancel", &I::cancel, &I::SetCancel, Script)
        .Property("valid", &I::valid, Script)
        .Property("isLoading", &I::isLoading, Script)
        .Property("isPlaying", &I::isPlaying, Script)
        .Field("paused", &I::paused, Script)
        .Field("subPaused", &I::subPaused, Script)
        .Field("autoCancelOnStop", &I::autoCancelOnStop, Script)
        .Field("source", &I::source, Script)
        .Field("id", &I::id, Script)
        .Field("path", &I::path, Script)
        .Field("loop", &I::loop, Script)
        .Field("director", &I::director, Script)
        .Field("gameObject", &I::gameObject, Script)
        .Field("destroyGameObject", &I::destroyGameObject, Script)
        .Field("data", &I::data, Script)
        .Field("destroyData", &I::destroyData, Script)
        .Field("initialTime", &I::initialTime, Script)
        .Field("canPool", &I::canPool, Script)
        .Field("isHold", &I::isHold, Script)
        .Field("autoStopOnHold", &I::autoStopOnHold, Script)
        .Field("group", &I::group, Script)
        .Field("prePlayCallback", &I::prePlayCallback, Script)
        .Field("playCallback", &I::playCallback, Script)
        .Field("stopCallback", &I::stopCallback, Script)
        .Field("preStopCallback", &I::preStopCallback, Script)
        .Field("preloadGameObjectCallback", &I::preloadGameObjectCallback, Script);
}

} // namespace Vantor
