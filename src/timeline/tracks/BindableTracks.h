#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class BindableObject;
class GameObject;
class PlayableDirector;

/// Binds the bindable value and event tracks to the play's scene objects.
class BindableTimelineExtension {
public:
    static void Describe(TypeBuilder<BindableTimelineExtension>& type);
    static void InitPlayable();
    static void OnBindableSetFloatTrack(Object* track, PlayableDirector* director,
                                        BindableObject* data, GameObject* source);
    static void OnBindableSetBoolTrack(Object* track, PlayableDirector* director,
                                       BindableObject* data, GameObject* source);
    static void OnBindableSetIntTrack(Object* track, PlayableDirector* director,
                                      BindableObject* data, GameObject* source);
    static void OnBindableEventTrack(Object* track, PlayableDirector* director,
                                     BindableObject* data, GameObject* source);
};

/// A clip's value, written under its track's key while the clip has weight.
class BindableSetBoolBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<BindableSetBoolBehaviour>& type);
    bool value = true;
};

class BindableSetIntBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<BindableSetIntBehaviour>& type);
    int32_t value = 0;
};

class BindableSetFloatBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<BindableSetFloatBehaviour>& type);
    float value = 0.0f;
};

/// The data event that a clip raises when it becomes active.
class BindableEventBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<BindableEventBehaviour>& type);
    std::string key;
};

/// The clip assets: each clip's behaviour is a copy of the asset's template.
class BindableSetBoolClip final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<BindableSetBoolClip>& type);
    Ref<BindableSetBoolBehaviour> templateBehaviour = MakeRef<BindableSetBoolBehaviour>();
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

class BindableSetIntClip final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<BindableSetIntClip>& type);
    Ref<BindableSetIntBehaviour> templateBehaviour = MakeRef<BindableSetIntBehaviour>();
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

class BindableSetFloatClip final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<BindableSetFloatClip>& type);
    Ref<BindableSetFloatBehaviour> templateBehaviour = MakeRef<BindableSetFloatBehaviour>();
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

class BindableEventClip final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<BindableEventClip>& type);
    Ref<BindableEventBehaviour> templateBehaviour = MakeRef<BindableEventBehaviour>();
    /// The null playable for an empty key.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// The value mixers share their binding to the data attached to the bound scene object, found
/// on the first frame that has it.
class BindableValueMixerBase : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<BindableValueMixerBase>& type);
    std::string key;

protected:
    /// The bound object's data, or null while there is none.
    BindableObject* Data(Object* playerData);

    Ref<BindableObject> m_Data;
    bool m_FirstFrameHappened = false;
};

/// Writes the first weighted clip's value.
class BindableSetBoolMixerBehaviour final : public BindableValueMixerBase {
public:
    static void Describe(TypeBuilder<BindableSetBoolMixerBehaviour>& type);
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
};

class BindableSetIntMixerBehaviour final : public BindableValueMixerBase {
public:
    static void Describe(TypeBuilder<BindableSetIntMixerBehaviour>& type);
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
};

/// Writes the clips' values blended by their weights, 0 between clips.
class BindableSetFloatMixerBehaviour final : public BindableValueMixerBase {
public:
    static void Describe(TypeBuilder<BindableSetFloatMixerBehaviour>& type);
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
};

/// Raises a clip's data event when the clip becomes active. Each clip raises once while it
/// stays active, also when it overlaps another; a clip entered again right after itself, with no
/// other clip between, does not raise again.
class BindableEventMixerBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<BindableEventMixerBehaviour>& type);
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnPlayableDestroy(const Playable& playable) override;

private:
    Ref<BindableObject> m_Data;
    bool m_FirstFrameHappened = false;
    int32_t m_Cur = -1;
    /// Per input: raised since it last had no weight.
    std::vector<uint8_t> m_RaisedWhileActive;
};

/// Tracks that write into the data of their bound scene object.
class BindableSetBoolTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<BindableSetBoolTrack>& type);
    std::string key;
    const TypeInfo* BindingType() const override;
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

class BindableSetIntTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<BindableSetIntTrack>& type);
    std::string key;
    const TypeInfo* BindingType() const override;
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

class BindableSetFloatTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<BindableSetFloatTrack>& type);
    std::string key;
    const TypeInfo* BindingType() const override;
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

class BindableEventTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<BindableEventTrack>& type);
    const TypeInfo* BindingType() const override;
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

} // namespace Vantor
