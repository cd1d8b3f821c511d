/*
 * Checks tweens that act on a transform: where they put it at a given time, how a path measures
 * itself, and what becomes of a tween once its target is destroyed. Value checks seek with Goto
 * and need no frames, while the lifetime checks run the fixture's manual clock through Frame. The
 * target links the two halves: a shortcut records the transform it was given, and pausing, killing
 * and the end of the target all reach the tween through that record.
 */
#include "engine/core/Random.h"
#include "engine/tween/TweenPath.h"

#include "TweenFixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares component by component with an absolute tolerance, because angles read back from a
// rotation and points on a measured curve carry float rounding.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(TweenTest, TransformShortcutsAtSamplePoints) {
    using S = TweenShortcuts;
    // One row of the table. `prepare` runs before the tween is made, so it sets the state the
    // tween starts from. `at` is in seconds, and since the rows all last one second it is also the
    // fraction travelled.
    struct Case {
        const char* name;
        std::function<void(Transform&)> prepare;
        std::function<Ref<Tweener>(Transform*)> start;
        float at;
        std::function<Vector3(Transform&)> read;
        Vector3 expected;
    };
    auto position = [](Transform& t) { return t.position(); };
    auto local = [](Transform& t) { return t.localPosition(); };
    auto scale = [](Transform& t) { return t.localScale(); };
    auto angles = [](Transform& t) { return t.eulerAngles(); };
    auto none = [](Transform&) {};
    const Case cases[] = {
        {"move",
         none,
         [](Transform* t) {
             return S::DOMove(t, {4, 0, 0}, 1);
         },
         0.5f,
         position,
         {2, 0, 0}},
        {"move y keeps x",
         [](Transform& t) {
             t.SetPosition({1, 0, 0});
         },
         [](Transform* t) { return S::DOMoveY(t, 2, 1); },
         0.5f,
         position,
         {1, 1, 0}},
        {"local move",
         [](Transform& t) {
             // Moving the parent separates the two spaces: the child's local position ends up at
             // (0, 1, 0) while its world position is (10, 1, 0), so a mix-up would show.
             t.parent()->SetPosition({10, 0, 0});
         },
         [](Transform* t) {
             return S::DOLocalMove(t, {0, 4, 0}, 1);
         },
         0.25f,
         local,
         {0, 1, 0}},
        {"snapping",
         none,
         [](Transform* t) {
             // A third of the way is 3.3, which snapping turns into the whole number 3.
             return S::DOMove(t, {10, 0, 0}, 1, true);
         },
         0.33f,
         position,
         {3, 0, 0}},
        {"uniform scale",
         none,
         [](Transform* t) { return S::DOScale(t, 3.0f, 1); },
         0.5f,
         scale,
         {2, 2, 2}},
        {"scale x",
         none,
         [](Transform* t) { return S::DOScaleX(t, 3, 1); },
         0.5f,
         scale,
         {2, 1, 1}},
        {"rotate",
         none,
         [](Transform* t) {
             return S::DORotate(t, {0, 90, 0}, 1);
         },
         0.5f,
         angles,
         {0, 45, 0}},
        {"beyond 360",
         none,
         [](Transform* t) {
             // 360 degrees is the same orientation as the start, so only the halfway reading of
             // 180 shows that the full turn is really travelled.
             return S::DORotate(t, {0, 360, 0}, 1, RotateMode::FastBeyond360);
         },
         0.5f,
         angles,
         {0, 180, 0}},
        {"add about own axes",
         [](Transform& t) {
             t.SetEulerAngles({0, 90, 0});
         },
         [](Transform* t) {
             // The value is added to the starting rotation: 90 + 90 = 180. Read as an absolute end
             // it would leave the object at 90.
             return S::DORotate(t, {0, 90, 0}, 1, RotateMode::LocalAxisAdd);
         },
         1.0f,
         angles,
         {0, 180, 0}},
        {"look at",
         none,
         [](Transform* t) {
             // The point lies straight behind an object at the origin that faces +z, which makes a
             // half turn about y.
             return S::DOLookAt(t, {0, 0, -5}, 1);
         },
         1.0f,
         angles,
         {0, 180, 0}},
        {"look at about y only",
         none,
         [](Transform* t) {
             // The target is also 5 units up. With the turn limited to y that height is ignored,
             // leaving the direction +x, a yaw of 90 with no pitch.
             return S::DOLookAt(t, {5, 5, 0}, 1, AxisConstraint::Y);
         },
         1.0f,
         angles,
         {0, 90, 0}},
        {"punch at its first peak",
         none,
         [](Transform* t) {
             // The peak reads 0.95 and not 1, which agrees with a strength fading as 1 - t at t =
             // 0.05.
             return S::DOPunchPosition(t, {1, 0, 0}, 1);
         },
         0.05f,
         local,
         {0.95f, 0, 0}},
        {"punch ends at the start",
         none,
         [](Transform* t) {
             // The punch is an offset on top of the starting scale, so it must come back to 1, not
             // to 0.
             return S::DOPunchScale(t, {1, 1, 1}, 1);
         },
         1.0f,
         scale,
         {1, 1, 1}},
        {"shake ends at the start",
         none,
         [](Transform* t) { return S::DOShakePosition(t, 1, 2.0f); },
         1.0f,
         local,
         {0, 0, 0}},
        {"path",
         none,
         [](Transform* t) {
             // The current position counts as the first point. The legs are 1 and 3 long, so half
             // of the total 4 is one unit along x and one unit up.
             return S::DOPath(t, {{1, 0, 0}, {1, 3, 0}}, 1);
         },
         0.5f,
         position,
         {1, 1, 0}},
        {"relative path",
         [](Transform& t) {
             t.SetPosition({5, 0, 0});
         },
         [](Transform* t) {
             // Way points become offsets from the start at (5, 0, 0). The flag is set after DOPath
             // returns, so it has to take effect before the first sample.
             auto tween = S::DOPath(t, {{0, 2, 0}}, 1);
             tween->SetRelative();
             return tween;
         },
         0.5f,
         position,
         {5, 1, 0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        auto parent = GameObject::Create("parent");
        auto object = GameObject::Create("object");
        object->transform()->SetParent(parent->transform());
        row.prepare(*object->transform());
        auto tween = row.start(object->transform());
        // The ease must be set before the seek; with a linear one the expected values are plain
        // fractions of the distance.
        tween->SetEase(Ease::Linear);
        tween->Goto(row.at);
        ExpectNear(row.read(*object->transform()), row.expected);
        EXPECT_EQ(tween->target(), object->transform());
        Object::DestroyImmediate(parent.Get());
    }
}

TEST_F(TweenTest, AShakeStaysWithinItsStrength) {
    // A fixed seed makes the random offsets the same on each run, so a failure can be repeated.
    Random::Default().InitState(7);
    auto object = GameObject::Create("shaken");
    auto tween = TweenShortcuts::DOShakePosition(object->transform(), 1, Vector3(1, 2, 0));
    float widest = 0;
    for (int step = 0; step < 100; ++step) {
        tween->Goto(step / 100.0f);
        Vector3 offset = object->transform()->localPosition();
        EXPECT_LE(std::fabs(offset.x), 1.0f + 1e-4f);
        EXPECT_LE(std::fabs(offset.y), 2.0f + 1e-4f);
        // The strength is given per axis, and a zero strength must leave that axis still.
        EXPECT_FLOAT_EQ(offset.z, 0.0f);
        widest = std::max(widest, offset.magnitude());
    }
    // Guards the limits above, which a shake that did not move at all would also satisfy.
    EXPECT_GT(widest, 0.5f);
}

TEST_F(TweenTest, PathsGoThroughTheirPointsAtAnEvenSpeed) {
    // Fractions are of length, not of point count. With a total of 4, fraction 0.25 is one unit,
    // exactly the corner, and 0.75 is three units, one along x and two up. Fractions past 1 stop
    // at the end.
    TweenPath straight({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear, 10, false);
    EXPECT_FLOAT_EQ(straight.Length(), 4.0f);
    ExpectNear(straight.PointAt(0.25f), {1, 0, 0});
    ExpectNear(straight.PointAt(0.75f), {1, 2, 0});
    ExpectNear(straight.PointAt(7.0f), {1, 3, 0});

    std::vector<Vector3> corners = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    TweenPath loop(corners, PathType::CatmullRom, 20, true);
    ExpectNear(loop.PointAt(1.0f), {0, 0, 0});
    // The curve passes through every corner, bulging a little past the square's sides.
    for (const Vector3& corner : corners) {
        float nearest = 1e9f;
        for (int step = 0; step <= 2000; ++step) {
            // The loop is shorter than 18, so neighbouring samples are less than 0.009 apart and
            // one of them falls well within 0.02 of a corner the curve touches.
            nearest = std::min(nearest, Vector3::Distance(loop.PointAt(step / 2000.0f), corner));
        }
        EXPECT_LT(nearest, 0.02f);
    }
    // 16 is the perimeter of the square itself, so a curve that bulges past its sides must be
    // longer.
    EXPECT_GT(loop.Length(), 16.0f);
    EXPECT_LT(loop.Length(), 18.0f);
    // Even speed: equal steps of the fraction cover equal lengths.
    float first = Vector3::Distance(loop.PointAt(0.10f), loop.PointAt(0.11f));
    float second = Vector3::Distance(loop.PointAt(0.60f), loop.PointAt(0.61f));
    // A hundredth of the loop is 0.16 to 0.18 long, so the tolerance allows a difference of about
    // six percent.
    EXPECT_NEAR(first, second, 0.01f);

    // A path needs two points. DOPath supplies the first from the current position, so one way
    // point is enough there, but an empty list still fails.
    EXPECT_THROW(TweenPath({{0, 0, 0}}, PathType::Linear, 10, false), ArgumentError);
    auto object = GameObject::Create("walker");
    EXPECT_THROW(TweenShortcuts::DOPath(object->transform(), {}, 1), ArgumentError);
}

TEST_F(TweenTest, TweensDieWithTheirTarget) {
    auto object = GameObject::Create("mover");
    // This reference keeps the transform object readable after its game object is destroyed, which
    // the position check below relies on.
    Ref<Transform> transform(object->transform());
    auto moving = TweenShortcuts::DOMove(transform.Get(), {4, 0, 0}, 1);
    moving->SetEase(Ease::Linear)->OnKill(Note("moving"));
    auto paused = TweenShortcuts::DOScale(transform.Get(), 2.0f, 1);
    paused->Pause();
    paused->OnKill(Note("paused"));
    float other = 0;
    auto generic = Animate(other, 1, 1);
    // The target here is the game object itself, not its transform; both kinds of target must end
    // the tween.
    generic->SetTarget(object.Get());
    generic->OnKill(Note("generic"));
    Frame();
    Vector3 where = transform->position();
    EXPECT_FLOAT_EQ(where.x, 1.0f);

    Object::DestroyImmediate(object.Get());
    Frame();
    EXPECT_FALSE(moving->IsActive());
    EXPECT_FALSE(paused->IsActive());
    EXPECT_FALSE(generic->IsActive());
    EXPECT_THAT(log, ElementsAre("moving", "paused", "generic"));
    EXPECT_EQ(transform->position(), where); // Never touched once gone.
    // Still the value of the first frame: the second frame ended the tween without advancing it.
    EXPECT_FLOAT_EQ(other, 0.25f);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TweenTest, ASequenceSkipsContentWhoseTargetIsGone) {
    auto object = GameObject::Create("mover");
    Ref<Transform> transform(object->transform());
    float x = 0;
    auto sequence = Tweens::NewSequence();
    sequence->Append(TweenShortcuts::DOMove(transform.Get(), {4, 0, 0}, 1).Get())
        ->Join(Animate(x, 1, 1).Get());
    sequence->OnComplete(Note("complete"));
    Frame();
    Object::DestroyImmediate(object.Get());
    Vector3 where = transform->position();
    // With the frame before, this makes the full second. The joined tween reaches its end and the
    // sequence completes, although the appended move lost its target.
    Frames(3);
    EXPECT_EQ(transform->position(), where);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_THAT(log, ElementsAre("complete"));
}

TEST_F(TweenTest, ComponentsControlTheirOwnTweens) {
    auto object = GameObject::Create("mover");
    Transform* transform = object->transform();
    auto a = TweenShortcuts::DOMove(transform, {1, 0, 0}, 1);
    auto b = TweenShortcuts::DOScale(transform, 2.0f, 1);
    auto elsewhere = TweenShortcuts::DOMove(GameObject::Create("other")->transform(), {1, 0, 0}, 1);
    EXPECT_EQ(TweenShortcuts::DOPause(transform), 2);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(elsewhere->IsPlaying());
    EXPECT_TRUE(Tweens::IsTweening(transform));
    // The flag narrows the search to playing tweens; the paused ones are found only without it.
    EXPECT_FALSE(Tweens::IsTweening(transform, true));
    // Passing true moves the tweens to their end values before killing them, even though both are
    // paused.
    EXPECT_EQ(TweenShortcuts::DOKill(transform, true), 2);
    EXPECT_EQ(transform->position(), Vector3(1, 0, 0));
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(Tweens::IsTweening(transform));
}

} // namespace
} // namespace Vantor
