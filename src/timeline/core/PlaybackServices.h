#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ServiceSlot.h"

namespace Vantor {

class GameObject;
class PlayableDirector;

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

/// Where playback finds the services installed from above, by the application's start-up.
/// Without one, the queries find nothing: no dialogue skip time, no clip, and a role character
/// stays with its preload item.
class PlaybackServices {
public:
    static void Install(IPlaybackDialogue* dialogue) noexcept { m_Dialogue.Install(dialogue); }
    static void Install(IPlaybackAnimationQuery* query) noexcept { m_Animation.Install(query); }
    static IPlaybackDialogue* dialogue() noexcept { return m_Dialogue.get(); }
    static IPlaybackAnimationQuery* animation() noexcept { return m_Animation.get(); }

private:
    static ServiceSlot<IPlaybackDialogue*> m_Dialogue;
    static ServiceSlot<IPlaybackAnimationQuery*> m_Animation;
};

} // namespace Vantor
