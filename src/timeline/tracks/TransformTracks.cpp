/*
 * Implements timeline clips that move or turn a bound transform, and the two tracks that carry
 * them. A track's InitPlayable registers a bind callback, which fills the director's track binding
 * and, on the position track, the exposed references of its clips. CreatePlayable on an asset then
 * resolves those references and copies its settings into a new behaviour, or gives the null
 * playable where a required input is missing. While the clip runs, ProcessFrame turns playerData
 * into a transform and writes it directly. Binds must therefore run before the playables are
 * created, or objects named by runtime keys are not found. Behaviours hold scene objects through
 * handles and look them up again before use, since the objects can be destroyed in between.
 */
#include "timeline/tracks/TransformTracks.h"

#include <algorithm>

#include "binding/data/BindableObject.h"
#include "engine/camera/CameraPath.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "stage/GameObjectManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/tracks/TrackBinds.h"

namespace Vantor {

namespace {

/// The clip's normalised time.
float NormalisedTime(const Playable& playable) {
    // The division is done in double and narrowed afterwards: 1.5 seconds into a 6 second clip
    // gives 0.25. A zero duration gives 0 instead of dividing by it. The result is not clamped, so
    // a time past the duration gives more than 1.
    double duration = playable.GetDuration();
    return duration > 0.0 ? static_cast<float>(playable.GetTime() / duration) : 0.0f;
}

/// A transform, or the transform of a scene object or component.
Transform* AsTransform(Object* object) {
    // Null and destroyed objects are turned away first, so the casts below only see a live one.
    if (!Vantor::IsAlive(object)) {
        return nullptr;
    }
    if (auto* transform = dynamic_cast<Transform*>(object)) {
        return transform;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        return go->transform();
    }
    // Reached by components other than a transform. The owning object is checked too, as it is a
    // separate object from the component.
    if (auto* component = dynamic_cast<Component*>(object)) {
        return Vantor::IsAlive(component->gameObject()) ? component->gameObject()->transform()
                                                        : nullptr;
    }
    return nullptr;
}

// Accepts a path itself or a scene object carrying one. Unlike AsTransform, it does not go from
// some other component to its scene object, so such a component gives null.
PathBase* AsPath(Object* object) {
    if (!Vantor::IsAlive(object)) {
        return nullptr;
    }
    if (auto* path = dynamic_cast<PathBase*>(object)) {
        return path;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The lookup is by the PathBase type, which is what makes the static cast valid; a null
        // result stays null through it.
        return static_cast<PathBase*>(go->GetComponent(TypeOf<PathBase>()));
    }
    return nullptr;
}

/// One curve per axis: two keys make a line, one a constant over [0, 1], more one key each.
template <class Key>
void BuildCurves(const std::vector<Key>& keys, AnimationCurve& x, AnimationCurve& y,
                 AnimationCurve& z) {
    // The output curves are put in axis order so that one loop can pair each with the matching
    // component of the key's value. Key times are in normalised clip time, because the behaviours
    // evaluate these curves with NormalisedTime.
    AnimationCurve* curves[3] = {&x, &y, &z};
    for (int axis = 0; axis < 3; ++axis) {
        AnimationCurve& curve = *curves[axis];
        auto value = [axis](const Key& key) { return key.value[axis]; };
        // With keys of value 2 at time 0 and 6 at time 1, the curve reads 4 at time 0.5.
        if (keys.size() == 2) {
            curve =
                AnimationCurve::Linear(keys[0].time, value(keys[0]), keys[1].time, value(keys[1]));
        } else if (keys.size() == 1) {
            // The time of a single key is ignored; its value holds for the whole clip.
            curve = AnimationCurve::Constant(0.0f, 1.0f, value(keys[0]));
        } else {
            // An empty list would also land here and leave curves without keys, which is why both
            // callers return before this when they have none.
            curve = AnimationCurve();
            for (const Key& key : keys) {
                curve.AddKey(key.time, value(key));
            }
        }
    }
}

/// Looks a runtime key up as the position handler does: the data's scene object when the data
/// holds the key, else the registry's.
GameObject* RuntimeObject(const BindableObject* data, const std::string& key) {
    GameObject* value = nullptr;
    // A key held by the data is final: if its object is dead the answer is null, and the registry
    // is not asked.
    if (TrackBinds::DataHolds(data, key, value)) {
        return Vantor::IsAlive(value) ? value : nullptr;
    }
    // The return value of TryGet is not used; the pointer starts as null and the liveness check
    // below decides.
    GameObject* registered = nullptr;
    GameObjectManager::TryGet(key, registered);
    return Vantor::IsAlive(registered) ? registered : nullptr;
}

// Shared by the way-point and dolly clips. The position is standardised once, so that the place
// and the orientation are sampled at the same unit of the path. Without controlAngle the target
// keeps whatever rotation it has.
void MoveAlongPath(PathBase& path, Transform& target, float position, bool controlAngle) {
    float unit = path.StandardizeUnit(position, PositionUnits::Normalized);
    target.SetPosition(path.EvaluatePositionAtUnit(unit, PositionUnits::Normalized));
    if (controlAngle) {
        target.SetRotation(path.EvaluateOrientationAtUnit(unit, PositionUnits::Normalized));
    }
}

} // namespace

// Position clip.

Playable PositionPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    // Keeps the empty case away from BuildCurves, so a behaviour made here has at least one key
    // per axis.
    if (positions.empty()) {
        return Playable::Null();
    }
    auto playable = ScriptPlayable<PositionPlayableBehaviour>::Create(graph);
    PositionPlayableBehaviour* behaviour = playable.GetBehaviour();
    behaviour->autoRestore = autoRestore;
    // The curves are built from the keys at this moment, so later edits to the asset's list do not
    // reach a playable that already exists.
    BuildCurves(positions, behaviour->m_XCurve, behaviour->m_YCurve, behaviour->m_ZCurve);
    return playable;
}

// Only marks the start as not yet taken. The target is handed to ProcessFrame and not to this
// call, so the start position has to be read there.
void PositionPlayableBehaviour::OnBehaviourPlay(const Playable&, const FrameData&) {
    m_FirstFrame = true;
}

void PositionPlayableBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                             Object* playerData) {
    Transform* target = AsTransform(playerData);
    if (target == nullptr) {
        return;
    }
    // Remembered for OnBehaviourPause, which is given no playerData.
    m_Target = target;
    // The start is read once per play, before the first write. Reading it later would take in the
    // clip's own offset.
    if (m_FirstFrame) {
        m_StartPosition = target->localPosition();
        m_FirstFrame = false;
    }
    float t = NormalisedTime(playable);
    // Offsets are added to the saved start and not to the current position, so they do not pile
    // up: from a start x of 1, a curve value of 2 gives 3 however many frames are processed. They
    // are in the parent's space, as the local position is.
    target->SetLocalPosition(m_StartPosition + Vector3(m_XCurve.Evaluate(t), m_YCurve.Evaluate(t),
                                                       m_ZCurve.Evaluate(t)));
}

void PositionPlayableBehaviour::OnBehaviourPause(const Playable&, const FrameData&) {
    // The handle is empty if no frame found a target since the last pause, or if the target has
    // been destroyed; there is then nothing to put back.
    Transform* target = m_Target.TryGet();
    if (target == nullptr) {
        return;
    }
    // The first-frame flag guards against restoring a start position that this play has not yet
    // read. Without autoRestore the target stays where the last frame left it.
    if (autoRestore && !m_FirstFrame) {
        target->SetLocalPosition(m_StartPosition);
    }
    m_Target.Reset();
}

// Rotation clip.

Playable RotationPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    if (rotations.empty()) {
        return Playable::Null();
    }
    // The point is resolved for both types, but its absence only stops an orbital clip; a normal
    // rotation does not use it.
    Transform* point = AsTransform(orbitalPointRef.Resolve(graph.GetResolver()));
    if (type == RotationPlayableBehaviour::RotateType::Orbital && point == nullptr) {
        return Playable::Null();
    }
    auto playable = ScriptPlayable<RotationPlayableBehaviour>::Create(graph);
    RotationPlayableBehaviour* behaviour = playable.GetBehaviour();
    behaviour->type = type;
    behaviour->orbitalPoint = point;
    behaviour->autoRestore = autoRestore;
    BuildCurves(rotations, behaviour->m_XCurve, behaviour->m_YCurve, behaviour->m_ZCurve);
    return playable;
}

// Re-arms the capture of the start pose, which for an orbit also means a new pivot and a new
// centre on the next processed frame.
void RotationPlayableBehaviour::OnBehaviourPlay(const Playable&, const FrameData&) {
    m_FirstFrame = true;
}

void RotationPlayableBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                             Object* playerData) {
    Transform* target = AsTransform(playerData);
    if (target == nullptr) {
        return;
    }
    m_Target = target;
    float t = NormalisedTime(playable);
    // A normal clip works on the local rotation alone and returns before any of the pivot code.
    if (type == RotateType::Normal) {
        if (m_FirstFrame) {
            m_StartRotation = target->localRotation();
            m_FirstFrame = false;
        }
        // The curves' angles are multiplied onto the saved start rotation, not the current one, so
        // a steady curve value holds a steady angle. With the start on the left, they turn about
        // the axes the target had at the start.
        target->SetLocalRotation(m_StartRotation * Quaternion::Euler(m_XCurve.Evaluate(t),
                                                                     m_YCurve.Evaluate(t),
                                                                     m_ZCurve.Evaluate(t)));
        return;
    }
    // The first orbital frame saves the local pose for restoring, then builds a hidden pivot
    // object at the target's world pose. The orbit is worked out on the pivot and copied to the
    // target afterwards.
    if (m_FirstFrame) {
        m_FirstFrame = false;
        m_StartPosition = target->localPosition();
        m_StartRotation = target->localRotation();
        // A pivot can remain if the clip is played again without a pause in between; it is removed
        // before the handle is overwritten, or nothing would refer to it any more.
        DestroyPivot();
        Ref<GameObject> pivot = GameObject::Create("OrbitalPivot");
        pivot->hideFlags = HideFlags::HideAndDontSave;
        Transform* pivotTransform = pivot->transform();
        pivotTransform->SetPositionAndRotation(target->position(), target->rotation());
        m_OrbitalTransform = pivotTransform;
        m_OrbitalPosition = pivotTransform->position();
        m_OrbitalRotation = pivotTransform->rotation();
        // Only the distance to the orbital point is used, not its direction. For a target at the
        // origin looking along +Z and a point at (3, 0, 4), the distance is 5 and the offset (0,
        // 0, 5). If the point is gone, the offset keeps its earlier value, which is (0, 0, 1) at
        // first.
        if (Transform* point = orbitalPoint.TryGet()) {
            m_OrbitalOffset =
                Vector3(0.0f, 0.0f, 1.0f) * Vector3::Distance(m_OrbitalPosition, point->position());
        }
        // The centre lies straight ahead of the target and is fixed here, so moving the orbital
        // point during the clip does not shift the orbit.
        m_OrbitalPoint = pivotTransform->TransformPoint(m_OrbitalOffset);
    }
    // The pivot is a scene object and may have been destroyed since the first frame; the target is
    // then left as it is.
    Transform* pivot = m_OrbitalTransform.TryGet();
    if (pivot == nullptr) {
        return;
    }
    // The pivot goes back to its start pose before each turn, which makes the curve value an
    // absolute angle. Without this the angles of successive frames would add up.
    pivot->SetPositionAndRotation(m_OrbitalPosition, m_OrbitalRotation);
    // Only the Y curve drives an orbit, about the world's up axis and with its sign reversed: a
    // value of 90 turns the pivot by -90 degrees.
    pivot->RotateAround(m_OrbitalPoint, Vector3(0.0f, 1.0f, 0.0f), -m_YCurve.Evaluate(t));
    // Has to follow the turn, since it aims the pivot from its new position at the centre.
    pivot->LookAt(m_OrbitalPoint);
    target->SetRotation(pivot->rotation());
    target->SetPosition(pivot->position());
}

void RotationPlayableBehaviour::OnBehaviourPause(const Playable&, const FrameData&) {
    Transform* target = m_Target.TryGet();
    // The start pose is restored only if this play has captured it. An orbit also moves the
    // target, so its position goes back along with the rotation.
    if (target != nullptr && autoRestore && !m_FirstFrame) {
        target->SetLocalRotation(m_StartRotation);
        if (type == RotateType::Orbital) {
            target->SetLocalPosition(m_StartPosition);
        }
    }
    m_Target.Reset();
    // Done whether or not the target still exists, so the helper object does not outlive the play.
    DestroyPivot();
}

// Covers a playable destroyed without a pause before it; after a pause the handle is already empty
// and this does nothing.
void RotationPlayableBehaviour::OnPlayableDestroy(const Playable&) {
    DestroyPivot();
}

// Destroys the whole helper object, not just the transform the handle refers to. Resetting the
// handle makes repeated calls harmless, as several callbacks rely on this.
void RotationPlayableBehaviour::DestroyPivot() {
    if (Transform* pivot = m_OrbitalTransform.TryGet()) {
        Object::DestroyImmediate(pivot->gameObject());
    }
    m_OrbitalTransform.Reset();
}

// Interface rectangle move clip.

Playable RectTransformMovePlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    // The settings live in a template behaviour, which is handed to Create instead of being copied
    // field by field as in the other assets.
    return ScriptPlayable<RectTransformMovePlayableBehaviour>::Create(graph,
                                                                      templateBehaviour.Get());
}

void RectTransformMovePlayableBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                                      Object* playerData) {
    // An ordinary transform fails this cast and is left alone, as is a missing target.
    auto* rect = dynamic_cast<RectTransform*>(AsTransform(playerData));
    if (rect == nullptr) {
        return;
    }
    // Samples the curves slightly ahead of the clip: time 0 reads them at 0.01 and time 0.5 at
    // 0.51. The clamp keeps the result at 1 from about 0.99 onward.
    float t = std::clamp(NormalisedTime(playable) + 0.01f, 0.0f, 1.0f);
    rect->SetPivot(pivot);
    Vector2 size = rect->sizeDelta();
    // The position is absolute, not relative to where the rectangle stood, and is not restored on
    // pause. With a sizeDelta of (200, 100), curve values of 1 and 0 give (100, 0), and -1 on X
    // gives -100.
    rect->SetAnchoredPosition(
        Vector2(size.x * 0.5f * posXCurve.Evaluate(t), size.y * 0.5f * posYCurve.Evaluate(t)));
}

// Sync-transform clip.

Playable SyncTransformPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    Transform* source = AsTransform(sourceRef.Resolve(graph.GetResolver()));
    // Without a source there is nothing to follow, so no behaviour is made.
    if (source == nullptr) {
        return Playable::Null();
    }
    auto playable = ScriptPlayable<SyncTransformPlayableBehaviour>::Create(graph);
    SyncTransformPlayableBehaviour* behaviour = playable.GetBehaviour();
    behaviour->source = source;
    behaviour->posOffset = posOffset;
    behaviour->angleOffset = angleOffset;
    return playable;
}

// Clip time plays no part: the source's current world pose is read on each processed frame, so the
// target follows a moving source. Nothing is restored when the clip ends.
void SyncTransformPlayableBehaviour::ProcessFrame(const Playable&, const FrameData&,
                                                  Object* playerData) {
    Transform* target = AsTransform(playerData);
    Transform* from = source.TryGet();
    if (target == nullptr || from == nullptr) {
        return;
    }
    // The offset is given in the source's local space and taken to world space by TransformVector,
    // so it swings round as the source turns.
    target->SetPosition(from->position() + from->TransformVector(posOffset));
    // The angle offset is applied on the right, so it turns about the source's own axes.
    target->SetRotation(from->rotation() * Quaternion::Euler(angleOffset));
}

// Transfer clip.

Playable TransferPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    Transform* point = AsTransform(pointRef.Resolve(graph.GetResolver()));
    if (point == nullptr) {
        return Playable::Null();
    }
    auto playable = ScriptPlayable<TransferPlayableBehaviour>::Create(graph);
    playable.GetBehaviour()->point = point;
    return playable;
}

void TransferPlayableBehaviour::OnBehaviourPlay(const Playable&, const FrameData&) {
    m_FirstFrame = true;
}

void TransferPlayableBehaviour::ProcessFrame(const Playable&, const FrameData&,
                                             Object* playerData) {
    Transform* target = AsTransform(playerData);
    Transform* to = point.TryGet();
    // The flag is cleared only after both ends are found, so a target or point that is missing at
    // first is still handled on a later frame. Once the move is made, the target is free until the
    // next play.
    if (!m_FirstFrame || target == nullptr || to == nullptr) {
        return;
    }
    m_FirstFrame = false;
    target->SetPositionAndRotation(to->position(), to->rotation());
}

// Way-point path clip.

Playable WayPointPathPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    if (wayPoints.empty()) {
        return Playable::Null();
    }
    // The settings must be in place before the explicit OnPlayableCreate call below, since that
    // call reads the way-point list and smoothPath to choose the path component.
    auto playable = ScriptPlayable<WayPointPathPlayableBehaviour>::Create(graph);
    WayPointPathPlayableBehaviour* behaviour = playable.GetBehaviour();
    behaviour->wayPoints = wayPoints;
    behaviour->loopped = loopped;
    behaviour->smoothPath = smoothPath;
    behaviour->controlAngle = controlAngle;
    // The path is made once the fields are set.
    behaviour->OnPlayableCreate(playable);
    return playable;
}

// The key is looked up in the registry on each call. With no live object the offset is not applied
// either, and the result is the world origin.
Vector3 WayPointPathPlayableBehaviour::GetWayPointPosition(const std::string& key,
                                                           const Vector3& offset) {
    GameObject* go = GameObjectManager::Get(key);
    if (!Vantor::IsAlive(go)) {
        return Vector3();
    }
    return go->transform()->TransformPoint(offset);
}

void WayPointPathPlayableBehaviour::OnPlayableCreate(const Playable&) {
    // Makes the call repeatable: an existing path is kept, and a behaviour whose way points are
    // not set yet gets none.
    if (m_Path || wayPoints.empty()) {
        return;
    }
    Ref<GameObject> holder = GameObject::Create("WayPointPath");
    holder->hideFlags = HideFlags::DontSave;
    // The two component types differ, so both are cast to their common base to give the
    // conditional one type.
    PathBase* created = smoothPath ? static_cast<PathBase*>(holder->AddComponent<SmoothPath>())
                                   : static_cast<PathBase*>(holder->AddComponent<WaypointPath>());
    created->looped = loopped;
    // Only the component is remembered; OnPlayableDestroy reaches the holder object through it.
    m_Path = created;
}

// Fills whichever kind of path OnPlayableCreate made. The old points are cleared first because
// this runs again on each play. If the path is gone, both casts fail and nothing happens.
void WayPointPathPlayableBehaviour::GeneratePath() {
    PathBase* current = m_Path.TryGet();
    if (auto* smooth = dynamic_cast<SmoothPath*>(current)) {
        smooth->waypoints.clear();
        for (const WayPoint& point : wayPoints) {
            smooth->waypoints.push_back({GetWayPointPosition(point.key, point.offset), 0.0f});
        }
    } else if (auto* plain = dynamic_cast<WaypointPath*>(current)) {
        plain->waypoints.clear();
        for (const WayPoint& point : wayPoints) {
            plain->waypoints.push_back(
                {GetWayPointPosition(point.key, point.offset), Vector3(), 0.0f});
        }
    }
}

// Resolving the keys here and not at creation lets a replay pick up objects that have been
// registered or moved in the meantime.
void WayPointPathPlayableBehaviour::OnBehaviourPlay(const Playable&, const FrameData&) {
    GeneratePath();
}

void WayPointPathPlayableBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                                 Object* playerData) {
    Transform* target = AsTransform(playerData);
    PathBase* current = m_Path.TryGet();
    if (target == nullptr || current == nullptr) {
        return;
    }
    // Clip time is used directly as the position along the path, with no easing curve in between.
    MoveAlongPath(*current, *target, NormalisedTime(playable), controlAngle);
}

void WayPointPathPlayableBehaviour::OnPlayableDestroy(const Playable&) {
    // The holder was made only for this path, so it is destroyed with it.
    if (PathBase* current = m_Path.TryGet()) {
        Object::DestroyImmediate(current->gameObject());
    }
    m_Path.Reset();
}

// Dolly cart clip.

Playable DollyCartPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    PathBase* found = AsPath(pathRef.Resolve(graph.GetResolver()));
    // With pathUseGlobal set, a playable is made even when no path is found. Its ProcessFrame then
    // leaves the target alone for as long as the path handle is empty.
    if (found == nullptr && !pathUseGlobal) {
        return Playable::Null();
    }
    auto playable = ScriptPlayable<DollyCartPlayableBehaviour>::Create(graph);
    DollyCartPlayableBehaviour* behaviour = playable.GetBehaviour();
    behaviour->path = found;
    behaviour->pathRuntimeKey = pathRuntimeKey;
    behaviour->controlAngle = controlAngle;
    behaviour->curve = curve;
    return playable;
}

void DollyCartPlayableBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                              Object* playerData) {
    Transform* target = AsTransform(playerData);
    PathBase* current = path.TryGet();
    if (target == nullptr || current == nullptr) {
        return;
    }
    // The curve maps clip time to the normalised position on the path. The asset's default line
    // from 0 to 1 puts the target halfway along at half time; a curve falling from 1 to 0 would
    // run the path backwards.
    MoveAlongPath(*current, *target, curve.Evaluate(NormalisedTime(playable)), controlAngle);
}

// Tracks and their binds.

void PositionPlayableTrack::InitPlayable() {
    // The callback is registered under the track's type, so one registration serves all tracks of
    // that type.
    PlayableManager::RegisterCustomBind(&TypeOf<PositionPlayableTrack>(),
                                        &OnBindPositionPlayableTrack);
}

void PositionPlayableTrack::OnBindPositionPlayableTrack(Object* bindSourceObject,
                                                        PlayableDirector* director,
                                                        BindableObject* data, GameObject*) {
    auto* track = dynamic_cast<PositionPlayableTrack*>(bindSourceObject);
    if (track == nullptr || !Vantor::IsAlive(director)) {
        return;
    }
    // An existing binding wins. Only an unbound track that takes its binding from the data is
    // looked up there, under the track's own name.
    if (TrackBinds::BindsFromData(track) && director->GetGenericBinding(track) == nullptr) {
        if (GameObject* go = TrackBinds::DataObject(data, track->name)) {
            director->SetGenericBinding(track, go->transform());
        }
    }
    // Runtime keys are handled for each clip even if the track itself was already bound. Clips of
    // other types carry no such key and are passed over.
    for (TimelineClip* clip : track->GetClips()) {
        Object* asset = clip->asset.Get();
        if (auto* dolly = dynamic_cast<DollyCartPlayableAsset*>(asset)) {
            // An empty key leaves the reference as it was set up, and so does pathUseGlobal.
            if (!dolly->pathRuntimeKey.empty() && !dolly->pathUseGlobal) {
                if (PathBase* found = AsPath(RuntimeObject(data, dolly->pathRuntimeKey))) {
                    // The value is stored under the reference's exposed name, the name by which
                    // the reference is looked up when the asset resolves it. If the key leads to
                    // no path, an earlier value stays.
                    director->SetReferenceValue(dolly->pathRef.exposedName, found);
                }
            }
        } else if (auto* transfer = dynamic_cast<TransferPlayableAsset*>(asset)) {
            if (!transfer->pointRuntimeKey.empty()) {
                if (GameObject* go = RuntimeObject(data, transfer->pointRuntimeKey)) {
                    director->SetReferenceValue(transfer->pointRef.exposedName, go->transform());
                }
            }
        } else if (auto* sync = dynamic_cast<SyncTransformPlayableAsset*>(asset)) {
            if (!sync->sourceRuntimeKey.empty()) {
                if (GameObject* go = RuntimeObject(data, sync->sourceRuntimeKey)) {
                    director->SetReferenceValue(sync->sourceRef.exposedName, go->transform());
                }
            }
        }
    }
}

const TypeInfo* PositionPlayableTrack::BindingType() const {
    return &TypeOf<Transform>();
}

void RectTransformMovePlayableTrack::InitPlayable() {
    PlayableManager::RegisterCustomBind(&TypeOf<RectTransformMovePlayableTrack>(), &OnBindTrack);
}

void RectTransformMovePlayableTrack::OnBindTrack(Object* bindSourceObject,
                                                 PlayableDirector* director, BindableObject* data,
                                                 GameObject*) {
    auto* track = dynamic_cast<RectTransformMovePlayableTrack*>(bindSourceObject);
    if (track == nullptr || !Vantor::IsAlive(director)) {
        return;
    }
    // Stricter than the position track: a binding that is not an interface rectangle counts as
    // none and may be replaced from the data.
    if (dynamic_cast<RectTransform*>(director->GetGenericBinding(track)) != nullptr ||
        !TrackBinds::BindsFromData(track)) {
        return;
    }
    if (GameObject* go = TrackBinds::DataObject(data, track->name)) {
        director->SetGenericBinding(track, dynamic_cast<RectTransform*>(go->transform()));
    }
}

const TypeInfo* RectTransformMovePlayableTrack::BindingType() const {
    return &TypeOf<RectTransform>();
}

// Descriptions.

void PositionPlayableBehaviour::Position::Describe(TypeBuilder<Position>& type) {
    type.Field("time", &Position::time, Stored | Script)
        .Field("value", &Position::value, Stored | Script);
}

// These fields carry Script alone, as CreatePlayable fills them afresh for each playable. The
// matching asset fields carry Stored as well.
void PositionPlayableBehaviour::Describe(TypeBuilder<PositionPlayableBehaviour>& type) {
    using B = PositionPlayableBehaviour;
    type.Base<PlayableBehaviour>()
        .Field("m_XCurve", &B::m_XCurve, Script)
        .Field("m_YCurve", &B::m_YCurve, Script)
        .Field("m_ZCurve", &B::m_ZCurve, Script)
        .Field("autoRestore", &B::autoRestore, Script);
}

void PositionPlayableAsset::Describe(TypeBuilder<PositionPlayableAsset>& type) {
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("positions", &PositionPlayableAsset::positions, Stored | Script)
        .Field("autoRestore", &PositionPlayableAsset::autoRestore, Stored | Script);
}

void Describe(TypeBuilder<RotationPlayableBehaviour::RotateType>& type) {
    type.Value("Normal", RotationPlayableBehaviour::RotateType::Normal)
        .Value("Orbital", RotationPlayableBehaviour::RotateType::Orbital);
}

void RotationPlayableBehaviour::Rotation::Describe(TypeBuilder<Rotation>& type) {
    type.Field("time", &Rotation::time, Stored | Script)
        .Field("value", &Rotation::value, Stored | Script);
}

// The pivot, the saved start pose and the first-frame flag are working state of a single play and
// are left out of the description.
void RotationPlayableBehaviour::Describe(TypeBuilder<RotationPlayableBehaviour>& type) {
    using B = RotationPlayableBehaviour;
    type.Base<PlayableBehaviour>()
        .Field("type", &B::type, Script)
        .Field("m_XCurve", &B::m_XCurve, Script)
        .Field("m_YCurve", &B::m_YCurve, Script)
        .Field("m_ZCurve", &B::m_ZCurve, Script)
        .Field("orbitalPoint", &B::orbitalPoint, Script)
        .Field("autoRestore", &B::autoRestore, Script);
}

void RotationPlayableAsset::Describe(TypeBuilder<RotationPlayableAsset>& type) {
    using A = RotationPlayableAsset;
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("type", &A::type, Stored | Script)
        .Field("orbitalPointRef", &A::orbitalPointRef, Stored | Script)
        .Field("rotations", &A::rotations, Stored | Script)
        .Field("autoRestore", &A::autoRestore, Stored | Script);
}

// Unlike the other behaviours here, this one has a constructor and Stored fields, because its
// instance inside the asset is itself the clip's settings.
void RectTransformMovePlayableBehaviour::Describe(
    TypeBuilder<RectTransformMovePlayableBehaviour>& type) {
    using B = RectTransformMovePlayableBehaviour;
    type.Base<PlayableBehaviour>()
        .Constructor<>()
        .Field("pivot", &B::pivot, Stored | Script)
        .Field("posXCurve", &B::posXCurve, Stored | Script)
        .Field("posYCurve", &B::posYCurve, Stored | Script);
}

void RectTransformMovePlayableAsset::Describe(TypeBuilder<RectTransformMovePlayableAsset>& type) {
    // The described name differs from the member's because template is a reserved word in C++.
    type.Base<PlayableAsset>().Constructor<>().Field(
        "template", &RectTransformMovePlayableAsset::templateBehaviour, Stored | Script);
}

void SyncTransformPlayableBehaviour::Describe(TypeBuilder<SyncTransformPlayableBehaviour>& type) {
    using B = SyncTransformPlayableBehaviour;
    type.Base<PlayableBehaviour>()
        .Field("source", &B::source, Script)
        .Field("posOffset", &B::posOffset, Script)
        .Field("angleOffset", &B::angleOffset, Script);
}

// The reference and the runtime key are both kept: a non-empty key lets the track's bind replace
// what the reference resolves to.
void SyncTransformPlayableAsset::Describe(TypeBuilder<SyncTransformPlayableAsset>& type) {
    using A = SyncTransformPlayableAsset;
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("sourceRef", &A::sourceRef, Stored | Script)
        .Field("sourceRuntimeKey", &A::sourceRuntimeKey, Stored | Script)
        .Field("posOffset", &A::posOffset, Stored | Script)
        .Field("angleOffset", &A::angleOffset, Stored | Script);
}

void TransferPlayableBehaviour::Describe(TypeBuilder<TransferPlayableBehaviour>& type) {
    type.Base<PlayableBehaviour>().Field("point", &TransferPlayableBehaviour::point, Script);
}

void TransferPlayableAsset::Describe(TypeBuilder<TransferPlayableAsset>& type) {
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("pointRef", &TransferPlayableAsset::pointRef, Stored | Script)
        .Field("pointRuntimeKey", &TransferPlayableAsset::pointRuntimeKey, Stored | Script);
}

void WayPointPathPlayableBehaviour::WayPoint::Describe(TypeBuilder<WayPoint>& type) {
    type.Field("key", &WayPoint::key, Stored | Script)
        .Field("offset", &WayPoint::offset, Stored | Script);
}

// The path is described as a property read through its getter, so a destroyed path shows up as
// null and not as a stale pointer.
void WayPointPathPlayableBehaviour::Describe(TypeBuilder<WayPointPathPlayableBehaviour>& type) {
    using B = WayPointPathPlayableBehaviour;
    type.Base<PlayableBehaviour>()
        .Field("wayPoints", &B::wayPoints, Script)
        .Field("loopped", &B::loopped, Script)
        .Field("smoothPath", &B::smoothPath, Script)
        .Field("controlAngle", &B::controlAngle, Script)
        .Property("m_Path", &B::path, Script)
        .Method("GetWayPointPosition", &B::GetWayPointPosition, Script)
        .Method("GeneratePath", &B::GeneratePath, Script);
}

void WayPointPathPlayableAsset::Describe(TypeBuilder<WayPointPathPlayableAsset>& type) {
    using A = WayPointPathPlayableAsset;
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("wayPoints", &A::wayPoints, Stored | Script)
        .Field("loopped", &A::loopped, Stored | Script)
        .Field("smoothPath", &A::smoothPath, Stored | Script)
        .Field("controlAngle", &A::controlAngle, Stored | Script);
}

void DollyCartPlayableBehaviour::Describe(TypeBuilder<DollyCartPlayableBehaviour>& type) {
    using B = DollyCartPlayableBehaviour;
    type.Base<PlayableBehaviour>()
        .Field("path", &B::path, Script)
        .Field("pathRuntimeKey", &B::pathRuntimeKey, Script)
        .Field("controlAngle", &B::controlAngle, Script)
        .Field("curve", &B::curve, Script);
}

// The pathUseGlobal setting exists on the asset alone; the bind and CreatePlayable act on it, and
// it is not passed on to the behaviour.
void DollyCartPlayableAsset::Describe(TypeBuilder<DollyCartPlayableAsset>& type) {
    using A = DollyCartPlayableAsset;
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("pathRef", &A::pathRef, Stored | Script)
        .Field("pathRuntimeKey", &A::pathRuntimeKey, Stored | Script)
        .Field("pathUseGlobal", &A::pathUseGlobal, Stored | Script)
        .Field("controlAngle", &A::controlAngle, Stored | Script)
        .Field("curve", &A::curve, Stored | Script);
}

void PositionPlayableTrack::Describe(TypeBuilder<PositionPlayableTrack>& type) {
    using T = PositionPlayableTrack;
    type.Base<TrackAsset>()
        .Method("InitPlayable", &T::InitPlayable, Script)
        .Method("OnBindPositionPlayableTrack", &T::OnBindPositionPlayableTrack, Script);
}

void RectTransformMovePlayableTrack::Describe(TypeBuilder<RectTransformMovePlayableTrack>& type) {
    using T = RectTransformMovePlayableTrack;
    type.Base<TrackAsset>()
        .Method("InitPlayable", &T::InitPlayable, Script)
        .Method("OnBindTrack", &T::OnBindTrack, Script);
}

} // namespace Vantor
