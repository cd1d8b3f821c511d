#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/scene/GameObject.h"
#include "stage/SingletonDontDestroy.h"

namespace Vantor {

class BindableObject;
class PlayableDirector;
class TimelineClip;
class TrackAsset;

/// Plays timelines by id. Before a director plays, each output track of its timeline is offered
/// to the bind function registered for the track's exact class, which reads the play's data
/// object (scene objects under agreed keys, clip times, values) and binds the track or moves its
/// clips; a track of a class without one keeps the director's stored binding.
class PlayableManager : public SingletonDontDestroy<PlayableManager> {
public:
    static void Describe(TypeBuilder<PlayableManager>& type);

    /// (the track asset, the director being bound, the play's data, the play's source object).
    using BindPlayableDelegate = Callback<void(Object* bindSourceObject, PlayableDirector* director,
                                               BindableObject* data, GameObject* source)>;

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

private:
    using BindEvent = Event<void(Object*, PlayableDirector*, BindableObject*, GameObject*)>;
    static inline OrderedMap<const TypeInfo*, BindEvent> m_CustomBindActions;
};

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

} // namespace Vantor
