// Mixing cameras and target groups, as the brain shows them.

#include "CameraFixture.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/core/Clock.h"

namespace Vantor::CameraTest {
namespace {

using testing::ElementsAre;

// The children have priority 1000 against the mixer's 50, so a brain that treated them as ordinary
// cameras would pick one of them instead of the mixer.
class Mixing : public CameraFixture {
protected:
    /// A mixing camera with two children at x = 0 (fov 40) and x = 10 (fov 80).
    MixingCamera* Mixer() {
        m_Mixer = GameObject::Create("mixer");
        auto* mixer = m_Mixer->AddComponent<MixingCamera>();
        mixer->priority = 50;
        for (float x : {0.0f, 10.0f}) {
            // The field of view is tied to x: 40 + 4 * 0 = 40 and 40 + 4 * 10 = 80. A mix
            // therefore has to give a matching pair, such as x = 2.5 with fov = 50.
            VirtualCamera* child = Virtual(Format("child{}", x), {x, 0, 0}, 40 + 4 * x, 1000);
            // Parented before the next step, so no frame runs with the child as a camera of its
            // own.
            child->transform()->SetParent(m_Mixer->transform());
        }
        return mixer;
    }
    Ref<GameObject> m_Mixer;
};

TEST_F(Mixing, MixesItsTwoChildrenByWeight) {
    MixingCamera* mixer = Mixer();
    std::vector<std::string> seen;
    // Weights count relative to their sum: 1 and 3 give shares of 0.25 and 0.75, hence x = 7.5 and
    // fov = 70. Two zeros show the first child's view instead of dividing by zero. A negative
    // weight counts as zero, so -1 and 2 show the second child alone.
    for (auto [first, second] :
         {std::pair{1.0f, 0.0f}, {0.75f, 0.25f}, {1.0f, 3.0f}, {0.0f, 0.0f}, {-1.0f, 2.0f}}) {
        mixer->weight0 = first;
        mixer->weight1 = second;
        Step(0.1);
        seen.push_back(Shown());
    }
    EXPECT_THAT(seen, ElementsAre("x=0.00 fov=40.0", "x=2.50 fov=50.0", "x=7.50 fov=70.0",
                                  "x=0.00 fov=40.0", "x=10.00 fov=80.0"));
    // Its children outrank it, yet the brain shows them only through it.
    EXPECT_EQ(m_Brain->ActiveVirtualCamera(), mixer);
    for (VirtualCameraBase* child : mixer->ChildCameras()) {
        EXPECT_TRUE(m_Brain->IsLive(child));
        EXPECT_EQ(child->ParentCamera(), mixer);
    }
    // With two children the valid indices are 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(mixer->SetWeight(2, 1.0f), IndexError);
}

TEST_F(Mixing, AMixerThatGoesOffLetsTheBrainChooseAgain) {
    m_Brain->defaultBlend = CameraBlendDefinition(CameraBlendStyle::Cut, 0.0f);
    Virtual("other", {-3, 0, 0}, 30, 10);
    MixingCamera* mixer = Mixer();
    Step(0.1);
    EXPECT_EQ(m_Brain->ActiveVirtualCamera(), mixer);
    // The children stay enabled and still outrank "other" by 1000 to 10, but their parent camera
    // being off is enough to keep them from being chosen. The cut makes the new choice visible in
    // the same step.
    mixer->SetEnabled(false);
    Step(0.1);
    EXPECT_EQ(Shown(), "x=-3.00 fov=30.0") << "a child never shows on its own";
}

// Builds groups out of plain objects and compares where the group's own transform ends up.
class TargetGroups : public CameraFixture {
protected:
    // m_Members keeps a Ref to the object, while the tests work with the raw Transform pointer.
    Transform* Member(Vector3 position) {
        m_Members.push_back(GameObject::Create("member"));
        m_Members.back()->transform()->SetPosition(position);
        return m_Members.back()->transform();
    }
    std::vector<Ref<GameObject>> m_Members;
};

TEST_F(TargetGroups, PlaceThemselvesAmongTheirWeightedMembers) {
    auto* group = GameObject::Create("group")->AddComponent<CameraTargetGroup>();
    Transform* a = Member({0, 0, 0});
    Transform* b = Member({4, 0, 0});
    Transform* c = Member({0, 8, 0});
    group->AddMember(a, 1.0f, 1.0f);
    group->AddMember(b, 3.0f, 1.0f);
    group->AddMember(c, 0.0f, 1.0f); // No weight: not counted.
    struct Case {
        TargetGroupPositionMode mode;
        Vector3 expected;
    };
    // The average is weighted: (1 * 0 + 3 * 4) / 4 = 3. The centre ignores how the weights compare
    // and takes the middle of the members, x = 2. Had `c` been counted, the centre would have
    // moved up in y.
    for (const Case& row : {Case{TargetGroupPositionMode::GroupAverage, {3, 0, 0}},
                            Case{TargetGroupPositionMode::GroupCenter, {2, 0, 0}}}) {
        group->positionMode = row.mode;
        Step(0.1);
        EXPECT_TRUE(Close(group->transform()->position(), row.expected))
            << static_cast<int>(row.mode) << " " << group->transform()->position().ToString();
    }
    // Members are spheres of their radius: `a` at 0 and `b` at 4 with radius 1 span x from -1 to
    // 5. Counting `c` would have raised the top to y = 9.
    Bounds box = group->BoundingBox();
    EXPECT_TRUE(Close(box.min(), {-1, -1, -1}));
    EXPECT_TRUE(Close(box.max(), {5, 1, 1}));
    // Weights are set in the group's order; a second add of a member updates it.
    group->AddMember(c, 1.0f, 0.0f);
    EXPECT_EQ(group->targets.size(), 3u);
    // A destroyed member drops out of the average. That leaves `a` at y = 0 and `c` at y = 8 with
    // equal weights, so the group goes to y = 4.
    Object::DestroyImmediate(b->gameObject());
    group->positionMode = TargetGroupPositionMode::GroupAverage;
    Step(0.1);
    EXPECT_TRUE(Close(group->transform()->position(), {0, 4, 0}));
    group->RemoveMember(a);
    group->RemoveMember(c);
    // `b` was not removed by a call, so the group counts as empty even though this member was
    // destroyed and not taken out.
    EXPECT_TRUE(group->IsEmpty());
    Step(0.1); // An empty group stays where it is.
    EXPECT_TRUE(Close(group->transform()->position(), {0, 4, 0}));
}

// The group has to move before the brain aims the camera in the same frame. In the other order the
// camera would still look at the old centre, (0, 0, 10), after the second step.
TEST_F(TargetGroups, ACameraLooksAtTheGroupThisFrame) {
    auto* group = GameObject::Create("group")->AddComponent<CameraTargetGroup>();
    group->positionMode = TargetGroupPositionMode::GroupAverage;
    Transform* a = Member({-2, 0, 10});
    group->AddMember(a);
    group->AddMember(Member({2, 0, 10}));
    VirtualCamera* shot = Virtual("shot", {0, 0, 0}, 40);
    shot->lookAt = group->transform();
    Step(0.1);
    EXPECT_TRUE(Close(m_Main->transform()->forward(), {0, 0, 1}));
    a->SetPosition({2, 10, 10}); // The group moves up to (2, 5, 10) in the same frame.
    Step(0.1);
    EXPECT_TRUE(Close(m_Main->transform()->forward(), Vector3(2, 5, 10).normalized()));
}

// Uses no fixture, as that would add a brain. The clock and the shutdown are therefore handled
// here.
TEST(TargetGroupsAlone, MoveWithoutAnyBrain) {
    RegisterCameraTypes();
    ManualClock clock;
    // The engine's clock now points at a local object, so it is reset at the end, after the
    // shutdown and before `clock` goes out of scope.
    Clock::Set(&clock);
    Ref<GameObject> member = GameObject::Create("member");
    member->transform()->SetPosition({1, 2, 3});
    auto* group = GameObject::Create("group")->AddComponent<CameraTargetGroup>();
    group->AddMember(member->transform());
    clock.Advance(0.1);
    Engine::Step();
    EXPECT_TRUE(Close(group->transform()->position(), {1, 2, 3}));
    Engine::Shutdown();
    Clock::Set(nullptr);
}

} // namespace
} // namespace Vantor::CameraTest
