/*
 * Decides where a track's binding comes from and looks up the objects and values that bind
 * handlers need. A handler typically gets the data through DirectorData, asks BindsFromData about
 * the track, then fetches by key. The look-ups answer a missing or dead object with null or false
 * instead of throwing. The class keeps no state here; the last two functions only run or queue the
 * track families' hooks.
 */
#include "timeline/tracks/TrackBinds.h"

#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "stage/GameObjectManager.h"
#include "timeline/tracks/AnimationTracks.h"
#include "timeline/tracks/BindableTracks.h"
#include "timeline/tracks/CameraTracks.h"
#include "timeline/tracks/DirectorControlTracks.h"
#include "timeline/tracks/GraphicMaterialTracks.h"
#include "timeline/tracks/MountEmbedTracks.h"
#include "timeline/tracks/TransformTracks.h"

namespace Vantor {

bool TrackBinds::BindsFromData(const Object* track) {
    // The test is on any part of the name: "Hero" binds from the data, while "HeroTrack" and
    // "Track 1" keep their own binding. "Hero track" binds from the data too, because of its small
    // t.
    return track != nullptr && track->name.find("Track") == std::string::npos;
}

GameObject* TrackBinds::DataObject(const BindableObject* data, const std::string& key) {
    if (data == nullptr) {
        return nullptr;
    }
    GameObject* go = data->GetGameObject(key).TryGet();
    return Vantor::IsAlive(go) ? go : nullptr;
}

bool TrackBinds::DataHolds(const BindableObject* data, const std::string& key, GameObject*& value) {
    // Cleared first, so `value` is null whenever the result is false. A true result says only that
    // the key is there: `value` may still be null or dead, and the caller has to check.
    value = nullptr;
    Handle<GameObject> held;
    if (data == nullptr || !data->GetGameObject(key, held)) {
        return false;
    }
    value = held.TryGet();
    return true;
}

GameObject* TrackBinds::DataOrRegistryObject(const BindableObject* data, const std::string& key) {
    GameObject* value = nullptr;
    // A key held by the data ends the search even if its object is gone: the result is then null,
    // and a live registry object under the same key is not used. The registry is asked only when
    // the data lacks the key.
    if (DataHolds(data, key, value)) {
        return Vantor::IsAlive(value) ? value : nullptr;
    }
    GameObject* registered = nullptr;
    if (GameObjectManager::TryGet(key, registered) && Vantor::IsAlive(registered)) {
        return registered;
    }
    return nullptr;
}

bool TrackBinds::DataFloat(const BindableObject* data, const std::string& key, float& value) {
    return data != nullptr && data->GetFloat(key, value);
}

BindableObject* TrackBinds::DirectorData(const PlayableDirector* director) {
    if (!Vantor::IsAlive(director) || !Vantor::IsAlive(director->gameObject())) {
        return nullptr;
    }
    return BindableObjectManager::GetData(director->gameObject());
}

PlayableDirector* TrackBinds::DirectorOf(Object* resolver) {
    // The cast gives null for a null resolver or one of another type, and the life test then turns
    // that into a null result.
    auto* director = dynamic_cast<PlayableDirector*>(resolver);
    return Vantor::IsAlive(director) ? director : nullptr;
}

// Names the same ten hooks as AddStartupHooks; a new track family with a hook has to be added to
// both lists.
void TrackBinds::InitPlayables() {
    ActiveTimelineExtension::InitPlayable();
    AnimationPlayableExtension::InitPlayable();
    BindableTimelineExtension::InitPlayable();
    PositionPlayableTrack::InitPlayable();
    RectTransformMovePlayableTrack::InitPlayable();
    NestedTimelineExtension::InitPlayable();
    CameraTimelineExtension::InitPlayable();
    ControlTrackTimelineExtension::InitPlayable();
    EmbedGameObjectTrack::InitPlayable();
    GraphicMaterialPlayableTrack::InitPlayable();
}

void TrackBinds::AddStartupHooks() {
    // One hook per track family, as each family registers itself; their order does not matter.
    for (void (*hook)() :
         {&ActiveTimelineExtension::InitPlayable, &AnimationPlayableExtension::InitPlayable,
          &BindableTimelineExtension::InitPlayable, &PositionPlayableTrack::InitPlayable,
          &RectTransformMovePlayableTrack::InitPlayable, &NestedTimelineExtension::InitPlayable,
          &CameraTimelineExtension::InitPlayable, &ControlTrackTimelineExtension::InitPlayable,
          &EmbedGameObjectTrack::InitPlayable, &GraphicMaterialPlayableTrack::InitPlayable}) {
        Engine::AddStartupHook(StartupPhase::AfterSceneLoad, hook);
    }
}

} // namespace Vantor
