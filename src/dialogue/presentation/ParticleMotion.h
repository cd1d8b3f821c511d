#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/camera/CameraPath.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Transform;

/// Moves the live particles of the system beside it along a path, by their life.
class ParticleFollowPath final : public Behaviour {
public:
    static void Describe(TypeBuilder<ParticleFollowPath>& type);

    Handle<PathBase> path;
    bool maintainOffset = true;
    bool randomPathT = false;
    bool invertPath = false;
    AnimationCurve posCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool controlVelocity = false;
    float velocitySpeed = 5.0f;
    bool controlRotation = false;
    Vector3 angleOffset;

    /// How many particles it remembers an offset or a start position for.
    size_t rememberedCount() const noexcept {
        return std::max(m_PosOffsets.size(), m_RandomPathTs.size());
    }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ForgetTheDead();

    Handle<ParticleSystem> m_ParticleSystem;
    std::vector<Particle> m_Particles;
    std::vector<uint32_t> m_LiveSeeds;
    std::unordered_map<uint32_t, Vector3> m_PosOffsets;
    std::unordered_map<uint32_t, float> m_RandomPathTs;
};

/// Draws the live particles towards a target, faster or slower by their life.
class ParticleMoveToTarget final : public Behaviour {
public:
    static void Describe(TypeBuilder<ParticleMoveToTarget>& type);

    Handle<Transform> target;
    float velocitySpeed = 1.0f;
    AnimationCurve speedCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    bool controlRotation = false;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Handle<ParticleSystem> m_ParticleSystem;
    std::vector<Particle> m_Particles;
};

/// Carries each particle, once it is old enough, from where it was to a target, in a line or a
/// curve.
class ParticleSystemFlow final : public Behaviour {
public:
    static void Describe(TypeBuilder<ParticleSystemFlow>& type);

    enum class FlowType : int32_t { Linear = 0, Bezier = 1 };

    Handle<Transform> target;
    float startTime = 1.0f;
    float flowSpeed = 1.0f;
    FlowType flowType = FlowType::Bezier;
    float bezierFactor = 0.2f;

protected:
    void Awake() override;
    void Update() override;

private:
    Handle<ParticleSystem> m_ParticleSystem;
    std::vector<Particle> m_Particles;
    std::vector<Vector3> m_StartPositions;
    std::vector<float> m_StartTimes;
};

void Describe(TypeBuilder<ParticleSystemFlow::FlowType>& type);

} // namespace Vantor
