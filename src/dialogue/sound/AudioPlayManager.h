#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/sound/InnerAudioManager.h"
#include "engine/core/ClassState.h"
#include "engine/core/OrderedMap.h"

namespace Vantor {

/// The category of every sound: each has one player with its own rules, volume and mute.
enum class AudioPlayType : int32_t {
    UI_SFX = 0,
    UI_MUSIC = 1,
    SCENE_SFX = 2,
    SCENE_MUSIC = 3,
    EXTERNAL_VOICE = 4,
};
void Describe(TypeBuilder<AudioPlayType>& type);

/// One audio event: its name, its id, the files it picks from and whether it loops.
struct AudioConfig {
    static void Describe(TypeBuilder<AudioConfig>& type);
    std::string eventName; ///< Upper case: lookups upper-case the name asked for.
    std::string id;
    std::string file; ///< One or more base names, without ending, separated by commas.
    bool loop = false;
    bool operator==(const AudioConfig&) const = default;
};

/// The audio event table as stored.
struct AudioConfigs {
    static void Describe(TypeBuilder<AudioConfigs>& type);
    std::vector<AudioConfig> configs;
    bool operator==(const AudioConfigs&) const = default;
};

/// Where the sound of one file key is: `key` is a base name followed by ".wem".
struct AudioHash {
    static void Describe(TypeBuilder<AudioHash>& type);
    std::string key;
    std::string path; ///< Below "Assets/Audios/".
    bool operator==(const AudioHash&) const = default;
};

/// The file hash table as stored.
struct AudioHashs {
    static void Describe(TypeBuilder<AudioHashs>& type);
    std::vector<AudioHash> hashs;
    bool operator==(const AudioHashs&) const = default;
};

/// Plays every sound of the system by audio event name and category. The shared instance reads
/// the event table and the file hash table from the script bundles when it is first asked for;
/// until both can be read (before the scripts' bundles are loaded, or in content that has no
/// sound) it warns once and plays nothing, so that a button can always ask it for its click.
class AudioPlayManager final : public Object {
public:
    static void Describe(TypeBuilder<AudioPlayManager>& type);

    static constexpr std::string_view AudioConfigPath =
        "assets/game/data/json/ungenlua/audio/audioconfig.json";
    static constexpr std::string_view AudioHashPath =
        "assets/game/data/json/ungenlua/audio/audiohash.json";

    class AudioPlayInstance;

    /// The shared instance, made on first use; each read retries the tables until both loaded.
    static AudioPlayManager* Instance();
    /// Whether both tables have been read.
    bool HasTables() const noexcept { return m_TablesLoaded; }

    static void Play(int32_t type, const std::string& eventName);
    static void Pause(int32_t type);
    static void Resume(int32_t type);
    static void Stop(int32_t type, const std::string& eventName);
    static void DestroyAll();
    static void Mute(int32_t type, bool isMute);
    static void MuteAll(bool isMute);
    static void SetVolume(int32_t type, float volume);
    static void SetPlaybackRate(int32_t type, float playbackRate);
    static std::string GetEventName(const std::string& id);
    static std::string GetEventId(const std::string& name);

    /// The category's player, made on first use; `ArgumentError` for a value outside the five.
    AudioPlayInstance* GetAudioPlayInstance(AudioPlayType type);
    void DoPlay(AudioPlayType type, const std::string& eventName);
    void DoPause(AudioPlayType type);
    void DoResume(AudioPlayType type);
    void DoStop(AudioPlayType type, const std::string& eventName);
    void DoDestroyAll();
    void DoMuteAll(bool isMute);
    void DoMute(AudioPlayType type, bool isMute);
    void DoSetVolume(AudioPlayType type, float volume);
    void DoSetPlaybackRate(AudioPlayType type, float playbackRate);
    /// The name of the first event with this id; empty when none has it.
    std::string DoGetEventName(const std::string& id) const;
    /// The id of the event stored under exactly this name; `KeyError` when there is none.
    std::string DoGetEventId(const std::string& name) const;

    OrderedMap<std::string, AudioConfig> audioConfigDict;
    OrderedMap<std::string, AudioHash> audioHashDict;
    /// Always those of the shared instance, whichever instance is asked.
    OrderedMap<AudioPlayType, Ref<AudioPlayInstance>>& audioPlayInstances() const;
    void SetAudioPlayInstances(OrderedMap<AudioPlayType, Ref<AudioPlayInstance>> players);

    /// Reads both tables; false, with the reason in `error`, when one is missing or bad.
    bool LoadTables(std::string& error);

    /// Names the instance as class state (see `ClassState`).
    static void KeepClassState() {
        ClassState::Keep(m_instance);
        ClassState::Keep(m_WarnedNoTables);
    }

private:
    static inline Ref<AudioPlayManager> m_instance;
    static inline bool m_WarnedNoTables = false;
    OrderedMap<AudioPlayType, Ref<AudioPlayInstance>> m_AudioPlayInstances;
    bool m_TablesLoaded = false;
};

/// The player of one category: the contexts playing under their keys, its rules and its levels.
class AudioPlayManager::AudioPlayInstance final : public Object {
public:
    static void Describe(TypeBuilder<AudioPlayInstance>& type);

    AudioPlayInstance(AudioPlayType type, bool single, bool needDownload, bool autoplay);

    AudioPlayType audioPlayType = AudioPlayType::UI_SFX;
    OrderedMap<std::string, Ref<InnerAudioManager::InnerAudioContext>> dict;
    /// At most one key plays at a time.
    bool isSingle = false;
    /// Kept with the player; nothing reads it.
    bool needDownload = false;
    /// Contexts start as soon as their clip is loaded; otherwise the player starts them when
    /// they are ready.
    bool autoplay = false;
    bool isMute = false;
    float volume = 1.0f;
    float playbackRate = 1.0f;

    void Play(const std::string& key, const std::string& path, bool loop);
    void Pause();
    void Resume();
    /// An empty name stops every context; otherwise the one under exactly that key.
    void Stop(const std::string& eventName);
    void Destroy();
    void Mute(bool isMute);
    void SetVolume(float volume);
    void SetPlaybackRate(float playbackRate);
};

} // namespace Vantor
