/*
 * Loads a clip for each context and plays it on an audio source taken from a queue of reusable
 * scene objects. A context goes through start, DownloadAudio, OnLoaded and DoPlay; the last takes
 * a new id, finds or makes an object, binds the clip and registers the source in `d` under that
 * id. The playback controls then look the source up by id on each call and do nothing when it is
 * gone. Destroy puts the object back in goQueue and gives the load back. The watcher on the object
 * polls the same registry to raise the end callback.
 */
#include "dialogue/sound/InnerAudioManager.h"

#include <algorithm>
#include <cmath>

#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/scene/GameObject.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"

namespace Vantor {

using Context = InnerAudioManager::InnerAudioContext;
using Watcher = InnerAudioManager::InnerAudioBehaviour;

namespace {

/// Raises a callback from a copy, so that the callback may replace or clear itself.
template <class... A>
void Raise(const Callback<void(A...)>& callback, A... args) {
    if (callback) {
        Callback<void(A...)> copy = callback;
        copy(std::move(args)...);
    }
}

} // namespace

// --- The pool --------------------------------------------------------------------------------

Ref<Context> InnerAudioManager::CreateInnerAudioContext(const InnerAudioContextOptions& options) {
    // The context is owned by a Ref before start runs, because DownloadAudio makes a further Ref
    // from `this` for the load's callback.
    auto context = MakeRef<Context>(options);
    context->start();
    return context;
}

int32_t InnerAudioManager::GlobalAudioId() {
    return ++_globalAudioId;
}

// A second call with the same id replaces its source. The map holds a handle, so a registered id
// can still resolve to null and callers must check.
void InnerAudioManager::AddAudioSouce(int32_t audioId, AudioSource* source) {
    d[audioId] = Handle<AudioSource>(source);
}

void InnerAudioManager::RemoveAudioSouce(int32_t audioId) {
    auto it = d.find(audioId);
    if (it == d.end()) {
        return;
    }
    // A source that has gone has no scene object to give back; its id is erased all the same.
    if (AudioSource* source = it->second.TryGet()) {
        goQueue.emplace_back(source->gameObject());
    }
    d.erase(it);
}

AudioSource* InnerAudioManager::FindAudioSource(int32_t audioId) {
    auto it = d.find(audioId);
    return it == d.end() ? nullptr : it->second.TryGet();
}

// --- A context -------------------------------------------------------------------------------

Context::InnerAudioContext(const InnerAudioContextOptions& options)
    : autoPlay(options.autoPlay)
    , loop(options.loop)
    , src(ToLower(options.src))
    , startTime(options.startTime)
    , volume(options.volume)
    , playbackRate(options.playbackRate) {
    // "Not a number" fails both comparisons; it counts as the lowest value.
    if (!(startTime >= 0.0)) {
        startTime = 0.0;
    }
    if (!(volume >= 0.0)) {
        volume = 0.0;
    } else if (volume > 1.0) {
        volume = 1.0;
    }
    // Taken after the clamping, so that unmuting returns to a usable level: options with volume
    // 1.5 give 1.0 in both fields.
    oldVolume = volume;
}

Context::~InnerAudioContext() = default;

void Context::start() {
    Raise(onWaiting);
    DownloadAudio();
}

void Context::DownloadAudio() {
    // Without a path the context stays unbound: its id remains -1, so Play merely clears the
    // cancel flag and Pause finds no source.
    if (src.empty()) {
        ZQ_LOG_ERROR_CALL(Logger::LogError("DownloadAudio error! src is null!"));
        return;
    }
    // The load holds the context until its callback has run or the load is released.
    Ref<Context> self(this);
    op = ResourceManager::LoadAssetAsync(src, &TypeOf<AudioClip>(),
                                         [self](Object* asset) { self->OnLoaded(asset); });
}

void Context::OnLoaded(Object* asset) {
    // The callback may still arrive after Destroy. Going on would bind a pooled source to a
    // context that has already been given up, and play it.
    if (m_Destroyed) {
        return;
    }
    // A null asset and an asset of another type both end up as a null clip here.
    auto* clip = dynamic_cast<AudioClip*>(asset);
    if (clip == nullptr) {
        ZQ_LOG_ERROR_CALL(Logger::LogError("DownloadAudio error! audioClip is null! src:" + src));
        // Nothing will ever bind to this load, so nothing else would hand it back.
        if (Ref<LoadAssetOperation> failed = std::move(op)) {
            // The operation was moved out of the member first, so a later Destroy finds `op` empty
            // and does not give the same load back twice.
            failed->GiveBack();
        }
        return;
    }
    DoPlay(clip);
}

// The object is named after the id of the context that first needed it, such as InnerAudio3. Reuse
// from the pool does not rename it, so the number says nothing about the present user.
Ref<GameObject> Context::CreateNew() {
    Ref<GameObject> object = GameObject::Create(Format("InnerAudio{}", _audioId));
    DontDestroyOnLoadRoot::Add(object.Get());
    object->AddComponent<AudioSource>();
    object->AddComponent<Watcher>();
    return object;
}

void Context::DoPlay(AudioClip* clip) {
    // The id comes first because the name of a new object, the watcher and the registry entry
    // below all use it.
    _audioId = InnerAudioManager::GlobalAudioId();
    Ref<GameObject> object;
    // Objects of the pool can be destroyed with the persistent root (at a restart).
    while (!object && !InnerAudioManager::goQueue.empty()) {
        object = Ref<GameObject>(InnerAudioManager::goQueue.front().TryGet());
        InnerAudioManager::goQueue.pop_front();
    }
    if (!object) {
        object = CreateNew();
    }
    auto* source = object->GetComponent<AudioSource>();
    auto* watcher = object->GetComponent<Watcher>();
    if (source == nullptr) {
        source = object->AddComponent<AudioSource>();
    }
    if (watcher == nullptr) {
        watcher = object->AddComponent<Watcher>();
    }
    Bind(source, clip);
    watcher->SetAudioId(_audioId);
    watcher->SetEnabled(true);
    // Hands over the current onEnded and clears the `ended` flag from the object's last use. A
    // reused watcher whose previous sound had finished would otherwise never raise again.
    watcher->Create(onEnded);
    InnerAudioManager::AddAudioSouce(_audioId, source);
    // Stop was called while loading: the source is bound and registered, so a later Play can start
    // it, but neither onPlay nor onCanPlay is raised now.
    if (m_StartCancelled) {
        return;
    }
    if (autoPlay) {
        source->Play();
        Raise(onPlay);
    } else {
        Raise(onCanPlay);
    }
}

// Writes each setting explicitly, since a pooled source still carries those of its last user.
// playOnAwake is off so that starting is left to DoPlay and Play, and the position is set after
// the clip it refers to.
void Context::Bind(AudioSource* source, AudioClip* clip) {
    source->playOnAwake = false;
    source->SetClip(clip);
    source->loop = loop;
    source->mute = false;
    source->SetTime(static_cast<float>(startTime));
    source->SetVolume(static_cast<float>(volume));
    source->SetEnabled(true);
    source->SetPitch(static_cast<float>(playbackRate));
}

AudioSource* Context::Source() const {
    return InnerAudioManager::FindAudioSource(_audioId);
}

void Context::Play() {
    if (_audioId == -1) {
        // Still loading: a start cancelled by `Stop` comes back with the clip.
        m_StartCancelled = false;
        return;
    }
    AudioSource* source = Source();
    // A sound that is already playing is neither restarted nor announced again.
    if (source != nullptr && !source->isPlaying()) {
        source->Play();
        Raise(onPlay);
    }
}

void Context::Pause() {
    AudioSource* source = Source();
    if (source != nullptr && source->isPlaying()) {
        source->Pause();
        Raise(onPause);
    }
}

void Context::Stop() {
    if (_audioId == -1) {
        m_StartCancelled = true;
        return;
    }
    // Unlike Pause, this does not ask whether the source is playing, so onStop is raised even for
    // a paused or finished sound.
    if (AudioSource* source = Source()) {
        source->Stop();
        Raise(onStop);
    }
}

// Silences and unbinds the source before its object returns to the pool, and only then gives the
// load back, so the clip is off the source by that time. Calling it again is harmless: the id is
// -1 and `op` is empty.
void Context::Destroy() {
    if (_audioId != -1) {
        if (AudioSource* source = Source()) {
            source->Stop();
            source->SetClip(nullptr);
            source->SetEnabled(false);
            if (auto* watcher = source->gameObject()->GetComponent<Watcher>()) {
                // The watcher holds its own copy of the end callback, which ClearCallbacks does
                // not reach. Left in place, it would keep what the callback refers to while the
                // object waits in the pool.
                watcher->onEnded = nullptr;
                watcher->SetEnabled(false);
            }
        }
        InnerAudioManager::RemoveAudioSouce(_audioId);
        // Back to unbound, so that a second Destroy cannot queue the same object twice.
        _audioId = -1;
    }
    // A load still in flight is cancelled with it: the sound must not start once it is gone.
    if (Ref<LoadAssetOperation> pending = std::move(op)) {
        pending->GiveBack();
    }
    m_Destroyed = true;
    ClearCallbacks();
}

void Context::ClearCallbacks() {
    // The owner's callbacks usually refer back to it, and through it to this context.
    onCanPlay = nullptr;
    onPlay = nullptr;
    onPause = nullptr;
    onStop = nullptr;
    onEnded = nullptr;
    onError = nullptr;
    onWaiting = nullptr;
}

// Zero means not known yet, so the source is asked on each call until a clip gives a length. The
// cached value remains available after Destroy.
double Context::Duration() {
    if (length == 0.0) {
        AudioSource* source = Source();
        if (source != nullptr && source->clip() != nullptr) {
            length = source->clip()->length();
        }
    }
    return length;
}

void Context::ApplyVolume() {
    if (AudioSource* source = Source()) {
        source->SetVolume(static_cast<float>(volume));
    }
}

void Context::SetVolume(double value) {
    // Written as a negated range so that "not a number" is refused too. Where the constructor
    // clamps, this leaves the old volume: 1.5 changes nothing.
    if (!(value >= 0.0 && value <= 1.0)) {
        return;
    }
    volume = value;
    // Also the level that unmuting returns to. As mute is simply volume 0, setting a level above 0
    // ends a mute.
    oldVolume = value;
    ApplyVolume();
}

// Muting sets volume to 0 and leaves oldVolume alone: from 0.6 it goes to 0 with 0.6 remembered,
// and unmuting brings 0.6 back. Repeating the same request does not touch the source.
void Context::SetMute(bool mute) {
    if (mute && volume != 0.0) {
        volume = 0.0;
        ApplyVolume();
    } else if (!mute && volume == 0.0) {
        volume = oldVolume;
        ApplyVolume();
    }
}

void Context::SetLoop(bool value) {
    if (value == loop) {
        return;
    }
    // Stored even when no source is bound; Bind copies it to the source once the clip arrives.
    loop = value;
    if (AudioSource* source = Source()) {
        source->loop = value;
    }
}

// This and the five methods after it just raise the matching callback; they do not change the
// source or the context's state.
void Context::OnPlay() {
    Raise(onPlay);
}
void Context::OnPause() {
    Raise(onPause);
}
void Context::OnStop() {
    Raise(onStop);
}
void Context::OnEnded() {
    Raise(onEnded);
}
void Context::OnWaiting() {
    Raise(onWaiting);
}
void Context::OnError(const std::string& message) {
    Raise(onError, message);
}

void Context::FixValue() {
    if (startTime < 0.0) {
        startTime = 0.0;
    }
    volume = std::clamp(volume, 0.0, 1.0);
}

// --- The watcher -----------------------------------------------------------------------------

void Watcher::Create(Callback<void()> ended) {
    onEnded = std::move(ended);
    // The parameter hides the member of the same name, hence the explicit `this`.
    this->ended = false;
}

void Watcher::Update() {
    if (ended) {
        return;
    }
    auto it = InnerAudioManager::d.find(_audioId);
    if (it == InnerAudioManager::d.end()) {
        return;
    }
    AudioSource* source = it->second.TryGet();
    // A source destroyed from outside counts as finished, so the owner still hears of the end. An
    // id that is not registered returned above without raising.
    bool over = source == nullptr;
    if (source != nullptr && !source->loop && source->clip() != nullptr) {
        float clipLength = source->clip()->length();
        // A clip of 2.5 seconds is over once the position reaches 2.5. The length must be above 0,
        // or an empty clip would count as over at position 0.
        over = clipLength > 0.0f && source->time() >= clipLength;
    }
    if (over) {
        // Set before the callback runs: if the callback binds this watcher anew, the cleared flag
        // from Create must not be overwritten afterwards.
        ended = true;
        Raise(onEnded);
    }
}

// --- Description -----------------------------------------------------------------------------

void InnerAudioManager::Describe(TypeBuilder<InnerAudioManager>& type) {
    using M = InnerAudioManager;
    // Scripts see the members under these strings, so a changed spelling here changes the script
    // interface.
    type.Method("CreateInnerAudioContext", &M::CreateInnerAudioContext, Script)
        .Property("GlobalAudioId", &M::GlobalAudioId, Script)
        .Method("AddAudioSouce", &M::AddAudioSouce, Script)
        .Method("RemoveAudioSouce", &M::RemoveAudioSouce, Script);
}

void InnerAudioManager::InnerAudioContextOptions::Describe(
    TypeBuilder<InnerAudioContextOptions>& type) {
    using O = InnerAudioContextOptions;
    type.Constructor()
        .Field("src", &O::src, Stored | Script)
        .Field("startTime", &O::startTime, Stored | Script)
        .Field("autoPlay", &O::autoPlay, Stored | Script)
        .Field("loop", &O::loop, Stored | Script)
        .Field("volume", &O::volume, Stored | Script)
        .Field("playbackRate", &O::playbackRate, Stored | Script);
}

void Context::Describe(TypeBuilder<InnerAudioContext>& type) {
    using C = InnerAudioContext;
    type.Base<Object>()
        .Factory(&InnerAudioManager::CreateInnerAudioContext)
        .Field("onCanPlay", &C::onCanPlay, Script)
        .Field("onPlay", &C::onPlay, Script)
        .Field("onPause", &C::onPause, Script)
        .Field("onStop", &C::onStop, Script)
        .Field("onEnded", &C::onEnded, Script)
        .Field("onError", &C::onError, Script)
        .Field("onWaiting", &C::onWaiting, Script)
        .Method("Play", &C::Play, Script)
        .Method("Pause", &C::Pause, Script)
        .Method("Stop", &C::Stop, Script)
        .Method("Destroy", &C::Destroy, Script)
        .Property("AudioId", &C::AudioId, Script)
        .Property("Duration", &C::Duration, Script)
        .Property("Volume", &C::Volume, &C::SetVolume, Script)
        .Property("Mute", &C::Mute, &C::SetMute, Script)
        .Property("Loop", &C::Loop, &C::SetLoop, Script)
        .Property("src", &C::Src, Script)
        .Property("startTime", &C::StartTime, Script)
        .Property("playbackRate", &C::PlaybackRate, Script)
        .Property("autoPlay", &C::AutoPlay, Script)
        .Method("OnPlay", &C::OnPlay, Script)
        .Method("OnPause", &C::OnPause, Script)
        .Method("OnStop", &C::OnStop, Script)
        .Method("OnEnded", &C::OnEnded, Script)
        .Method("OnWaiting", &C::OnWaiting, Script)
        .Method("OnError", &C::OnError, Script)
        .Method("FixValue", &C::FixValue, Script)
        .Method("FixUrl", &C::FixUrl, Script);
}

void Watcher::Describe(TypeBuilder<InnerAudioBehaviour>& type) {
    using W = InnerAudioBehaviour;
    type.Base<Behaviour>()
        .Field("onEnded", &W::onEnded, Script)
        .Field("ended", &W::ended, Script)
        .Method("Create", &W::Create, Script)
        .Method("GetAudioId", &W::GetAudioId, Script)
        .Method("SetAudioId", &W::SetAudioId, Script);
}

} // namespace Vantor
