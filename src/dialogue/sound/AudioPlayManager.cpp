/*
 * Plays sounds by event name through one player per category. A play request goes from a static
 * form to the shared instance, which upper-cases the event name, looks up its row, picks one of
 * its files, finds that file's path and hands key and path to the category's player. External
 * voices skip both tables and build their path from the locale. Each player holds its contexts in
 * `dict` by key, and replaces, ends or adjusts them there. The tables must be loaded before
 * table-based events can sound, so `Instance` tries to load them on each call until that succeeds.
 */
#include "dialogue/sound/AudioPlayManager.h"

#include "content/lua/BundleManager.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/reflect/Json.h"
#include "shell/config/AppConfig.h"

namespace Vantor {

using Player = AudioPlayManager::AudioPlayInstance;
using Context = InnerAudioManager::InnerAudioContext;

namespace {

// Put in front of every path by the player's `Play`, so the paths in the hash table and those
// built for voices are relative to this folder.
constexpr std::string_view kAudioFolder = "Assets/Audios/";

/// The fixed rules of each category's player.
struct PlayerRules {
    // When true, playing a new key first destroys whatever else the player holds.
    bool isSingle;
    bool needDownload;
    // When false, `Play` sets an `onCanPlay` callback that starts the context once it is ready.
    bool autoplay;
};

// Indexed by the numeric value of `AudioPlayType`, so the rows must stay in the enum's order. A
// new category needs a row here too, because the table's size is also the upper bound that
// `CheckedType` accepts.
constexpr PlayerRules kRules[] = {
    {false, true, true}, // UI_SFX
    {true, true, false}, // UI_MUSIC
    {false, true, true}, // SCENE_SFX
    {true, true, false}, // SCENE_MUSIC
    {true, false, true}, // EXTERNAL_VOICE
};

// Guards the index into `kRules`: with five rows, 0 to 4 pass, while -1 and 5 throw. The negative
// test comes first, so a bad value is never converted to an enum.
AudioPlayType CheckedType(int32_t type) {
    if (type < 0 || type >= static_cast<int32_t>(std::size(kRules))) {
        throw ArgumentError(Format("[AudioPlayManager] no player for the audio type {}", type));
    }
    return static_cast<AudioPlayType>(type);
}

// Turns a missing asset into a `KeyError`, which `LoadTables` catches and reports as a failed load
// rather than using a null text.
template <class T>
T ReadTable(std::string_view path) {
    Ref<TextAsset> text = BundleManager::GetTextAsset(path);
    if (!text) {
        throw KeyError(Format("\"{}\" is in no loaded script bundle", path));
    }
    return Json::FromJson<T>(text->text(), path);
}

// Gives an empty string while there is no configuration object, which makes a voice key begin with
// the slash that `DoPlay` adds.
std::string CurrentLocale() {
    AppConfig* config = AppConfig::Instance();
    return config != nullptr ? config->Locale() : std::string();
}

} // namespace

// --- The shared instance ---------------------------------------------------------------------

AudioPlayManager* AudioPlayManager::Instance() {
    if (!m_instance) {
        m_instance = MakeRef<AudioPlayManager>();
    }
    // The flag belongs to the instance and is set only after both tables were read, so a failed
    // attempt is repeated by the next call.
    if (!m_instance->m_TablesLoaded) {
        std::string error;
        // `LoadTables` stands first in the condition so that it still runs after the warning has
        // been given; the second test silences only the message.
        if (!m_instance->LoadTables(error) && !m_WarnedNoTables) {
            // Start-up screens have buttons before the script bundles are loaded: their clicks
            // stay silent until the tables can be read.
            m_WarnedNoTables = true;
            Log::Warning(
                Format("[AudioPlayManager] no sound until the audio tables load: {}", error));
        }
    }
    return m_instance.Get();
}

// Both files are read into locals before either dictionary is touched. If the second read fails,
// the dictionaries keep what they held and the loaded flag stays as it was.
bool AudioPlayManager::LoadTables(std::string& error) {
    AudioConfigs configs;
    AudioHashs hashs;
    try {
        configs = ReadTable<AudioConfigs>(AudioConfigPath);
        hashs = ReadTable<AudioHashs>(AudioHashPath);
    } catch (const Error& failure) {
        error = failure.Message();
        return false;
    }
    audioConfigDict.Clear();
    for (AudioConfig& config : configs.configs) {
        // Copied before the move below, since the row's own name is also its key.
        std::string name = config.eventName;
        audioConfigDict.Set(name, std::move(config));
    }
    audioHashDict.Clear();
    for (AudioHash& hash : hashs.hashs) {
        std::string key = hash.key;
        audioHashDict.Set(key, std::move(hash));
    }
    m_TablesLoaded = true;
    return true;
}

// Goes through `Instance()` and not `this`, so a separately constructed manager sees the same
// players.
OrderedMap<AudioPlayType, Ref<Player>>& AudioPlayManager::audioPlayInstances() const {
    return Instance()->m_AudioPlayInstances;
}

// Replaces the whole map at once. A category absent from the new map, or mapped to null, gets a
// fresh player from `GetAudioPlayInstance` when it is next needed.
void AudioPlayManager::SetAudioPlayInstances(OrderedMap<AudioPlayType, Ref<Player>> players) {
    Instance()->m_AudioPlayInstances = std::move(players);
}

// --- Static forms ----------------------------------------------------------------------------

void AudioPlayManager::Play(int32_t type, const std::string& eventName) {
    // The static forms take a plain integer, so each one that names a category checks it with
    // `CheckedType` before the instance form runs.
    Instance()->DoPlay(CheckedType(type), eventName);
}
void AudioPlayManager::Pause(int32_t type) {
    Instance()->DoPause(CheckedType(type));
}
void AudioPlayManager::Resume(int32_t type) {
    Instance()->DoResume(CheckedType(type));
}
void AudioPlayManager::Stop(int32_t type, const std::string& eventName) {
    Instance()->DoStop(CheckedType(type), eventName);
}
void AudioPlayManager::DestroyAll() {
    Instance()->DoDestroyAll();
}
void AudioPlayManager::Mute(int32_t type, bool isMute) {
    Instance()->DoMute(CheckedType(type), isMute);
}
void AudioPlayManager::MuteAll(bool isMute) {
    Instance()->DoMuteAll(isMute);
}
void AudioPlayManager::SetVolume(int32_t type, float volume) {
    Instance()->DoSetVolume(CheckedType(type), volume);
}
void AudioPlayManager::SetPlaybackRate(int32_t type, float playbackRate) {
    Instance()->DoSetPlaybackRate(CheckedType(type), playbackRate);
}
std::string AudioPlayManager::GetEventName(const std::string& id) {
    return Instance()->DoGetEventName(id);
}
std::string AudioPlayManager::GetEventId(const std::string& name) {
    return Instance()->DoGetEventId(name);
}

// --- Instance forms --------------------------------------------------------------------------

Player* AudioPlayManager::GetAudioPlayInstance(AudioPlayType type) {
    // Checked again because this method and the `Do` forms are also open to scripts, and an enum
    // value can hold a number outside the table.
    CheckedType(static_cast<int32_t>(type));
    auto& players = Instance()->m_AudioPlayInstances;
    Ref<Player>* found = players.Find(type);
    // A null entry counts as missing and is overwritten with a new player that has the category's
    // rules, full volume and no mute.
    if (found == nullptr || !*found) {
        const PlayerRules& rules = kRules[static_cast<size_t>(type)];
        found = &players.Set(
            type, MakeRef<Player>(type, rules.isSingle, rules.needDownload, rules.autoplay));
    }
    // The map owns the player, so this pointer lasts only as long as the entry does. The `Do`
    // methods wrap it in a `Ref` to keep the player alive for the length of their call.
    return found->Get();
}

void AudioPlayManager::DoPlay(AudioPlayType type, const std::string& eventName) {
    std::string name = ToUpper(eventName);
    Ref<Player> player(GetAudioPlayInstance(type));
    // Voices need no table and never loop. With locale "en" and event "hello", key and path are
    // both "en/HELLO", and the player loads "Assets/Audios/en/HELLO".
    if (type == AudioPlayType::EXTERNAL_VOICE) {
        std::string key = CurrentLocale() + "/" + name;
        player->Play(key, key, false);
        return;
    }
    const AudioHash* hash = nullptr;
    const AudioConfig* config = audioConfigDict.Find(name);
    if (config != nullptr) {
        // One of the listed files is picked at random on each call. For a `file` of "a,b" the
        // pieces are "a" and "b"; picking "b" looks up "b.wem" in the hash table.
        std::vector<std::string> pieces = Split(config->file, U',');
        int32_t count = static_cast<int32_t>(pieces.size());
        const std::string& piece = pieces[static_cast<size_t>(Random::Default().Range(0, count))];
        hash = audioHashDict.Find(piece + ".wem");
    }
    // Reached for an unknown event, for a file without a hash row, and for each table-based event
    // while the tables are not loaded. The upper-cased name is logged and nothing plays.
    if (hash == nullptr) {
        Log::Warning(name);
        return;
    }
    // Copies: the player's work may run script callbacks that change the tables.
    std::string key = hash->key;
    std::string path = hash->path;
    // The context is stored under the file's key, not the event's name, so two events that pick
    // the same file in one category share one slot.
    player->Play(key, path, config->loop);
}

void AudioPlayManager::DoPause(AudioPlayType type) {
    Ref<Player>(GetAudioPlayInstance(type))->Pause();
}
void AudioPlayManager::DoResume(AudioPlayType type) {
    Ref<Player>(GetAudioPlayInstance(type))->Resume();
}
void AudioPlayManager::DoStop(AudioPlayType type, const std::string& eventName) {
    Ref<Player>(GetAudioPlayInstance(type))->Stop(eventName);
}
void AudioPlayManager::DoMute(AudioPlayType type, bool isMute) {
    Ref<Player>(GetAudioPlayInstance(type))->Mute(isMute);
}
void AudioPlayManager::DoSetVolume(AudioPlayType type, float volume) {
    Ref<Player>(GetAudioPlayInstance(type))->SetVolume(volume);
}
void AudioPlayManager::DoSetPlaybackRate(AudioPlayType type, float playbackRate) {
    Ref<Player>(GetAudioPlayInstance(type))->SetPlaybackRate(playbackRate);
}

// The players stay in the map with their mute, volume and rate; only their contexts are ended. A
// later `Play` on the same player uses those settings again.
void AudioPlayManager::DoDestroyAll() {
    // A copy: destroying may run callbacks that change the map.
    std::vector<Ref<Player>> players;
    for (const auto& [type, player] : Instance()->m_AudioPlayInstances) {
        players.push_back(player);
    }
    for (const Ref<Player>& player : players) {
        if (player) {
            player->Destroy();
        }
    }
}

// Reaches only the players that exist at this moment; one made later starts unmuted. The list is
// copied first so that the map can change while the players are being worked on.
void AudioPlayManager::DoMuteAll(bool isMute) {
    std::vector<Ref<Player>> players;
    for (const auto& [type, player] : Instance()->m_AudioPlayInstances) {
        players.push_back(player);
    }
    for (const Ref<Player>& player : players) {
        if (player) {
            player->Mute(isMute);
        }
    }
}

// Scans every row because the dictionary is keyed by name, not by id, so the cost grows with the
// table.
std::string AudioPlayManager::DoGetEventName(const std::string& id) const {
    for (const auto& [name, config] : audioConfigDict) {
        if (config.id == id) {
            return config.eventName;
        }
    }
    return {};
}

// The name is looked up as given, without the upper-casing that `DoPlay` applies. While the tables
// are not loaded the dictionary is empty, so the lookup ends in the `KeyError`.
std::string AudioPlayManager::DoGetEventId(const std::string& name) const {
    const AudioConfig* config = audioConfigDict.Find(name);
    if (config == nullptr) {
        throw KeyError(Format("[AudioPlayManager] no audio event \"{}\"", name));
    }
    return config->id;
}

// --- A player --------------------------------------------------------------------------------

Player::AudioPlayInstance(AudioPlayType type, bool single, bool download, bool autoPlay)
    : audioPlayType(type)
    , isSingle(single)
    , needDownload(download)
    , autoplay(autoPlay) {}

// A key already in `dict` is always restarted, even in a player that allows several sounds. In the
// UI_SFX player "a.wem" and "b.wem" may overlap, but a second "a.wem" ends the first. In the
// UI_MUSIC player "b.wem" ends "a.wem".
void Player::Play(const std::string& key, const std::string& path, bool loop) {
    // Holds the player for the whole call, in case work done by the contexts releases the last
    // other reference to it.
    Ref<Player> keep(this);
    if (Ref<Context>* held = dict.Find(key)) {
        Ref<Context> previous = *held;
        if (previous) {
            previous->Stop();
            previous->Destroy();
        }
    } else if (isSingle && !dict.empty()) {
        Destroy();
    }
    InnerAudioManager::InnerAudioContextOptions options;
    options.src = std::string(kAudioFolder) + path;
    options.loop = loop;
    options.autoPlay = autoplay;
    options.playbackRate = playbackRate;
    // A muted player still makes and starts the context, only at volume zero, so `Mute(false)` can
    // bring in a sound that began during the mute.
    options.volume = isMute ? 0.0 : volume;
    Ref<Context> context = InnerAudioManager::CreateInnerAudioContext(options);
    // Overwrites the entry of a context that was just destroyed under this key, which is why that
    // branch needs no separate erase.
    dict.Set(key, context);
    Context* raw = context.Get();
    if (!autoplay) {
        // Only the context raises this, so it is alive while the callback runs.
        context->onCanPlay = [raw] {
            raw->Play();
            raw->onCanPlay = nullptr;
        };
    }
    // Weak: the context is the player's, and must not keep its player alive in return.
    context->onEnded = [owner = Handle<Player>(this), key, raw] {
        Ref<Player> player = owner.Lock();
        if (!player) {
            return;
        }
        // A context replaced under its key was destroyed then, which dropped this callback;
        // what is under the key now belongs to its successor and stays.
        Ref<Context>* held = player->dict.Find(key);
        // `raw` is only compared here, not dereferenced, so the test holds even if the context it
        // pointed to is gone.
        if (held == nullptr || held->Get() != raw) {
            return;
        }
        // Keeps the context alive after its entry leaves `dict`.
        Ref<Context> self = *held;
        self->onEnded = nullptr;
        self->Stop();
        self->Destroy();
        player->dict.Erase(key);
    };
}

void Player::Pause() {
    for (size_t i = 0; i < dict.size(); ++i) {
        // The loops in this class that call into contexts take each one by index into a local
        // `Ref`. The size is read again on every pass, so no iterator or reference into `dict` is
        // held while a context runs.
        Ref<Context> context = dict.ValueAt(i);
        if (context) {
            context->Pause();
        }
    }
}

// Calls `Play` on every context held, which includes those that `Stop` left in `dict`.
void Player::Resume() {
    for (size_t i = 0; i < dict.size(); ++i) {
        Ref<Context> context = dict.ValueAt(i);
        if (context) {
            context->Play();
        }
    }
}

// Stopped contexts keep their entries. An entry goes when its sound ends, when its key is played
// again, or when the player is destroyed or, if single, moves to another key.
void Player::Stop(const std::string& eventName) {
    if (eventName.empty()) {
        for (size_t i = 0; i < dict.size(); ++i) {
            Ref<Context> context = dict.ValueAt(i);
            if (context) {
                context->Stop();
            }
        }
        return;
    }
    if (Ref<Context>* held = dict.Find(eventName)) {
        Ref<Context> context = *held;
        if (context) {
            context->Stop();
        }
    }
}

void Player::Destroy() {
    std::vector<Ref<Context>> contexts;
    for (const auto& [key, context] : dict) {
        contexts.push_back(context);
    }
    // Emptied before any context is stopped, so a callback raised by stopping finds no entry left
    // and cannot act on a context twice. The local list keeps the contexts alive until the loop
    // has finished.
    dict.Clear();
    for (const Ref<Context>& context : contexts) {
        if (context) {
            context->Stop();
            context->Destroy();
        }
    }
}

// `volume` is left untouched, so unmuting restores it: at 0.7, muting sends 0.0 and unmuting sends
// 0.7 again.
void Player::Mute(bool mute) {
    isMute = mute;
    for (size_t i = 0; i < dict.size(); ++i) {
        Ref<Context> context = dict.ValueAt(i);
        if (context) {
            context->SetVolume(isMute ? 0.0 : volume);
        }
    }
}

// During a mute the new value is stored but 0.0 is sent. `SetVolume(0.5)` on a muted player is
// heard only after `Mute(false)`.
void Player::SetVolume(float value) {
    volume = value;
    for (size_t i = 0; i < dict.size(); ++i) {
        Ref<Context> context = dict.ValueAt(i);
        if (context) {
            context->SetVolume(isMute ? 0.0 : volume);
        }
    }
}

// Only stores the rate. `Play` passes it to the contexts it makes from then on; those already in
// `dict` are not touched here.
void Player::SetPlaybackRate(float rate) {
    playbackRate = rate;
}

// --- Description -----------------------------------------------------------------------------

void Describe(TypeBuilder<AudioPlayType>& type) {
    // The strings are names of their own, apart from the C++ identifiers: renaming an enumerator
    // leaves them as they are, and changing a string changes what users of the description see.
    type.Value("UI_SFX", AudioPlayType::UI_SFX)
        .Value("UI_MUSIC", AudioPlayType::UI_MUSIC)
        .Value("SCENE_SFX", AudioPlayType::SCENE_SFX)
        .Value("SCENE_MUSIC", AudioPlayType::SCENE_MUSIC)
        .Value("EXTERNAL_VOICE", AudioPlayType::EXTERNAL_VOICE);
}

void AudioConfig::Describe(TypeBuilder<AudioConfig>& type) {
    type.Field("eventName", &AudioConfig::eventName, Stored | Script)
        .Field("id", &AudioConfig::id, Stored | Script)
        .Field("file", &AudioConfig::file, Stored | Script)
        .Field("loop", &AudioConfig::loop, Stored | Script);
}

void AudioConfigs::Describe(TypeBuilder<AudioConfigs>& type) {
    type.Field("configs", &AudioConfigs::configs, Stored | Script);
}

void AudioHash::Describe(TypeBuilder<AudioHash>& type) {
    type.Field("key", &AudioHash::key, Stored | Script)
        .Field("path", &AudioHash::path, Stored | Script);
}

void AudioHashs::Describe(TypeBuilder<AudioHashs>& type) {
    type.Field("hashs", &AudioHashs::hashs, Stored | Script);
}

void AudioPlayManager::Describe(TypeBuilder<AudioPlayManager>& type) {
    using M = AudioPlayManager;
    // Scripts can construct further managers through this. Such an object has its own dictionaries
    // but works on the shared instance's players.
    type.Base<Object>()
        .Constructor()
        .Property("Instance", &M::Instance, Script)
        .Property("audioPlayInstances", &M::audioPlayInstances, &M::SetAudioPlayInstances, Script)
        .Method("Play", &M::Play, Script)
        .Method("Pause", &M::Pause, Script)
        .Method("Resume", &M::Resume, Script)
        .Method("Stop", &M::Stop, Script)
        .Method("DestroyAll", &M::DestroyAll, Script)
        .Method("Mute", &M::Mute, Script)
        .Method("MuteAll", &M::MuteAll, Script)
        .Method("SetVolume", &M::SetVolume, Script)
        .Method("SetPlaybackRate", &M::SetPlaybackRate, Script)
        .Method("GetEventName", &M::GetEventName, Script)
        .Method("GetEventId", &M::GetEventId, Script)
        .Method("GetAudioPlayInstance", &M::GetAudioPlayInstance, Script)
        .Method("DoPlay", &M::DoPlay, Script)
        .Method("DoPause", &M::DoPause, Script)
        .Method("DoResume", &M::DoResume, Script)
        .Method("DoStop", &M::DoStop, Script)
        .Method("DoDestroyAll", &M::DoDestroyAll, Script)
        .Method("DoMuteAll", &M::DoMuteAll, Script)
        .Method("DoMute", &M::DoMute, Script)
        .Method("DoSetVolume", &M::DoSetVolume, Script)
        .Method("DoSetPlaybackRate", &M::DoSetPlaybackRate, Script)
        .Method("DoGetEventName", &M::DoGetEventName, Script)
        .Method("DoGetEventId", &M::DoGetEventId, Script);
}

void Player::Describe(TypeBuilder<AudioPlayInstance>& type) {
    using P = AudioPlayInstance;
    // A factory is given because the class has no default constructor. Its arguments follow the
    // constructor's order; the three flags are all `bool`, so a swap would compile unnoticed.
    type.Base<Object>()
        .Factory(+[](AudioPlayType audioType, bool single, bool download, bool autoPlay) {
            return MakeRef<P>(audioType, single, download, autoPlay);
        })
        .Field("audioPlayType", &P::audioPlayType, Script)
        .Field("dict", &P::dict, Script)
        .Field("isSingle", &P::isSingle, Script)
        .Field("needDownload", &P::needDownload, Script)
        .Field("autoplay", &P::autoplay, Script)
        .Field("isMute", &P::isMute, Script)
        .Field("volume", &P::volume, Script)
        .Field("playbackRate", &P::playbackRate, Script)
        .Method("Play", &P::Play, Script)
        .Method("Pause", &P::Pause, Script)
        .Method("Resume", &P::Resume, Script)
        .Method("Stop", &P::Stop, Script)
        .Method("Destroy", &P::Destroy, Script)
        .Method("Mute", &P::Mute, Script)
        .Method("SetVolume", &P::SetVolume, Script)
        .Method("SetPlaybackRate", &P::SetPlaybackRate, Script);
}

} // namespace Vantor
