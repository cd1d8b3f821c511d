#pragma once

#include <vector>

#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// Turns the engine's variable frame time into a counter of logical frames of a fixed length,
/// for script-driven scenes: `UpdateFrame` is called once per logical frame, several times in
/// one engine frame when that frame took longer than a step.
class SceneTimer final : public Object {
public:
    static void Describe(TypeBuilder<SceneTimer>& type);

    int frame = 0;
    float playTime = 0.0f;               ///< Seconds gathered towards the next logical frame.
    float UpdateTime = 1.0f / 30.0f;     ///< Seconds of one logical frame.
    Callback<void(int)> UpdateFrame;     ///< With each new frame number.
    Callback<void(int)> LateUpdateFrame; ///< Once late in each engine frame.
    Callback<void()> EndAction;
    bool isPlay = false;
    bool isPause = false;

    /// Sets the engine's global time scale, which every timer and the whole game feel.
    void SetTimeScale(float timeScale);
    void SetLateUpdateFrame(Callback<void(int)> callback) { LateUpdateFrame = std::move(callback); }
    /// Starts from frame 0 and calls `UpdateFrame`(0) at once; nothing when already playing.
    /// Resets the global time scale to 1.
    void StartPlay();
    /// Adds `frequency` seconds and steps every whole logical frame that they complete.
    void Refresh(float frequency);
    void EndPlay();
    void PausePlay() { isPause = true; }
    void ResumePlay() { isPause = false; }
    void SetPlayFrame(int value) { frame = value; }

private:
    float m_TimeScale = 1.0f;
};

/// Owns the scene's timers and advances the playing ones each frame with the scaled frame time.
/// Lives with the loaded scene: after a scene change, the next `instance` read makes a new one.
class SceneTimerControl final : public Behaviour {
public:
    static void Describe(TypeBuilder<SceneTimerControl>& type);

    static Handle<SceneTimerControl> _instance;
    /// The live control of the loaded scenes, found or made on a scene object named
    /// "SceneTimerControl".
    static SceneTimerControl* instance();

    std::vector<Ref<SceneTimer>> listTimer;

    Ref<SceneTimer> PushTimer();
    Ref<SceneTimer> PushTimer(Callback<void(int)> callback);
    void PopTimer(SceneTimer* timer);

private:
    void Update() override;
    void LateUpdate() override;
};

} // namespace Vantor
