/*
 * Steers live particles along a path, towards a target, or from a captured place to a target. Each
 * component switches its system to world simulation in Awake, then every frame copies the
 * particles out, changes them and writes them back. Progress comes from a particle's remaining and
 * start lifetime, not from a clock kept here. What must outlast a frame is remembered by particle
 * seed in the path follower and by buffer index in the flow.
 */
#include "dialogue/presentation/ParticleMotion.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

/// Remaining over start lifetime, 0..1; a particle without a lifetime counts as spent.
float NormalizedLife(const Particle& particle) {
    // Written as a negated comparison so that a NaN lifetime is caught along with zero and
    // negative ones. Otherwise 1.5 seconds left of 2 gives 0.75.
    if (!(particle.startLifetime > 0.0f)) {
        return 0.0f;
    }
    return Mathf::Clamp01(particle.remainingLifetime / particle.startLifetime);
}

ParticleSystem* WorldSystem(GameObject* object) {
    auto* system = object->GetComponent<ParticleSystem>();
    if (system != nullptr) {
        // Path points, targets and the system's own position are all world positions here, so the
        // particles must be in world space to be compared with them or set to them.
        system->main()->simulationSpace = ParticleSystemSimulationSpace::World;
    }
    return system;
}

/// The buffer for every particle the system may hold, made once.
void Reserve(std::vector<Particle>& buffer, const ParticleSystem& system) {
    size_t wanted = static_cast<size_t>(std::max(system.main()->maxParticles(), 0));
    // Grows but never shrinks, so a lowered particle limit causes no new allocation.
    if (buffer.size() < wanted) {
        buffer.resize(wanted);
    }
}

} // namespace

void ParticleFollowPath::Describe(TypeBuilder<ParticleFollowPath>& type) {
    using P = ParticleFollowPath;
    type.Base<Behaviour>()
        .Field("path", &P::path, Stored | Script)
        .Field("maintainOffset", &P::maintainOffset, Stored | Script)
        .Field("randomPathT", &P::randomPathT, Stored | Script)
        .Field("invertPath", &P::invertPath, Stored | Script)
        .Field("posCurve", &P::posCurve, Stored | Script)
        .Field("controlVelocity", &P::controlVelocity, Stored | Script)
        .Field("velocitySpeed", &P::velocitySpeed, Stored | Script)
        .Field("controlRotation", &P::controlRotation, Stored | Script)
        .Field("angleOffset", &P::angleOffset, Stored | Script)
        .Property("rememberedCount", &P::rememberedCount, Script);
}

void ParticleFollowPath::Awake() {
    m_ParticleSystem = WorldSystem(gameObject());
}

// Forgets all offsets and starts. Particles still alive when the component is enabled again are
// past their birth frame, so they follow the path without an offset and from start 0.
void ParticleFollowPath::OnDisable() {
    m_PosOffsets.clear();
    m_RandomPathTs.clear();
}

// For each particle, turns life into a path fraction, shifts and mirrors it as configured, then
// sets either position or velocity from the point found there.
void ParticleFollowPath::LateUpdate() {
    PathBase* way = path.TryGet();
    ParticleSystem* system = m_ParticleSystem.TryGet();
    if (way == nullptr || system == nullptr) {
        return;
    }
    Vector3 origin = system->transform()->position();
    float dt = Time::deltaTime();
    Reserve(m_Particles, *system);
    if (m_LiveSeeds.capacity() < m_Particles.size()) {
        // Room for every live particle and a frame's births besides.
        m_LiveSeeds.reserve(m_Particles.size());
        m_PosOffsets.reserve(m_Particles.size() * 2);
        m_RandomPathTs.reserve(m_Particles.size() * 2);
    }
    int count = system->GetParticles(m_Particles);
    m_LiveSeeds.clear();
    for (int i = 0; i < count; ++i) {
        Particle& particle = m_Particles[static_cast<size_t>(i)];
        uint32_t seed = particle.randomSeed;
        m_LiveSeeds.push_back(seed);
        float life = NormalizedLife(particle);
        // True while the particle's age is at most one frame. With a lifetime of 2 and a frame of
        // 0.02, 1.99 left counts as born now and 1.97 does not. Offset and start are taken only
        // then, before this component has moved the particle away from where it was emitted.
        bool bornNow = particle.startLifetime <= dt + particle.remainingLifetime;
        if ((maintainOffset || randomPathT) && bornNow) {
            if (maintainOffset) {
                m_PosOffsets.set(seed, particle.position - origin);
            }
            if (randomPathT) {
                m_RandomPathTs.set(seed, Random::Default().value());
            }
        }
        // The curve is read at the elapsed share of life, 0 at birth and 1 at death, and its
        // result is clamped to stay on the path.
        float u = Mathf::Clamp01(posCurve.Evaluate(1.0f - life));
        if (randomPathT) {
            const float* start = m_RandomPathTs.find(seed);
            u += start ? *start : 0.0f;
            // Wraps past the end of the path: 0.7 along with a start of 0.5 makes 1.2, which
            // becomes 0.2.
            if (u > 1.0f) {
                u -= 1.0f;
            }
        }
        // Mirrors the fraction after the random start is added, so 0.2 becomes 0.8 and the
        // particle runs from end to beginning.
        float s = invertPath ? 1.0f - u : u;
        Vector3 point = way->EvaluatePositionAtUnit(s, PositionUnits::Normalized);
        if (maintainOffset) {
            if (const Vector3* offset = m_PosOffsets.find(seed)) {
                point += *offset;
            }
        }
        if (controlVelocity) {
            // Velocity is proportional to the gap, so the particle chases the point instead of
            // jumping to it: 2 units away at speed 5 gives 10 units per second.
            particle.velocity = (point - particle.position) * velocitySpeed;
        } else {
            particle.position = point;
        }
        if (controlRotation) {
            particle.rotation3D =
                way->EvaluateOrientationAtUnit(s, PositionUnits::Normalized).eulerAngles() +
                angleOffset;
        }
    }
    system->SetParticles(m_Particles, count);
    ForgetTheDead();
}

// Prunes only when a table holds more entries than there are live particles. A few dead seeds may
// therefore linger, but after each call neither table is larger than the live count.
void ParticleFollowPath::ForgetTheDead() {
    // Only live particles keep their entries, so the memory stays as large as the system.
    if (m_PosOffsets.size() <= m_LiveSeeds.size() && m_RandomPathTs.size() <= m_LiveSeeds.size()) {
        return;
    }
    // keepOnly searches this list by halves, so it must be sorted first. The order by particle is
    // lost, which does no harm because LateUpdate rebuilds the list every frame.
    std::sort(m_LiveSeeds.begin(), m_LiveSeeds.end());
    m_PosOffsets.keepOnly(m_LiveSeeds);
    m_RandomPathTs.keepOnly(m_LiveSeeds);
}

void ParticleMoveToTarget::Describe(TypeBuilder<ParticleMoveToTarget>& type) {
    using P = ParticleMoveToTarget;
    type.Base<Behaviour>()
        .Field("target", &P::target, Stored | Script)
        .Field("velocitySpeed", &P::velocitySpeed, Stored | Script)
        .Field("speedCurve", &P::speedCurve, Stored | Script)
        .Field("controlRotation", &P::controlRotation, Stored | Script);
}

// Also puts the target into the first slot of the system's trigger colliders and enables the
// module, so that arriving particles can cause trigger events. Colliders in later slots are kept.
void ParticleMoveToTarget::Awake() {
    ParticleSystem* system = WorldSystem(gameObject());
    m_ParticleSystem = system;
    if (system != nullptr && target) {
        auto& colliders = system->trigger()->colliders;
        Handle<Component> collider(static_cast<Component*>(target.TryGet()));
        if (colliders.empty()) {
            colliders.push_back(collider);
        } else {
            colliders[0] = collider;
        }
        system->trigger()->enabled = true;
    }
}

// Overwrites each velocity with the distance to the target times the speed and the curve's value,
// so particles slow down as they come near.
void ParticleMoveToTarget::LateUpdate() {
    Transform* goal = target.TryGet();
    ParticleSystem* system = m_ParticleSystem.TryGet();
    if (goal == nullptr || system == nullptr) {
        return;
    }
    Reserve(m_Particles, *system);
    int count = system->GetParticles(m_Particles);
    Vector3 to = goal->position();
    float dt = Time::deltaTime();
    for (int i = 0; i < count; ++i) {
        Particle& particle = m_Particles[static_cast<size_t>(i)];
        float life = NormalizedLife(particle);
        // The curve runs from 0 at birth to 1 at death. A particle 4 units away, with speed 1 and
        // a curve value of 0.5, gets 2 units per second.
        particle.velocity =
            (to - particle.position) * velocitySpeed * speedCurve.Evaluate(1.0f - life);
        if (controlRotation) {
            particle.rotation3D = Quaternion::LookRotation(particle.velocity * dt).eulerAngles();
        }
    }
    system->SetParticles(m_Particles, count);
}

void Describe(TypeBuilder<ParticleSystemFlow::FlowType>& type) {
    type.Value("Linear", ParticleSystemFlow::FlowType::Linear)
        .Value("Bezier", ParticleSystemFlow::FlowType::Bezier);
}

void ParticleSystemFlow::Describe(TypeBuilder<ParticleSystemFlow>& type) {
    using P = ParticleSystemFlow;
    type.Base<Behaviour>()
        .Field("target", &P::target, Stored | Script)
        .Field("startTime", &P::startTime, Stored | Script)
        .Field("flowSpeed", &P::flowSpeed, Stored | Script)
        .Field("flowType", &P::flowType, Stored | Script)
        .Field("bezierFactor", &P::bezierFactor, Stored | Script);
}

void ParticleSystemFlow::Awake() {
    ParticleSystem* system = WorldSystem(gameObject());
    m_ParticleSystem = system;
    if (system != nullptr) {
        Reserve(m_Particles, *system);
        // One entry per buffer index; a start time of zero means that nothing has been captured
        // yet.
        m_StartPositions.assign(m_Particles.size(), Vector3());
        m_StartTimes.assign(m_Particles.size(), 0.0f);
    }
}

// Leaves young particles to the system, captures place and time left once they reach startTime,
// and from then on sets the position outright from the progress since capture.
void ParticleSystemFlow::Update() {
    Transform* goal = target.TryGet();
    ParticleSystem* system = m_ParticleSystem.TryGet();
    if (goal == nullptr || system == nullptr) {
        return;
    }
    Reserve(m_Particles, *system);
    // New entries begin at zero, uncaptured, while captures already made keep their values.
    if (m_StartTimes.size() < m_Particles.size()) {
        m_StartPositions.resize(m_Particles.size());
        m_StartTimes.resize(m_Particles.size(), 0.0f);
    }
    int count = system->GetParticles(m_Particles);
    Vector3 from = system->transform()->position();
    Vector3 to = goal->position();
    for (int i = 0; i < count; ++i) {
        Particle& particle = m_Particles[static_cast<size_t>(i)];
        float age = particle.startLifetime - particle.remainingLifetime;
        if (age < startTime) {
            // Clearing the entry while the particle is young makes a new particle at this index
            // capture its own start, not continue from its predecessor's.
            m_StartTimes[static_cast<size_t>(i)] = 0.0f;
            continue;
        }
        if (m_StartTimes[static_cast<size_t>(i)] <= 0.0f) {
            m_StartTimes[static_cast<size_t>(i)] = particle.remainingLifetime;
            m_StartPositions[static_cast<size_t>(i)] = particle.position;
        }
        float captured = m_StartTimes[static_cast<size_t>(i)];
        // Captured with no time left: it has arrived.
        float left = captured > 0.0f ? Mathf::Clamp01(particle.remainingLifetime / captured) : 0.0f;
        // Progress is the used share of the time left at capture, scaled by flowSpeed. Captured
        // with 4 seconds left and now at 3, the share is 0.25; a flowSpeed of 2 makes it 0.5, so
        // the target is reached halfway through the remaining life.
        float p = Mathf::Clamp01((1.0f - left) * flowSpeed);
        Vector3 p0 = m_StartPositions[static_cast<size_t>(i)];
        switch (flowType) {
        case FlowType::Linear:
            particle.position = Vector3::Lerp(p0, to, p);
            break;
        case FlowType::Bezier: {
            // The control point lies beyond the start, on the line leading away from the system,
            // so particles swing outwards before turning in. On one axis with the system at 0,
            // start 10, target 20 and factor 0.2, it is 12, and progress 0.5 gives 2.5 + 6 + 5 =
            // 13.5.
            Vector3 p1 = p0 + (p0 - from) * bezierFactor;
            float q = 1.0f - p;
            particle.position = p0 * (q * q) + p1 * (2.0f * p * q) + to * (p * p);
            break;
        }
        }
    }
    system->SetParticles(m_Particles, count);
}

} // namespace Vantor
