#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// Plays a clip into the mix. Its position moves as the mix is made, so `time` is where the
/// listener is: play after a pause goes on from there, stop rewinds, and after a natural end
/// `time` reads the clip's length and the source is no longer playing.
class AudioSource final : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    ~AudioSource() override;

    bool loop = false;
    /// Silent, though its position still moves.
    bool mute = false;
    /// Plays each time it is enabled.
    bool playOnAwake = true;

    AudioClip* clip() const noexcept { return m_Clip.Get(); }
    /// A new clip stops the source and rewinds it.
    void SetClip(AudioClip* clip);
    float volume() const noexcept { return m_Volume; }
    /// Clamped to [0, 1].
    void SetVolume(float volume);
    float pitch() const noexcept { return m_Pitch; }
    /// Playback speed: clamped to [-3, 3]; below 0 the clip plays backwards.
    void SetPitch(float pitch);

    /// Seconds into the clip.
    float time() const;
    /// Clamped to the clip; `ArgumentError` for a value that is not a number.
    void SetTime(float seconds);
    /// Frames into the clip.
    int timeSamples() const;
    void SetTimeSamples(int frames);

    /// Playing, or waiting out a `PlayDelayed`; a paused source is not playing.
    bool isPlaying() const noexcept { return m_State == State::Playing; }

    /// Continues a paused source; otherwise starts from the current position, which is the
    /// start after `Stop`, a natural end or a restart of a playing source.
    void Play();
    void PlayDelayed(float delay);
    void Pause();
    void UnPause();
    /// Stops the clip and its one-shots, and rewinds.
    void Stop();
    /// Plays `clip` once over whatever the source plays, at its volume and pitch, scaled.
    void PlayOneShot(AudioClip* clip, float volumeScale);

    /// Adds this source to `out` (interleaved frames, `channels` wide, at `frequency`) and moves
    /// on. For the mixer; false once the source has nothing left to play.
    bool MixInto(std::span<float> out, int channels, int frequency);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    enum class State : uint8_t { Stopped, Playing, Paused };

    /// One clip playing from one position.
    struct Voice {
        Ref<AudioClip> clip;
        double position = 0.0; ///< Frames into the clip.
        double delay = 0.0;    ///< Seconds before it starts.
        float volumeScale = 1.0f;
    };

    bool CanPlay() const;
    /// Mixes one voice; false at its natural end.
    bool MixVoice(Voice& voice, std::span<float> out, int channels, int frequency, bool looping);
    void Restart();

    Voice m_Main;
    std::vector<Voice> m_OneShots;
    Ref<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    State m_State = State::Stopped;
    bool m_AtEnd = false;
    bool m_Mixed = false; ///< On the mixer's list.
};

/// What the ear hears: a scene has one, and its volume and pause apply to every source.
class AudioListener final : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

    /// The overall gain, clamped to [0, 1].
    static float volume() noexcept;
    static void SetVolume(float volume);
    /// While paused, sources keep their positions and the output is silent.
    static bool pause() noexcept;
    static void SetPause(bool paused);
};

} // namespace Vantor
