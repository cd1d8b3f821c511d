/*
 * Checks Bezier curves from the bare formulas up to the tracks that move objects along them, and a
 * motion that flies in an arc. The formula tests compare points worked out by hand; the spline
 * test edits one path step by step, each check relying on the edits before it. Track tests seek
 * directly and look at where the target went and whether it is put back. The arc test alone runs
 * frames, with a step much smaller than the default, because its motion builds up over time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "anim/tween/AnimTweenTypes.h"
#include "anim/tween/BezierTracks.h"
#include "anim/tween/TweenManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"

namespace Vantor::AnimTests {
namespace {

// Compares each axis by itself, so a failure names the axis that is off. The tolerance of 1e-4
// absorbs float rounding in the curve sums.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class BezierTracksTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimTweenTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        TweenManager::Instance();
        TweenManager::SetGlobalDelta(0.25f);
    }
    void TearDown() override {
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    void Frames(int count, double step = 0.25) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(step);
            Engine::Step();
        }
    }
    ManualClock m_Clock;
};

TEST_F(BezierTracksTest, CurvesMeetTheirEndsAndFollowChangedPoints) {
    Bezier curve(Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(3, 2, 0), Vector3(4, 0, 0));
    ExpectNear(curve.GetPointAtTime(0.0f), Vector3(0, 0, 0));
    ExpectNear(curve.GetPointAtTime(1.0f), Vector3(4, 0, 0));
    // Halfway, a cubic curve is (p0 + 3 * p1 + 3 * p2 + p3) / 8: y is (6 + 6) / 8 = 1.5. With p2
    // raised to 6 it is (6 + 18) / 8 = 3, so a point changed after construction has to be taken
    // into account.
    ExpectNear(curve.GetPointAtTime(0.5f), Vector3(2, 1.5f, 0));
    curve.p2 = Vector3(3, 6, 0);
    ExpectNear(curve.GetPointAtTime(0.5f), Vector3(2, 3.0f, 0));
    ExpectNear(BezierUtility::GetPoint(Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 0), 2.0f),
               Vector3(2, 0, 0)); // Clamped.
    // Three points evenly spaced on a line have the same derivative, twice their spacing, at each
    // time. The expected 2 therefore holds with or without clamping.
    ExpectNear(BezierUtility::GetFirstDerivative(Vector3(0, 0, 0), Vector3(1, 0, 0),
                                                 Vector3(2, 0, 0), 2.0f),
               Vector3(2, 0, 0));
}

TEST_F(BezierTracksTest, ASplineAddsRemovesAndKeepsItsJointModes) {
    Ref<GameObject> path = GameObject::Create("path");
    auto* spline = path->AddComponent<TweenBezierMulti>();
    spline->Reset();
    EXPECT_EQ(spline->CurveCount(), 1);
    ExpectNear(spline->GetPoint(0.5f),
               BezierUtility::GetPoint(Vector3(1, 0, 0), Vector3(2, 0, 1), Vector3(3, 0, -1),
                                       Vector3(4, 0, 0), 0.5f));
    spline->RemoveCurve(3); // One segment: nothing to remove.
    EXPECT_EQ(spline->controlPointCount(), 4);

    spline->AddCurve();
    EXPECT_EQ(spline->CurveCount(), 2);
    ExpectNear(spline->GetPoint(0.5f), Vector3(4, 0, 0)); // The start of the second.
    // A second segment shares the joint at index 3 and adds three points, so the last index is 6.
    ExpectNear(spline->GetControlPoint(6), Vector3(7, 0, 0));

    spline->SetControlPointMode(3, BezierControlPointMode::Mirrored);
    // Moving a joint takes its handles along: the joint goes up by 2, so point 2 goes from (3, 0,
    // -1) to (3, 2, -1). Mirroring then puts point 4 at 2 * (4, 2, 0) - (3, 2, -1) = (5, 2, 1).
    spline->SetControlPoint(3, Vector3(4, 2, 0));
    ExpectNear(spline->GetControlPoint(2), Vector3(3, 2, -1));
    const Vector3 mirrored = spline->GetControlPoint(3) * 2.0f - spline->GetControlPoint(2);
    ExpectNear(spline->GetControlPoint(4), mirrored);

    // The removed joint takes its own mode with it: the start keeps Free.
    spline->SetControlPointMode(0, BezierControlPointMode::Free);
    // Three of the seven points go. The former end, index 6, becomes index 3, and its mode must
    // not be the Mirrored that belonged to the removed joint.
    spline->RemoveCurve(3);
    EXPECT_EQ(spline->controlPointCount(), 4);
    EXPECT_EQ(spline->GetControlPointMode(0), BezierControlPointMode::Free);
    EXPECT_EQ(spline->GetControlPointMode(3), BezierControlPointMode::Free);
    EXPECT_THROW(spline->GetControlPoint(9), Error);
}

TEST_F(BezierTracksTest, TracksCarryTheirTargetAndStoppingPutsItBack) {
    Ref<GameObject> fx = GameObject::Create("fx");
    fx->transform()->SetPosition(Vector3(0, 0, 10));
    Ref<GameObject> target = GameObject::Create("target");
    target->transform()->SetPosition(Vector3(7, 7, 7));
    auto* track = fx->AddComponent<TweenBezier>();
    track->targetObj = target->transform();
    track->Stop(); // Nothing moved yet: nothing to give back.
    ExpectNear(target->transform()->position(), Vector3(7, 7, 7));
    track->StepPlay(1.0f);
    // The curve's points are relative to the track's object: the default end (15, 0, 0) is shifted
    // by the track's z of 10.
    ExpectNear(target->transform()->position(), Vector3(15, 0, 10));
    fx->transform()->SetPosition(Vector3(0, 0, 0));
    track->StepPlay(0.0f); // The path follows the track.
    ExpectNear(target->transform()->position(), Vector3(-5, 0, 0));
    track->Stop();
    ExpectNear(target->transform()->position(), Vector3(7, 7, 7));

    // An interface curve makes its four points once.
    Ref<GameObject> ui = GameObject::Create("ui");
    // Activation creates the points, so the object is kept inactive until the target is set.
    // Switching it off and on again must find the four children and not add four more.
    ui->SetActive(false);
    auto* curve = ui->AddComponent<TweenUIBezier>();
    curve->targetObj = target->transform();
    ui->SetActive(true);
    ASSERT_EQ(ui->transform()->childCount(), 4);
    Transform* start = ui->transform()->Find("transS");
    ASSERT_NE(start, nullptr);
    EXPECT_NE(dynamic_cast<RectTransform*>(start), nullptr);
    ui->SetActive(false);
    ui->SetActive(true);
    EXPECT_EQ(ui->transform()->childCount(), 4);
    curve->StepPlay(1.0f);
    ExpectNear(target->transform()->position(), Vector3(15, 0, 0));
}

TEST_F(BezierTracksTest, AParabolaAimsUpAndFlies) {
    struct Case {
        Vector3 target;
        float time;
        float verticalSpeed;
        int frames;
    };
    // The goal 20 away along z takes 2 s, while a goal at the arrow's own place gives zero for
    // time, speed and frames. That second case would divide by zero or ask for the angle of a zero
    // vector if it were treated like the first.
    const Case cases[] = {
        {Vector3(0, 0, 20), 2.0f, 9.8f, 60},
        {Vector3(0, 0, 0), 0.0f, 0.0f, 0}, // Already there: no turn, no undefined angle.
    };
    for (const Case& c : cases) {
        Ref<GameObject> arrow = GameObject::Create("arrow");
        Ref<GameObject> goal = GameObject::Create("goal");
        goal->transform()->SetPosition(c.target);
        arrow->SetActive(false);
        auto* motion = arrow->AddComponent<ParabolaMotion>();
        motion->pointTarget = goal->transform();
        arrow->SetActive(true);
        Frames(1, 0.02);
        EXPECT_FLOAT_EQ(motion->flightTime(), c.time);
        EXPECT_FLOAT_EQ(motion->initialVerticalSpeed(), c.verticalSpeed);
        EXPECT_EQ(motion->total_frame, c.frames);
        // This is 0.2 s of a 2 s flight, so the arrow is still rising and both its height and its
        // distance are above zero.
        Frames(10, 0.02);
        const Vector3 euler = arrow->transform()->eulerAngles();
        EXPECT_FALSE(std::isnan(euler.x));
        EXPECT_FALSE(std::isnan(arrow->transform()->position().y));
        if (c.time > 0.0f) {
            EXPECT_GT(arrow->transform()->position().z, 0.0f);
            EXPECT_GT(arrow->transform()->position().y, 0.0f);
        }
        motion->Pause();
        // The position is compared exactly: a paused motion may not move at all, not even by a
        // rounding error.
        const Vector3 held = arrow->transform()->position();
        Frames(5, 0.02);
        EXPECT_EQ(arrow->transform()->position(), held);
    }
}

} // namespace
} // namespace Vantor::AnimTests
