/*
 * Cuts engine frame time into logical frames for script callbacks. Each engine frame, the
 * control's Update hands the scaled frame time to Refresh on the playing, unpaused timers, and
 * LateUpdate then reports their current frame number. A timer made by PushTimer stays idle until
 * StartPlay, because both passes test isPlay. Callbacks run inside these loops and may start, end
 * or push timers, so the code sets its state before calling out and holds a reference to the timer
 * it works on.
 */
#include "shell/helpers/SceneTimer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vantor {

void SceneTimer::Describe(TypeBuilder<SceneTimer>& type) {
    type.Base<Object>()
        .Field("frame", &SceneTimer::frame, Script)
        .Field("playTime", &SceneTimer::playTime, Script)
        .Field("UpdateTime", &SceneTimer::UpdateTime, Script)
        .Field("UpdateFrame", &SceneTimer::UpdateFrame, Script)
        .Field("LateUpdateFrame", &SceneTimer::LateUpdateFrame, Script)
        .Field("EndAction", &SceneTimer::EndAction, Script)
        .Field("isPlay", &SceneTimer::isPlay, Script)
        .Field("isPause", &SceneTimer::isPause, Script)
        .Method("SetTimeScale", &SceneTimer::SetTimeScale, Script)
        .Method("SetLateUpdateFrame", &SceneTimer::SetLateUpdateFrame, Script)
        .Method("StartPlay", &SceneTimer::StartPlay, Script)
        .Method("Refresh", &SceneTimer::Refresh, Script)
        .Method("EndPlay", &SceneTimer::EndPlay, Script)
        .Method("PausePlay", &SceneTimer::PausePlay, Script)
        .Method("ResumePlay", &SceneTimer::ResumePlay, Script)
        .Method("SetPlayFrame", &SceneTimer::SetPlayFrame, Script);
}

void SceneTimer::SetTimeScale(float timeScale) {
    m_TimeScale = timeScale;
    Time::SetTimeScale(timeScale);
}

// isPause is left as it was, so a timer paused earlier starts still paused and waits for
// ResumePlay.
void SceneTimer::StartPlay() {
    if (isPlay) {
        return;
    }
    // Set before the callback, so a nested StartPlay returns at once instead of recursing.
    isPlay = true;
    frame = 0;
    playTime = 0.0f;
    Time::SetTimeScale(1.0f);
    if (UpdateFrame) {
        UpdateFrame(0);
    }
}

// With UpdateTime 0.5, playTime 0 and a frequency of 1.25, the loop leaves 0.75 at frame 1, then
// 0.25 at frame 2. The 0.25 stays for the next call. Time exactly equal to one step also waits, as
// the comparison is strict.
void SceneTimer::Refresh(float frequency) {
    Ref<SceneTimer> keep(this); // A callback may drop the last other reference.
    playTime += frequency;
    // A step that is not positive would never use the time up.
    while (UpdateTime > 0.0f && playTime > UpdateTime) {
        // A step too small to lower the time held (or a time without end) would never use it up.
        float rest = playTime - UpdateTime;
        if (!(rest < playTime)) {
            break;
        }
        playTime = rest;
        // Tested at each step because UpdateFrame may pause the timer midway; the remaining steps
        // then use up time without being counted.
        if (!isPause) {
            ++frame;
            if (UpdateFrame) {
                UpdateFrame(frame);
            }
        }
    }
}

void SceneTimer::EndPlay() {
    if (!isPlay) {
        return;
    }
    // Reset before EndAction, so that callback may call StartPlay again. Called from UpdateFrame,
    // the zeroed playTime also ends the loop in Refresh.
    isPlay = false;
    frame = 0;
    playTime = 0.0f;
    if (EndAction) {
        EndAction();
    }
}

Handle<SceneTimerControl> SceneTimerControl::_instance;

void SceneTimerControl::Describe(TypeBuilder<SceneTimerControl>& type) {
    type.Base<Behaviour>()
        .Property("instance", &SceneTimerControl::instance, Script)
        .Field("_instance", &SceneTimerControl::_instance, Script)
        .Field("listTimer", &SceneTimerControl::listTimer, Script)
        .Method(
            "PushTimer",
            static_cast<Ref<SceneTimer> (SceneTimerControl::*)()>(&SceneTimerControl::PushTimer),
            Script)
        .Method("PushTimer",
                static_cast<Ref<SceneTimer> (SceneTimerControl::*)(Callback<void(int)>)>(
                    &SceneTimerControl::PushTimer),
                Script)
        .Method("PopTimer", &SceneTimerControl::PopTimer, Script);
}

SceneTimerControl* SceneTimerControl::instance() {
    if (SceneTimerControl* live = _instance.TryGet()) {
        return live;
    }
    std::vector<Component*> found;
    // Reached when the handle has no live control; an existing one in a loaded scene is preferred
    // to making a second.
    for (int i = 0; i < SceneManager::sceneCount() && found.empty(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        if (!scene->isLoaded()) {
            continue;
        }
        for (const Ref<GameObject>& root : scene->Roots()) {
            root->GetComponentsInChildren(TypeOf<SceneTimerControl>(), true, found);
            if (!found.empty()) {
                break;
            }
        }
    }
    if (!found.empty()) {
        _instance = static_cast<SceneTimerControl*>(found.front());
    } else {
        Ref<GameObject> made = GameObject::Create("SceneTimerControl");
        _instance = made->AddComponent<SceneTimerControl>();
    }
    return _instance.TryGet();
}

Ref<SceneTimer> SceneTimerControl::PushTimer() {
    Ref<SceneTimer> timer = MakeRef<SceneTimer>();
    listTimer.push_back(timer);
    return timer;
}

Ref<SceneTimer> SceneTimerControl::PushTimer(Callback<void(int)> callback) {
    Ref<SceneTimer> timer = PushTimer();
    timer->UpdateFrame = std::move(callback);
    return timer;
}

// Compares by identity and drops only the list's reference. EndPlay is not called, so EndAction
// does not run.
void SceneTimerControl::PopTimer(SceneTimer* timer) {
    auto found = std::find_if(listTimer.begin(), listTimer.end(),
                              [&](const Ref<SceneTimer>& held) { return held.Get() == timer; });
    if (found != listTimer.end()) {
        listTimer.erase(found);
    }
}

void SceneTimerControl::Update() {
    const float delta = Time::deltaTime();
    for (size_t i = 0; i < listTimer.size(); ++i) {
        // A copy, since a callback may push a timer and reallocate the list.
        Ref<SceneTimer> timer = listTimer[i];
        if (timer->isPlay && !timer->isPause) {
            timer->Refresh(delta);
        }
    }
}

void SceneTimerControl::LateUpdate() {
    for (size_t i = 0; i < listTimer.size(); ++i) {
        Ref<SceneTimer> timer = listTimer[i];
        if (timer->isPlay && !timer->isPause && timer->LateUpdateFrame) {
            // Runs once however many steps Update took: after steps 4, 5 and 6 it gets only 6.
            timer->LateUpdateFrame(timer->frame);
        }
    }
}

} // namespace Vantor
