#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/core/ClassState.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Component.h"

namespace Vantor {

class AudioClip;
class AudioSource;
class GameObject;
class LoadAssetOperation;

/// Single sounds: each context loads one clip through the resource manager and plays it on an
/// audio source borrowed from a pool of scene objects that live for the whole process. The pool
/// and the registry of bound sources are this class's static state.
class InnerAudioManager {
public:
    static void Describe(TypeBuilder<InnerAudioManager>& type);

    /// How a context starts.
    struct InnerAudioContextOptions {
        static void Describe(TypeBuilder<InnerAudioContextOptions>& type);
        std::string src;
        double startTime = 0.0; ///< Seconds into the clip.
        bool autoPlay = false;
        bool loop = false;
        double volume = 1.0;
        double playbackRate = 1.0;
        bool operator==(const InnerAudioContextOptions&) const = default;
    };

    class InnerAudioContext;
    class InnerAudioBehaviour;

    /// A new context, already loading its clip.
    static Ref<InnerAudioContext> CreateInnerAudioContext(const InnerAudioContextOptions& options);
    /// The next audio id: ids start at 1 and are never reused.
    static int32_t GlobalAudioId();
    static void AddAudioSouce(int32_t audioId, AudioSource* source);
    /// Returns the source's scene object to the pool and forgets the id.
    static void RemoveAudioSouce(int32_t audioId);
    /// The source bound under an id, or null.
    static AudioSource* FindAudioSource(int32_t audioId);
    /// Scene objects waiting in the pool.
    static size_t PooledCount() noexcept { return goQueue.size(); }
    /// Names the players, the pool and the id counter as class state (see `ClassState`).
    static void KeepClassState() {
        ClassState::Keep(d);
        ClassState::Keep(goQueue);
        ClassState::Keep(_globalAudioId);
    }

private:
    friend class InnerAudioContext;

    static inline std::unordered_map<int32_t, Handle<AudioSource>> d;
    static inline std::deque<Handle<GameObject>> goQueue;
    static inline int32_t _globalAudioId = 0;
};

/// One sound. It is loading (unbound, id -1) until its clip arrives, then bound to a pooled audio
/// source (id from 1 up), and unbound again after `Destroy`. Operations on an unbound context do
/// nothing, except that `Stop` cancels a start that would come with the clip and `Destroy`
/// cancels the load itself, so that a sound dropped while loading never plays.
class InnerAudioManager::InnerAudioContext final : public Object {
public:
    static void Describe(TypeBuilder<InnerAudioContext>& type);

    explicit InnerAudioContext(const InnerAudioContextOptions& options);
    ~InnerAudioContext() override;

    Callback<void()> onCanPlay;
    Callback<void()> onPlay;
    Callback<void()> onPause;
    Callback<void()> onStop;
    /// Bound into the source's watcher when the clip arrives; replacing it later does not reach it.
    Callback<void()> onEnded;
    Callback<void(std::string)> onError;
    Callback<void()> onWaiting;

    /// Raises `onWaiting`, then starts the load.
    void start();
    void DownloadAudio();
    void DoPlay(AudioClip* clip);
    void Bind(AudioSource* source, AudioClip* clip);
    /// A new pooled scene object with an audio source and its watcher, kept across scene loads.
    Ref<GameObject> CreateNew();

    void Play();
    void Pause();
    void Stop();
    void Destroy();

    int32_t AudioId() const noexcept { return _audioId; }
    /// Seconds; 0 until bound.
    double Duration();
    double Volume() const noexcept { return volume; }
    /// Ignores a value outside 0..1.
    void SetVolume(double value);
    bool Mute() const noexcept { return volume == 0.0; }
    void SetMute(bool mute);
    bool Loop() const noexcept { return loop; }
    void SetLoop(bool value);

    void OnPlay();
    void OnPause();
    void OnStop();
    void OnEnded();
    void OnWaiting();
    void OnError(const std::string& message);
    void FixValue();
    void FixUrl() {}

    const std::string& Src() const noexcept { return src; }
    double StartTime() const noexcept { return startTime; }
    double PlaybackRate() const noexcept { return playbackRate; }
    bool AutoPlay() const noexcept { return autoPlay; }
    /// The load in flight or done, until it is released.
    LoadAssetOperation* Operation() const noexcept { return op.Get(); }
    /// The bound source, or null.
    AudioSource* Source() const;

private:
    void OnLoaded(Object* asset);
    void ApplyVolume();
    void ClearCallbacks();

    int32_t _audioId = -1;
    bool autoPlay = false;
    bool loop = false;
    std::string src;
    double startTime = 0.0;
    double volume = 1.0;
    double oldVolume = 1.0;
    double playbackRate = 1.0;
    double length = 0.0;
    Ref<LoadAssetOperation> op;
    bool m_StartCancelled = false; ///< Stopped while loading: the clip binds without starting.
    bool m_Destroyed = false;
};

/// Watches one pooled audio source and raises the end callback of its binding once, when a clip
/// that does not loop has played to its end or the source has gone.
class InnerAudioManager::InnerAudioBehaviour final : public Behaviour {
public:
    static void Describe(TypeBuilder<InnerAudioBehaviour>& type);

    Callback<void()> onEnded;
    bool ended = false;

    /// Sets the end callback and clears `ended`.
    void Create(Callback<void()> ended);
    int32_t GetAudioId() const noexcept { return _audioId; }
    void SetAudioId(int32_t audioId) { _audioId = audioId; }

protected:
    void Update() override;

private:
    int32_t _audioId = -1;
};

} // namespace Vantor
