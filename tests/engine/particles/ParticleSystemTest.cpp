/*
 * Runs particle systems frame by frame, or by seeking with Simulate, and checks the particles,
 * events, lights and meshes that come out. Most tests take a quiet, seeded system from MakeSystem,
 * set its modules, start it with Play or Emit, step it with Frames and read the result through
 * Live. Expected counts follow from rate, lifetime and a step of a sixtieth of a second. Listener
 * components stand on the system and on the things it hits, so that both ends of an event can be
 * checked. The last test follows the renderer's mesh while the particle count rises and falls.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/gfx/Light.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

/// Records the particle events that reach its object.
class Listener final : public Behaviour, public ParticleReceiver {
public:
    // Names only the base class to the registry; none of the fields below is exposed.
    static void Describe(TypeBuilder<Listener>& type) { type.Base<Behaviour>(); }
    // Plain pointers that own nothing, so the objects that were hit have to outlive the checks on
    // them.
    std::vector<GameObject*> collisions;
    int triggers = 0;
    std::vector<Particle> entered;
    void OnParticleCollision(GameObject* other) override { collisions.push_back(other); }
    // Reads the entered particles during the callback, from the system on its own object. A
    // Listener that gets trigger events therefore has to sit beside a ParticleSystem; those on a
    // floor or box take collisions only.
    void OnParticleTrigger() override {
        ++triggers;
        auto* system = gameObject()->GetComponent<ParticleSystem>();
        system->GetTriggerParticles(ParticleSystemTriggerEventType::Enter, entered);
    }
};

class Particles : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterParticleTypes();
        // Listener has to be registered before AddComponent can use it in a test, and before
        // Finish closes this round of registration.
        Registry::Instance().Register<Listener>();
        Registry::Instance().Finish();
    }
    /// A system that does not start by itself, with a fixed seed.
    ParticleSystem* MakeSystem(const char* name = "Effect") {
        // The object is inactive while the component is added, because a system with default
        // settings starts playing as soon as its object is active. With playOnAwake off,
        // activating it at the end starts nothing.
        auto object = GameObject::Create(name);
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->useAutoRandomSeed = false;
        system->randomSeed = 7;
        system->main()->playOnAwake = false;
        object->SetActive(true);
        // The reference held here keeps the system alive for the whole test; callers get a plain
        // pointer and don't own it.
        m_Objects.push_back(object);
        return system;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Copies out the living particles. The vector goes in empty, so GetParticles has to grow it;
    // the resize then cuts it to the returned count, and size() equals the number alive.
    static std::vector<Particle> Live(const ParticleSystem& system) {
        std::vector<Particle> particles;
        particles.resize(static_cast<size_t>(system.GetParticles(particles)));
        return particles;
    }

    std::vector<Ref<GameObject>> m_Objects;
};

TEST_F(Particles, SimulateReplaysTheSameParticlesFromTheSeed) {
    ParticleSystem* system = MakeSystem();
    // Five particles at 0.1 seconds, on top of the steady rate, so the replay covers both ways of
    // emitting.
    system->emission()->bursts.push_back({0.1f, MinMaxCurve(5.0f), 1, 0.01f, 1.0f});
    system->main()->startSpeed = MinMaxCurve(1.0f, 4.0f);
    system->shape()->shapeType = ParticleSystemShapeType::Sphere;

    system->Simulate(0.3f);
    std::vector<Particle> fresh = Live(*system);
    // Goes past the first point and then back to 0.3. Simulate starts over from the seed by
    // default, so nothing of the run to 0.5 may show in the second result.
    system->Simulate(0.5f);
    system->Simulate(0.3f);
    std::vector<Particle> again = Live(*system);
    ASSERT_EQ(again.size(), fresh.size());
    // More than the five of the burst, so particles from the steady rate are compared as well.
    ASSERT_GT(fresh.size(), 5u);
    for (size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(again[i].randomSeed, fresh[i].randomSeed);
        EXPECT_EQ(again[i].position, fresh[i].position);
    }
    EXPECT_TRUE(system->isPaused());

    // Advancing from 0.5 by 0.3 lands where a run to 0.8 does.
    system->Simulate(0.5f);
    // The final false goes on from the present state instead of starting over.
    system->Simulate(0.3f, true, false);
    std::vector<Particle> advanced = Live(*system);
    system->Simulate(0.8f);
    std::vector<Particle> whole = Live(*system);
    ASSERT_EQ(advanced.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(advanced[i].randomSeed, whole[i].randomSeed);
        // Positions get a small tolerance here, since splitting the run at 0.5 can round
        // differently from one run to 0.8. The replay above takes the same steps twice and has to
        // match exactly.
        EXPECT_NEAR((advanced[i].position - whole[i].position).magnitude(), 0.0f, 1e-4f);
    }
    EXPECT_NEAR(system->time(), 0.8f, 1e-4f);
}

TEST_F(Particles, ALongSeekSkipsTheLoopsThatLeaveNothing) {
    ParticleSystem* system = MakeSystem();
    system->main()->duration = 2.0f;
    system->main()->startLifetime = MinMaxCurve(1.0f);
    // A billion seconds are 500 million loops of two seconds, far too many to step through.
    // Particles live one second, so only the end of the run can leave any alive.
    system->Simulate(1e9f);
    EXPECT_TRUE(system->isPaused());
    EXPECT_GT(system->particleCount(), 0);
    EXPECT_GE(system->simulationTime(), 1e9 - 10);
    // A one-shot system seeks past its end to nothing.
    system->main()->loop = false;
    // Even an endless seek has to return: without looping, emission ends after two seconds and the
    // last particle dies a second later.
    system->Simulate(std::numeric_limits<float>::infinity());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Particles, PlayPauseStopAndClear) {
    ParticleSystem* system = MakeSystem();
    // At 60 a second a frame adds one particle, and with a life of one second none dies in the
    // first 30 frames, hence about 30.
    system->emission()->rateOverTime = MinMaxCurve(60.0f);
    system->main()->startLifetime = MinMaxCurve(1.0f);
    system->Play();
    Frames(30);
    EXPECT_TRUE(system->isPlaying());
    int playing = system->particleCount();
    EXPECT_NEAR(playing, 30, 2);

    system->Pause();
    std::vector<Particle> before = Live(*system);
    Frames(10);
    EXPECT_TRUE(system->isPaused());
    EXPECT_EQ(Live(*system), before);

    system->Play(); // Resumes from where it stood.
    Frames(1);
    // Thirty frames before the pause and one after it; the ten paused frames add no time.
    EXPECT_NEAR(system->time(), 31.0f / 60.0f, 1e-3f);

    // Stop without arguments ends the emission only and leaves the living particles to run out.
    system->Stop();
    EXPECT_FALSE(system->isEmitting());
    int stopped = system->particleCount();
    EXPECT_GT(stopped, 0);
    Frames(30);
    EXPECT_LT(system->particleCount(), stopped); // Living out, none new.
    // The last particle is born by frame 31 and lives 60 frames, so it is gone by about frame 91.
    // This run ends at frame 31 + 30 + 40 = 101.
    Frames(40);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());

    system->Play();
    Frames(10);
    EXPECT_GT(system->particleCount(), 0);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    // With this behaviour the system is stopped at once, with no wait for particles to live out.
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system->isStopped());
}

TEST_F(Particles, SpeedAndPrewarm) {
    ParticleSystem* normal = MakeSystem("Normal");
    ParticleSystem* fast = MakeSystem("Fast");
    fast->main()->simulationSpeed = 2.0f;
    normal->Play();
    fast->Play();
    Frames(30);
    // Thirty frames are 0.5 seconds for the normal system and 1.0 for the one at double speed.
    EXPECT_NEAR(fast->time(), 2.0f * normal->time(), 1e-3f);

    ParticleSystem* warm = MakeSystem("Warm");
    // Set before Play, which does the warming itself: no frame runs between Play and the count.
    // Twenty a second, each living one second, settle at 20.
    warm->main()->prewarm = true;
    warm->main()->duration = 1.0f;
    warm->emission()->rateOverTime = MinMaxCurve(20.0f);
    warm->main()->startLifetime = MinMaxCurve(1.0f);
    warm->Play();
    EXPECT_NEAR(warm->particleCount(), 20, 2); // A full loop's worth before the first frame.
}

TEST_F(Particles, ParticlesRoundTripAndAZeroLifetimeKills) {
    ParticleSystem* system = MakeSystem();
    ParticleSystem* sparks = MakeSystem("Sparks");
    sparks->emission()->bursts.push_back({0.0f, MinMaxCurve(3.0f), 1, 0.01f, 1.0f});
    // Ten seconds is far longer than the test runs, so the lifetime written by hand is the only
    // cause of a death.
    sparks->main()->startLifetime = MinMaxCurve(10.0f);
    system->subEmitters()->enabled = true;
    system->subEmitters()->AddSubEmitter(sparks, ParticleSystemSubEmitterType::Death,
                                         ParticleSystemSubEmitterProperties::InheritColor, 1.0f);
    system->main()->startLifetime = MinMaxCurve(10.0f);
    system->Emit(4);
    // Room for the most particles the system may hold. GetParticles returns how many entries
    // count, here 4 of them.
    std::vector<Particle> buffer(static_cast<size_t>(system->main()->maxParticles()));
    ASSERT_EQ(system->GetParticles(buffer), 4);
    buffer[1].position = Vector3(1, 2, 3);
    buffer[1].startColor = Color(1, 0, 0, 1);
    buffer[1].remainingLifetime = 0.0f;
    system->SetParticles(buffer, 4);
    // The particle without lifetime is still listed, with its new position and its old seed; it
    // goes in the next frame.
    std::vector<Particle> back = Live(*system);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[1].position, Vector3(1, 2, 3));
    EXPECT_EQ(back[1].randomSeed, buffer[1].randomSeed);

    Frames(1);
    EXPECT_EQ(system->particleCount(), 3);
    // One death times a burst of three. Had the other three particles died too, there would be 12.
    ASSERT_EQ(sparks->particleCount(), 3); // Its bursts, where the particle died.
    for (const Particle& spark : Live(*sparks)) {
        // The sparks are born near the dead particle and may already have moved for a step, so
        // they only need to be within 1.5 units.
        EXPECT_NEAR((spark.position - Vector3(1, 2, 3)).magnitude(), 0.0f, 1.5f);
        // InheritColor hands on the red that was written into the dead particle.
        EXPECT_EQ(spark.startColor, Color(1, 0, 0, 1));
    }
}

TEST_F(Particles, TriggerSubEmitterThenLifetimeZeroBurstsAndKillsOne) {
    ParticleSystem* system = MakeSystem();
    ParticleSystem* pop = MakeSystem("Pop");
    pop->emission()->bursts.push_back({0.0f, MinMaxCurve(6.0f), 1, 0.01f, 1.0f});
    system->subEmitters()->enabled = true;
    system->subEmitters()->AddSubEmitter(pop, ParticleSystemSubEmitterType::Manual,
                                         ParticleSystemSubEmitterProperties::InheritNothing, 1.0f);
    system->main()->startLifetime = MinMaxCurve(10.0f);
    system->Emit(3);
    std::vector<Particle> particles = Live(*system);
    // The burst is asked for by hand and the particle killed afterwards. As the sub emitter is of
    // type Manual, the death sets off no second burst, and the count stays at 6 instead of 12.
    system->TriggerSubEmitter(0, particles[2]);
    particles[2].remainingLifetime = 0.0f;
    system->SetParticles(particles, 3);
    Frames(1);
    EXPECT_EQ(system->particleCount(), 2);
    EXPECT_EQ(pop->particleCount(), 6);
    // Only one sub emitter was added, so index 1 is already out of range.
    EXPECT_THROW(system->TriggerSubEmitter(1, particles[0]), IndexError);
}

TEST_F(Particles, ASubEmitterEmitsOnlyWhenTriggered) {
    ParticleSystem* system = MakeSystem();
    ParticleSystem* sparks = MakeSystem("Child");
    // As a child, the sub emitter is started along with its parent. Its own rate of 100 a second
    // would give about 33 particles in 20 frames, yet it must stay empty until a parent particle
    // dies.
    sparks->transform()->SetParent(system->transform());
    sparks->emission()->rateOverTime = MinMaxCurve(100.0f);
    system->subEmitters()->enabled = true;
    system->subEmitters()->AddSubEmitter(sparks, ParticleSystemSubEmitterType::Death,
                                         ParticleSystemSubEmitterProperties::InheritNothing, 1.0f);
    // No parent particles means no deaths, so nothing triggers the child.
    system->emission()->rateOverTime = MinMaxCurve(0.0f);
    system->Play(); // With its children.
    Frames(20);
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(Particles, WorldSpaceParticlesStayBehindAndLocalOnesGoAlong) {
    for (auto space :
         {ParticleSystemSimulationSpace::World, ParticleSystemSimulationSpace::Local}) {
        ParticleSystem* system = MakeSystem();
        system->main()->simulationSpace = space;
        // No speed and no shape: the particle is born at the system's origin and stays there, so a
        // change in its world position can come only from moving the object.
        system->main()->startSpeed = MinMaxCurve(0.0f);
        system->shape()->enabled = false;
        // Emitted before the move, while the object is still at x = 0.
        system->Emit(1);
        system->transform()->SetPosition(Vector3(10, 0, 0));
        Frames(1);
        // Particles are given in the simulation space. A local one stays at 0 and becomes 10
        // through the transform; a world one reads 0 as it is.
        Vector3 world = Live(*system)[0].position;
        if (space == ParticleSystemSimulationSpace::Local) {
            world = system->transform()->TransformPoint(world);
        }
        EXPECT_NEAR(world.x, space == ParticleSystemSimulationSpace::World ? 0.0f : 10.0f, 1e-4f);
    }
}

TEST_F(Particles, ModuleValuesAreChecked) {
    ParticleSystem* system = MakeSystem();
    EXPECT_THROW(system->main()->SetMaxParticles(-1), ArgumentError);
    // 1 << 20 is the largest count allowed, so one more has to throw.
    EXPECT_THROW(system->main()->SetMaxParticles((1 << 20) + 1), ArgumentError);
    // Zero is a valid limit: neither the rate nor an explicit Emit may then add a particle.
    system->main()->SetMaxParticles(0);
    system->emission()->rateOverTime = MinMaxCurve(100.0f);
    system->Play();
    system->Emit(5);
    Frames(10);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_THROW(system->trigger()->SetCollider(-1, nullptr), IndexError);
    EXPECT_THROW(system->Simulate(-1.0f), ArgumentError);
}

TEST_F(Particles, PlaneAndWorldCollisionsBounceAndTellBothSides) {
    auto floor = GameObject::Create("Floor");
    floor->transform()->SetPosition(Vector3(0, -1, 0));
    auto* floorListener = floor->AddComponent<Listener>();
    auto box = GameObject::Create("Box");
    box->transform()->SetPosition(Vector3(0, 0, 3));
    box->AddComponent<BoxCollider>();
    auto* boxListener = box->AddComponent<Listener>();

    // The first pass uses a plane given by the floor's transform, as the floor has no collider;
    // the second finds the box through its collider. Each pass makes its own system.
    for (auto type : {ParticleSystemCollisionType::Planes, ParticleSystemCollisionType::World}) {
        ParticleSystem* system = MakeSystem();
        auto* listener = system->gameObject()->AddComponent<Listener>();
        system->shape()->enabled = false;
        system->main()->startSize = MinMaxCurve(0.1f);
        system->collision()->enabled = true;
        system->collision()->type = type;
        system->collision()->sendCollisionMessages = true;
        // A bounce of 1 keeps the speed, so the checks for more than 5 out of 10 leave a wide
        // margin.
        system->collision()->bounce = MinMaxCurve(1.0f);
        if (type == ParticleSystemCollisionType::Planes) {
            system->collision()->SetPlane(0, floor->transform());
            // Particles leave along the object's z axis; a quarter turn about x points that at the
            // floor.
            system->transform()->SetEulerAngles(Vector3(90, 0, 0)); // Shooting down.
        }
        system->main()->startSpeed = MinMaxCurve(10.0f);
        system->Emit(1);
        // Half a second at 10 units a second covers 5 units, enough to reach the floor 1 unit
        // below or the box 3 units ahead and to turn back.
        Frames(30);
        std::vector<Particle> live = Live(*system);
        ASSERT_EQ(live.size(), 1u);
        // The particle's velocity is in the system's local space, so it has to be turned into
        // world axes before up and back mean anything.
        Vector3 velocity = system->transform()->TransformDirection(live[0].velocity);
        if (type == ParticleSystemCollisionType::Planes) {
            EXPECT_GT(velocity.y, 5.0f); // Bounced back up.
            EXPECT_THAT(listener->collisions, testing::Contains(floor.Get()));
            EXPECT_THAT(floorListener->collisions, testing::Contains(system->gameObject()));
        } else {
            EXPECT_LT(velocity.z, -5.0f);
            EXPECT_THAT(listener->collisions, testing::Contains(box.Get()));
            EXPECT_THAT(boxListener->collisions, testing::Contains(system->gameObject()));
        }
    }
}

TEST_F(Particles, TriggerCallbacksListTheParticlesAndKillRemovesThem) {
    auto zone = GameObject::Create("Zone");
    zone->transform()->SetPosition(Vector3(0, 0, 2));
    // Radius 1 around z = 2 spans z from 1 to 3. After 40 frames the particles are at about z =
    // 1.33, inside but not yet through.
    zone->AddComponent<SphereCollider>()->SetRadius(1.0f);

    ParticleSystem* system = MakeSystem();
    auto* listener = system->gameObject()->AddComponent<Listener>();
    system->shape()->enabled = false;
    system->main()->startSpeed = MinMaxCurve(2.0f);
    system->trigger()->enabled = true;
    system->trigger()->SetCollider(0, zone->transform());
    // The zone was given as a transform, and the module answers with the collider found on it.
    EXPECT_EQ(system->trigger()->GetCollider(0), zone->GetComponent<SphereCollider>());
    system->trigger()->enter = ParticleSystemOverlapAction::Callback;
    system->Emit(3);
    Frames(40); // 2 units a second: inside after about half a second.
    EXPECT_GE(listener->triggers, 1);
    // All three start together at the same speed, so they enter together.
    EXPECT_EQ(listener->entered.size(), 3u);

    // With enter ignored, the particles already inside are caught by the inside rule, which
    // removes them in the next frame.
    system->trigger()->enter = ParticleSystemOverlapAction::Ignore;
    system->trigger()->inside = ParticleSystemOverlapAction::Kill;
    Frames(1);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Particles, LightsFollowAShareOfTheParticles) {
    auto lamp = GameObject::Create("Lamp");
    auto* light = lamp->AddComponent<Light>();
    light->range = 2.0f;
    // The lamp only serves as the pattern for the particle lights and is itself switched off.
    light->SetEnabled(false);
    ParticleSystem* system = MakeSystem();
    system->lights()->enabled = true;
    system->lights()->light = light;
    system->lights()->ratio = 1.0f;
    // A ratio of 1 would light all five particles; this cap brings it down to three.
    system->lights()->maxLights = 3;
    system->main()->startColor = MinMaxGradient(Color(1, 0, 0, 1));
    system->Emit(5);
    Frames(1);
    std::vector<Light*> lit;
    // Light::All can hold other lights, so the ones made for particles are picked out by name.
    for (Light* each : Light::All()) {
        if (each->gameObject()->name == "Particle Light") {
            lit.push_back(each);
        }
    }
    ASSERT_EQ(lit.size(), 3u);
    EXPECT_EQ(lit[0]->color, Color(1, 0, 0, 1));
    system->lights()->enabled = false; // As a quality switch does.
    Frames(1);
    EXPECT_EQ(
        std::count_if(Light::All().begin(), Light::All().end(),
                      [](Light* each) { return each->gameObject()->name == "Particle Light"; }),
        0);
}

TEST_F(Particles, PlayOnAwakeFollowsTheObject) {
    // Built by hand, because MakeSystem turns playOnAwake off and this test needs the default.
    auto object = GameObject::Create("Awake");
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    object->SetActive(true);
    EXPECT_TRUE(system->isPlaying());
    Frames(10);
    EXPECT_GT(system->particleCount(), 0);
    // Deactivating stops the system and drops its particles at once; activating it again starts it
    // anew.
    object->SetActive(false);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->particleCount(), 0);
    object->SetActive(true);
    EXPECT_TRUE(system->isPlaying());
}

TEST_F(Particles, ParticleTrailsKeepPointsForTheirShareOfLife) {
    ParticleSystem* system = MakeSystem();
    system->shape()->enabled = false;
    system->main()->startLifetime = MinMaxCurve(4.0f);
    system->trails()->enabled = true;
    // The trail's lifetime is a share of the particle's: 0.25 of 4 seconds.
    system->trails()->lifetime = MinMaxCurve(0.25f); // One second of points.
    // With no least distance, each frame may add a point, even for a slow particle.
    system->trails()->minVertexDistance = 0.0f;
    system->Emit(1);
    // Two seconds, twice what the trail keeps, so old points have to have been dropped.
    Frames(120);
    const Vector3* points = nullptr;
    const float* birth = nullptr;
    int start = 0;
    int length = system->TrailOf(0, points, birth, start);
    // One second is 60 points, but the cap may hold the length below that, so kMaxPoints widens
    // the margin. The two checks after it set the firm limits: more than one point and no more
    // than the cap.
    EXPECT_NEAR(length, 60, 2 + ParticleTrailModule::kMaxPoints);
    EXPECT_LE(length, ParticleTrailModule::kMaxPoints);
    EXPECT_GT(length, 1);
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

/// The particle mesh is rebuilt in place every frame; whatever the counts, trails, order and
/// mode, its arrays agree, its indices stay within its vertices and its bounds hold them all.
TEST_F(Particles, TheParticleMeshAgreesWithItselfAsCountsComeAndGo) {
    struct Case {
        ParticleSystemSortMode sort;
        ParticleSystemRenderMode mode;
        bool trails;
    };
    const Case cases[] = {
        {ParticleSystemSortMode::None, ParticleSystemRenderMode::Billboard, false},
        {ParticleSystemSortMode::None, ParticleSystemRenderMode::Billboard, true},
        {ParticleSystemSortMode::Distance, ParticleSystemRenderMode::Billboard, true},
        {ParticleSystemSortMode::OldestInFront, ParticleSystemRenderMode::Stretch, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sort " << static_cast<int>(c.sort) << ", mode "
                                        << static_cast<int>(c.mode) << ", trails " << c.trails);
        ParticleSystem* system = MakeSystem();
        auto* renderer = system->gameObject()->AddComponent<ParticleSystemRenderer>();
        renderer->sortMode = c.sort;
        renderer->renderMode = c.mode;
        renderer->velocityScale = 0.1f;
        renderer->SetTrailMaterial(ParticleSystemRenderer::DefaultMaterial());
        // The rate of 600 a second and an average life of 0.55 seconds would give about 330
        // particles, so the count runs into this limit of 300.
        system->main()->SetMaxParticles(300); // More than 256, the batch of looks.
        system->main()->startLifetime = MinMaxCurve(0.2f, 0.9f);
        system->main()->startRotation = MinMaxCurve(0.0f, 3.0f);
        system->emission()->rateOverTime = MinMaxCurve(600.0f);
        system->sizeOverLifetime()->enabled = true;
        system->sizeOverLifetime()->size =
            MinMaxCurve(1.0f, AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 2.0f));
        system->trails()->enabled = c.trails;
        system->trails()->lifetime = MinMaxCurve(0.3f);
        system->Play();
        int largest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            Frame();
            if (frame == 60) {
                system->Stop(); // The count falls from here.
            }
            // Fetched again each frame, after the step, so that mesh and particle count belong to
            // the same moment.
            Mesh* mesh = renderer->MeshForDraw(nullptr);
            int count = system->particleCount();
            largest = std::max(largest, count);
            if (count == 0) {
                EXPECT_EQ(mesh, nullptr);
                continue;
            }
            ASSERT_NE(mesh, nullptr);
            int vertices = mesh->vertexCount();
            EXPECT_EQ(mesh->colors().size(), static_cast<size_t>(vertices));
            EXPECT_EQ(mesh->GetUVs(0).size(), static_cast<size_t>(vertices));
            // Each particle is a quad of two triangles, so 300 particles give 1800 indices.
            // Submesh 0 holds the particles alone, even when trails are on.
            EXPECT_EQ(mesh->GetTriangles(0).size(), static_cast<size_t>(count) * 6);
            // Trails put vertices of their own into the same mesh, so the exact count of four per
            // particle holds only without them.
            if (!c.trails) {
                EXPECT_EQ(vertices, count * 4);
                EXPECT_EQ(mesh->subMeshCount(), 1);
            }
            for (int s = 0; s < mesh->subMeshCount(); ++s) {
                for (int index : mesh->GetTriangles(s)) {
                    ASSERT_TRUE(index >= 0 && index < vertices) << "index " << index;
                }
            }
            Bounds bounds = mesh->bounds();
            // Widened slightly, so that rounding can't push a vertex on the edge outside.
            bounds.Expand(1e-3f);
            for (const Vector3& v : mesh->vertices()) {
                ASSERT_TRUE(bounds.Contains(v)) << "frame " << frame;
            }
        }
        // Proves that the run really went past one batch; a smaller peak would leave that path
        // untested.
        EXPECT_GT(largest, 256);
        // Stops and empties this system, so that it doesn't run on beside the next case.
        system->gameObject()->SetActive(false);
    }
}

} // namespace
} // namespace Vantor
