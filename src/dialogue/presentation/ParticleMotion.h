#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/camera/CameraPath.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Transform;

/// Values by particle seed, kept sorted in one reserved array, so that remembering a newborn
/// particle allocates nothing once the array has grown to the system's size.
template <class V>
class SeedTable {
public:
    size_t size() const noexcept { return m_Entries.size(); }
    void clear() noexcept { m_Entries.clear(); }
    void reserve(size_t count) { m_Entries.reserve(count); }
    const V* find(uint32_t seed) const {
        auto at = Lower(seed);
        return at != m_Entries.end() && at->first == seed ? &at->second : nullptr;
    }
    void set(uint32_t seed, V value) {
        auto at = Lower(seed);
        if (at != m_Entries.end() && at->first == seed) {
            at->second = value;
        } else {
            m_Entries.insert(at, {seed, value});
        }
    }
    /// Keeps the entries whose seed is in `live`, which is sorted.
    void keepOnly(const std::vector<uint32_t>& live) {
        std::erase_if(m_Entries, [&](const auto& entry) {
            return !std::binary_search(live.begin(), live.end(), entry.first);
        });
    }

private:
    using Entries = std::vector<std::pair<uint32_t, V>>;
    typename Entries::iterator Lower(uint32_t seed) const {
        auto& entries = const_cast<Entries&>(m_Entries);
        return std::lower_bound(entries.begin(), entries.end(), seed,
                                [](const auto& entry, uint32_t key) { return entry.first < key; });
    }
    Entries m_Entries;
};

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
    SeedTable<Vector3> m_PosOffsets;
    SeedTable<float> m_RandomPathTs;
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
