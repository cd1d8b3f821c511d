/*
 * Drives two interface players: one forwards commands to a video player, the other animates a
 * sprite sheet by moving the texture rectangle of a raw image. On the video side, a failed open is
 * reported through OnMediaPlayerEvent like the player's own events; that method calls the script
 * callback first and applies the end action only for a finished video. On the flipbook side,
 * Update advances the time through SetTime, which shows the cell before it wraps the time or ends
 * playback. CellRect turns a time into a rectangle and changes no state.
 */
#include "dialogue/presentation/MediaPlayers.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void Describe(TypeBuilder<UIMediaPlayer::EndAction>& type) {
    using E = UIMediaPlayer::EndAction;
    type.Value("Repeat", E::Repeat)
        .Value("Stop", E::Stop)
        .Value("Hide", E::Hide)
        .Value("Close", E::Close);
}

void UIMediaPlayer::Describe(TypeBuilder<UIMediaPlayer>& type) {
    using U = UIMediaPlayer;
    type.Base<Behaviour>()
        .Field("mediaPlayer", &U::mediaPlayer, Stored | Script)
        .Field("location", &U::location, Stored | Script)
        .Field("path", &U::path, Stored | Script)
        .Field("autoPlay", &U::autoPlay, Stored | Script)
        .Field("autoResume", &U::autoResume, Stored | Script)
        .Field("endAction", &U::endAction, Stored | Script)
        .Field("m_isStop", &U::m_isStop, Stored | Script)
        .Field("OnMedioPlayerEventDelegate", &U::OnMedioPlayerEventDelegate, Script)
        .Method("Play", &U::Play, Script)
        .Method("Pause", &U::Pause, Script)
        .Method("Resume", &U::Resume, Script)
        .Method("Stop", &U::Stop, Script)
        .Method("Close", &U::Close, Script)
        .Method("OnMediaPlayerEvent", &U::OnMediaPlayerEvent, Script);
}

void UIMediaPlayer::Start() {
    if (autoPlay && !path.empty()) {
        Play(path);
    }
}

void UIMediaPlayer::Play(const std::string& videoPath) {
    // Re-arms Stop, which returns early while this flag is set.
    m_isStop = false;
    path = videoPath;
    VideoPlayer* player = mediaPlayer.TryGet();
    if (player == nullptr) {
        Log::Error(Format("UIMediaPlayer has no video player to play \"{}\"", videoPath), this);
    }
    // A missing player and a file that fails to open share this one error path. Because the event
    // is not FinishedPlaying, no end action follows, so Repeat cannot retry a broken file
    // endlessly.
    if (player == nullptr || !player->OpenMedia(location, path, true)) {
        OnMediaPlayerEvent(player, static_cast<int32_t>(VideoPlayer::EventType::Error),
                           static_cast<int32_t>(VideoPlayer::ErrorCode::LoadFailed));
    }
}

void UIMediaPlayer::Pause() {
    if (VideoPlayer* player = mediaPlayer.TryGet()) {
        player->Pause();
    }
}

void UIMediaPlayer::Resume() {
    if (VideoPlayer* player = mediaPlayer.TryGet()) {
        player->Play();
    }
}

void UIMediaPlayer::Stop() {
    if (m_isStop) {
        return;
    }
    // Set before the end action, because Repeat calls Play, which clears the flag; set afterwards,
    // it would mark a running video as stopped.
    m_isStop = true;
    if (VideoPlayer* player = mediaPlayer.TryGet()) {
        player->Stop();
    }
    ApplyEndAction();
}

void UIMediaPlayer::Close() {
    if (VideoPlayer* player = mediaPlayer.TryGet()) {
        player->CloseMedia();
    }
}

void UIMediaPlayer::OnMediaPlayerEvent(Object*, int32_t eventType, int32_t errorCode) {
    Ref<Object> keep(this); // The callback may destroy the interface.
    if (OnMedioPlayerEventDelegate) {
        OnMedioPlayerEventDelegate(eventType, errorCode);
    }
    // Tested after the callback: the reference held above keeps this object's memory valid, but
    // the callback may still have destroyed the component, and then no end action may run.
    if (eventType == static_cast<int32_t>(VideoPlayer::EventType::FinishedPlaying) &&
        !IsDestroyed()) {
        ApplyEndAction();
    }
}

void UIMediaPlayer::ApplyEndAction() {
    switch (endAction) {
    case EndAction::Repeat:
        Play(path);
        break;
    case EndAction::Stop:
        break;
    // Closes the media and then falls through, so the object is hidden as well; the Hide case must
    // stay directly below.
    case EndAction::Close:
        Close();
        [[fallthrough]];
    case EndAction::Hide:
        if (GameObject* object = gameObject()) {
            object->SetActive(false);
        }
        break;
    }
}

void RawImagePlayer::Describe(TypeBuilder<RawImagePlayer>& type) {
    using R = RawImagePlayer;
    // The m_ fields are registered without Script; scripts read the time and the playing state
    // through the getter-only properties and change them through the methods.
    type.Base<Behaviour>()
        .Field("duration", &R::duration, Stored | Script)
        .Field("size", &R::size, Stored | Script)
        .Field("loop", &R::loop, Stored | Script)
        .Field("speed", &R::speed, Stored | Script)
        .Field("total", &R::total, Stored | Script)
        .Field("m_RawImage", &R::m_RawImage, Stored)
        .Field("m_Time", &R::m_Time, Stored)
        .Field("m_Playing", &R::m_Playing, Stored)
        .Method("Play", &R::Play, Script)
        .Method("Stop", &R::Stop, Script)
        .Method("SetTime", &R::SetTime, Script)
        .Property("time", &R::time, Script)
        .Property("invertPlay", &R::invertPlay, Script)
        .Property("isPlaying", &R::isPlaying, Script);
}

void RawImagePlayer::Awake() {
    m_RawImage = gameObject()->GetComponent<RawImage>();
    // Shows the cell for the stored time even if nothing plays yet, so the image does not keep
    // whatever rectangle it had.
    ShowTime();
    if (loop) {
        Play();
    }
}

void RawImagePlayer::Play() {
    // Played backwards once, the flipbook starts from its last cell; from 0 it would stop at
    // once in its first.
    m_Time = invertPlay() && !loop ? duration : 0.0f;
    m_Playing = true;
}

void RawImagePlayer::Update() {
    if (m_Playing) {
        SetTime(m_Time + Time::deltaTime() * speed);
    }
}

// Shows the cell first and wraps or stops afterwards. With a duration of 1 and looping, a step
// from 0.98 to 1.03 is shown clamped to the end and then stored as 0.03 for the next frame. The
// comparisons are strict, so landing exactly on 0 or on the duration does not end playback yet. A
// speed of zero counts as forwards.
void RawImagePlayer::SetTime(float time) {
    m_Time = time;
    ShowTime();
    if (speed < 0.0f) {
        if (m_Time < 0.0f) {
            if (loop) {
                m_Time += duration;
            } else {
                m_Playing = false;
            }
        }
    } else if (m_Time > duration) {
        if (loop) {
            m_Time -= duration;
        } else {
            m_Playing = false;
        }
    }
}

void RawImagePlayer::ShowTime() {
    if (RawImage* image = m_RawImage.TryGet()) {
        image->SetUVRect(CellRect(m_Time, image->uvRect()));
    }
}

// Example: 4 by 4 cells, duration 1, time 0.35. The progress 0.35 times 16 is 5.6, so cell 5 is
// shown: column 1, row 1. Its rectangle starts at x 0.25 and y 1 - 2 * 0.25 = 0.5, because texture
// coordinates grow upwards while rows count downwards.
Rect RawImagePlayer::CellRect(float time, Rect current) const {
    const int columns = size.x;
    const int rows = size.y;
    if (columns <= 0 || rows <= 0) {
        return current; // A grid without cells has nothing to show.
    }
    int cells = columns * rows;
    // The total can only shorten the grid: 10 uses ten cells of a 4 by 4 sheet, while 20 still
    // uses 16.
    if (total > 0) {
        cells = std::min(cells, total);
    }
    float progress = duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 0.0f;
    // The clamp lets a NaN time through, and converting NaN to an integer below would be
    // undefined.
    if (std::isnan(progress)) {
        progress = 0.0f;
    }
    const int cell = static_cast<int>(std::floor(progress * static_cast<float>(cells)));
    const int column = cell % columns;
    const int row = cell / columns;
    const float width = 1.0f / static_cast<float>(columns);
    const float height = 1.0f / static_cast<float>(rows);
    // A cell past the last row (a finished pass over a full grid) shows the top row.
    const float y = row < rows ? 1.0f - static_cast<float>(row + 1) * height : 1.0f - height;
    return Rect(static_cast<float>(column) * width, y, width, height);
}

} // namespace Vantor
