#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2Int.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoPlayer.h"

namespace Vantor {

class RawImage;

/// Plays a video through a video player on an interface template, passes the player's events on
/// to a script callback and, when the video finishes or is stopped, applies an end action.
class UIMediaPlayer : public Behaviour {
public:
    static void Describe(TypeBuilder<UIMediaPlayer>& type);

    enum class EndAction : int32_t { Repeat = 0, Stop = 1, Hide = 2, Close = 3 };

    Handle<VideoPlayer> mediaPlayer;
    VideoPlayer::FileLocation location = VideoPlayer::FileLocation::RelativeToStreamingAssetsFolder;
    std::string path;
    bool autoPlay = false;
    bool autoResume = false; ///< Kept for templates; playback does not read it.
    EndAction endAction = EndAction::Hide;
    bool m_isStop = false;
    /// (event type, error code), as the video player numbers them. Stored templates and scripts
    /// use this spelling.
    Callback<void(int32_t, int32_t)> OnMedioPlayerEventDelegate;

    /// Opens `videoPath` and plays it at once; a file that cannot be opened reaches the callback
    /// as an error (6) with the code for a failed load (100), and nothing else happens.
    void Play(const std::string& videoPath);
    void Pause();
    void Resume();
    /// Stops and applies the end action, unless already stopped.
    void Stop();
    void Close();
    /// Where the video player's events are wired on the template.
    void OnMediaPlayerEvent(Object* player, int32_t eventType, int32_t errorCode);

protected:
    void Start() override;

private:
    void ApplyEndAction();
};

void Describe(TypeBuilder<UIMediaPlayer::EndAction>& type);

/// A flipbook: steps the texture rectangle of the raw image on the same object through the cells
/// of a sprite sheet over `duration`, from the top-left cell rightwards and row by row downwards;
/// backwards when `speed` is negative, once or in a loop.
class RawImagePlayer : public Behaviour {
public:
    static void Describe(TypeBuilder<RawImagePlayer>& type);

    float duration = 1.0f;
    Vector2Int size{4, 4}; ///< Columns and rows.
    bool loop = false;     ///< Wraps around at the ends, and starts playing on waking.
    float speed = 1.0f;
    int32_t total = 0; ///< Cells used, when above 0.
    Handle<RawImage> m_RawImage;
    float m_Time = 0.0f;
    bool m_Playing = false;

    /// Starts from the first cell, or from the end when playing backwards once.
    void Play();
    void Stop() { m_Playing = false; }
    void SetTime(float time);
    float time() const noexcept { return m_Time; }
    bool invertPlay() const noexcept { return speed < 0.0f; }
    bool isPlaying() const noexcept { return m_Playing; }
    /// The texture rectangle shown at `time`; `current` when the grid has no cells.
    Rect CellRect(float time, Rect current) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowTime();
};

} // namespace Vantor
