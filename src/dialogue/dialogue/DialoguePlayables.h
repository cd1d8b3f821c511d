#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogue/dialogue/DialoguePlayableBehaviour.h"
#include "engine/playable/PlayableAsset.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor::DovuDurizuvizu {

/// A dialogue clip: one step of a dialogue, the interface that shows it and how the director's
/// time is controlled while it shows.
class DialoguePlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<DialoguePlayableAsset>& type);

    using UIType = DialoguePlayableBehaviour::UIType;
    using TimeControl = DialoguePlayableBehaviour::TimeControl;
    using StopControl = DialoguePlayableBehaviour::StopControl;

    std::string id; ///< Set from the track's name when the graph is built.
    int32_t step = 0;
    double start = 0.0; ///< Set from the clip when the graph is built.
    double end = 0.0;
    UIType uiType = UIType::Default;
    TimeControl timeControl = TimeControl::None;
    StopControl stopControl = StopControl::JumpEnd;
    int32_t stopGotoFrame = 0;
    std::string uiKey;
    std::vector<std::string> selectOptionClips;
    std::vector<DialoguePlayableBehaviour::QTE> qteList;
    bool autoCloseUI = true;
    int32_t closeUIOnStep = 1;
    Vector2 anchorPosition;
    bool enableLipSyncPlay = true;
    std::string enterEvent;

    /// Makes the clip's record, as its interface type wants it, and registers it with the
    /// dialogue interface manager.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Enters and exits the clip of full weight in the dialogue interface manager.
class DialoguePlayableMixerBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<DialoguePlayableMixerBehaviour>& type);

    std::string group;
    std::string id;
    bool stayOnLastClip = true;
    Ref<DialoguePlayableBehaviour> m_CurClip;

    void OnGraphStart(const Playable& playable) override;
    void PrepareFrame(const Playable& playable, const FrameData& info) override;
    void OnPlayableDestroy(const Playable& playable) override;
};

/// A track of dialogue clips, one per step; its name is the dialogue's id.
class DialoguePlayableTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<DialoguePlayableTrack>& type);

    std::string group = "0";
    bool stayOnLastClip = true;

    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

/// An option clip: the span of an answer, and the frame to go to once it has played.
class DialogueSelectOptionAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<DialogueSelectOptionAsset>& type);

    std::string key;
    int32_t gotoTimeFrame = 0;
    double start = 0.0;
    double end = 0.0;

    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Lets the manager watch the current option each frame. In playback of the director the
/// manager is bound to, it does so as the director's time control, before the frame is
/// evaluated, so the jump past an option shows its goto time and nothing past the option's end.
class DialogueSelectOptionMixerBehaviour final : public PlayableBehaviour,
                                                 public IDirectorTimeControl {
public:
    static void Describe(TypeBuilder<DialogueSelectOptionMixerBehaviour>& type);
    void OnGraphStart(const Playable& playable) override;
    void PrepareFrame(const Playable& playable, const FrameData& info) override;
    void OnGraphStop(const Playable& playable) override;
    void OnPlayableDestroy(const Playable& playable) override;
    void ControlTime(PlayableDirector& director, DirectorTimeStep& step) override;

private:
    void Release();
    Handle<PlayableDirector> m_Director; ///< The director this mixer is a time control of.
};

class DialogueSelectOptionTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<DialogueSelectOptionTrack>& type);
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

/// What playback asks of a director's dialogue: where skipping stops, and when a step starts.
class DialoguePlayableExtension {
public:
    static void Describe(TypeBuilder<DialoguePlayableExtension>& type);

    /// The start of the first interactive clip after the director's time, in track and clip
    /// order (not the earliest across tracks).
    static bool QueryNextSkipDialogueTime(PlayableDirector* director, double& outSkipTime);
    static void ResetClassState() { m_SkipAssets.clear(); }
    static bool QueryDialogueTimeByStep(PlayableDirector* director, int32_t step, double& outTime);

private:
    static inline std::vector<Ref<DialoguePlayableAsset>> m_SkipAssets;
};

} // namespace Vantor::DovuDurizuvizu
