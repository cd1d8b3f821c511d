#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

class GameObject;
class PlayableDirector;
class Transform;

/// What playback asks of the dialogue, which sits above it: the dialogue installs it at start-up.
class IPlaybackDialogue {
public:
    virtual ~IPlaybackDialogue() = default;
    /// The start of the first interactive dialogue clip after the director's time.
    virtual bool QueryNextSkipDialogueTime(PlayableDirector* director, double& time) = 0;
    /// The start of the first dialogue clip of the step.
    virtual bool QueryDialogueTimeByStep(PlayableDirector* director, int32_t step,
                                         double& time) = 0;
    /// Hands a character that a role preload item placed to the dialogue's presentation.
    virtual void SetRoleInstance(GameObject* role) = 0;
};

/// What playback asks of the animation track library, which sits above it.
class IPlaybackAnimationQuery {
public:
    virtual ~IPlaybackAnimationQuery() = default;
    /// Counts the animation clips on the named track of the director and keeps their names.
    virtual int32_t QueryAnimationTrackClips(PlayableDirector* director,
                                             const std::string& trackName) = 0;
    /// A name kept by the last query; empty out of range.
    virtual std::string GetQueryAnimationName(int32_t index) = 0;
};

/// Bind points on characters, which the character library finds on its skeletons.
class IPlaybackBindPoints {
public:
    virtual ~IPlaybackBindPoints() = default;
    /// The named bind point of a skeleton among the target's active children, or null.
    virtual Transform* FindBind(Transform* target, const std::string& name) = 0;
};

/// Where playback finds the services installed from above. Without one, the queries find
/// nothing: no dialogue skip time, no clip, no skeleton bind point, and a role character stays with
/// its preload item.
class PlaybackServices {
public:
    static void Install(IPlaybackDialogue* dialogue) noexcept { m_Dialogue = dialogue; }
    static void Install(IPlaybackAnimationQuery* query) noexcept { m_Animation = query; }
    static void Install(IPlaybackBindPoints* bindPoints) noexcept { m_BindPoints = bindPoints; }
    static IPlaybackDialogue* dialogue() noexcept { return m_Dialogue; }
    static IPlaybackAnimationQuery* animation() noexcept { return m_Animation; }
    static IPlaybackBindPoints* bindPoints() noexcept { return m_BindPoints; }

private:
    static inline IPlaybackDialogue* m_Dialogue = nullptr;
    static inline IPlaybackAnimationQuery* m_Animation = nullptr;
    static inline IPlaybackBindPoints* m_BindPoints = nullptr;
};

} // namespace Vantor
