/*
 * Declares the clips, tracks and behaviours that let one timeline play others. An asset holds the
 * authored settings and its CreatePlayable turns them into a playable; for state and event clips
 * it also fills a behaviour, which does the work while the graph runs. The extension classes are
 * static bind handlers, registered through InitPlayable, that fill tracks from the play's data.
 * Both behaviours hold directors through handles and know their running children by integer id.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "binding/data/BindableEvent.h"
#include "binding/data/BindableObject.h"
#include "engine/playable/ExposedReference.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class BindableObject;
class GameObject;
class PlayableDirector;

/// Plays a child director in step with the parent: the parent's graph starts, stops and times it.
class NestedTimelineClip final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<NestedTimelineClip>& type);
    ExposedReference directorRef;
    // Set from outside, not measured from the child; duration() reports it as the clip's length.
    double m_SubTimelineLength = 0.0;
    void SetSubTimelineLength(double length) { m_SubTimelineLength = length; }
    double duration() const override { return m_SubTimelineLength; }
    /// The null playable when the child director is not found.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

class NestedTimelineTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<NestedTimelineTrack>& type);
};

/// Binds nested timeline tracks and, through them, their child timelines by the same rules.
class NestedTimelineExtension {
public:
    static void Describe(TypeBuilder<NestedTimelineExtension>& type);
    static void InitPlayable();
    static void OnBindFacePlayableTrack(Object* track, PlayableDirector* director,
                                        BindableObject* data, GameObject* source);
};

/// Fills the engine's control track from the play's data, clip by clip.
class ControlTrackTimelineExtension {
public:
    static void Describe(TypeBuilder<ControlTrackTimelineExtension>& type);
    static void InitPlayable();
    static void OnBindPlayableControlTrack(Object* track, PlayableDirector* director,
                                           BindableObject* data, GameObject* source);
};

/// Keeps exactly one state timeline playing, chosen by a text of the data.
class StateControlTimelineBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<StateControlTimelineBehaviour>& type);

    // Key of the text in the data that names the wanted state.
    std::string stateProp;
    std::string directStopBoolProp;
    // Used only when there is data but no flag under directStopBoolProp.
    bool defaultDirectoStop = false;
    std::string resetEvent;
    bool loopPlay = false;
    bool cloneToPlay = true;

    void AddDirector(const std::string& value, PlayableDirector* director);
    PlayableDirector* GetDirector(const std::string& value) const;
    std::string QueryState() const;
    bool QueryDirectStop() const;
    void SetCurrent(const std::string& value);
    // Does not stop the current play; go through SetCurrent for a switch.
    void Play(PlayableDirector* director);
    void Stop(bool direct);
    const std::string& currentValue() const noexcept { return m_CurValue; }
    int32_t currentPlayableID() const noexcept { return m_CurPlayableID; }

    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnGraphStop(const Playable& playable) override;

private:
    // Lets CreatePlayable write the start value into m_CurValue.
    friend class StateControlTimelineAsset;
    void OnResetEvent(BindEventData data);

    // Null until the first processed frame on which the director has data.
    Ref<BindableObject> m_Data;
    std::map<std::string, Handle<PlayableDirector>> m_Directors;
    std::string m_CurValue;
    // -1 when nothing is tracked; a timeline released by Stop(false) may still be running then.
    int32_t m_CurPlayableID = -1;
    bool m_FirstFrame = true;
};

class StateControlTimelineAsset final : public PlayableAsset {
public:
    struct State {
        static void Describe(TypeBuilder<State>& type);
        // Not read by CreatePlayable, so it has no effect on the play.
        std::string desc;
        // States with an empty value are skipped; among equal values the last one whose director
        // resolves wins.
        std::string value;
        ExposedReference directorRef;
        bool operator==(const State&) const = default;
    };

    static void Describe(TypeBuilder<StateControlTimelineAsset>& type);

    std::string stateProp = "State";
    std::string startValue;
    std::string directStopBoolProp = "DirectStop";
    bool defaultDirectoStop = false;
    std::string resetEvent = "ResetStateEvent";
    bool loopPlay = false;
    bool cloneToPlay = true;
    std::vector<State> states;

    /// The null playable for an empty state key.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Starts child timelines when named events are raised on the data; they follow the parent's
/// pause.
class EventControlTimelineBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<EventControlTimelineBehaviour>& type);

    std::string startEvent;
    std::string stopAllEvent;

    // Call it before the graph starts: OnGraphStart gives listeners to the keys known at that
    // point, and a key added later gets none.
    void AddDirector(const std::string& eventKey, PlayableDirector* director,
                     const std::string& stopEvent);
    PlayableDirector* GetDirector(const std::string& eventKey) const;
    void Play(const std::string& eventKey);
    void StopAll();
    /// The child plays being tracked, oldest first.
    const std::vector<int32_t>& playableIDs() const noexcept { return m_PlayableIDs; }

    void OnGraphStart(const Playable& playable) override;
    void PrepareFrame(const Playable& playable, const FrameData& info) override;
    void OnGraphStop(const Playable& playable) override;

private:
    void OnDataEvent(BindEventData data);
    void OnChildStopped(int32_t id);
    void StopListening();

    Ref<BindableObject> m_Data;
    // Id of the parent's own play, which PrepareFrame polls for its pause.
    int32_t m_ID = -1;
    bool m_FirstFrame = true;
    // The parent's pause as PrepareFrame last saw it, also applied to children started in between.
    bool m_IsPaused = false;
    std::map<std::string, Handle<PlayableDirector>> m_Directors;
    // Maps an event key to the event raised when that child stops; keys without one have no entry.
    std::map<std::string, std::string> m_StopEvents;
    std::vector<int32_t> m_PlayableIDs;
    // The child's data by play id, kept so that OnChildStopped can pass it on with the stop event.
    std::map<int32_t, Ref<BindableObject>> m_PlayableDatas;
    std::map<int32_t, std::string> m_PlayStopEvents;
};

class EventControlTimelineAsset final : public PlayableAsset {
public:
    struct Event {
        static void Describe(TypeBuilder<Event>& type);
        std::string desc;
        // Both the data event to listen for and the key of the director; entries with an empty key
        // are skipped.
        std::string eventKey;
        ExposedReference directorRef;
        std::string stopEvent;
        bool operator==(const Event&) const = default;
    };

    static void Describe(TypeBuilder<EventControlTimelineAsset>& type);

    // Has to match the eventKey of an entry in events, or nothing starts on the first frame.
    std::string startEvent;
    std::string stopAllEvent;
    std::vector<Event> events;

    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

class StateControlTimelineTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<StateControlTimelineTrack>& type);
};

class EventControlTimelineTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<EventControlTimelineTrack>& type);
};

} // namespace Vantor
