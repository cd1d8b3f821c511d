/*
 * Drives the tracks below one effect root as a unit and ends the effect once the longest of them
 * is over. Waking takes the global quality, switches the quality children and collects the tracks;
 * the play calls then go to those tracks through one shared walk that passes over dead and
 * disabled ones. Tracks keep their own time, while the group runs a separate end timer on the same
 * clock, its length taken from the collected tracks.
 */
#include "anim/tween/TweenGroup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "shell/core/Logger.h"

namespace Vantor {

template <class F>
void TweenGroup::ForEachPresent(F&& call) {
    // A track may disable or destroy others while it runs, so walk by index and look again.
    for (size_t i = 0; i < tweens.size(); ++i) {
        TweenBase* tween = tweens[i].TryGet();
        if (!TweenUtils::IsNull(tween)) {
            Ref<TweenBase> keep(tween);
            call(*tween);
        }
    }
}

void TweenGroup::Initialize() {
    m_mgr = Ref<TweenManager>(TweenManager::Instance());
    effectQuality = TweenManager::effectQuality;
    m_mgr->onGlobalEffectQualityChanged.Add(
        Callback<GlobalEffectQualityChanged>(this, &TweenGroup::OnGlobalEffectQualityChanged));
    m_transform = transform();
    Stop();
    FillAll();
}

// Levels add up: the low child shows at every quality, the middle one from Midium, the high one
// only at High. At Midium that gives low and middle on, high off. An unset or destroyed child is
// passed over.
void TweenGroup::ApplyQualityChildren() {
    if (GameObject* low = m_lowGo.TryGet(); Vantor::IsAlive(low)) {
        low->SetActive(true);
    }
    if (GameObject* mid = m_midiumGo.TryGet(); Vantor::IsAlive(mid)) {
        mid->SetActive(effectQuality > EffectQuality::Low);
    }
    if (GameObject* high = m_highGo.TryGet(); Vantor::IsAlive(high)) {
        high->SetActive(effectQuality == EffectQuality::High);
    }
}

// Children are switched first, so the search runs over the hierarchy as the current quality leaves
// it. The duration is worked out last, from the new list.
void TweenGroup::FillAll() {
    tweens.clear();
    errorTweens.clear();
    ApplyQualityChildren();
    std::vector<Component*> found;
    if (GameObject* own = gameObject()) {
        own->GetComponentsInChildren(TypeOf<TweenBase>(), false, found);
    }
    for (Component* component : found) {
        auto* tween = static_cast<TweenBase*>(component);
        // The marker classes are no bases of TweenBase, so it takes a run-time cast on the object
        // to find them. A track with neither marker goes to `tweens`.
        if (dynamic_cast<IOldTween*>(tween) != nullptr) {
            errorTweens.emplace_back(tween);
        } else {
            tweens.emplace_back(tween);
        }
    }
    ChangeDuration();
}

// Tracks ending at 1.5 (1 second after a delay of 0.5) and at 2 give 2. With no present track the
// result is 0, and the timer then runs out on the first playing Update.
void TweenGroup::ChangeDuration() {
    float longest = 0.0f;
    ForEachPresent([&](TweenBase& tween) { longest = std::max(longest, tween.end()); });
    duration = longest;
}

void TweenGroup::Play() {
    m_isPlaying = true;
    m_time = 0.0f;
    m_endOfOnceCycle = false;
    ForEachPresent([](TweenBase& tween) { tween.Play(); });
}

void TweenGroup::Play(float frameTime) {
    m_isPlaying = true;
    m_time = 0.0f;
    m_endOfOnceCycle = false;
    ForEachPresent([frameTime](TweenBase& tween) { tween.Play(frameTime); });
}

void TweenGroup::Pause() {
    m_isPlaying = false;
    ForEachPresent([](TweenBase& tween) { tween.Pause(); });
}

void TweenGroup::Resume() {
    m_isPlaying = true;
    ForEachPresent([](TweenBase& tween) { tween.Resume(); });
}

void TweenGroup::Stop() {
    m_isPlaying = false;
    ForEachPresent([](TweenBase& tween) { tween.Stop(); });
}

void TweenGroup::Rewind(float frameTime) {
    m_isPlaying = true;
    m_time = 0.0f;
    m_endOfOnceCycle = false;
    ForEachPresent([frameTime](TweenBase& tween) { tween.Rewind(frameTime); });
}

void TweenGroup::StepPlay(float currTime) {
    ForEachPresent([currTime](TweenBase& tween) { tween.StepPlay(currTime); });
}

void TweenGroup::GotoEnd() {
    ForEachPresent([](TweenBase& tween) { tween.GotoEnd(); });
    m_time = duration;
}

void TweenGroup::GotoBegin() {
    ForEachPresent([](TweenBase& tween) { tween.GotoBegin(); });
    m_time = 0.0f;
}

void TweenGroup::ChangeQuality(EffectQuality quality, bool play) {
    effectQuality = quality;
    Stop();
    FillAll();
    if (play) {
        Play(0.0f);
    }
}

// The end timer takes the same factor to stay in step with the tracks: at speed 2 a duration of 3
// is over after 1.5 seconds of the clock.
void TweenGroup::SetSpeed(float speed) {
    m_timeScale = speed;
    ForEachPresent([speed](TweenBase& tween) { tween.TimeScale(speed); });
}

void TweenGroup::OnEnable() {
    if (m_playOnEnable) {
        Play(0.0f);
    }
}

void TweenGroup::Update() {
    if (m_endOfOnceCycle || !m_isPlaying) {
        return;
    }
    m_time += TweenManager::timeDelta() * m_timeScale;
    // The flag is set before the event, so a handler already reads the effect as ended. It also
    // keeps the end from firing again until Play or Rewind clears it; Resume does not.
    m_endOfOnceCycle = duration <= m_time;
    if (!m_endOfOnceCycle) {
        return;
    }
    if (!onEffectFinished.Empty()) {
        onEffectFinished(endAction);
    }
    // A handler may have destroyed this group, so the scene object is not touched before this
    // check. `endAction` is read after the handlers, so one of them can still change it.
    if (!IsAlive()) {
        return;
    }
    switch (endAction) {
    case EndAction::HIDE:
        gameObject()->SetActive(false);
        break;
    case EndAction::DESTORY:
        Object::Destroy(gameObject());
        break;
    case EndAction::NONE:
        break;
    }
}

void TweenGroup::OnDestroy() {
    if (m_mgr) {
        m_mgr->onGlobalEffectQualityChanged.Remove(
            Callback<GlobalEffectQualityChanged>(this, &TweenGroup::OnGlobalEffectQualityChanged));
    }
}

// Unlike ChangeQuality this does not start the tracks again: a group that was playing stays
// stopped, its end timer with it, until it is played or resumed.
void TweenGroup::OnGlobalEffectQualityChanged(EffectQuality quality) {
    effectQuality = quality;
    Stop();
    FillAll();
}

// The order of the tests matters: the scene object is asked for only on a live track. A disabled
// track counts as null, so the group neither plays, stops nor times it.
bool TweenUtils::IsNull(TweenBase* tweenBase) {
    return !IsAlive(tweenBase) || !IsAlive(tweenBase->gameObject()) || !tweenBase->enabled();
}

void TweenUtils::ErrorReport(GameObject* hostObject, std::string_view errorMessage) {
    if (IsAlive(hostObject)) {
        Logger::LogError(Format("[Tween Error] errorMsg = {}", errorMessage));
    }
}

void Describe(TypeBuilder<EndAction>& type) {
    type.Value("DESTORY", EndAction::DESTORY)
        .Value("HIDE", EndAction::HIDE)
        .Value("NONE", EndAction::NONE);
}

void ITweenController::Describe(TypeBuilder<ITweenController>& type) {
    using C = ITweenController;
    type.Method("Play", &C::Play, Script)
        .Method("Pause", &C::Pause, Script)
        .Method("Stop", &C::Stop, Script)
        .Method("Resume", &C::Resume, Script)
        .Method("StepPlay", &C::StepPlay, Script)
        .Method("ChangeQuality", &C::ChangeQuality, Script)
        .Method("SetSpeed", &C::SetSpeed, Script);
}

void TweenGroup::Describe(TypeBuilder<TweenGroup>& type) {
    using G = TweenGroup;
    // Play has two overloads, so each needs a cast to pick its address. `tweens` and `errorTweens`
    // are not stored, as FillAll rebuilds them on waking.
    type.Base<Behaviour>()
        .Implements<ITweenController>()
        .Field("onEffectFinished", &G::onEffectFinished, Script)
        .Field("m_lowGo", &G::m_lowGo, Stored)
        .Field("m_midiumGo", &G::m_midiumGo, Stored)
        .Field("m_highGo", &G::m_highGo, Stored)
        .Field("playOnEnable", &G::m_playOnEnable, Stored)
        .Property("isPlayOnEnable", &G::isPlayOnEnable, Script)
        .Field("duration", &G::duration, Stored | Script)
        .Field("effectQuality", &G::effectQuality, Stored | Script)
        .Field("endAction", &G::endAction, Stored | Script)
        .Field("tweens", &G::tweens, Script)
        .Field("errorTweens", &G::errorTweens, Script)
        .Property("endOfOnceCycle", &G::endOfOnceCycle, Script)
        .Property("time", &G::time, Script)
        .Property("isPlaying", &G::isPlaying, Script)
        .Method("Initialize", &G::Initialize, Script)
        .Method("FillAll", &G::FillAll, Script)
        .Method("ChangeDuration", &G::ChangeDuration, Script)
        .Method("Play", static_cast<void (G::*)()>(&G::Play), Script)
        .Method("Play", static_cast<void (G::*)(float)>(&G::Play), Script)
        .Method("Pause", &G::Pause, Script)
        .Method("Resume", &G::Resume, Script)
        .Method("Stop", &G::Stop, Script)
        .Method("Rewind", &G::Rewind, Script)
        .Method("StepPlay", &G::StepPlay, Script)
        .Method("GotoEnd", &G::GotoEnd, Script)
        .Method("GotoBegin", &G::GotoBegin, Script)
        .Method("ChangeQuality", &G::ChangeQuality, Script)
        .Method("SetSpeed", &G::SetSpeed, Script);
}

void TweenUtils::Describe(TypeBuilder<TweenUtils>& type) {
    type.Method("IsNull", &TweenUtils::IsNull, Script)
        .Method("ErrorReport", &TweenUtils::ErrorReport, Script);
}

} // namespace Vantor
