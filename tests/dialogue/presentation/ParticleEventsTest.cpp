// Particle-bound instances and tapped particles.

#include <gmock/gmock.h>

#include "dialogue/presentation/ParticleEvents.h"
#include "dialogue/presentation/ParticleMotion.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "engine/gfx/Camera.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "stage/input/InputDatabase.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

// Gives each test particle systems that do nothing by themselves, so the particles alive at any
// point are those the test emitted or left in place. Drawn tests add the camera from Eye and read
// pixels through At.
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
        // The object stays inactive while the system is configured, the component added and setUp
        // run, so both wake with their final values. setUp may add further components to the same
        // object.
        Ref<GameObject> object = GameObject::Create(name);
        object->SetActive(false);
        object->transform()->SetPosition(at);
        auto* system = object->AddComponent<ParticleSystem>();
        // With play on awake and emission both off, no particle appears until a test emits one or
        // turns emission on.
        system->main()->playOnAwake = false;
        // A life of 100 seconds and no speed keep particles alive and in place for the short run
        // of a test.
        system->main()->startLifetime = MinMaxCurve(100.0f);
        system->main()->startSpeed = MinMaxCurve(0.0f);
        // Matches the buffer of 8 in Live; a larger limit here would need a larger buffer there to
        // count them all.
        system->main()->SetMaxParticles(8);
        system->emission()->enabled = false;
        // Without a shape, particles are born exactly at the system's position, which the tests
        // rely on when they compare places.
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
        // GetParticles fills the buffer and returns how many it wrote, so that result is the count
        // of living particles, up to 8.
        std::vector<Particle> buffer(8);
        return system->GetParticles(buffer);
    }

    /// An orthographic main camera that sees 2.5 units either side of the middle vertically,
    /// 48 pixels a unit.
    void Eye() {
        Ref<GameObject> eye = GameObject::Create("eye");
        // The tag is what lets Camera::main find this camera, which the tap test needs to turn a
        // world point into a screen point.
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition(Vector3(0, 0, -10));
        auto* camera = eye->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = kBackground;
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(2.5f);
        m_Objects.push_back(eye);
    }
    Color At(Vector3 point) {
        return Pixel(static_cast<int>(160.0f + point.x * 48.0f),
                     static_cast<int>(120.0f + point.y * 48.0f));
    }

    static constexpr Color kBackground{0.1f, 0.1f, 0.15f, 1.0f};
    std::vector<Ref<GameObject>> m_Objects;
};

/// The distance from a point to a line through `corners`.
float DistanceToLine(Vector3 point, const std::vector<Vector3>& corners) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        Vector3 along = corners[i + 1] - corners[i];
        // The share of the leg at which the point's foot lies, held to the leg's ends. For the leg
        // (-3, -1.5) to (0, 1.5) and the point (-1.5, 1), it is 12 / 18, so the foot is (-1, 0.5)
        // and the distance about 0.71.
        float t = Mathf::Clamp01(Vector3::Dot(point - corners[i], along) / along.sqrMagnitude());
        nearest = std::min(nearest, (corners[i] + along * t - point).magnitude());
    }
    return nearest;
}

// Takes the bound count from 5 down to 3 and up to 5 again, watching the child count to see
// whether instances are created anew.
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
    // Noted while five instances are bound; the same number at the end proves that the refill used
    // the idle ones.
    size_t made = bind->transform()->childCount();

    std::vector<Particle> buffer(8);
    system->GetParticles(buffer);
    // Writing back only the first 3 of the 5 particles drops the other two, whose instances should
    // turn idle at the next frame.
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

// Joins two components on one effect: the first moves particles along the path, the second places
// an instance on each, and the picture confirms that the instances are drawn there.
TEST_F(ParticleEventsTest, PathFollowingParticlesCarryTheirInstancesAlongThePath) {
    VANTOR_NEED_DRAWING();
    Eye();
    const std::vector<Vector3> corners = {{-3, -1.5f, 0}, {0, 1.5f, 0}, {3, -1.5f, 0}};
    Ref<GameObject> way = GameObject::Create("way");
    auto* path = way->AddComponent<WaypointPath>();
    for (Vector3 corner : corners) {
        path->waypoints.push_back({corner, {}, 0});
    }
    m_Objects.push_back(way);
    // A template as content gives it: active, in no scene.
    Ref<GameObject> bead = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "bead",
        "components": [
            {"$type": "MeshFilter", "sharedMesh": {"$type": "Mesh",
                "vertices": [[-0.5, -0.5, 0], [-0.5, 0.5, 0], [0.5, 0.5, 0], [0.5, -0.5, 0]],
                "triangles": [0, 1, 2, 0, 2, 3]}},
            {"$type": "MeshRenderer", "sharedMaterials": [{"$type": "Material",
                "shaderName": "Vantor/Unlit", "colors": {"_Color": [1, 1, 0, 1]}}]}]})",
                                                        "bead.template.json");

    // The effect stands off the path's origin: its particles ride the path in world space.
    auto* follow = Effect<ParticleFollowPath>("beads", Vector3(1, -0.5f, 0), [&](auto& f) {
        f.path = path;
        // Without an offset the particles lie on the path itself, which allows the tight 0.01
        // limit below.
        f.maintainOffset = false;
        // The parameter is auto, so f has a dependent type and the template keyword is needed for
        // this call to parse.
        f.gameObject()->template AddComponent<ParticleSystemBindInstantiate>()->m_Prefabs = {bead};
    });
    ParticleSystem* system = SystemOf(follow);
    // Replaces the still settings from Effect. The system has not played yet, so no particle
    // carries the old ones. A life of 2 seconds at 4 births a second settles at about 8 living
    // particles, within the limit of 16.
    system->main()->startLifetime = MinMaxCurve(2.0f);
    system->main()->startSize = MinMaxCurve(0.3f);
    system->main()->SetMaxParticles(16);
    system->emission()->enabled = true;
    system->emission()->rateOverTime = MinMaxCurve(4.0f);
    system->Play();
    // At 60 frames a second this is 2.5 seconds, longer than one life, so the path is filled from
    // end to end.
    for (int i = 0; i < 150; ++i) {
        Frame();
    }
    auto* bind = follow->gameObject()->GetComponent<ParticleSystemBindInstantiate>();
    std::string picture = SavePicture("particles-carry-instances-along-a-path");
    ASSERT_GE(bind->boundCount(), 6u) << picture;
    // Both start at the opposite end of the path, so the first instance replaces them.
    float leftmost = 3.0f;
    float rightmost = -3.0f;
    for (int slot = 0; slot < static_cast<int>(bind->boundCount()); ++slot) {
        Vector3 at = bind->InstanceAt(slot)->transform()->position();
        EXPECT_LT(DistanceToLine(at, corners), 0.01f) << at.ToString() << " " << picture;
        EXPECT_TRUE(Near(At(at), Color(1, 1, 0, 1), 0.05f)) << at.ToString() << " " << picture;
        leftmost = std::min(leftmost, at.x);
        rightmost = std::max(rightmost, at.x);
    }
    // Spread from the start of the path past its peak.
    EXPECT_LT(leftmost, -2.0f) << picture;
    // Eight particles share 6 units of x, about 0.75 apart, so the foremost should be well past
    // this bound.
    EXPECT_GT(rightmost, 1.0f) << picture;
    // The effect's own position is about 0.71 from the path, clear of the beads, so a bead left at
    // the emitter would show here.
    EXPECT_TRUE(Near(At({1, -0.5f, 0}), kBackground, 0.05f)) << picture;
}

// Two equal systems stand apart, and a tap on one must not disturb the other.
TEST_F(ParticleEventsTest, ATapBurstsOnlyTheTappedSystemsParticle) {
    LayerMask::SetLayerName(8, "Photo");
    Eye();
    // Runs as setUp, while the object is still inactive, so the renderer is there when the effect
    // wakes.
    auto drawn = [](ParticleSystemRaycastEmit& c) {
        c.gameObject()->AddComponent<ParticleSystemRenderer>();
    };
    auto* left = Effect<ParticleSystemRaycastEmit>("left", Vector3(-2, 0, 0), drawn);
    auto* right = Effect<ParticleSystemRaycastEmit>("right", Vector3(2, 0, 0), drawn);
    SystemOf(left)->Emit(1);
    SystemOf(right)->Emit(1);
    Frame(); // The spheres take their particles' places.
    std::string picture = SavePicture("particles-before-the-tap");
    EXPECT_TRUE(Near(At({-2, 0, 0}), Color::white, 0.05f)) << picture;
    EXPECT_TRUE(Near(At({2, 0, 0}), Color::white, 0.05f)) << picture;
    Vector3 screen = Camera::main()->WorldToScreenPoint(Vector3(-2, 0, 0));
    InputDatabase::current()->TriggerClick(Vector2(screen.x, screen.y));
    // The tap selects at once, by particle index, and -1 means none; the particle itself is gone
    // only after the next frame.
    EXPECT_EQ(left->selected(), 0);
    EXPECT_EQ(right->selected(), -1);
    Frame();
    EXPECT_EQ(Live(SystemOf(left)), 0);
    EXPECT_EQ(Live(SystemOf(right)), 1);
    Frame();
    picture = SavePicture("particles-after-the-tap");
    EXPECT_TRUE(Near(At({-2, 0, 0}), kBackground, 0.05f)) << picture;
    EXPECT_TRUE(Near(At({2, 0, 0}), Color::white, 0.05f)) << picture;
    // A tap on nothing leaves every particle alive.
    InputDatabase::current()->TriggerClick(Vector2(1, 1));
    // The tap at pixel (1, 1) is in the corner of the view, far from the remaining particle at (2,
    // 0).
    Frame();
    EXPECT_EQ(Live(SystemOf(right)), 1);
}

} // namespace
} // namespace Vantor
