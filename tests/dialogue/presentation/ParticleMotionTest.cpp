// Particle motion components over live particles: along a path, remembering only the living.

#include <gmock/gmock.h>

#include "dialogue/presentation/ParticleMotion.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

class ParticleMotionTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterPresentationTypes();
        Registry::Instance().Finish();
        m_PathObject = GameObject::Create("path");
        auto* path = m_PathObject->AddComponent<WaypointPath>();
        path->waypoints = {{Vector3(0, 0, 0), {}, 0}, {Vector3(10, 0, 0), {}, 0}};
        m_Effect = GameObject::Create("effect");
        m_Effect->SetActive(false);
        m_System = m_Effect->AddComponent<ParticleSystem>();
        m_System->useAutoRandomSeed = false;
        m_System->main()->playOnAwake = false;
        m_System->main()->startLifetime = MinMaxCurve(0.05f);
        m_System->main()->startSpeed = MinMaxCurve(0.0f);
        m_System->emission()->rateOverTime = MinMaxCurve(6000.0f);
        m_Follow = m_Effect->AddComponent<ParticleFollowPath>();
        m_Follow->path = path;
        m_Follow->maintainOffset = false;
        m_Effect->SetActive(true);
    }

    Ref<GameObject> m_PathObject;
    Ref<GameObject> m_Effect;
    ParticleSystem* m_System = nullptr;
    ParticleFollowPath* m_Follow = nullptr;
};

TEST_F(ParticleMotionTest, ParticlesRideThePathByTheirLifeAndOnlyTheLivingAreRemembered) {
    m_Follow->randomPathT = true;
    m_Follow->maintainOffset = true;
    m_System->Play();
    // About a hundred births a frame for a thousand frames.
    for (int i = 0; i < 1000; ++i) {
        Frame();
    }
    std::vector<Particle> live;
    live.resize(static_cast<size_t>(m_System->main()->maxParticles()));
    int count = m_System->GetParticles(live);
    ASSERT_GT(count, 0);
    EXPECT_LE(m_Follow->rememberedCount(), static_cast<size_t>(count));
    // Each keeps the offset from the emitter that it was born at, within the unit sphere.
    for (int i = 0; i < count; ++i) {
        const Vector3& at = live[static_cast<size_t>(i)].position;
        EXPECT_LE(std::abs(at.y), 1.001f);
        EXPECT_GE(at.x, -1.001f);
        EXPECT_LE(at.x, 11.001f);
    }
}

TEST_F(ParticleMotionTest, AnInvertedPathStartsItsParticlesAtItsEnd) {
    m_Follow->invertPath = true;
    m_System->main()->startLifetime = MinMaxCurve(100.0f);
    m_System->emission()->rateOverTime = MinMaxCurve(60.0f);
    m_System->Play();
    Frame();
    Frame();
    std::vector<Particle> live(8);
    int count = m_System->GetParticles(live);
    ASSERT_GT(count, 0);
    EXPECT_NEAR(live[0].position.x, 10.0f, 0.01f);
    // A zero lifetime gives no division by zero: the particle sits at the path's start.
    m_Follow->invertPath = false;
    m_System->emission()->enabled = false;
    live[0].startLifetime = 0.0f;
    live[0].remainingLifetime = 0.0f;
    m_System->SetParticles(live, count);
    Frame();
    EXPECT_EQ(m_System->GetParticles(live), count - 1); // Spent, it is gone.
}

} // namespace
} // namespace Vantor
