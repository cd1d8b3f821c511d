/*
 * Lets timeline clips switch keyed scene objects on and off and create new ones. Each asset copies
 * its settings into a fresh behaviour, so playback state belongs to the playable and not to the
 * shared asset. Activation clips act by themselves from their frame and pause callbacks, while
 * creation clips wait for the track's mixer, which calls Create on an input once it has weight.
 * The instance id held by the creation behaviour links it to GameObjectManager: -1 means nothing
 * is created, and any other value must be released through Delete.
 */
#include "timeline/tracks/GameObjectTracks.h"

#include "binding/data/BindableObject.h"
#include "character/SkeletonBind.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "stage/GameObjectManager.h"
#include "timeline/tracks/TrackBinds.h"

namespace Vantor {

namespace {

// Accepts a reference to either a transform or a scene object, and gives null for a dead object or
// another type.
Transform* TransformOf(Object* object) {
    if (auto* transform = dynamic_cast<Transform*>(object); Vantor::IsAlive(transform)) {
        return transform;
    }
    if (auto* go = dynamic_cast<GameObject*>(object); Vantor::IsAlive(go)) {
        return go->transform();
    }
    return nullptr;
}

} // namespace

// Activation clip.

Playable GameObjectActiveAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    // The mutex key alone is not enough: a clip with only that one set does nothing.
    if (key.empty()) {
        return Playable::Null();
    }
    auto playable = ScriptPlayable<GameObjectActiveBehaviour>::Create(graph);
    GameObjectActiveBehaviour* behaviour = playable.GetBehaviour();
    behaviour->key = key;
    behaviour->active = active;
    behaviour->postAction = postAction;
    behaviour->mutexKey = mutexKey;
    return playable;
}

// Both objects are looked up by key at the moment of the call, and each is optional: if the keyed
// object is missing, the mutex object is still switched. With value true, the first is shown and
// the second hidden.
void GameObjectActiveBehaviour::SetActive(bool value) {
    if (GameObject* go = GameObjectManager::Get(key); Vantor::IsAlive(go)) {
        go->SetActive(value);
    }
    if (!mutexKey.empty()) {
        if (GameObject* other = GameObjectManager::Get(mutexKey); Vantor::IsAlive(other)) {
            other->SetActive(!value);
        }
    }
}

void GameObjectActiveBehaviour::ProcessFrame(const Playable&, const FrameData&, Object*) {
    // The state is applied once per playable and the flag is never set back. Changes made by other
    // code during the clip are therefore left alone, and an object not yet registered on this
    // frame is not picked up later.
    if (m_FirstFrame) {
        m_FirstFrame = false;
        SetActive(active);
    }
}

void GameObjectActiveBehaviour::OnBehaviourPause(const Playable&, const FrameData& info) {
    // A pause with no time step does not revert. Revert sets the opposite of the clip's own state,
    // not the state found before it: with active true, the keyed object ends hidden even if it was
    // visible earlier.
    if (info.deltaTime > 0.0f && postAction == PostAction::Revert) {
        SetActive(!active);
    }
}

// Creation clip.

Playable GameObjectCreateAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    auto playable = ScriptPlayable<GameObjectCreateBehaviour>::Create(graph);
    GameObjectCreateBehaviour* behaviour = playable.GetBehaviour();
    behaviour->path = path;
    behaviour->key = key;
    // The scene reference is resolved once, when the graph is built. It is kept as a handle, so a
    // parent destroyed before creation reads as null through TryGet.
    behaviour->parent = TransformOf(parentRef.Resolve(graph.GetResolver()));
    behaviour->parentRuntimeKey = parentRuntimeKey;
    behaviour->parentPointKey = parentPointKey;
    behaviour->posOffset = posOffset;
    behaviour->angleOffset = angleOffset;
    behaviour->active = active;
    behaviour->start = start;
    return playable;
}

bool GameObjectCreateBehaviour::isLoading() const {
    return GameObjectManager::IsLoading(m_ID);
}

void GameObjectCreateBehaviour::Create(BindableObject* data) {
    // One behaviour owns at most one instance. Creating over a live id would lose it, and Delete
    // could no longer release the first object.
    if (m_ID != -1) {
        return;
    }
    Transform* under = GetRuntimeParent(data);
    // The offsets are passed along with the parent, and the scale is fixed at one. A null parent
    // is passed on as a null object.
    int32_t id = GameObjectManager::CreateResInstance(
        path, true, posOffset, angleOffset, Vector3(1.0f, 1.0f, 1.0f),
        under != nullptr ? under->gameObject() : nullptr);
    // If the manager gives back -1, hasCreated stays false, so the mixer tries again on the next
    // frame while the clip has weight.
    m_ID = id;
    if (m_ID == -1) {
        return;
    }
    if (!key.empty()) {
        GameObjectManager::SetKey(m_ID, key);
    }
    GameObjectManager::SetActive(m_ID, active);
}

// Picks the parent in order: the object named by the runtime key in the director's data, then the
// one registered under that key, then the fixed parent. Without a runtime key the fixed parent is
// used directly.
Transform* GameObjectCreateBehaviour::GetRuntimeParent(BindableObject* data) {
    if (parentRuntimeKey.empty()) {
        return parent.TryGet();
    }
    GameObject* found = data != nullptr ? TrackBinds::DataObject(data, parentRuntimeKey) : nullptr;
    if (found == nullptr) {
        GameObject* registered = nullptr;
        if (GameObjectManager::TryGet(parentRuntimeKey, registered) &&
            Vantor::IsAlive(registered)) {
            found = registered;
        }
    }
    if (found == nullptr) {
        return parent.TryGet();
    }
    GameObject* point = FindPoint(found, parentPointKey);
    // FindPoint gives null for a target that is no longer alive, such as a stale object from the
    // data, and the fixed parent then takes over.
    return point != nullptr ? point->transform() : parent.TryGet();
}

GameObject* GameObjectCreateBehaviour::FindPoint(GameObject* target, const std::string& pointKey) {
    if (!Vantor::IsAlive(target)) {
        return nullptr;
    }
    // A character's points are named from the object that carries its bind helper.
    auto* helper = static_cast<SkeletonBindHelper*>(
        target->GetComponentInChildren(TypeOf<SkeletonBindHelper>(), true));
    // From here on the helper's object replaces the target, so an empty point key or an unknown
    // one yields that object and not the one passed in.
    if (helper != nullptr) {
        target = helper->gameObject();
    }
    if (pointKey.empty()) {
        return target;
    }
    // Bind points win over children of the same name. A key that matches neither falls through to
    // the target, so a misspelt point attaches to the root of the object and raises no error.
    if (helper != nullptr) {
        if (Transform* bind = helper->FindBind(pointKey)) {
            return bind->gameObject();
        }
    }
    // A child name or a path below the target, not a search of the whole subtree.
    if (Transform* child = target->transform()->Find(pointKey)) {
        return child->gameObject();
    }
    return target;
}

void GameObjectCreateBehaviour::Delete() {
    // Resetting the id makes repeated calls harmless and lets Create run again.
    if (m_ID != -1) {
        GameObjectManager::DeleteInstance(m_ID);
        m_ID = -1;
    }
}

void GameObjectCreateBehaviour::OnPlayableDestroy(const Playable&) {
    // The object lives as long as the playable, not the clip: losing weight at the clip's end does
    // not remove it.
    Delete();
}

void GameObjectMixerBehaviour::OnGraphStart(const Playable& playable) {
    m_Director = TrackBinds::DirectorOf(playable.GetGraph()->GetResolver());
}

void GameObjectMixerBehaviour::PrepareFrame(const Playable& playable, const FrameData&) {
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        Playable input = playable.GetInput(i);
        // Activation clips share this track, so inputs of another type are expected and the cast
        // skips them.
        auto* create = input.IsValid()
                           ? dynamic_cast<GameObjectCreateBehaviour*>(input.GetBehaviour())
                           : nullptr;
        if (create == nullptr || playable.GetInputWeight(i) <= 0.0f || create->hasCreated()) {
            continue;
        }
        // The data is fetched only when the first object is about to be created, then kept for
        // later clips. While it is null, each further creation asks again.
        if (m_Data == nullptr) {
            m_Data = TrackBinds::DirectorData(m_Director.TryGet());
        }
        create->Create(m_Data.Get());
        // Creating an object can run other code that tears down the graph, so the playable is
        // checked before the loop reads its inputs again.
        if (!playable.IsValid()) {
            return;
        }
    }
}

Playable GameObjectPlayableTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*,
                                                   int inputCount) {
    // Copies each clip's start time into its asset, from where CreatePlayable passes it to the
    // behaviour. A playable made before this call keeps the earlier value.
    for (TimelineClip* clip : GetClips()) {
        if (auto* asset = dynamic_cast<GameObjectCreateAsset*>(clip->asset.Get())) {
            asset->start = clip->start();
        }
    }
    return ScriptPlayable<GameObjectMixerBehaviour>::Create(graph, inputCount);
}

// Descriptions.

void Describe(TypeBuilder<GameObjectActiveBehaviour::PostAction>& type) {
    type.Value("LeaveAs", GameObjectActiveBehaviour::PostAction::LeaveAs)
        .Value("Revert", GameObjectActiveBehaviour::PostAction::Revert);
}

void GameObjectActiveBehaviour::Describe(TypeBuilder<GameObjectActiveBehaviour>& type) {
    using B = GameObjectActiveBehaviour;
    // These fields are open to scripts but not stored, because they are copies; the stored values
    // belong to the asset. The creation behaviour does the same.
    type.Base<PlayableBehaviour>()
        .Field("key", &B::key, Script)
        .Field("active", &B::active, Script)
        .Field("postAction", &B::postAction, Script)
        .Field("mutexKey", &B::mutexKey, Script)
        .Method("SetActive", &B::SetActive, Script);
}

void GameObjectActiveAsset::Describe(TypeBuilder<GameObjectActiveAsset>& type) {
    using A = GameObjectActiveAsset;
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("key", &A::key, Stored | Script)
        .Field("active", &A::active, Stored | Script)
        .Field("postAction", &A::postAction, Stored | Script)
        .Field("mutexKey", &A::mutexKey, Stored | Script);
}

void GameObjectCreateBehaviour::Describe(TypeBuilder<GameObjectCreateBehaviour>& type) {
    using B = GameObjectCreateBehaviour;
    // Scripts read the instance id under the name m_ID, which goes through the id getter, as the
    // field itself is private.
    type.Base<PlayableBehaviour>()
        .Field("path", &B::path, Script)
        .Field("key", &B::key, Script)
        .Field("parent", &B::parent, Script)
        .Field("parentRuntimeKey", &B::parentRuntimeKey, Script)
        .Field("parentPointKey", &B::parentPointKey, Script)
        .Field("posOffset", &B::posOffset, Script)
        .Field("angleOffset", &B::angleOffset, Script)
        .Field("active", &B::active, Script)
        .Field("start", &B::start, Script)
        .Property("hasCreated", &B::hasCreated, Script)
        .Property("isLoading", &B::isLoading, Script)
        .Property("m_ID", &B::id, Script)
        .Method("Create", &B::Create, Script)
        .Method("Delete", &B::Delete, Script)
        .Method("GetRuntimeParent", &B::GetRuntimeParent, Script)
        .Method("FindPoint", &B::FindPoint, Script);
}

void GameObjectCreateAsset::Describe(TypeBuilder<GameObjectCreateAsset>& type) {
    using A = GameObjectCreateAsset;
    // The start value is stored like the rest, but CreateTrackMixer overwrites it with the clip's
    // own start.
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("path", &A::path, Stored | Script)
        .Field("key", &A::key, Stored | Script)
        .Field("parentRef", &A::parentRef, Stored | Script)
        .Field("parentRuntimeKey", &A::parentRuntimeKey, Stored | Script)
        .Field("parentPointKey", &A::parentPointKey, Stored | Script)
        .Field("posOffset", &A::posOffset, Stored | Script)
        .Field("angleOffset", &A::angleOffset, Stored | Script)
        .Field("active", &A::active, Stored | Script)
        .Field("start", &A::start, Stored | Script);
}

void GameObjectMixerBehaviour::Describe(TypeBuilder<GameObjectMixerBehaviour>& type) {
    type.Base<PlayableBehaviour>();
}

void GameObjectPlayableTrack::Describe(TypeBuilder<GameObjectPlayableTrack>& type) {
    type.Base<TrackAsset>();
}

} // namespace Vantor
