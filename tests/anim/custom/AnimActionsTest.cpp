/*
 * Checks that each animation action turns a clip time into one written property of its target. The
 * fixture's helpers do the set-up: Entry builds a curve entry, Target makes a game object, and
 * Bind creates the action for the entry's type, ties it to the target and captures the defaults.
 * The tests then move the action to a time and read the property back from the target. Capturing
 * has to come before moving, because an action without a captured default writes nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim/custom/AnimActions.h"
#include "anim/custom/AnimCustomTypes.h"
#include "engine/canvas/ArcCanvasSettings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"

namespace Vantor::CustomAnim {
namespace {

/// Actions bound to one fresh target each, with the defaults captured.
class AnimActionsTest : public testing::Test {
protected:
    void SetUp() override {
        // The types are registered before any object is made, and the registry is finished
        // afterwards. Both steps run again for each test.
        RegisterAnimCustomTypes();
        Registry::Instance().Finish();
    }
    // The engine is shut down after each test, so objects left by one test do not reach the next.
    void TearDown() override { Engine::Shutdown(); }

    static Ref<AnimCurve> Entry(AnimType type, AnimationCurve curve, bool relative = false) {
        auto entry = MakeRef<AnimCurve>();
        entry->type = type;
        entry->curve = std::move(curve);
        // Has to follow the curve assignment, because the maximum time is taken from the curve's
        // last key.
        entry->SetMaxTime();
        entry->relativeAnim = relative;
        return entry;
    }
    // With capture set to false the action is returned bound but without a default, which lets a
    // test look at the state before capturing.
    Ref<IAnimAction> Bind(const Ref<AnimCurve>& entry, GameObject& target, float duration = 1.0f,
                          float delay = 0.0f, bool capture = true) {
        Ref<IAnimAction> action = MakeAnimAction(entry->type, entry.Get());
        action->SetTargetObj(&target, duration, delay);
        if (capture) {
            // Captures the target's values as they are now, so a test must set its starting
            // position, scale or colour before it calls Bind.
            action->SetDefaultFromCurrent();
        }
        return action;
    }
    Ref<GameObject> Target(bool rect = false) {
        Ref<GameObject> made = GameObject::Create("target");
        if (rect) {
            // Adding the rectangle makes it the object's transform, which is why tests can cast
            // transform() to RectTransform. Actions on size, anchored position and similar
            // properties need it.
            made->AddComponent<RectTransform>();
        }
        return made;
    }
};

TEST_F(AnimActionsTest, TheCurveIsStretchedOverTheDurationAfterTheDelay) {
    Ref<GameObject> target = Target();
    // Position x reads the curve itself: x = curve time.
    Ref<IAnimAction> action =
        Bind(Entry(AnimType::PositionX, AnimationCurve::Linear(0, 0, 1, 1)), *target, 2.0f, 0.5f);
    struct Case {
        float clip;
        float x;
    };
    // With a delay of 0.5 and a duration of 2, curve time is (clip - 0.5) / 2, held between 0 and
    // 1. Clip 0.25 lies inside the delay and gives 0, 1.5 gives 0.5, and 3.0 is past the end at
    // 2.5 and gives 1.
    for (const Case& c : {Case{0.25f, 0.0f}, Case{1.5f, 0.5f}, Case{3.0f, 1.0f}}) {
        action->MoveToTime(c.clip);
        EXPECT_FLOAT_EQ(target->transform()->localPosition().x, c.x) << "at " << c.clip;
    }
    EXPECT_FLOAT_EQ(action->totalTime(), 2.5f);

    // With maxTime 0 the curve is read at 0, whatever the time.
    Ref<AnimCurve> flat = Entry(AnimType::PositionY, AnimationCurve::Linear(0, 3, 1, 9));
    // Overrides the 1 that Entry took from the last key. The read at 0.75 is then held at curve
    // time 0, where the value is 3.
    flat->maxTime = 0.0f;
    Ref<IAnimAction> still = Bind(flat, *target);
    still->MoveToTime(0.75f);
    EXPECT_FLOAT_EQ(target->transform()->localPosition().y, 3.0f);

    // No duration over a curve with length: its start is the curve's start, not NaN.
    Ref<IAnimAction> instant =
        Bind(Entry(AnimType::PositionZ, AnimationCurve::Linear(0, 4, 1, 6)), *target, 0.0f);
    // Dividing by a duration of zero would give 0 / 0 here; the expected value is the curve's
    // first, 4.
    EXPECT_TRUE(instant->TryMoveToAnimTime(0.0f));
    EXPECT_FLOAT_EQ(target->transform()->localPosition().z, 4.0f);
    // Any time past the zero-length clip counts as its end, so the last value, 6, is written.
    instant->MoveToTime(0.1f);
    EXPECT_FLOAT_EQ(target->transform()->localPosition().z, 6.0f);
}

TEST_F(AnimActionsTest, NothingIsWrittenBeforeTheDefaultIsCaptured) {
    Ref<GameObject> target = Target();
    Ref<IAnimAction> action = Bind(Entry(AnimType::ScaleY, AnimationCurve::Constant(0, 1, 4)),
                                   *target, 1.0f, 0.0f, false);
    // The return value tells whether a value was written, so false goes together with the
    // unchanged scale on the next line.
    EXPECT_FALSE(action->TryMoveToAnimTime(0.5f));
    EXPECT_EQ(target->transform()->localScale(), Vector3(1, 1, 1));
    action->SetDefaultFromCurrent();
    EXPECT_TRUE(action->TryMoveToAnimTime(0.5f));
    EXPECT_EQ(target->transform()->localScale(), Vector3(1, 4, 1));
    // Puts back the scale captured above, (1, 1, 1), and not the 4 that the action wrote.
    action->SetCurrentFromDefault();
    EXPECT_EQ(target->transform()->localScale(), Vector3(1, 1, 1));

    Ref<AnimCurve> empty = Entry(AnimType::ScaleX, AnimationCurve());
    Bind(empty, *target)->MoveToTime(0.5f); // Captured, but there are no keys to read.
    EXPECT_EQ(target->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(AnimActionsTest, EachFamilyWritesItsOneProperty) {
    Ref<GameObject> moved = Target();
    moved->transform()->SetLocalPosition(Vector3(10, 2, 3));
    // A relative entry adds the curve to the captured value: 10 + 5 gives 15, while y and z keep 2
    // and 3.
    Bind(Entry(AnimType::PositionX, AnimationCurve::Constant(0, 1, 5), true), *moved)
        ->MoveToTime(0.5f);
    EXPECT_EQ(moved->transform()->localPosition(), Vector3(15, 2, 3));

    Ref<GameObject> scaled = Target();
    scaled->transform()->SetLocalScale(Vector3(1, 2, 3));
    Ref<IAnimAction> scale =
        Bind(Entry(AnimType::Scale, AnimationCurve::Constant(0, 1, 1), true), *scaled);
    // Scale drives all three axes with one curve, so the relative 1 is added to each: (1, 2, 3)
    // becomes (2, 3, 4).
    scale->MoveToTime(0.5f);
    EXPECT_EQ(scaled->transform()->localScale(), Vector3(2, 3, 4));
    scale->SetCurrentFromDefault();
    EXPECT_EQ(scaled->transform()->localScale(), Vector3(1, 2, 3));

    Ref<GameObject> turned = Target();
    Bind(Entry(AnimType::RotateZ, AnimationCurve::Constant(0, 1, 30)), *turned)->MoveToTime(0);
    EXPECT_NEAR(turned->transform()->localEulerAngles().z, 30.0f, 1e-3f);

    Ref<GameObject> panel = Target(true);
    auto* rect = static_cast<RectTransform*>(panel->transform());
    rect->SetSizeDelta(Vector2(100, 50));
    // The height is relative, 50 + 20 = 70, with the width kept; the anchored position after it is
    // absolute and becomes 7.
    Bind(Entry(AnimType::SizeDeltaHeight, AnimationCurve::Constant(0, 1, 20), true), *panel)
        ->MoveToTime(0);
    Bind(Entry(AnimType::AnchoredPosX, AnimationCurve::Constant(0, 1, 7)), *panel)->MoveToTime(0);
    EXPECT_EQ(rect->sizeDelta(), Vector2(100, 70));
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 7.0f);
    // Without a rectangle nothing is captured, so nothing is written.
    Ref<GameObject> plain = Target();
    EXPECT_FALSE(Bind(Entry(AnimType::AnchoredPosY, AnimationCurve::Constant(0, 1, 7)), *plain)
                     ->TryMoveToAnimTime(0));

    Ref<GameObject> tinted = Target(true);
    auto* image = tinted->AddComponent<Image>();
    image->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    // Only green changes: 0.5 + 0.25 = 0.75. The alpha action below is bound after this write, so
    // the colour it captures already has the 0.75.
    Bind(Entry(AnimType::ColorG, AnimationCurve::Constant(0, 1, 0.25f), true), *tinted)
        ->MoveToTime(0);
    EXPECT_EQ(image->color(), Color(0.5f, 0.75f, 0.5f, 1));
    Ref<IAnimAction> alpha =
        Bind(Entry(AnimType::Alpha, AnimationCurve::Constant(0, 1, 0.25f)), *tinted);
    image->SetColor(Color(1, 0, 0, 1)); // Alpha keeps the colour it saw at binding.
    alpha->MoveToTime(0);
    EXPECT_EQ(image->color(), Color(0.5f, 0.75f, 0.5f, 0.25f));

    Ref<GameObject> grouped = Target(true);
    auto* groupImage = grouped->AddComponent<Image>();
    auto* group = grouped->AddComponent<CanvasGroup>();
    // The object has both an image and a canvas group, and the group takes the alpha. The image
    // keeps its own, otherwise the fade would apply twice.
    Bind(Entry(AnimType::Alpha, AnimationCurve::Constant(0, 1, 0.5f)), *grouped)->MoveToTime(0);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(groupImage->color().a, 1.0f); // Only the group.

    Ref<GameObject> filled = Target(true);
    auto* bar = filled->AddComponent<Image>();
    Ref<AnimCurve> fill = Entry(AnimType::Image_FillAmount, AnimationCurve::Constant(0, 1, 0.3f));
    Bind(fill, *filled)->MoveToTime(0);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f); // Not a filled image.
    bar->SetType(Image::Type::Filled);
    // A new action is bound from the same entry after the type changes, so it meets a filled image
    // from the start.
    Bind(fill, *filled)->MoveToTime(0);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.3f);
}

TEST_F(AnimActionsTest, ActiveStateAndArcAngleRoundTheirValues) {
    struct Case {
        float value;
        bool active;
    };
    // The value has to lie above 0.999 to switch the object on: 0.999 itself leaves it off, and
    // 0.9991 turns it on.
    for (const Case& c : {Case{0.999f, false}, Case{0.9991f, true}, Case{1.0f, true}}) {
        Ref<GameObject> target = Target();
        // Starts in the opposite state, so a move that wrote nothing would fail the check.
        target->SetActive(!c.active);
        Bind(Entry(AnimType::ObjActive, AnimationCurve::Constant(0, 1, c.value)), *target)
            ->MoveToTime(0);
        EXPECT_EQ(target->activeSelf(), c.active) << c.value;
    }
    struct Angle {
        float value;
        int32_t written;
    };
    Ref<GameObject> arc = Target(true);
    auto* settings = arc->AddComponent<ArcCanvasSettings>();
    // Halves go to the nearest even integer: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Rounding
    // halves away from zero would give 3 and -3 instead.
    for (const Angle& c : {Angle{2.5f, 2}, Angle{3.5f, 4}, Angle{-2.5f, -2}}) {
        settings->useAnimAngle = true;
        Bind(Entry(AnimType::ArcCanvasSettings_AnimAngle, AnimationCurve::Constant(0, 1, c.value)),
             *arc)
            ->MoveToTime(0);
        EXPECT_EQ(settings->animAngle, c.written) << c.value;
    }
    settings->useAnimAngle = false;
    settings->animAngle = 1;
    Bind(Entry(AnimType::ArcCanvasSettings_AnimAngle, AnimationCurve::Constant(0, 1, 9)), *arc)
        ->MoveToTime(0);
    EXPECT_EQ(settings->animAngle, 1); // The switch is off.
}

TEST_F(AnimActionsTest, TypesWithoutAClassMakeNoAction) {
    auto entry = MakeRef<AnimCurve>();
    // The values are cast straight to the enum, negative and large ones included; for each of
    // these the factory returns null instead of an action.
    for (int32_t type : {0, 17, 18, 20, 99, 104, -1}) {
        EXPECT_EQ(MakeAnimAction(static_cast<AnimType>(type), entry.Get()), nullptr) << type;
    }
    // A destroyed target makes every move a no-op.
    Ref<GameObject> target = Target();
    Ref<IAnimAction> action =
        Bind(Entry(AnimType::PositionX, AnimationCurve::Constant(0, 1, 5)), *target);
    // The local reference still holds the object after it is destroyed, so the action has to
    // notice the destroyed state itself. The calls below must neither crash nor report a write.
    Object::DestroyImmediate(target.Get());
    action->MoveToTime(0.5f);
    action->SetCurrentFromDefault();
    action->SetDefaultFromCurrent();
    EXPECT_FALSE(action->TryMoveToAnimTime(0.5f));
}

} // namespace
} // namespace Vantor::CustomAnim
