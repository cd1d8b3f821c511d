#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/data/BindableEvent.h"
#include "engine/playable/PlayableAsset.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/StoredEvent.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class BindableObject;
class GameObject;
class PlayableDirector;

/// The base of event clips: the event track raises a clip once when the time enters its range.
class EventBaseBehaviour : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<EventBaseBehaviour>& type);

    std::string key; ///< The event's key on the bus.
    /// Fires again only after the track's reset event, not each time the range is entered.
    bool emitOnce = false;
    double start = 0.0; ///< Written when the track builds its mixer.
    double end = 0.0;
    bool hasPlayed = false;

    virtual void PlayEvent() {}
};

/// The shared part of the event track's clip assets: the behaviour every clip copies.
class EventClipAsset : public PlayableAsset {
public:
    static void Describe(TypeBuilder<EventClipAsset>& type);
    virtual EventBaseBehaviour* eventTemplate() const = 0;
};

/// Raises its key with the play's own data object.
class EventPlayableBehaviour final : public EventBaseBehaviour {
public:
    static void Describe(TypeBuilder<EventPlayableBehaviour>& type);

    EventPlayableBehaviour() { emitOnce = true; }

    void OnPlayableCreate(const Playable& playable) override;
    void PlayEvent() override;

private:
    Handle<PlayableDirector> m_Director;
};

class EventPlayAsset final : public EventClipAsset {
public:
    static void Describe(TypeBuilder<EventPlayAsset>& type);

    Ref<EventPlayableBehaviour> templateBehaviour = MakeRef<EventPlayableBehaviour>();

    EventBaseBehaviour* eventTemplate() const override { return templateBehaviour.Get(); }
    /// The null playable for a template without a key.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// The event track's mixer: fires the clips whose range the time is in.
class EventPlayabeMixerBehavior final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<EventPlayabeMixerBehavior>& type);

    std::string resetEventKey;

    void PrepareFrame(const Playable& playable, const FrameData& info) override;
    void OnPlayableDestroy(const Playable& playable) override;

private:
    void OnResetEvent(BindEventData event);
    void StopListening();

    std::vector<Ref<EventBaseBehaviour>> m_BehaviourList;
    Ref<BindableObject> m_Data;
    BindableEvent::Handler m_ResetHandler;
    bool m_Collected = false;
};

/// A track of event clips, re-armed by the named event of the play's data object.
class EventPlayableTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<EventPlayableTrack>& type);

    std::string resetEventKey;

    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

/// Registers the event track's bind function.
class EventPlayTimelineExtension {
public:
    static void Describe(TypeBuilder<EventPlayTimelineExtension>& type);
    static void InitPlayable();
    static void OnBindEventPlayableTrack(Object* track, PlayableDirector* director,
                                         BindableObject* data, GameObject* source);
};

/// Raises an event with the data of `dataProvider` at a moment of the object's life.
class EventPlayTrigger final : public Behaviour {
public:
    static void Describe(TypeBuilder<EventPlayTrigger>& type);

    enum class TriggerType : int32_t {
        Awake = 0,
        Start = 1,
        OnEnable = 2,
        OnDisable = 3,
        OnDestroy = 4,
        Manual = 5,
    };

    std::string eventKey;
    Handle<GameObject> dataProvider;
    TriggerType triggerType = TriggerType::Manual;

    void Trigger();

protected:
    void Awake() override { TriggerOn(TriggerType::Awake); }
    void Start() override { TriggerOn(TriggerType::Start); }
    void OnEnable() override { TriggerOn(TriggerType::OnEnable); }
    void OnDisable() override { TriggerOn(TriggerType::OnDisable); }
    void OnDestroy() override { TriggerOn(TriggerType::OnDestroy); }

private:
    void TriggerOn(TriggerType moment);
};

void Describe(TypeBuilder<EventPlayTrigger::TriggerType>& type);

/// Calls its designer-set event list whenever the bus delivers `eventKey`, while enabled.
class EventPlayHandler final : public Behaviour {
public:
    static void Describe(TypeBuilder<EventPlayHandler>& type);

    std::string eventKey;
    StoredEvent onEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent(BindableObject* data);
};

} // namespace Vantor
