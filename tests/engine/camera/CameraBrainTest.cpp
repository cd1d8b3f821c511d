// The brain: which virtual camera it shows, how it blends, and what it writes to the camera.

#include "CameraFixture.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"

namespace Vantor::CameraTest {
namespace {

using testing::ElementsAre;

class Brain : public CameraFixture {};

// Starts with priorities 5 and 20, so "high" shows. "tie" equals its 20 and came later, so it
// takes over until it is disabled. Once "high" goes inactive "low" is left, and it still shows at
// priority -100, because there is no lower limit that hides a camera.
TEST_F(Brain, ShowsTheLiveCameraOfHighestPriorityAndTheLatestOnATie) {
    m_Brain->defaultBlend = CameraBlendDefinition(CameraBlendStyle::Cut, 0.0f);
    VirtualCamera* low = Virtual("low", {1, 0, 0}, 30, 5);
    VirtualCamera* high = Virtual("high", {2, 0, 0}, 40, 20);
    std::vector<std::string> seen;
    auto look = [&] {
        Step(0.1);
        VirtualCameraBase* active = m_Brain->ActiveVirtualCamera();
        seen.push_back(active ? active->gameObject()->name : std::string("none"));
    };
    look();
    VirtualCamera* tie = Virtual("tie", {3, 0, 0}, 50, 20);
    look();
    tie->SetEnabled(false);
    look();
    high->gameObject()->SetActive(false);
    look();
    low->priority = -100;
    look();
    Object::DestroyImmediate(low->gameObject());
    look();
    EXPECT_THAT(seen, ElementsAre("high", "tie", "high", "low", "low", "none"));
    // The objects of "high" and "tie" were not destroyed, just switched off, so the count covers
    // enabled cameras on active objects.
    EXPECT_EQ(VirtualCameraBase::LiveCount(), 0);
}

TEST_F(Brain, WritesTheCameraTransformLensAndClipPlanes) {
    VirtualCamera* shot = Virtual("shot", {1, 2, 3}, 35);
    shot->transform()->SetEulerAngles({10, 20, 0});
    shot->lens.nearClipPlane = 0.5f;
    shot->lens.farClipPlane = 250.0f;
    shot->lens.orthographicSize = 7.0f;
    Step(0.1);
    EXPECT_TRUE(Close(m_Main->transform()->position(), {1, 2, 3}));
    // Compared as an angle rather than by component, because q and -q describe the same rotation.
    EXPECT_LT(Quaternion::Angle(m_Main->transform()->rotation(), Quaternion::Euler(10, 20, 0)),
              0.01f);
    EXPECT_FLOAT_EQ(m_Camera->fieldOfView(), 35.0f);
    EXPECT_FLOAT_EQ(m_Camera->nearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(m_Camera->farClipPlane(), 250.0f);
    EXPECT_FLOAT_EQ(m_Camera->orthographicSize(), 7.0f);
    EXPECT_EQ(m_Brain->CurrentCameraState().lens, shot->lens);
}

// The blend advances in the very frame that starts it: the first step after "to" appears already
// shows a quarter of the way, x = 2.5 and fov = 40 + 0.25 * 40 = 50. The fourth step reaches one
// second, which ends the blend and makes "from" no longer live.
TEST_F(Brain, BlendsWithItsDefaultBlendAndReportsWhatIsLive) {
    m_Brain->defaultBlend = CameraBlendDefinition(CameraBlendStyle::Linear, 1.0f);
    VirtualCamera* from = Virtual("from", {0, 0, 0}, 40, 10);
    Step(0.25);
    EXPECT_EQ(Shown(), "x=0.00 fov=40.0"); // The first camera is shown at once.
    VirtualCamera* to = Virtual("to", {10, 0, 0}, 80, 11);
    std::vector<std::string> seen;
    // Five frames for a four-frame blend, so the last one shows that the finished view holds.
    for (int frame = 0; frame < 5; ++frame) {
        Step(0.25);
        seen.push_back(Format("{} blending={} from={} to={}", Shown(), m_Brain->IsBlending(),
                              m_Brain->IsLive(from), to->IsLive()));
    }
    EXPECT_THAT(seen, ElementsAre("x=2.50 fov=50.0 blending=true from=true to=true",
                                  "x=5.00 fov=60.0 blending=true from=true to=true",
                                  "x=7.50 fov=70.0 blending=true from=true to=true",
                                  "x=10.00 fov=80.0 blending=false from=false to=true",
                                  "x=10.00 fov=80.0 blending=false from=false to=true"));
}

TEST_F(Brain, ACutOrAZeroTimeSwitchesAtOnce) {
    // Four ways to get no blend: a Cut ignores its time of 2, a time of zero or below leaves
    // nothing to blend over, and a Custom style needs a curve.
    const CameraBlendDefinition cuts[] = {
        CameraBlendDefinition(CameraBlendStyle::Cut, 2.0f),
        CameraBlendDefinition(CameraBlendStyle::Linear, 0.0f),
        CameraBlendDefinition(CameraBlendStyle::EaseInOut, -1.0f),
        CameraBlendDefinition(CameraBlendStyle::Custom, 2.0f), // No curve.
    };
    for (const CameraBlendDefinition& cut : cuts) {
        // Camera "a" must be fully shown before the definition under test is set, so it comes in
        // on a plain cut whatever the previous round left behind.
        m_Brain->defaultBlend = CameraBlendDefinition(CameraBlendStyle::Cut, 0.0f);
        VirtualCamera* a = Virtual("a", {0, 0, 0}, 40, 50);
        Step(0.1);
        m_Brain->defaultBlend = cut;
        VirtualCamera* b = Virtual("b", {4, 0, 0}, 60, 60);
        Step(0.1);
        EXPECT_EQ(Shown(), "x=4.00 fov=60.0") << static_cast<int>(cut.style);
        EXPECT_FALSE(m_Brain->IsBlending());
        // Both go before the next round, otherwise the old "b" at priority 60 would outrank the
        // new "a" at 50.
        Object::DestroyImmediate(a->gameObject());
        Object::DestroyImmediate(b->gameObject());
    }
}

TEST_F(Brain, AChangeDuringABlendBlendsOnFromTheViewAsItIs) {
    m_Brain->defaultBlend = CameraBlendDefinition(CameraBlendStyle::Linear, 1.0f);
    Virtual("a", {0, 0, 0}, 40, 10);
    Step(0.1);
    Virtual("b", {10, 0, 0}, 40, 11);
    Step(0.25);
    Step(0.25); // Halfway to b: x = 5.
    ASSERT_EQ(Shown(), "x=5.00 fov=40.0");
    // "c" outranks "b" while the blend is at x = 5. A new one-second blend starts from that view,
    // so two steps of 0.25 give 5 + 0.5 * (-5 - 5) = 0. Had it started from "b" at x = 10, the
    // result would be 2.5.
    VirtualCamera* c = Virtual("c", {-5, 0, 0}, 40, 12);
    Step(0.25);
    Step(0.25);
    EXPECT_EQ(Shown(), "x=0.00 fov=40.0"); // Halfway from 5 to -5.
    EXPECT_EQ(m_Brain->ActiveBlendFrom(), nullptr) << "blending from a frozen view";
    EXPECT_EQ(m_Brain->ActiveVirtualCamera(), c);
    Step(0.25);
    Step(0.25);
    EXPECT_EQ(Shown(), "x=-5.00 fov=40.0");
}

// With "a" at 0 and "b" at 8, the first step shows x = 2. "a" is then destroyed, yet the next step
// gives 0.5 * 8 = 4, as its last view still serves as the start.
TEST_F(Brain, CamerasDestroyedMidBlendLeaveAViewAndNoError) {
    m_Brain->defaultBlend = CameraBlendDefinition(CameraBlendStyle::Linear, 1.0f);
    VirtualCamera* a = Virtual("a", {0, 0, 0}, 40, 10);
    Step(0.1);
    VirtualCamera* b = Virtual("b", {8, 0, 0}, 40, 11);
    Step(0.25);
    Object::DestroyImmediate(a->gameObject());
    Step(0.25); // The blend goes on from the last view that a gave.
    EXPECT_EQ(Shown(), "x=4.00 fov=40.0");
    Object::DestroyImmediate(b->gameObject());
    Step(0.25);
    EXPECT_EQ(m_Brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FALSE(m_Brain->IsBlending());
    EXPECT_EQ(Shown(), "x=4.00 fov=40.0"); // With nothing live the camera stays.
    // The fixture's log listener collects messages of type Error and Exception, so a problem that
    // was logged and not thrown still fails here.
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

/// Reads the engine camera in its late update.
class LateReader : public Behaviour {
public:
    static void Describe(TypeBuilder<LateReader>& type) { type.Base<Behaviour>(); }
    Vector3 seen;

protected:
    // Runs in the late update of the same frame, so `seen` records what the brain had written by
    // then.
    void LateUpdate() override { seen = Camera::main()->transform()->position(); }
};

TEST_F(Brain, WritesTheCameraBeforeLateUpdates) {
    // The type is registered, and the registry finished, before AddComponent makes a LateReader.
    Registry::Instance().Register<LateReader>();
    Registry::Instance().Finish();
    auto* reader = GameObject::Create("reader")->AddComponent<LateReader>();
    VirtualCamera* shot = Virtual("shot", {3, 0, 0}, 40);
    Step(0.1);
    // Moved between frames so that order matters: if the brain wrote after the late updates, the
    // reader would still see x = 3 from the step before.
    shot->transform()->SetPosition({6, 0, 0});
    Step(0.1);
    EXPECT_TRUE(Close(reader->seen, {6, 0, 0}));
}

TEST_F(Brain, FollowsAndLooksAtTargets) {
    Ref<GameObject> hero = GameObject::Create("hero");
    hero->transform()->SetPosition({5, 0, 5});
    VirtualCamera* shot = Virtual("shot", {0, 0, 0}, 40);
    shot->follow = hero->transform();
    shot->lookAt = hero->transform();
    // The offset is added to the target's position: (5, 0, 5) + (0, 3, -4) = (5, 3, 1). From there
    // the hero lies along (0, -3, 4), the expected forward. The hero is unrotated, so this does
    // not tell an offset in world space from one in the target's space.
    shot->followOffset = {0, 3, -4};
    Step(0.1);
    EXPECT_TRUE(Close(m_Main->transform()->position(), {5, 3, 1}));
    EXPECT_TRUE(Close(m_Main->transform()->forward(), Vector3(0, -3, 4).normalized()));
    EXPECT_TRUE(Close(shot->transform()->position(), {5, 3, 1})) << "the camera's object moves";
    Object::DestroyImmediate(hero.Get());
    Step(0.1); // Targets gone: the camera stays where it was put.
    EXPECT_TRUE(Close(m_Main->transform()->position(), {5, 3, 1}));
}

TEST_F(Brain, BlendStylesWeighByTheirCurves) {
    struct Case {
        CameraBlendStyle style;
        float quarter;
        float half;
    };
    // The weights at t = 0.25 and t = 0.5. EaseInOut fits 3t² - 2t³, EaseIn fits 2t² - t³ and
    // HardIn fits t²; EaseOut and HardOut are the mirror images of the last two, 1 - f(1 - t). For
    // HardOut at 0.25 that is 1 - 0.75² = 0.4375.
    const Case cases[] = {
        {CameraBlendStyle::Cut, 1.0f, 1.0f},
        {CameraBlendStyle::Linear, 0.25f, 0.5f},
        {CameraBlendStyle::EaseInOut, 0.15625f, 0.5f},
        {CameraBlendStyle::EaseIn, 0.109375f, 0.375f},
        {CameraBlendStyle::EaseOut, 0.296875f, 0.625f},
        {CameraBlendStyle::HardIn, 0.0625f, 0.25f},
        {CameraBlendStyle::HardOut, 0.4375f, 0.75f},
    };
    for (const Case& c : cases) {
        CameraBlendDefinition blend(c.style, 1.0f);
        EXPECT_FLOAT_EQ(blend.Weight(0.25f), c.quarter) << static_cast<int>(c.style);
        EXPECT_FLOAT_EQ(blend.Weight(0.5f), c.half) << static_cast<int>(c.style);
        EXPECT_FLOAT_EQ(blend.Weight(1.0f), 1.0f) << static_cast<int>(c.style);
        EXPECT_FLOAT_EQ(blend.Weight(2.0f), 1.0f) << "clamped";
    }
    CameraBlendDefinition custom(CameraBlendStyle::Custom, 1.0f);
    // The line runs from 0 to 2, so 0.25 gives 0.5, while 0.75 would give 1.5 and is held at 1.
    custom.customCurve = AnimationCurve::Linear(0, 0, 1, 2); // Clamped to 1 from halfway.
    EXPECT_FLOAT_EQ(custom.Weight(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(custom.Weight(0.75f), 1.0f);
}

TEST_F(Brain, ATimelineOverrideWinsUntilReleased) {
    m_Brain->defaultBlend = CameraBlendDefinition(CameraBlendStyle::Linear, 1.0f);
    Virtual("own", {0, 0, 0}, 40, 100);
    VirtualCamera* a = Virtual("a", {10, 0, 0}, 40, 1);
    VirtualCamera* b = Virtual("b", {20, 0, 0}, 60, 1);
    Step(0.1);
    // An id of -1 asks for a new override, and the returned id names it in later calls. The weight
    // runs from "a" to "b": x = 10 + 0.25 * 10 = 12.5 and fov = 40 + 0.25 * 20 = 45, even though
    // "own" has the highest priority.
    int id = m_Brain->SetCameraOverride(-1, a, b, 0.25f);
    Step(0.1);
    EXPECT_EQ(Shown(), "x=12.50 fov=45.0");
    EXPECT_TRUE(m_Brain->IsBlending());
    EXPECT_TRUE(a->IsLive() && b->IsLive());
    // Passing the id again updates the same override. With no first camera and a weight of 1, "b"
    // shows alone, so this does not count as a blend.
    EXPECT_EQ(m_Brain->SetCameraOverride(id, nullptr, b, 1.0f), id);
    Step(0.1);
    EXPECT_EQ(Shown(), "x=20.00 fov=60.0");
    EXPECT_FALSE(m_Brain->IsBlending());
    // The default one-second blend takes over, from x = 20 and fov 60 to x = 0 and fov 40, so half
    // a second later the view is at 10 and 50.
    m_Brain->ReleaseCameraOverride(id);
    Step(0.25);
    Step(0.25); // Back to its own camera, blending from the last one the override showed.
    EXPECT_EQ(Shown(), "x=10.00 fov=50.0");
}

} // namespace
} // namespace Vantor::CameraTest
