#pragma once

#include <cstdint>
#include <string>

#include "binding/data/BindableObject.h"
#include "engine/core/Vector3.h"
#include "engine/playable/PlayableAsset.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/reflect/Handle.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class GameObject;
class PlayableDirector;

/// Where a clip's bubble hangs and how it is shifted, written into the bubble's data.
struct InteractHudOverrides {
    static void Describe(TypeBuilder<InteractHudOverrides>& type);
    bool hasOverrideBindPoint = false;
    std::string bindPointKey = "OverridePoint";
    std::string bindPointValue;
    bool hasOverrideBindOffset = false;
    std::string offsetKey = "OverrideOffset";
    Vector3 offsetValue;
    bool operator==(const InteractHudOverrides&) const = default;
};

/// A bubble shown while its clip is active, closed when the clip is left.
class InteractHudBaseBehaviour : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<InteractHudBaseBehaviour>& type);

    enum class TimeControl : int32_t { None = 0, WaitTimeToJumpEnd = 1, ContinueToJumpEnd = 2 };

    double start = 0.0;
    double end = 0.0;
    int32_t channel = 0;
    bool hasShow = false;
    InteractHudOverrides overrides;

    double duration() const noexcept { return end - start; }
    virtual TimeControl timeControl() const { return TimeControl::None; }
    virtual bool isPlaying() const { return false; }
    virtual void Show(GameObject* target, BindableObject* source);
    virtual void Close();

    /// Fills the bubble's data from the clip's source data and its overrides.
    void FillData(BindableObject* hudData, BindableObject* source) const;
};

class InteractHudDirectBehaviour final : public InteractHudBaseBehaviour {
public:
    static void Describe(TypeBuilder<InteractHudDirectBehaviour>& type);
    std::string content;
    int32_t style = 0;
    std::string audio;
    bool enableLipSyncPlay = true;
    int32_t m_ID = -1;

    TimeControl timeControl() const override { return TimeControl::ContinueToJumpEnd; }
    bool isPlaying() const override;
    void Show(GameObject* target, BindableObject* source) override;
};

class InteractHudSequenceBehaviour final : public InteractHudBaseBehaviour {
public:
    static void Describe(TypeBuilder<InteractHudSequenceBehaviour>& type);
    std::string sequenceId;
    int32_t group = -1;
    int32_t overrideStyle = -1;
    bool enableLipSyncPlay = true;
    int32_t m_ID = -1;

    TimeControl timeControl() const override { return TimeControl::ContinueToJumpEnd; }
    bool isPlaying() const override;
    void Show(GameObject* target, BindableObject* source) override;
};

class InteractHudOptionBehaviour final : public InteractHudBaseBehaviour {
public:
    static void Describe(TypeBuilder<InteractHudOptionBehaviour>& type);
    std::string content;
    int32_t style = 0;
    Handle<BindableObject> m_SourceData;
    Handle<BindableObject> m_OptionData;
    int32_t m_Option = 0;

    TimeControl timeControl() const override { return TimeControl::WaitTimeToJumpEnd; }
    bool isPlaying() const override;
    void Show(GameObject* target, BindableObject* source) override;
    void Close() override;
    void OnOptionChanged(int32_t value, int32_t old, const std::string& key);

private:
    void StopListening();
};

/// The three clip assets; the track writes `start` and `end` when the graph is built.
class InteractHudDirectAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<InteractHudDirectAsset>& type);
    double start = 0.0;
    double end = 0.0;
    int32_t channel = 0;
    std::string content;
    int32_t style = 0;
    std::string audio;
    bool enableLipSyncPlay = true;
    InteractHudOverrides overrides;
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

class InteractHudSequenceAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<InteractHudSequenceAsset>& type);
    double start = 0.0;
    double end = 0.0;
    int32_t channel = 0;
    std::string id;
    int32_t group = -1;
    int32_t overrideStyle = -1;
    bool enableLipSyncPlay = true;
    InteractHudOverrides overrides;
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

class InteractHudOptionAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<InteractHudOptionAsset>& type);
    double start = 0.0;
    double end = 0.0;
    int32_t channel = 0;
    std::string content;
    int32_t style = 0;
    InteractHudOverrides overrides;
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Shows the active clip's bubble and holds or moves the director so that the timeline waits
/// for it.
class InteractHudPlayableMixerBehavior final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<InteractHudPlayableMixerBehavior>& type);
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnPlayableDestroy(const Playable& playable) override;

private:
    Handle<PlayableDirector> m_Director;
    Handle<BindableObject> m_Data;
    Ref<InteractHudBaseBehaviour> m_CurBehaviour;
    bool m_FirstFrame = true;
};

/// A track of speech bubbles; bound to data, its clips take their texts, styles, lengths and
/// audio from it.
class InteractHudPlayableTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<InteractHudPlayableTrack>& type);

    /// Registers the track's bind with the playable manager; a start-up hook.
    static void InitPlayable();
    static void OnBindInteractHudPlayableTrack(Object* track, PlayableDirector* director,
                                               BindableObject* data, GameObject* source);

    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

void Describe(TypeBuilder<InteractHudBaseBehaviour::TimeControl>& type);

} // namespace Vantor
