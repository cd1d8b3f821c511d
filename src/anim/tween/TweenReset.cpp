/*
 * Runs an effect from stored lists of tracks, particle systems, trails, animations, animators and
 * timed scene objects. Waking records the original trail lifetimes and particle speeds; enabling
 * applies quality and speed and shows the effect; Update then advances one timer that hides list
 * items and finally carries out the end action. Play, Pause and Resume pass an operation to one
 * walker per list, and each walker acts only on the operations its kind of entry needs. `isPause`
 * gates the timer, while `isPlaying` keeps Play from starting running entries twice. The quality
 * level is static and so shared by all roots.
 */
#include "anim/tween/TweenReset.h"

#include <limits>

#include "engine/core/Format.h"
#include "engine/os/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Vantor {

bool TweenReset::openLod = true;
int32_t TweenReset::lodLevel = 3;

namespace {

// The names end up in the text that ReportBadEntry logs, so changing one changes the log line.
const char* OperationName(TweenReset::OperationType operation) {
    switch (operation) {
    case TweenReset::OperationType::Hide:
        return "Hide";
    case TweenReset::OperationType::Show:
        return "Show";
    case TweenReset::OperationType::Play:
        return "Play";
    case TweenReset::OperationType::Stop:
        return "Stop";
    case TweenReset::OperationType::Pause:
        return "Pause";
    case TweenReset::OperationType::Resume:
        return "Resume";
    }
    return "";
}

/// Walks a list of handles by index, since an entry's own calls may change the list or destroy
/// entries; a null or destroyed entry goes to `bad` and the walk goes on.
template <class T, class Call, class Bad>
void WalkList(std::vector<Handle<T>>& list, Call&& call, Bad&& bad) {
    // The size is read again on each pass, so entries added by a call are visited too and a
    // shrunken list ends the walk early.
    for (size_t i = 0; i < list.size(); ++i) {
        T* entry = list[i].TryGet();
        if (!Vantor::IsAlive(entry)) {
            bad();
            continue;
        }
        // Holds the entry until its call returns, even if that call destroys it.
        Ref<T> keep(entry);
        call(*entry);
    }
}

} // namespace

// Must give the same values as the definitions above. The level 3 is what ChangeQuality works out
// for High.
void TweenReset::ResetClassState() {
    openLod = true;
    lodLevel = 3;
}

void TweenReset::Awake() {
    m_mgr = Ref<TweenManager>(TweenManager::Instance());
    effectQuality = TweenManager::effectQuality;
    m_mgr->onGlobalEffectQualityChanged.Add(
        Callback<GlobalEffectQualityChanged>(this, &TweenReset::OnGlobalEffectQualityChanged));
    // Taken while lifetimes and speeds are still unscaled; ApplySpeed, first run on enabling,
    // multiplies and divides these records. The quality change after it only sets the level,
    // because SwitchLod does nothing until OnEnable has set `_isStarted`.
    RecordOrigins();
    ChangeQuality(effectQuality, false);
}

// The first record of a handle wins: try_emplace leaves an existing one alone, so an entry listed
// twice is harmless to the origins. Dead entries get no record.
void TweenReset::RecordOrigins() {
    for (const Handle<TrailRenderer>& trail : trailRenderers) {
        if (TrailRenderer* renderer = trail.TryGet(); Vantor::IsAlive(renderer)) {
            _trailRenderersOriginTime.try_emplace(trail, renderer->time);
        }
    }
    for (const Handle<ParticleSystem>& system : particleSystems) {
        if (ParticleSystem* particles = system.TryGet(); Vantor::IsAlive(particles)) {
            _particleSystemSpeed.try_emplace(system, particles->main()->simulationSpeed);
        }
    }
}

// `_isStarted` has to be set before SwitchLod, which returns at once without it. Quality and speed
// are applied before anything is shown, so the tracks start with the right children active and the
// hide list already has its speed. Particle systems and animations are not started here; that is
// left to Play.
void TweenReset::OnEnable() {
    _isStarted = true;
    isPause = false;
    SwitchLod();
    ApplySpeed();
    OperateHideList(OperationType::Show);
    OperateEffects(OperationType::Show);
    OperateTrailRenderers(OperationType::Show);
}

void TweenReset::OnDisable() {
    isPlaying = false;
    isPause = true;
    // The timer goes back to 0 here rather than in OnEnable, so the next enabling starts a full
    // run.
    timer = 0.0f;
}

void TweenReset::OnDestroy() {
    if (m_mgr) {
        m_mgr->onGlobalEffectQualityChanged.Remove(
            Callback<GlobalEffectQualityChanged>(this, &TweenReset::OnGlobalEffectQualityChanged));
    }
}

void TweenReset::OnGlobalEffectQualityChanged(EffectQuality quality) {
    ChangeQuality(quality, false);
}

// The timer counts clock time multiplied by `speed`: with a duration of 2 and a speed of 2, the
// end comes after 1 second of steps. A negative duration never ends, and the hide list goes on
// being checked. A duration of 0 ends on the first Update that is not paused.
void TweenReset::Update() {
    if (isPause) {
        return;
    }
    timer += _deltaTime() * speed;
    if (duration < 0.0f || timer < duration) {
        OperateHideList(OperationType::Hide);
        return;
    }
    GameObject* own = gameObject();
    switch (endAction) {
    case EndAction::HIDE:
        own->SetActive(false);
        break;
    case EndAction::DESTORY:
        // Editing tools have no end of frame to wait for.
        if (Application::isPlaying()) {
            Object::Destroy(own);
        } else {
            Object::DestroyImmediate(own);
        }
        break;
    case EndAction::NONE:
        break;
    }
    // With NONE this is what brings the tracks to a halt, since the scene object stays as it is.
    // Setting `isPause` then makes the next Update return at its top, so the end action runs once.
    OperateEffects(OperationType::Stop);
    isPause = true;
}

// Starts the entries only when `isPlaying` is unset, so a repeated call does not restart them and
// merely lets the timer run. Trails and animators have no part in starting.
void TweenReset::Play() {
    if (!isPlaying) {
        OperateEffects(OperationType::Play);
        OperateParticleSystems(OperationType::Play);
        OperateAnimations(OperationType::Play);
    }
    isPause = false;
    isPlaying = true;
}

// Changes the two flags and leaves the entries alone: the timer halts where it is, and the next
// Play starts the tracks, particles and animations again.
void TweenReset::Stop() {
    isPause = true;
    isPlaying = false;
}

// A second call in a row does nothing, and neither does a call on an inactive root. The flag is
// raised before the entries are told, so the timer is already halted while they pause.
void TweenReset::Pause() {
    if (isPause || !isActiveAndEnabled()) {
        return;
    }
    isPause = true;
    OperateEffects(OperationType::Pause);
    OperateTrailRenderers(OperationType::Pause);
    OperateParticleSystems(OperationType::Pause);
    OperateAnimations(OperationType::Pause);
    OperateAnimators(OperationType::Pause);
}

// The counterpart of Pause, with the same guards: it acts only on an active root whose `isPause`
// is set.
void TweenReset::Resume() {
    if (!isPause || !isActiveAndEnabled()) {
        return;
    }
    isPause = false;
    OperateEffects(OperationType::Resume);
    OperateParticleSystems(OperationType::Resume);
    OperateTrailRenderers(OperationType::Resume);
    OperateAnimations(OperationType::Resume);
    OperateAnimators(OperationType::Resume);
}

// Wipes what trails and particle systems have drawn so far, without touching the timer, the tracks
// or the play flags. Before the first enabling it does nothing.
void TweenReset::Reset() {
    if (!_isStarted) {
        return;
    }
    for (size_t i = 0; i < trailRenderers.size(); ++i) {
        if (TrailRenderer* trail = trailRenderers[i].TryGet(); Vantor::IsAlive(trail)) {
            trail->Clear();
        }
    }
    for (size_t i = 0; i < particleSystems.size(); ++i) {
        if (ParticleSystem* system = particleSystems[i].TryGet(); Vantor::IsAlive(system)) {
            system->Clear();
        }
    }
}

void TweenReset::SetSpeed(float newSpeed) {
    speed = newSpeed;
    for (size_t i = 0; i < effects.size(); ++i) {
        if (TweenBase* tween = effects[i].TryGet(); Vantor::IsAlive(tween)) {
            // Track speeds are written here and not in ApplySpeed, so enabling the root leaves
            // each track with the time scale it already has.
            tween->timeScale = newSpeed;
        }
    }
    ApplySpeed();
}

// Works from the recorded origins and not from the current values, so repeated calls do not add
// up. At speed 2 a particle speed of 1.5 becomes 3 and a trail lifetime of 4 becomes 2, however
// often this runs. An entry without a record is left as it is.
void TweenReset::ApplySpeed() {
    for (HideItem& item : hideList) {
        item.speed = speed;
    }
    for (size_t i = 0; i < particleSystems.size(); ++i) {
        ParticleSystem* system = particleSystems[i].TryGet();
        auto recorded = _particleSystemSpeed.find(particleSystems[i]);
        if (Vantor::IsAlive(system) && recorded != _particleSystemSpeed.end()) {
            system->main()->simulationSpeed = recorded->second * speed;
        }
    }
    for (size_t i = 0; i < trailRenderers.size(); ++i) {
        TrailRenderer* trail = trailRenderers[i].TryGet();
        auto recorded = _trailRenderersOriginTime.find(trailRenderers[i]);
        if (Vantor::IsAlive(trail) && recorded != _trailRenderersOriginTime.end()) {
            trail->time = recorded->second / speed; // A speed of 0 keeps every point.
        }
    }
    for (size_t i = 0; i < animations.size(); ++i) {
        Animation* animation = animations[i].TryGet();
        if (!Vantor::IsAlive(animation) || animation->GetStateCount() == 0) {
            continue;
        }
        // Only the first state takes the speed, and only while it is enabled.
        if (AnimationState* first = animation->GetStateAt(0); first && first->enabled) {
            first->speed = speed;
        }
    }
    for (size_t i = 0; i < animators.size(); ++i) {
        if (Animator* animator = animators[i].TryGet(); Vantor::IsAlive(animator)) {
            animator->speed = speed;
        }
    }
}

// Turns the quality into a level counted from 1: Low gives 1, Midium 2, High 3. The second
// parameter is ignored, so a quality change here never starts the effect.
void TweenReset::ChangeQuality(EffectQuality quality, bool /*play*/) {
    openLod = true;
    lodLevel = static_cast<int32_t>(quality) + 1;
    SwitchLod();
}

void TweenReset::SwitchLod() {
    if (!openLod || !_isStarted) {
        return;
    }
    // The children are looked up once and then kept as handles, so one added or renamed later is
    // not picked up. Only direct children count, and the first with a matching name wins.
    if (!_initLod) {
        _initLod = true;
        Transform* own = transform();
        auto child = [own](std::string_view name) -> GameObject* {
            for (int i = 0; own && i < own->childCount(); ++i) {
                Transform* each = own->GetChild(i);
                if (each->gameObject()->name == name) {
                    return each->gameObject();
                }
            }
            return nullptr;
        };
        root_L = child("L");
        root_M = child("M");
        root_H = child("H");
    }
    // Level 2 shows the medium child and hides the high one; level 3 shows both; level 1 hides
    // both. The child found as `root_L` is never switched.
    if (GameObject* medium = root_M.TryGet(); Vantor::IsAlive(medium)) {
        medium->SetActive(lodLevel > 1);
    }
    if (GameObject* high = root_H.TryGet(); Vantor::IsAlive(high)) {
        high->SetActive(lodLevel > 2);
    }
}

void TweenReset::FillAll() {
    GameObject* own = gameObject();
    if (own == nullptr) {
        return;
    }
    // One buffer serves every search. Each collect call empties it first, so its results must be
    // used up before the next one.
    std::vector<Component*> found;
    auto collect = [&](const TypeInfo& type) {
        found.clear();
        own->GetComponentsInChildren(type, true, found);
    };
    collect(TypeOf<TweenBase>());
    effects.clear();
    for (Component* component : found) {
        auto* tween = static_cast<TweenBase*>(component);
        if (dynamic_cast<INewTween*>(tween) != nullptr) {
            // Newer tracks belong to a tween group, so they are switched off and kept out of
            // `effects`. A track with neither marker is kept.
            tween->SetEnabled(false);
        } else {
            effects.emplace_back(tween);
        }
    }
    auto fill = [&]<class T>(std::vector<Handle<T>>& list) {
        // The cast below relies on this: the search asks for exactly the type that the list holds.
        collect(TypeOf<T>());
        list.clear();
        for (Component* component : found) {
            list.emplace_back(static_cast<T*>(component));
        }
    };
    fill(particleSystems);
    fill(trailRenderers);
    fill(animations);
    fill(animators);
}

// The conditional on the name matters because the message is built before ErrorReport tests the
// host. Without a scene object the name is empty and the report is then dropped.
void TweenReset::ReportBadEntry(OperationType operation) {
    GameObject* own = gameObject();
    // Every list reports as "effect"; stored log filters match this text.
    TweenUtils::ErrorReport(own,
                            Format("script:TweenReset, list:{}, operation:{}, objName:{}", "effect",
                                   OperationName(operation), own ? own->name : std::string()));
}

void TweenReset::OperateEffects(OperationType operation) {
    for (size_t i = 0; i < effects.size(); ++i) {
        TweenBase* tween = effects[i].TryGet();
        // Stricter than WalkList: a track must also have a live scene object, because Show reaches
        // through it.
        if (!Vantor::IsAlive(tween) || !Vantor::IsAlive(tween->gameObject())) {
            ReportBadEntry(operation);
            continue;
        }
        Ref<TweenBase> keep(tween);
        switch (operation) {
        case OperationType::Show:
            // Show starts the track over: it is stopped first, then its scene object is made
            // active, and only then is it played, so that Play meets an active object.
            tween->Stop();
            if (!tween->gameObject()->activeSelf()) {
                tween->gameObject()->SetActive(true);
            }
            tween->Play();
            break;
        case OperationType::Play:
            tween->Play();
            break;
        case OperationType::Stop:
            tween->Stop();
            break;
        case OperationType::Pause:
            tween->Pause();
            break;
        case OperationType::Resume:
            tween->Resume();
            break;
        // Hiding is the work of the hide list, so tracks ignore it.
        case OperationType::Hide:
            break;
        }
    }
}

// Only Play, Pause and Resume have an effect. Resume uses the same engine call as Play but with
// the other flag value; Show, Hide and Stop leave the systems alone.
void TweenReset::OperateParticleSystems(OperationType operation) {
    WalkList(
        particleSystems,
        [operation](ParticleSystem& system) {
            if (operation == OperationType::Play) {
                system.Play(true);
            } else if (operation == OperationType::Pause) {
                system.Pause(false);
            } else if (operation == OperationType::Resume) {
                system.Play(false);
            }
        },
        [this, operation] { ReportBadEntry(operation); });
}

void TweenReset::OperateTrailRenderers(OperationType operation) {
    for (size_t i = 0; i < trailRenderers.size(); ++i) {
        // A copy, since it is also the key under which the lifetime is recorded.
        const Handle<TrailRenderer> handle = trailRenderers[i];
        TrailRenderer* trail = handle.TryGet();
        if (!Vantor::IsAlive(trail)) {
            ReportBadEntry(operation);
            continue;
        }
        switch (operation) {
        case OperationType::Show:
            // Drops the points left from an earlier run, which would otherwise still be drawn when
            // the effect shows again.
            trail->Clear();
            break;
        case OperationType::Pause:
            // The lifetime must be recorded before the next line overwrites it. A trail of 0.5 is
            // noted as 0.5, held at the largest float while paused and set back to 0.5 on Resume.
            _trailRenderersTime.try_emplace(handle, trail->time);
            trail->time = std::numeric_limits<float>::max(); // Nothing fades while paused.
            break;
        case OperationType::Resume:
            if (!_trailRenderersTime.empty()) {
                if (auto recorded = _trailRenderersTime.find(handle);
                    recorded != _trailRenderersTime.end()) {
                    trail->time = recorded->second;
                }
            }
            break;
        default:
            break;
        }
    }
}

// Pausing disables the component and resuming enables it again. Play is not called on Resume, as
// that is reserved for a fresh start.
void TweenReset::OperateAnimations(OperationType operation) {
    WalkList(
        animations,
        [operation](Animation& animation) {
            if (operation == OperationType::Play) {
                animation.Play();
            } else if (operation == OperationType::Pause) {
                animation.SetEnabled(false);
            } else if (operation == OperationType::Resume) {
                animation.SetEnabled(true);
            }
        },
        [this, operation] { ReportBadEntry(operation); });
}

// Pausing sets the playback speed to 0 and leaves the component enabled. Other operations are
// ignored.
void TweenReset::OperateAnimators(OperationType operation) {
    WalkList(
        animators,
        [operation](Animator& animator) {
            if (operation == OperationType::Pause) {
                animator.speed = 0.0f;
            } else if (operation == OperationType::Resume) {
                animator.speed = 1.0f; // Not the root's speed: templates rely on a plain resume.
            }
        },
        [this, operation] { ReportBadEntry(operation); });
}

// Show makes every live item active again at the start of a run. Hide is asked for on each Update
// before the end; the test for an active item means it is switched off once and not on every later
// step.
void TweenReset::OperateHideList(OperationType operation) {
    for (size_t i = 0; i < hideList.size(); ++i) {
        GameObject* item = hideList[i].gameObject.TryGet();
        if (!Vantor::IsAlive(item)) {
            ReportBadEntry(operation);
            continue;
        }
        Ref<GameObject> keep(item);
        if (operation == OperationType::Show) {
            item->SetActive(true);
        } else if (operation == OperationType::Hide && item->activeSelf() &&
                   timer >= hideList[i].duration / hideList[i].speed) {
            item->SetActive(false);
        }
    }
}

void Describe(TypeBuilder<TweenReset::OperationType>& type) {
    using O = TweenReset::OperationType;
    type.Value("Hide", O::Hide)
        .Value("Show", O::Show)
        .Value("Play", O::Play)
        .Value("Stop", O::Stop)
        .Value("Pause", O::Pause)
        .Value("Resume", O::Resume);
}

void TweenReset::HideItem::Describe(TypeBuilder<HideItem>& type) {
    type.Constructor<>()
        .Field("gameObject", &HideItem::gameObject, Stored | Script)
        .Field("duration", &HideItem::duration, Stored | Script)
        .Field("speed", &HideItem::speed, Stored | Script);
}

void TweenReset::Describe(TypeBuilder<TweenReset>& type) {
    using R = TweenReset;
    // `openLod` and `lodLevel` are static, so scripts can reach them but no template stores them.
    // Update is open to scripts as well, and a call from one advances the timer by a further step.
    type.Base<Behaviour>()
        .Implements<ITweenController>()
        .Field("endAction", &R::endAction, Stored | Script)
        .Field("duration", &R::duration, Stored | Script)
        .Field("timer", &R::timer, Stored | Script)
        .Field("useGlobalQuality", &R::useGlobalQuality, Stored | Script)
        .Field("effectQuality", &R::effectQuality, Stored | Script)
        .Field("effects", &R::effects, Stored | Script)
        .Field("particleSystems", &R::particleSystems, Stored | Script)
        .Field("trailRenderers", &R::trailRenderers, Stored | Script)
        .Field("hideList", &R::hideList, Stored | Script)
        .Field("animations", &R::animations, Stored | Script)
        .Field("animators", &R::animators, Stored | Script)
        .Field("isPlaying", &R::isPlaying, Stored | Script)
        .Field("rangePos", &R::rangePos, Stored | Script)
        .Field("rangeRot", &R::rangeRot, Stored | Script)
        .Field("offsetTime", &R::offsetTime, Stored | Script)
        .Field("openLod", &R::openLod, Script)
        .Field("lodLevel", &R::lodLevel, Script)
        .Method("OpenLod", &R::OpenLod, Script)
        .Method("SetLodLevel", &R::SetLodLevel, Script)
        .Method("Play", &R::Play, Script)
        .Method("Stop", &R::Stop, Script)
        .Method("Pause", &R::Pause, Script)
        .Method("Resume", &R::Resume, Script)
        .Method("Reset", &R::Reset, Script)
        .Method("SetSpeed", &R::SetSpeed, Script)
        .Method("ChangeQuality", &R::ChangeQuality, Script)
        .Method("FillAll", &R::FillAll, Script)
        .Method("Update", &R::Update, Script)
        .Method("StepPlay", &R::StepPlay, Script)
        .Method("UpdateTrack", &R::UpdateTrack, Script);
}

} // namespace Vantor
