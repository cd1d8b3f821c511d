#pragma once

#include <vector>

#include "anim/tween/TweenBase.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Transform.h"

namespace Vantor {

/// One sample of a weapon trail: where the blade was, which way the ribbon crosses it, and when.
struct TronTrailSection {
    static void Describe(TypeBuilder<TronTrailSection>& type);

    TronTrailSection() = default;
    TronTrailSection(Vector3 at, float stamp) : point(at), time(stamp) {}

    Vector3 point;
    Vector3 upDir;
    float time = 0.0f;

    bool operator==(const TronTrailSection&) const = default;
};

/// The ribbon behind a blade: sections sampled along a transform's path, dropped once older than
/// `time`, drawn as a strip of quads coloured and mapped by age.
class TweenWeaponTrail final : public Object {
public:
    static void Describe(TypeBuilder<TweenWeaponTrail>& type);

    float height = 1.0f;
    bool alwaysUp = false;
    bool billboard = false;
    Color startColor = Color(1, 1, 1, 1);
    Color endColor = Color(1, 1, 1, 1);
    bool enableGradient = false;
    Gradient gradientColor;
    bool enableUVCurve = false;
    AnimationCurve uvCurve{Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0)};
    /// Seconds a section lives.
    float time = 2.0f;
    /// The lifetime that `time` moves towards.
    float desiredTime = 0.5f;
    /// Kept with the trail; nothing reads it.
    float fadeTime = 0.5f;

    void InitMesh(MeshFilter* filter);
    void FadeOut(float fadeTime);
    void Iterate(float itterateTime, Transform* transform);
    void UpdateTrail(float currentTime, float deltaTime, const Matrix4x4& localSpaceTransform);
    void ClearTrail();

    Mesh* mesh() const noexcept { return m_Mesh.Get(); }
    int sectionCount() const noexcept { return static_cast<int>(m_Sections.size()); }
    /// Section `index`, the newest first.
    const TronTrailSection& Section(int index) const;

private:
    float timeTransitionSpeed = 1.0f;
    Vector3 position;
    float now = 0.0f;
    TronTrailSection currentSection;
    Ref<Mesh> m_Mesh;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector4> uv; ///< Two coordinates each, in the form the mesh keeps.
    std::vector<int> m_Triangles;
    /// Oldest first, so that pruning and sampling move no memory but the dropped sections'.
    std::vector<TronTrailSection> m_Sections;
};

/// The track that owns a weapon trail and samples it in steps of 0.003 s of effect time, so
/// that fast swings stay smooth; the ribbon lives in the track's local space.
class TweenWeaponTrailController final : public TweenBase, public IOldTween {
public:
    static void Describe(TypeBuilder<TweenWeaponTrailController>& type);

    bool clampDeltaTime = true;

    TweenWeaponTrail* weaponTrail();
    float deltaTime() const override;

    using TweenBase::Play;
    void Play(float startTime) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    /// Samples the frame's part of the path and rebuilds the ribbon; `runTime` is the effect
    /// time since `Play`.
    void RunZQWeaponTrail(float runTime);

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    Ref<TweenWeaponTrail> _weaponTrail;
    float _tempTime = 0.0f;
    float _incrementTime = 0.003f;
    float m_TemplateDesiredTime = 0.5f;
    float m_RunTime = 0.0f;
    bool m_Running = false;
};

/// Switches its object's trail renderer on after a delay and off after a duration.
class TrailRendererEx final : public Behaviour {
public:
    static void Describe(TypeBuilder<TrailRendererEx>& type);

    float duration = 0.0f;
    float delayTime = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Handle<TrailRenderer> _trailRenderer;
    float _playedTime = 0.0f;
    bool _isPlaying = false;
};

} // namespace Vantor
