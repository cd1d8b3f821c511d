#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/playable/PlayableAsset.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineClip.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class BindableObject;
class GameObject;

/// A time-control clip: holds the director at the clip's start or end, loops its range, or jumps
/// to a time marker, while a condition on a value of the play's data holds.
class PlayableTimeControlBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<PlayableTimeControlBehaviour>& type);

    enum class ControlType : int32_t { None = 0, Pause = 1, Rewind = 2, Goto = 3 };
    enum class PausePoint : int32_t { Start = 0, End = 1 };
    enum class PropType : int32_t { BoolProp = 0, IntProp = 1 };
    /// The comparison that releases an int condition.
    enum class ValueComparion : int32_t { Equal = 0, NotEqual = 1, Great = 2, Less = 3 };

    ControlType controlType = ControlType::None;
    PausePoint pausePoint = PausePoint::Start;
    PropType propType = PropType::BoolProp;
    std::string canControlBoolProp;
    std::string canControlIntProp;
    ValueComparion intComparion = ValueComparion::Great;
    int32_t intValue = 0;
    bool rewindOverToEnd = false;
    std::string gotoTimeMark;
    double gotoTime = 0.0; ///< Frames at 30 a second.
    double start = 0.0;    ///< Written when the track builds its mixer.
    double end = 0.0;

    double gotoTimeInSecond() const noexcept { return gotoTime / 30.0; }
};

void Describe(TypeBuilder<PlayableTimeControlBehaviour::ControlType>& type);
void Describe(TypeBuilder<PlayableTimeControlBehaviour::PausePoint>& type);
void Describe(TypeBuilder<PlayableTimeControlBehaviour::PropType>& type);
void Describe(TypeBuilder<PlayableTimeControlBehaviour::ValueComparion>& type);

/// Hands a sub-play to the script handler of `key` and holds the director at the clip's start
/// until the handler writes "IsPlaying" false into the data it was given.
class PlayableCustomNestedPlayBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<PlayableCustomNestedPlayBehaviour>& type);

    std::string key;
    std::string path;
    std::string id;
    double start = 0.0;
    double end = 0.0;
    bool hasPlay = false;

    void Play(BindableObject* data);
    void Stop();
    bool isPlaying() const;

private:
    Ref<BindableObject> m_Data;
};

/// The time-control clip's asset.
class PlayableTimeControlAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<PlayableTimeControlAsset>& type);

    /// Names the clip for placement by data ("<id>_start", "<id>_duration").
    std::string id;
    Ref<PlayableTimeControlBehaviour> templateBehaviour = MakeRef<PlayableTimeControlBehaviour>();

    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Stops the manager's play of the director when the clip starts.
class PlayableStopBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<PlayableStopBehaviour>& type);

    float stopDuration = 0.0f;

    void OnGraphStart(const Playable& playable) override;
    void OnBehaviourPlay(const Playable& playable, const FrameData& info) override;

private:
    Handle<PlayableDirector> m_Director;
};

class PlayableStopAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<PlayableStopAsset>& type);
    float stopDuration = 0.0f;
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Stops the manager's play once the director passes the data's "PlayStopTime".
class PlayableStopOnTimeBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<PlayableStopOnTimeBehaviour>& type);

    float stopDuration = 0.0f;

    void OnGraphStart(const Playable& playable) override;
    void PrepareFrame(const Playable& playable, const FrameData& info) override;

private:
    Handle<PlayableDirector> m_Director;
    Ref<BindableObject> m_Data;
    bool m_HasStop = false;
};

class PlayableStopOnTimeAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<PlayableStopOnTimeAsset>& type);
    float stopDuration = 0.0f;
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// The nested-play clip's asset; an empty `key` or `path` makes a clip that does nothing.
class PlayableCustomNestedPlayAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<PlayableCustomNestedPlayAsset>& type);

    std::string key;
    std::string path;
    std::string id;
    double start = 0.0;
    double end = 0.0;

    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// What a controller's rule does to the director's time in a frame.
enum class TimeMove { None, Hold, Jump };

/// Runs the current time-control clip against the director and the data.
class PlayableTimeController final : public Object {
public:
    static void Describe(TypeBuilder<PlayableTimeController>& type);

    Handle<PlayableDirector> Director;
    Ref<BindableObject> Data;
    Ref<PlayableTimeControlBehaviour> CurBehaviour;

    /// Runs the rule once on the director's time, setting it.
    void Update(const FrameData& info);
    /// Runs the rule on `time`, the time of a frame that moved on by `deltaTime`.
    TimeMove Apply(double& time, double deltaTime);
    /// Whether the current clip's condition holds (always without data).
    bool CheckTimeCondition() const;
};

/// Runs the current nested-play clip against the director and the data.
class PlayableNestedController final : public Object {
public:
    static void Describe(TypeBuilder<PlayableNestedController>& type);

    Handle<PlayableDirector> Director;
    Ref<BindableObject> Data;
    Ref<PlayableCustomNestedPlayBehaviour> CurBehaviour;

    /// Runs the rule once on the director's time, setting it.
    void Update();
    TimeMove Apply(double& time);
};

/// The control track's mixer: picks the current clip of each kind and runs it every frame. In
/// playback it does so as the director's time control, before the frame is evaluated, so a held
/// play shows and fires nothing past its hold.
class PlayableManagerMixerBehaviour final : public PlayableBehaviour, public IDirectorTimeControl {
public:
    static void Describe(TypeBuilder<PlayableManagerMixerBehaviour>& type);

    void OnGraphStart(const Playable& playable) override;
    void PrepareFrame(const Playable& playable, const FrameData& info) override;
    void OnGraphStop(const Playable& playable) override;
    void OnPlayableDestroy(const Playable& playable) override;
    void ControlTime(PlayableDirector& director, DirectorTimeStep& step) override;

private:
    friend class PlayableManagerTrack;
    /// A clip of the track whose input is a time-control or nested-play clip.
    struct Input {
        Ref<TimelineClip> clip;
        Ref<PlayableBehaviour> behaviour;
        bool nested = false;
    };

    /// Runs both controllers on `time`; the larger move wins.
    TimeMove Control(double& time, double deltaTime);
    void Release();

    std::vector<Ref<TimelineClip>> m_Clips; ///< By input, as the track made them.
    std::vector<Input> m_Inputs;
    Handle<PlayableDirector> m_Director;
    Ref<PlayableTimeController> m_TimeController;
    Ref<PlayableNestedController> m_NestedController;
};

/// A track through which a timeline steers its own play.
class PlayableManagerTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<PlayableManagerTrack>& type);
    bool HasOutput() const override { return true; }
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

/// Registers the control track's and the signal track's bind functions.
class PlayableManagerPlayableExtension {
public:
    static void Describe(TypeBuilder<PlayableManagerPlayableExtension>& type);
    static void InitPlayable();
    static void OnBindPlayableManagerTrack(Object* track, PlayableDirector* director,
                                           BindableObject* data, GameObject* source);
    static void OnBindSignalTrack(Object* track, PlayableDirector* director, BindableObject* data,
                                  GameObject* source);
};

} // namespace Vantor
