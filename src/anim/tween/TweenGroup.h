#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "anim/tween/TweenBase.h"
#include "anim/tween/TweenManager.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// What an effect does with its scene object once its end timer runs out. Stored content uses
/// the spelling `DESTORY`.
enum class EndAction : int32_t { DESTORY = 0, HIDE = 1, NONE = 2 };
void Describe(TypeBuilder<EndAction>& type);

/// What is told that an effect's end timer ran out.
using OnFinished = void(EndAction);

/// What an effect root offers to those that play it.
class ITweenController {
public:
    static void Describe(TypeBuilder<ITweenController>& type);
    virtual ~ITweenController() = default;

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void Resume() = 0;
    virtual void StepPlay(float frameTime) = 0;
    virtual void ChangeQuality(EffectQuality effectQuality, bool play) = 0;
    virtual void SetSpeed(float speed) = 0;
};

/// The root of an effect template: it plays, pauses, seeks and stops the tracks below it together,
/// shows the children of the current effect quality, and runs one end timer on the effect clock
/// that raises `onEffectFinished` and hides or destroys the effect at the longest track's end.
class TweenGroup final : public Behaviour, public ITweenController {
public:
    static void Describe(TypeBuilder<TweenGroup>& type);

    Event<OnFinished> onEffectFinished;

    /// Seconds of the end timer; the longest track end once the tracks are collected.
    float duration = 10.0f;
    EffectQuality effectQuality = EffectQuality::High;
    EndAction endAction = EndAction::HIDE;
    /// The tracks that the group drives.
    std::vector<Handle<TweenBase>> tweens;
    /// Older tracks found below the group, neither played nor timed.
    std::vector<Handle<TweenBase>> errorTweens;

    bool isPlayOnEnable() const noexcept { return m_playOnEnable; }
    bool endOfOnceCycle() const noexcept { return m_endOfOnceCycle; }
    float time() const noexcept { return m_time; }
    bool isPlaying() const noexcept { return m_isPlaying; }

    void Initialize();
    /// Shows the children of the quality and collects the tracks again.
    void FillAll();
    /// The longest end among the present tracks.
    void ChangeDuration();

    void Play() override;
    void Play(float frameTime);
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Rewind(float frameTime);
    /// Seeks every track, leaving the end timer alone.
    void StepPlay(float currTime) override;
    void GotoEnd();
    void GotoBegin();
    void ChangeQuality(EffectQuality quality, bool play) override;
    void SetSpeed(float speed) override;

protected:
    void Awake() override { Initialize(); }
    void OnEnable() override;
    void Start() override { ChangeDuration(); }
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

private:
    void OnGlobalEffectQualityChanged(EffectQuality quality);
    void ApplyQualityChildren();
    template <class F>
    void ForEachPresent(F&& call);

    Handle<GameObject> m_lowGo;
    Handle<GameObject> m_midiumGo;
    Handle<GameObject> m_highGo;
    bool m_playOnEnable = true;
    bool m_endOfOnceCycle = false;
    float m_time = 0.0f;
    bool m_isPlaying = false;
    Handle<Transform> m_transform;
    Ref<TweenManager> m_mgr;
    float m_timeScale = 1.0f;
};

/// The two helpers that both effect roots use.
class TweenUtils {
public:
    static void Describe(TypeBuilder<TweenUtils>& type);

    /// A track that is gone, has no scene object or is disabled.
    static bool IsNull(TweenBase* tweenBase);
    /// Logs the message when the host object exists.
    static void ErrorReport(GameObject* hostObject, std::string_view errorMessage);
};

} // namespace Vantor
