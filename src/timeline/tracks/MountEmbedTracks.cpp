/*
 * Runs two kinds of timeline clip: mount clips hang an object on a point of another object, and
 * embed clips show or create an object and hold the timeline until it is done. Assets resolve
 * their references when the playable is created and copy their settings into a behaviour; a mixer
 * per track then starts and stops the behaviours by clip weight. The mount mixer does this in
 * ProcessFrame. The embed mixer registers as a time control on the director, so it can hold or
 * jump the time before a playback frame is evaluated, and handles other evaluations in
 * PrepareFrame. Objects are kept in handles that are tested at each use, because callbacks may
 * destroy them.
 */
#include "timeline/tracks/MountEmbedTracks.h"

#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "character/SkeletonBind.h"
#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "engine/core/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineClip.h"
#include "shell/helpers/TransformUtil.h"
#include "stage/GameObjectManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/tracks/TrackBinds.h"
#include "timeline/tracks/TrackServices.h"

namespace Vantor {

namespace {

// Takes a Transform or a GameObject, so a reference may point at either. Other component types
// give null here, unlike in GameObjectOf.
Transform* TransformOf(Object* object) {
    if (auto* transform = dynamic_cast<Transform*>(object); Vantor::IsAlive(transform)) {
        return transform;
    }
    if (auto* go = dynamic_cast<GameObject*>(object); Vantor::IsAlive(go)) {
        return go->transform();
    }
    return nullptr;
}

// Takes a GameObject or one of its components and gives the object; null, dead or unrelated input
// gives null.
GameObject* GameObjectOf(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object); Vantor::IsAlive(go)) {
        return go;
    }
    if (auto* component = dynamic_cast<Component*>(object); Vantor::IsAlive(component)) {
        return component->gameObject();
    }
    return nullptr;
}

/// A template loaded with the resource manager's synchronous form, which fails unless the
/// asset is at hand.
Ref<GameObject> InstantiateTemplate(const std::string& path, Transform* parent) {
    // The path is lowercased before the lookup, so differences in letter case between clips don't
    // matter. The operation is held in a local until the function returns, past the instantiation
    // that uses its asset.
    Ref<LoadAssetOperation> load =
        ResourceManager::LoadAssetSync(ToLower(path), &TypeOf<GameObject>());
    auto* prefab = load ? load->GetAsset<GameObject>() : nullptr;
    if (prefab == nullptr) {
        return nullptr;
    }
    return Instantiate<GameObject>(prefab, parent, false);
}

} // namespace

// Mount clip.

Playable MountPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    auto playable = ScriptPlayable<MountPlayableBehaviour>::Create(graph);
    MountPlayableBehaviour* behaviour = playable.GetBehaviour();
    Object* resolver = graph.GetResolver();
    // A resolved reference wins over the other sources, and the fallbacks are copied only when it
    // gives nothing. Of those the path beats the runtime key: with both filled in, the key isn't
    // passed on.
    GameObject* target = GameObjectOf(targetRef.Resolve(resolver));
    behaviour->m_Target = target;
    if (target == nullptr) {
        if (path.empty()) {
            behaviour->runtimeTargetKey = runtimeKey;
        } else {
            behaviour->prefabAssetPath = path;
        }
    }
    Transform* parent = TransformOf(parentRef.Resolve(resolver));
    behaviour->m_Parent = parent;
    // Same scheme for the parent: the key travels only when the reference is empty, and GetParent
    // takes an empty key as having no fallback.
    if (parent == nullptr) {
        behaviour->parentUseGlobal = parentUseGlobal;
        behaviour->parentRuntimeKey = parentRuntimeKey;
    }
    behaviour->parentPointKey = parentPointKey;
    behaviour->posOffset = posOffset;
    behaviour->angleOffset = angleOffset;
    behaviour->scale = scale;
    return playable;
}

// Shows the target, remembers its parent and hangs it on the mount point. End undoes the parenting
// and the activation, using the parent stored here.
void MountPlayableBehaviour::Begin(PlayableDirector* director, BindableObject* data) {
    if (m_IsPlaying) {
        return;
    }
    // Set before the target is looked up, so a clip without a target counts as started. The mixer
    // then doesn't repeat the search or the prefab load each frame; the next try comes after End.
    m_IsPlaying = true;
    GameObject* target = GetTarget(director, data);
    if (target == nullptr) {
        return;
    }
    target->SetActive(true);
    // Must be read before SetParent below, or End would return the target to the mount point.
    m_OldParentTransform = target->transform()->parent();
    Transform* parent = GetParent(data);
    Transform* point = FindPoint(parent, parentPointKey);
    m_PointTransform = point;
    Transform* transform = target->transform();
    // Without a point the target stays under its present parent, and the offsets below apply
    // relative to that one.
    if (point != nullptr) {
        transform->SetParent(point, false);
    }
    transform->SetLocalPosition(posOffset);
    transform->SetLocalEulerAngles(angleOffset);
    transform->SetLocalScale(scale);
}

// Tries the live handle, then the prefab, then the runtime key, and stores what it finds so a
// later Begin reuses it. A filled prefab path ends the search even when loading fails; the key
// isn't tried then.
GameObject* MountPlayableBehaviour::GetTarget(PlayableDirector* director, BindableObject* data) {
    if (GameObject* target = m_Target.TryGet()) {
        return target;
    }
    if (!prefabAssetPath.empty()) {
        // The new instance starts under the director's object if there is one. Begin records that
        // as the old parent, so End puts the instance back there and hides it for reuse.
        Transform* under = Vantor::IsAlive(director) && Vantor::IsAlive(director->gameObject())
                               ? director->gameObject()->transform()
                               : nullptr;
        GameObject* made = CreateMountInstance(prefabAssetPath, under);
        m_Target = made;
        return made;
    }
    if (!runtimeTargetKey.empty() && data != nullptr) {
        if (GameObject* found = TrackBinds::DataObject(data, runtimeTargetKey)) {
            m_Target = found;
            return found;
        }
    }
    return nullptr;
}

Transform* MountPlayableBehaviour::GetParent(BindableObject* data) {
    // Returns the live parent, or null when there is no key to search by. Otherwise the key is
    // looked up in the global manager or in the bound data, depending on parentUseGlobal, and the
    // result is kept.
    if (Transform* parent = m_Parent.TryGet(); parent != nullptr || parentRuntimeKey.empty()) {
        return parent;
    }
    GameObject* found = parentUseGlobal ? GameObjectManager::Get(parentRuntimeKey)
                                        : TrackBinds::DataObject(data, parentRuntimeKey);
    if (!Vantor::IsAlive(found)) {
        return nullptr;
    }
    m_Parent = found->transform();
    return found->transform();
}

// Goes from the most specific match to the least: a bind of the skeleton helper, a transform found
// by name, then the target itself. A key that matches nothing therefore mounts on the target's
// root; null comes back only for a dead or null target.
Transform* MountPlayableBehaviour::FindPoint(Transform* target, const std::string& pointKey) {
    if (!Vantor::IsAlive(target)) {
        return nullptr;
    }
    if (pointKey.empty()) {
        return target;
    }
    auto* helper = static_cast<SkeletonBindHelper*>(
        target->gameObject()->GetComponentInChildren(TypeOf<SkeletonBindHelper>(), true));
    if (helper != nullptr) {
        if (Transform* bind = helper->FindBind(pointKey)) {
            return bind;
        }
    }
    if (Transform* found = TransformUtil::Search(target, pointKey)) {
        return found;
    }
    return target;
}

GameObject* MountPlayableBehaviour::CreateMountInstance(const std::string& path,
                                                        Transform* parent) {
    Ref<GameObject> made = InstantiateTemplate(path, parent);
    return made.Get();
}

// Does nothing unless Begin ran, so the mixer's call and the one on destruction can both happen.
// The destroy flag counts only when no old parent is alive: with one, the target goes back under
// it and is hidden. Otherwise it is hidden or destroyed as the flag says.
void MountPlayableBehaviour::End(bool destroy) {
    if (!m_IsPlaying) {
        return;
    }
    m_IsPlaying = false;
    GameObject* target = m_Target.TryGet();
    if (target == nullptr) {
        return;
    }
    if (Transform* oldParent = m_OldParentTransform.TryGet()) {
        target->transform()->SetParent(oldParent, false);
        target->SetActive(false);
    } else if (!destroy) {
        target->SetActive(false);
    } else {
        Object::Destroy(target);
        m_Target.Reset();
    }
}

// The playable may be destroyed in the middle of a clip, when no zero-weight frame comes to end
// the mount.
void MountPlayableBehaviour::OnPlayableDestroy(const Playable&) {
    End(true);
}

void MountMixerBehaviour::OnGraphStart(const Playable& playable) {
    m_Director = TrackBinds::DirectorOf(playable.GetGraph()->GetResolver());
}

// Looked up on first need and asked for again while it is null, so data attached to the director
// after the graph started is still found.
BindableObject* MountMixerBehaviour::Data() {
    if (m_Data == nullptr) {
        m_Data = TrackBinds::DirectorData(m_Director.TryGet());
    }
    return m_Data.Get();
}

void MountMixerBehaviour::ProcessFrame(const Playable& playable, const FrameData&, Object*) {
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        Playable input = playable.GetInput(i);
        auto* mount =
            input.IsValid() ? dynamic_cast<MountPlayableBehaviour*>(input.GetBehaviour()) : nullptr;
        if (mount == nullptr) {
            continue;
        }
        float weight = playable.GetInputWeight(i);
        // Acts on changes only: going from weight 0 to 0.3 calls Begin once, and 0.3 to 1 calls
        // nothing. The weight isn't used for blending.
        if (weight <= 0.0f && mount->isPlaying()) {
            mount->End(false);
        } else if (weight > 0.0f && !mount->isPlaying()) {
            mount->Begin(m_Director.TryGet(), Data());
        }
        // Begin and End switch objects on and off, and code run by that may tear the graph down.
        // The playable is tested again before its next input is read.
        if (!playable.IsValid()) {
            return;
        }
    }
}

Playable MountPlayableTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    return ScriptPlayable<MountMixerBehaviour>::Create(graph, inputCount);
}

// Embed clip.

Playable EmbedGameObjectAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    GameObject* object = nullptr;
    // An Active clip needs an object that resolves, a Create clip a prefab path. Failing that, the
    // null playable is returned, and the mixer leaves that input out of its list.
    if (playType == EmbedGameObjectBehaviour::PlayType::Active) {
        object = GameObjectOf(gameObjectRef.Resolve(graph.GetResolver()));
        if (object == nullptr) {
            return Playable::Null();
        }
    } else if (prefabPath.empty()) {
        return Playable::Null();
    }
    auto playable = ScriptPlayable<EmbedGameObjectBehaviour>::Create(graph);
    EmbedGameObjectBehaviour* behaviour = playable.GetBehaviour();
    behaviour->playEventKey = playEventKey;
    behaviour->start = start;
    behaviour->end = end;
    behaviour->playType = playType;
    behaviour->waitEvent = waitEvent;
    behaviour->waitEventKey = waitEventKey;
    // Null for a Create clip; its object is made when the clip plays.
    behaviour->gameObject = object;
    behaviour->prefabPath = prefabPath;
    return playable;
}

// Says whether the timeline still has to wait. With TriggerEvent the wait lasts until the event
// arrives and needs both an object and data to listen on; without either it is over at once.
// Otherwise it lasts while the object is active, so the object ends the wait by switching itself
// off.
bool EmbedGameObjectBehaviour::isPlaying() const {
    GameObject* object = gameObject.TryGet();
    if (waitEvent == WaitEvent::TriggerEvent) {
        return object != nullptr && m_Data != nullptr && !m_HasEventTriggered;
    }
    return object != nullptr && object->activeSelf();
}

void EmbedGameObjectBehaviour::Play(BindableObject* sourceData) {
    if (playType == PlayType::Active) {
        Active(sourceData);
    } else {
        Create(sourceData);
    }
    // Set even if no object was found or made. Control then sees a clip that has played but isn't
    // playing and moves past it, without trying again each frame.
    m_HasPlayed = true;
    if (waitEvent == WaitEvent::TriggerEvent && m_Data != nullptr) {
        // Drops an earlier subscription first, so playing twice without Stop doesn't leave two
        // listeners.
        StopListening();
        m_Data->AddEventListener(waitEventKey, WaitListener());
        // The source is remembered apart from m_Data, which Deactive clears while the listener is
        // still attached.
        m_Listened = m_Data;
    }
    // Raised last, so a handler that answers at once with the wait event finds the listener in
    // place. A handler may also stop the clip, which Control checks for after Play.
    RaisePlayEvent();
}

void EmbedGameObjectBehaviour::Active(BindableObject* sourceData) {
    if (GameObject* object = gameObject.TryGet()) {
        // Switching off first makes the activation a real change even for an object that is
        // already on, so its enable callbacks run again.
        object->SetActive(false);
        object->SetActive(true);
        m_Data = sourceData;
    }
}

void EmbedGameObjectBehaviour::Create(BindableObject* sourceData) {
    // Must come before the flag is set: on the first call gameObject may hold an object this
    // behaviour didn't make, and Delete spares it while the flag is false.
    Delete();
    m_CreatedObject = true;
    Ref<GameObject> made = InstantiateTemplate(prefabPath, nullptr);
    if (made != nullptr) {
        gameObject = made.Get();
        made->SetActive(true);
        m_Data = sourceData;
    }
}

void EmbedGameObjectBehaviour::RaisePlayEvent() {
    if (playEventKey.empty()) {
        return;
    }
    GameObject* object = gameObject.TryGet();
    // A reference of its own, so the event's data stays valid if a handler calls Stop and clears
    // m_Data.
    Ref<BindableObject> data = m_Data;
    TrackServices::bus().RaiseNewCustom(playEventKey, [object, data](BindableObject* args) {
        args->SetGameObject("0", Handle<GameObject>(object));
        args->SetData("1", data);
    });
}

// Built the same way for adding and removing, so that the removal names the same object and method
// as the subscription.
BindableObject::EventListener EmbedGameObjectBehaviour::WaitListener() {
    return BindableObject::EventListener(this, &EmbedGameObjectBehaviour::OnWaitEvent);
}

// Only notes the event. The timeline moves at the next Control call, where isPlaying has become
// false.
void EmbedGameObjectBehaviour::OnWaitEvent(BindEventData) {
    m_HasEventTriggered = true;
}

void EmbedGameObjectBehaviour::StopListening() {
    if (m_Listened != nullptr) {
        // Removal uses the present waitEventKey, so the key must not change while the listener is
        // attached.
        m_Listened->RemoveEventListener(waitEventKey, WaitListener());
        m_Listened = nullptr;
    }
}

// Returns the clip to its unplayed state, so it can play again when the time comes back to it.
// Control calls this on each pass for clips without weight, so it has to bear repetition; an
// Active clip's object is thereby kept off outside the clip.
void EmbedGameObjectBehaviour::Stop() {
    if (waitEvent == WaitEvent::TriggerEvent) {
        StopListening();
    }
    if (playType == PlayType::Active) {
        if (GameObject* object = gameObject.TryGet()) {
            object->SetActive(false);
        }
    } else {
        Delete();
    }
    m_HasPlayed = false;
    m_HasEventTriggered = false;
    m_Data = nullptr;
}

// Destroys only what Create made; an object supplied from outside is left alone.
void EmbedGameObjectBehaviour::Delete() {
    GameObject* object = gameObject.TryGet();
    if (m_CreatedObject && object != nullptr) {
        // The data is unbound while the object still exists; after Destroy there would be nothing
        // to unbind it from.
        BindableObjectManager::UnbindDataToGameObject(object);
        Object::Destroy(object);
        gameObject.Reset();
    }
}

// Hides the object but leaves m_HasPlayed set, unlike Stop. Within the clip, Control then finds it
// played and no longer playing, and jumps to the clip's end.
void EmbedGameObjectBehaviour::Deactive() {
    if (GameObject* object = gameObject.TryGet()) {
        object->SetActive(false);
    }
    m_Data = nullptr;
}

void EmbedGameObjectBehaviour::OnGraphStop(const Playable&) {
    Stop();
}

// The listener points at this behaviour, so it has to be gone before the behaviour is.
void EmbedGameObjectBehaviour::OnPlayableDestroy(const Playable&) {
    StopListening();
}

void EmbedGameObjectMixerBehaviour::OnGraphStart(const Playable& playable) {
    PlayableDirector* director = TrackBinds::DirectorOf(playable.GetGraph()->GetResolver());
    if (director == nullptr) {
        throw NullReferenceError("[EmbedGameObjectMixerBehaviour] The graph has no director");
    }
    m_Director = director;
    m_Data = TrackBinds::DirectorData(director);
    m_Inputs.clear();
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        Playable input = playable.GetInput(i);
        size_t index = static_cast<size_t>(i);
        auto* embed = input.IsValid()
                          ? dynamic_cast<EmbedGameObjectBehaviour*>(input.GetBehaviour())
                          : nullptr;
        // Input i belongs to clip i, so m_Clips must be in the order of the mixer's inputs. Null
        // playables and other behaviours are skipped, which is why each record carries its clip
        // along.
        if (embed != nullptr && index < m_Clips.size() && m_Clips[index]) {
            m_Inputs.push_back({m_Clips[index], embed});
        }
    }
    // Leaves the old registration before making a new one, so a graph started again isn't
    // registered twice.
    Release();
    m_Controlled = director;
    director->AddTimeControl(this);
}

void EmbedGameObjectMixerBehaviour::OnGraphStop(const Playable&) {
    Release();
}

void EmbedGameObjectMixerBehaviour::OnPlayableDestroy(const Playable&) {
    Release();
    m_Inputs.clear();
}

// May be called repeatedly: once m_Controlled is cleared, or if the director is gone, there is
// nothing left to remove.
void EmbedGameObjectMixerBehaviour::Release() {
    if (PlayableDirector* director = m_Controlled.TryGet()) {
        director->RemoveTimeControl(this);
    }
    m_Controlled = nullptr;
}

// Decides from the clips whether the time runs on, waits or jumps, and writes the new time only
// for Hold and Jump. Take a clip from 2 to 5: at 2.03 it plays, and if busy the time goes back to
// 2 and holds there; once it is done, the time jumps to 5. The first clip at full weight settles
// the answer, and later clips aren't looked at in that pass.
EmbedGameObjectMixerBehaviour::Move EmbedGameObjectMixerBehaviour::Control(double& time,
                                                                           bool atEnd) {
    const double t = time;
    // By index, with the records held: a callback of a clip may release the mixer.
    for (size_t i = 0; i < m_Inputs.size(); ++i) {
        Input input = m_Inputs[i];
        const TimelineClip& clip = *input.clip;
        EmbedGameObjectBehaviour& embed = *input.embed;
        // The weight the frame gives the clip, as the timeline gives it.
        bool covers = clip.start() <= t && (t < clip.end() || (atEnd && t == clip.end()));
        float weight = covers ? clip.MixWeight(t) : 0.0f;
        // A clip starts at full weight only. Between 0 and 1, as in a blend, it is neither started
        // nor stopped and keeps its state.
        if (weight >= 1.0f) {
            if (!embed.hasPlayed()) {
                embed.Play(m_Data.Get());
                // Busy from the start: the frame it starts in waits at the start too.
                if (!embed.hasPlayed() || !embed.isPlaying()) {
                    return Move::None;
                }
            } else if (!embed.isPlaying()) {
                time = embed.end;
                return Move::Jump;
            }
            // At exactly the start the time is already where it should wait, so no move is
            // reported.
            if (t > embed.start) {
                time = embed.start;
                return Move::Hold;
            }
            return Move::None;
        }
        if (weight <= 0.0f) {
            embed.Stop();
        }
    }
    return Move::None;
}

void EmbedGameObjectMixerBehaviour::ControlTime(PlayableDirector& director,
                                                DirectorTimeStep& step) {
    // Ignores a step from a director this mixer no longer controls.
    if (&director != m_Controlled.TryGet()) {
        return;
    }
    double time = step.time;
    switch (Control(time, step.atEnd)) {
    // Hold changes the pending step, so the coming frame is evaluated at the clip's start. Jump
    // goes through the director's own SetTime and leaves the step alone.
    case Move::Hold:
        step.time = time;
        step.hold = true;
        break;
    case Move::Jump:
        director.SetTime(time);
        break;
    case Move::None:
        break;
    }
}

void EmbedGameObjectMixerBehaviour::PrepareFrame(const Playable&, const FrameData& info) {
    PlayableDirector* director = m_Director.TryGet();
    // Playback frames were decided before they were evaluated (`ControlTime`).
    if (director == nullptr ||
        (info.evaluationType == EvaluationType::Playback && m_Controlled.TryGet() == director)) {
        return;
    }
    double time = director->time();
    // Control may run callbacks that destroy the director, so it is tested again before use. Hold
    // and Jump both come down to setting the time here.
    if (Control(time, info.timeHeld) != Move::None && Vantor::IsAlive(director)) {
        director->SetTime(time);
    }
}

Playable EmbedGameObjectTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    // Copies the clip's times into its asset, because the asset can't see the clip holding it.
    // CreatePlayable passes them on to the behaviour, so they must be set before it runs.
    for (TimelineClip* clip : GetClips()) {
        if (auto* asset = dynamic_cast<EmbedGameObjectAsset*>(clip->asset.Get())) {
            asset->start = clip->start();
            asset->end = clip->end();
        }
    }
    auto mixer = ScriptPlayable<EmbedGameObjectMixerBehaviour>::Create(graph, inputCount);
    // OnGraphStart matches this list with the inputs by index, so null or unrelated clips must
    // keep their places in it.
    mixer.GetBehaviour()->m_Clips.assign(clips().begin(), clips().end());
    return mixer;
}

void EmbedGameObjectTrack::InitPlayable() {
    PlayableManager::RegisterCustomBind(&TypeOf<EmbedGameObjectTrack>(),
                                        &OnBindEmbedGameObjectTrack);
}

void EmbedGameObjectTrack::OnBindEmbedGameObjectTrack(Object* bindSourceObject,
                                                      PlayableDirector* director,
                                                      BindableObject* data, GameObject*) {
    auto* track = dynamic_cast<EmbedGameObjectTrack*>(bindSourceObject);
    if (track == nullptr || !Vantor::IsAlive(director) || data == nullptr) {
        return;
    }
    // Each clip's display name is its key into the data. The results go into the director's
    // reference table or the asset, so binding has to come before the playables are created, which
    // read both.
    for (TimelineClip* clip : track->GetClips()) {
        auto* asset = dynamic_cast<EmbedGameObjectAsset*>(clip->asset.Get());
        if (asset == nullptr) {
            continue;
        }
        if (asset->playType == EmbedGameObjectBehaviour::PlayType::Active) {
            if (GameObject* go = TrackBinds::DataObject(data, clip->displayName)) {
                director->SetReferenceValue(asset->gameObjectRef.exposedName, go);
            }
        } else {
            SharedText path;
            // Without such a string the asset keeps the path it already has.
            if (data->GetString(clip->displayName, path)) {
                asset->prefabPath = path.String();
            }
        }
    }
}

// Descriptions.

void MountPlayableBehaviour::Describe(TypeBuilder<MountPlayableBehaviour>& type) {
    using B = MountPlayableBehaviour;
    // None of these fields is marked Stored: they are filled in from the asset whenever a playable
    // is created.
    type.Base<PlayableBehaviour>()
        .Field("m_Target", &B::m_Target, Script)
        .Field("prefabAssetPath", &B::prefabAssetPath, Script)
        .Field("runtimeTargetKey", &B::runtimeTargetKey, Script)
        .Field("m_Parent", &B::m_Parent, Script)
        .Field("parentRuntimeKey", &B::parentRuntimeKey, Script)
        .Field("parentUseGlobal", &B::parentUseGlobal, Script)
        .Field("parentPointKey", &B::parentPointKey, Script)
        .Field("posOffset", &B::posOffset, Script)
        .Field("angleOffset", &B::angleOffset, Script)
        .Field("scale", &B::scale, Script)
        .Property("isPlaying", &B::isPlaying, Script)
        .Method("Begin", &B::Begin, Script)
        .Method("End", &B::End, Script)
        .Method("FindPoint", &B::FindPoint, Script)
        .Method("GetTarget", &B::GetTarget, Script)
        .Method("GetParent", &B::GetParent, Script)
        .Method("CreateMountInstance", &B::CreateMountInstance, Script);
}

void MountPlayableAsset::Describe(TypeBuilder<MountPlayableAsset>& type) {
    using A = MountPlayableAsset;
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("path", &A::path, Stored | Script)
        .Field("runtimeKey", &A::runtimeKey, Stored | Script)
        .Field("targetRef", &A::targetRef, Stored | Script)
        .Field("parentRef", &A::parentRef, Stored | Script)
        .Field("parentRuntimeKey", &A::parentRuntimeKey, Stored | Script)
        .Field("parentPointKey", &A::parentPointKey, Stored | Script)
        .Field("parentUseGlobal", &A::parentUseGlobal, Stored | Script)
        .Field("posOffset", &A::posOffset, Stored | Script)
        .Field("angleOffset", &A::angleOffset, Stored | Script)
        .Field("scale", &A::scale, Stored | Script);
}

void MountMixerBehaviour::Describe(TypeBuilder<MountMixerBehaviour>& type) {
    type.Base<PlayableBehaviour>();
}

void MountPlayableTrack::Describe(TypeBuilder<MountPlayableTrack>& type) {
    type.Base<TrackAsset>();
}

// A free function, since an enum can't have member functions as the described classes do.
void Describe(TypeBuilder<EmbedGameObjectBehaviour::PlayType>& type) {
    type.Value("Create", EmbedGameObjectBehaviour::PlayType::Create)
        .Value("Active", EmbedGameObjectBehaviour::PlayType::Active);
}

void Describe(TypeBuilder<EmbedGameObjectBehaviour::WaitEvent>& type) {
    type.Value("Active", EmbedGameObjectBehaviour::WaitEvent::Active)
        .Value("TriggerEvent", EmbedGameObjectBehaviour::WaitEvent::TriggerEvent);
}

void EmbedGameObjectBehaviour::Describe(TypeBuilder<EmbedGameObjectBehaviour>& type) {
    using B = EmbedGameObjectBehaviour;
    type.Base<PlayableBehaviour>()
        .Field("playType", &B::playType, Script)
        .Field("waitEvent", &B::waitEvent, Script)
        .Field("waitEventKey", &B::waitEventKey, Script)
        .Field("prefabPath", &B::prefabPath, Script)
        .Field("gameObject", &B::gameObject, Script)
        .Field("start", &B::start, Script)
        .Field("end", &B::end, Script)
        .Field("playEventKey", &B::playEventKey, Script)
        .Property("isPlaying", &B::isPlaying, Script)
        .Property("hasPlayed", &B::hasPlayed, Script)
        .Method("Play", &B::Play, Script)
        .Method("Create", &B::Create, Script)
        .Method("Active", &B::Active, Script)
        .Method("Stop", &B::Stop, Script)
        .Method("Delete", &B::Delete, Script)
        .Method("Deactive", &B::Deactive, Script)
        .Method("RaisePlayEvent", &B::RaisePlayEvent, Script);
}

void EmbedGameObjectAsset::Describe(TypeBuilder<EmbedGameObjectAsset>& type) {
    using A = EmbedGameObjectAsset;
    // Values given to start and end here don't last, as CreateTrackMixer overwrites them with the
    // clip's own times.
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("playType", &A::playType, Stored | Script)
        .Field("waitEvent", &A::waitEvent, Stored | Script)
        .Field("playEventKey", &A::playEventKey, Stored | Script)
        .Field("prefabPath", &A::prefabPath, Stored | Script)
        .Field("gameObjectRef", &A::gameObjectRef, Stored | Script)
        .Field("waitEventKey", &A::waitEventKey, Stored | Script)
        .Field("start", &A::start, Stored | Script)
        .Field("end", &A::end, Stored | Script);
}

void EmbedGameObjectMixerBehaviour::Describe(TypeBuilder<EmbedGameObjectMixerBehaviour>& type) {
    type.Base<PlayableBehaviour>();
}

void EmbedGameObjectTrack::Describe(TypeBuilder<EmbedGameObjectTrack>& type) {
    using T = EmbedGameObjectTrack;
    type.Base<TrackAsset>()
        .Method("InitPlayable", &T::InitPlayable, Script)
        .Method("OnBindEmbedGameObjectTrack", &T::OnBindEmbedGameObjectTrack, Script);
}

} // namespace Vantor
