#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/FollowTweens.h"

namespace Vantor {

namespace {

float Near(const Vector3& a, const Vector3& b) {
    return Vector3::Distance(a, b);
}

} // namespace

// A moving target: the value bends towards it frame by frame and lands on it when the tween
// ends, whichever pose it follows.
TEST_F(TweenTest, FollowTweensChaseAMovingTargetAndLandOnIt) {
    struct Case {
        const char* name;
        Ref<Tweener> (*start)(Transform*, Callback<Vector3()>, float);
        Vector3 (*read)(Transform&);
    };
    const Case cases[] = {
        {"move", &FollowTweens::DOLocalMoveFollow, [](Transform& t) { return t.localPosition(); }},
        {"scale", &FollowTweens::DOScaleFollow, [](Transform& t) { return t.localScale(); }},
        {"rotate", &FollowTweens::DOLocalRotateFollow,
         [](Transform& t) { return t.localEulerAngles(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<GameObject> object = GameObject::Create("cell");
        Transform& at = *object->transform();
        Vector3 target{10, 20, 30};
        Ref<Tweener> tween = c.start(&at, Callback<Vector3()>([&target] { return target; }), 1.0f);
        tween->SetEase(Ease::Linear);
        Vector3 before = c.read(at);
        Frame(); // A quarter of the way there.
        Vector3 first = c.read(at);
        EXPECT_GT(Near(first, before), 0.0f);
        EXPECT_LT(Near(first, target), Near(before, target));
        target = {20, 40, 60}; // The target moves on; nothing jumps.
        Frame();
        Vector3 second = c.read(at);
        EXPECT_LT(Near(second, first), Near(target, first));
        Frames(2);
        EXPECT_LT(Near(c.read(at), target), 1e-3f);
        EXPECT_FALSE(tween->IsActive());
        Object::DestroyImmediate(object.Get());
    }
}

// Restarted every frame towards a target that stopped, the value reaches it the duration
// after the last restart, without overshoot; the tweens die with `Kill` by target.
TEST_F(TweenTest, FollowTweensRestartedEachFrameSettleAndKillByTarget) {
    Ref<GameObject> object = GameObject::Create("cell");
    Transform* at = object->transform();
    for (int i = 0; i < 4; ++i) {
        Tweens::Kill(at);
        FollowTweens::DOLocalMoveFollow(at, Vector3{8, 0, 0}, 1.0f)->SetEase(Ease::Linear);
        Frame();
        EXPECT_LE(at->localPosition().x, 8.0f);
    }
    EXPECT_LT(at->localPosition().x, 8.0f);
    Frames(2); // Three quarters of the duration after the last restart.
    EXPECT_TRUE(Tweens::IsTweening(at));
    EXPECT_EQ(Tweens::Kill(at), 1);
    float stopped = at->localPosition().x;
    EXPECT_LT(stopped, 8.0f);
    Frame();
    EXPECT_FLOAT_EQ(at->localPosition().x, stopped); // Killed, it stays where it was.
    Tweens::Kill(at);
    FollowTweens::DOLocalMoveFollow(at, Vector3{8, 0, 0}, 1.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(at->localPosition().x, 8.0f);
    EXPECT_FALSE(Tweens::IsTweening(at));
    EXPECT_THROW(FollowTweens::DOLocalMoveFollow(nullptr, Vector3{}, 1.0f), Error);
    EXPECT_THROW(FollowTweens::DOScaleFollow(at, Callback<Vector3()>(), 1.0f), Error);
    EXPECT_TRUE(errors.empty());
}

} // namespace Vantor
