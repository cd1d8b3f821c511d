// Particle-bound instances and tapped particles.

#include <gmock/gmock.h>

#include "dialogue/presentation/ParticleEvents.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "engine/gfx/Camera.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"
#include "stage/input/InputDatabase.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

class ParticleEventsTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterPresentationTypes();
        Registry::Instance().Finish();
    }

    /// A still system that holds the particles it is given.
    template <class C>
    C* Effect(const char* name, Vector3 at, std::function<void(C&)> setUp = {}) {
        Ref<GameObject> object = GameObject::Create(name);
        object->SetActive(false);
        object->transform()->SetPosition(at);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main()->playOnAwake = false;
        system->main()->startLifetime = MinMaxCurve(100.0f);
        system->main()->startSpeed = MinMaxCurve(0.0f);
        system->main()->SetMaxParticles(8);
        system->emission()->enabled = false;
        system->shape()->enabled = false;
        auto* component = object->AddComponent<C>();
        if (setUp) {
            setUp(*component);
        }
        object->SetActive(true);
        m_Objects.push_back(object);
        return component;
    }
    static ParticleSystem* SystemOf(Component* component) {
        return component->gameObject()->GetComponent<ParticleSystem>();
    }
    static int Live(ParticleSystem* system) {
        std::vector<Particle> buffer(8);
        return system->GetParticles(buffer);
    }

    std::vector<Ref<GameObject>> m_Objects;
};

TEST_F(ParticleEventsTest, InstancesFollowTheLivingAndAreReusedBeforeNewOnesAreMade) {
    Ref<GameObject> prefab = GameObject::Create("bead");
    prefab->SetActive(false);
    auto* bind = Effect<ParticleSystemBindInstantiate>(
        "beads", Vector3(1, 0, 0),
        [&](ParticleSystemBindInstantiate& b) { b.m_Prefabs = {prefab}; });
    ParticleSystem* system = SystemOf(bind);
    system->Emit(5);
    Frame();
    ASSERT_EQ(bind->boundCount(), 5u);
    EXPECT_NEAR(bind->InstanceAt(0)->transform()->position().x, 1.0f, 1e-4f);
    size_t made = bind->transform()->childCount();

    std::vector<Particle> buffer(8);
    system->GetParticles(buffer);
    system->SetParticles(buffer, 3);
    Frame();
    EXPECT_EQ(bind->boundCount(), 3u);
    EXPECT_EQ(bind->idleCount(), 2u);
    system->Emit(2);
    Frame();
    EXPECT_EQ(bind->boundCount(), 5u);
    EXPECT_EQ(bind->idleCount(), 0u);
    EXPECT_EQ(bind->transform()->childCount(), made); // Nothing new was made.
}

TEST_F(ParticleEventsTest, ATapBurstsOnlyTheTappedSystemsParticle) {
    LayerMask::SetLayerName(8, "Photo");
    Ref<GameObject> eye = GameObject::Create("eye");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition(Vector3(0, 0, -10));
    eye->AddComponent<Camera>();
    auto* left = Effect<ParticleSystemRaycastEmit>("left", Vector3(-2, 0, 0));
    auto* right = Effect<ParticleSystemRaycastEmit>("right", Vector3(2, 0, 0));
    SystemOf(left)->Emit(1);
    SystemOf(right)->Emit(1);
    Frame(); // The spheres take their particles' places.
    Vector3 screen = Camera::main()->WorldToScreenPoint(Vector3(-2, 0, 0));
    InputDatabase::current()->TriggerClick(Vector2(screen.x, screen.y));
    EXPECT_EQ(left->selected(), 0);
    EXPECT_EQ(right->selected(), -1);
    Frame();
    EXPECT_EQ(Live(SystemOf(left)), 0);
    EXPECT_EQ(Live(SystemOf(right)), 1);
    // A tap on nothing leaves every particle alive.
    InputDatabase::current()->TriggerClick(Vector2(1, 1));
    Frame();
    EXPECT_EQ(Live(SystemOf(right)), 1);
}

} // namespace
} // namespace Vantor
