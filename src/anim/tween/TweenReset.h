#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "anim/tween/TweenBase.h"
#include "anim/tween/TweenGroup.h"
#include "anim/tween/TweenManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/core/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// The older effect root, kept for the templates made before tween groups. Its designer fills
/// the lists of what it controls: tracks, particle systems, trails, legacy animations, animators
/// and child objects to hide at their own times. Every enable replays them all; speed, pause and
/// resume reach them together; an optional end timer on the effect clock hides or destroys the
/// effect; and the children "L", "M" and "H" follow one level of detail shared by every root.
class TweenReset final : public Behaviour, public ITweenController {
public:
    static void Describe(TypeBuilder<TweenReset>& type);

    /// A child object that the root hides once its time has come.
    struct HideItem {
        static void Describe(TypeBuilder<HideItem>& type);
        Handle<GameObject> gameObject;
        float duration = 0.0f; ///< Seconds of the end timer.
        float speed = 1.0f;    ///< The root's speed; the item hides at `duration` / `speed`.
        bool operator==(const HideItem&) const = default;
    };

    /// The operations that the lists are walked with; stored and scripted as these integers.
    enum class OperationType : int32_t {
        Hide = 0,
        Show = 1,
        Play = 2,
        Stop = 3,
        Pause = 4,
        Resume = 5
    };

    EndAction endAction = EndAction::HIDE;
    /// Seconds of the end timer; negative never ends.
    float duration = -1.0f;
    /// Seconds on the end timer, counted at the root's speed.
    float timer = 0.0f;
    /// Kept on templates; nothing reads it.
    bool useGlobalQuality = false;
    /// The global quality when the root woke.
    EffectQuality effectQuality = EffectQuality::High;
    std::vector<Handle<TweenBase>> effects;
    std::vector<Handle<ParticleSystem>> particleSystems;
    std::vector<Handle<TrailRenderer>> trailRenderers;
    std::vector<HideItem> hideList;
    std::vector<Handle<Animation>> animations;
    std::vector<Handle<Animator>> animators;
    bool isPlaying = false;
    /// Kept on templates; nothing reads them.
    Vector3 rangePos;
    Vector3 rangeRot;
    float offsetTime = 0.0f;

    /// The level-of-detail switch of every root, and the level: 1 low, 2 medium, 3 high.
    static bool openLod;
    static int32_t lodLevel;

    static void OpenLod(bool open) { openLod = open; }
    /// Applied by each root at its next enable or quality change.
    static void SetLodLevel(int32_t level) { lodLevel = level; }
    /// Every static as at program start (see `ClassState`).
    static void ResetClassState();

    void Play() override;
    /// Freezes the end timer; the tracks run on until the root is disabled.
    void Stop() override;
    void Pause() override;
    void Resume() override;
    /// Clears every trail and particle system, once the root has been enabled.
    void Reset();
    void SetSpeed(float speed) override;
    void ChangeQuality(EffectQuality effectQuality, bool play) override;
    /// Fills the component lists from the root's object and everything below it.
    void FillAll();
    /// The per-frame step of the end timer and the hide list.
    void Update() override;
    /// A reset root is not sought; both do nothing.
    void StepPlay(float /*currTime*/) override {}
    void UpdateTrack(float /*currTime*/) {}

protected:
    float _deltaTime() const { return TweenManager::timeDelta(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isPause = false;

private:
    void OnGlobalEffectQualityChanged(EffectQuality quality);
    void Operate(OperationType operation);
    void OperateEffects(OperationType operation);
    void OperateParticleSystems(OperationType operation);
    void OperateTrailRenderers(OperationType operation);
    void OperateAnimations(OperationType operation);
    void OperateAnimators(OperationType operation);
    void OperateHideList(OperationType operation);
    void ApplySpeed();
    void SwitchLod();
    void RecordOrigins();
    void ReportBadEntry(OperationType operation);

    bool _isStarted = false;
    Ref<TweenManager> m_mgr;
    // Keys are weak handles, so a destroyed component stays a key without being kept alive.
    std::unordered_map<Handle<TrailRenderer>, float> _trailRenderersTime;
    std::unordered_map<Handle<ParticleSystem>, float> _particleSystemSpeed;
    std::unordered_map<Handle<TrailRenderer>, float> _trailRenderersOriginTime;
    float speed = 1.0f;
    bool _initLod = false;
    Handle<GameObject> root_L;
    Handle<GameObject> root_M;
    Handle<GameObject> root_H;
};

void Describe(TypeBuilder<TweenReset::OperationType>& type);

} // namespace Vantor
