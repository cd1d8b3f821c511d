/*
 * Pins down the tween core: the order of callbacks, killing from inside user code, lookup by id,
 * loops, value options, time scales and seeking. Tests either step the manual clock, which raises
 * callbacks in order, or seek with Goto, which sets the value directly and leaves the tween
 * paused. Tweens kill themselves on completion unless SetAutoKill(false) is set, so tests that go
 * on using a finished tween set it first.
 */
#include "engine/core/AnimationCurve.h"

#include "TweenFixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(TweenTest, CallbacksComeInOrderThroughDelayAndLoops) {
    float value = 0;
    auto tween = Animate(value, 1, 1);
    tween->SetDelay(0.5f)->SetLoops(2);
    NoteAll(*tween);

    Frame(); // In the delay.
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(tween->IsStarted());
    Frame(); // The delay ends exactly here: the tween begins at 0.
    EXPECT_THAT(log, ElementsAre("start", "update"));
    log.clear();
    Frames(3);
    EXPECT_FLOAT_EQ(value, 0.75f);
    Frame(); // The first loop ends: the second starts over.
    // Four frames give four updates, and the step follows the update of the frame that ended the
    // loop.
    EXPECT_THAT(log, ElementsAre("update", "update", "update", "update", "step"));
    EXPECT_FLOAT_EQ(value, 0.0f);
    log.clear();
    Frames(4);
    EXPECT_THAT(log,
                ElementsAre("update", "update", "update", "update", "step", "complete", "kill"));
    // After the last loop the value stays at the end instead of wrapping to 0 as it did between
    // the loops.
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);

    // Killed handles are inert, and keep their last state.
    log.clear();
    // Calls on a killed tween do nothing and do not throw. Elapsed still reads 2, the two loops
    // without the delay.
    tween->Restart();
    tween->SetLoops(-1)->OnComplete(Note("late"));
    Frames(2);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(tween->CompletedLoops(), 2);
    EXPECT_FLOAT_EQ(tween->Elapsed(), 2.0f);
}

TEST_F(TweenTest, ABigStepRaisesEveryLoopThatEnded) {
    float value = 0;
    auto tween = Animate(value, 1, 0.1f);
    tween->SetLoops(3);
    NoteAll(*tween);
    // One frame covers all three loops. The update comes once per frame, while the step comes once
    // for each loop that ended.
    Frame(0.3);
    EXPECT_THAT(log, ElementsAre("start", "update", "step", "step", "step", "complete", "kill"));
}

/// Killing a tween from each of its callbacks stops that step at once; onKill comes once.
TEST_F(TweenTest, KilledInsideItsOwnCallbacks) {
    // `where` names the callback that kills. The tween lasts a single frame, so an undisturbed run
    // logs start, update, step, complete and kill; each row is that list cut after the killer,
    // with "kill" at the end. In the last row the kill comes from inside onKill and must not raise
    // it again.
    struct Case {
        const char* where;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"start", {"start", "kill"}},
        {"update", {"start", "update", "kill"}},
        {"step", {"start", "update", "step", "kill"}},
        {"complete", {"start", "update", "step", "complete", "kill"}},
        {"kill", {"start", "update", "step", "complete", "kill"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.where);
        log.clear();
        float value = 0;
        auto tween = Animate(value, 1, 0.25f);
        // A raw pointer, because a counted reference held by the callbacks would keep the tween
        // alive and defeat the Reset below.
        Tween* self = tween.Get();
        auto noteAndKill = [this, self, &row](const char* name) -> TweenCallback {
            return [this, self, &row, name] {
                log.push_back(name);
                // The string_view makes this compare the text and not the two pointers.
                if (std::string_view(row.where) == name) {
                    self->Kill();
                }
            };
        };
        tween->OnStart(noteAndKill("start"))
            ->OnUpdate(noteAndKill("update"))
            ->OnStepComplete(noteAndKill("step"))
            ->OnComplete(noteAndKill("complete"))
            ->OnKill(noteAndKill("kill"));
        tween.Reset(); // Only the engine holds it now: killing must not free it mid-call.
        Frames(2);
        EXPECT_EQ(log, row.expected);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TweenTest, CallbacksStartAndControlOtherTweens) {
    float first = 0;
    float second = 0;
    float third = 0;
    auto a = Animate(first, 1, 0.5f);
    auto c = Animate(third, 1, 10.0f);
    Ref<Tweener> b;
    // `b` is declared outside so that the tween made here outlives the callback. `c` is killed
    // while the engine is still working through its tweens.
    a->OnComplete([&] {
        // Made during the tween stage: it first moves in the next frame.
        b = Animate(second, 1, 0.5f);
        c->Kill();
    });
    Frames(2);
    EXPECT_FLOAT_EQ(first, 1.0f);
    ASSERT_TRUE(b);
    EXPECT_FLOAT_EQ(second, 0.0f);
    EXPECT_FALSE(c->IsActive());
    Frame();
    // One frame of 0.25 in a duration of 0.5 is halfway.
    EXPECT_FLOAT_EQ(second, 0.5f);

    // A restart from onComplete keeps the tween alive.
    float looped = 0;
    int completions = 0;
    auto d = Animate(looped, 1, 0.25f);
    // The tween would kill itself after this callback; a restart cancels that. The third
    // completion does not restart, so the tween then ends. Six frames are more than three runs of
    // 0.25 need.
    d->OnComplete([&] {
        if (++completions < 3) {
            d->Restart();
        }
    });
    Frames(6);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(d->IsActive());
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheTweenGoesOn) {
    float value = 0;
    auto tween = Animate(value, 1, 1);
    tween->OnUpdate([] { throw InvalidOperationError("broken handler"); });
    tween->OnComplete(Note("complete"));
    Frames(4);
    EXPECT_THAT(log, ElementsAre("complete"));
    // The fourth update fails too, in the very frame that completes the tween, and onComplete
    // still runs after it.
    EXPECT_EQ(errors.size(), 4u);
}

// A failing setter is treated more strictly than a failing callback: the first error is logged
// once and ends the tween, and onKill still runs.
TEST_F(TweenTest, AFailingSetterKillsItsTween) {
    int writes = 0;
    auto tween = Tweens::To([] { return 0.0f; },
                            [&](float) {
                                ++writes;
                                throw InvalidOperationError("no such value");
                            },
                            1.0f, 1.0f);
    tween->OnKill(Note("kill"));
    Frames(3);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_THAT(log, ElementsAre("kill"));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TweenTest, SettersAndEasesMayKillOrDestroyTheirOwnTween) {
    Tween* self = nullptr;
    int writes = 0;
    auto killer = Tweens::To([] { return 0.0f; },
                             [&](float) {
                                 ++writes;
                                 self->Kill();
                             },
                             1.0f, 1.0f);
    // The setter uses `self`, so this must be assigned before the first frame. It works because
    // Tweens::To does not call the setter while creating the tween.
    self = killer.Get();
    killer->OnKill(Note("killer"));
    killer.Reset(); // Only the engine holds it.

    float value = 0;
    auto destroyed = Animate(value, 1, 1);
    Tween* other = destroyed.Get();
    // The ease runs in the middle of computing a value, so the tween is destroyed while one of its
    // own functions is executing. After that the lambda touches only its argument.
    destroyed->SetEase([other](float t) {
        Object::DestroyImmediate(other);
        return t;
    });
    destroyed->OnKill(Note("destroyed"));
    destroyed.Reset();
    Frames(3);
    // The kill stops further writes, although three frames pass.
    EXPECT_EQ(writes, 1);
    EXPECT_THAT(log, ElementsAre("killer", "destroyed"));
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TweenTest, ClearKillsEverythingSilently) {
    float value = 0;
    NoteAll(*Animate(value, 1, 1));
    auto sequence = Tweens::NewSequence();
    auto child = Animate(value, 1, 1);
    NoteAll(*child, "child ");
    sequence->Append(child.Get())->AppendCallback(Note("callback"));
    // Unlike Kill, this raises no onKill, neither for the free tween nor for the child inside the
    // sequence. The frames that follow outlast both, so a survivor would write to the log.
    Tweens::Clear();
    Frames(8);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(child->IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, IdsFindOnlyTaggedTweens) {
    float value = 0;
    auto untagged = Animate(value, 1, 1);
    auto zero = Animate(value, 1, 1);
    zero->SetId(0);
    auto five = Animate(value, 1, 1);
    // A number and a text are separate ids, and setting one keeps the other: this tween is found
    // by 5 and by "menu" alike.
    five->SetId(5)->SetId("menu");
    auto named = Animate(value, 1, 1);
    named->SetId("menu");

    EXPECT_FALSE(Tweens::IsTweening(7));
    // Zero is a real id. It finds the tween tagged 0 but not the untagged one, which must not
    // count as having id 0.
    EXPECT_TRUE(Tweens::IsTweening(0));
    EXPECT_EQ(Tweens::TweensById("menu").size(), 2u);
    EXPECT_EQ(Tweens::Kill(""), 0); // An empty text id finds nothing.
    EXPECT_EQ(Tweens::Pause("menu"), 2);
    // With the flag only playing tweens are returned, and both tweens named "menu" have just been
    // paused.
    EXPECT_EQ(Tweens::TweensById("menu", true).size(), 0u);
    EXPECT_EQ(Tweens::Kill(0), 1);
    EXPECT_FALSE(zero->IsActive());
    EXPECT_TRUE(untagged->IsActive());
    EXPECT_EQ(Tweens::Kill(5), 1);
    EXPECT_TRUE(named->IsActive());
    // Left are the untagged tween, still playing, and `named`, which is paused.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 2);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
}

TEST_F(TweenTest, LoopTypesAtSamplePoints) {
    struct Case {
        LoopType type;
        int loops;
        float at;
        float expected;
    };
    // At 1.25 one loop is over and the second is a quarter done: Restart gives 0.25, Yoyo runs
    // back to 1 - 0.25 = 0.75, Incremental adds up to 1.25. At the very end the value is that of
    // the last loop's end, so Restart gives 1 and not 0, and Yoyo gives 1 for three loops but 0
    // for two. A count of -1 repeats without end.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25f, 0.25f},     {LoopType::Yoyo, 3, 1.25f, 0.75f},
        {LoopType::Incremental, 3, 1.25f, 1.25f}, {LoopType::Restart, 3, 3.0f, 1.0f},
        {LoopType::Yoyo, 3, 3.0f, 1.0f},          {LoopType::Yoyo, 2, 2.0f, 0.0f},
        {LoopType::Incremental, 3, 3.0f, 3.0f},   {LoopType::Incremental, -1, 10.5f, 10.5f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(row.type) << " x" << row.loops << " at " << row.at);
        float value = 0;
        auto tween = Animate(value, 1, 1);
        tween->SetLoops(row.loops, row.type)->SetAutoKill(false);
        tween->Goto(row.at);
        EXPECT_FLOAT_EQ(value, row.expected);
        tween->Kill();
    }
}

TEST_F(TweenTest, ValueOptionsShapeTheValue) {
    // `start` is the value before the tween and `end` the argument given to it. The options decide
    // how the two are read.
    struct Case {
        const char* name;
        std::function<void(Tweener&)> configure;
        float start;
        float end;
        float at;
        float expected;
    };
    // Relative ends at 2 + 6 = 8, so half is 5. From runs 6 to 2, a quarter in is 5; relative as
    // well, it runs 8 to 2 and gives 6.5. Speed based reads the duration 1 as one unit per second,
    // so 4 units take 4 seconds. The curve's own time range is stretched over the tween: half of 0
    // to 2 is 1, where it reads 0.25, and 0.25 of 4 is 1.
    const Case cases[] = {
        {"plain", [](Tweener&) {}, 2, 6, 0.5f, 4},
        {"relative", [](Tweener& t) { t.SetRelative(); }, 2, 6, 0.5f, 5},
        {"from", [](Tweener& t) { t.From(); }, 2, 6, 0.25f, 5},
        {"from relative", [](Tweener& t) { t.From(true); }, 2, 6, 0.25f, 6.5f},
        {"snapping", [](Tweener& t) { t.SetSnapping(); }, 0, 10, 0.33f, 3},
        {"speed based", [](Tweener& t) { t.SetSpeedBased(); }, 0, 4, 2.5f, 2.5f},
        {"ease", [](Tweener& t) { t.SetEase(Ease::InQuad); }, 0, 4, 0.5f, 1},
        {"curve", [](Tweener& t) { t.SetEase(AnimationCurve::Linear(0, 0, 2, 0.5f)); }, 0, 4, 0.5f,
         1},
        {"function", [](Tweener& t) { t.SetEase([](float x) { return x * 0.5f; }); }, 0, 4, 0.5f,
         1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        float value = row.start;
        auto tween = Animate(value, row.end, 1);
        // Runs after Animate has set a linear ease, so the rows about easing replace it.
        row.configure(*tween);
        tween->Goto(row.at);
        EXPECT_FLOAT_EQ(value, row.expected);
        tween->Kill();
    }
}

TEST_F(TweenTest, FromShowsItsStartAtOnce) {
    float value = 2;
    auto tween = Animate(value, 6, 1);
    tween->SetAutoKill(false)->From();
    // From writes the start value right away, before any frame has run, and the tween then travels
    // back to the 2 it found.
    EXPECT_FLOAT_EQ(value, 6.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // The direction can no longer be turned once the tween has run.
    EXPECT_THROW(tween->From(), InvalidOperationError);
}

TEST_F(TweenTest, TimeScalesAndRealTime) {
    float game = 0;
    float real = 0;
    float slow = 0;
    Animate(game, 1, 1);
    // Passing true makes the tween follow real time, so the game's time scale of 0 below does not
    // stop it.
    Animate(real, 1, 1)->SetUpdate(true);
    Animate(slow, 1, 1)->SetUpdate(true);
    Tweens::TweensByTarget(nullptr); // Finds nothing, changes nothing.
    // The last playing tween is the one made last, here `slow`. At half speed a frame of 0.25
    // moves it by 0.125.
    Tweens::PlayingTweens().back()->SetTimeScale(0.5f);
    Time::SetTimeScale(0.0f);
    Frame();
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.25f);
    EXPECT_FLOAT_EQ(slow, 0.125f);
    // The global scale multiplies real-time tweens too: 0.25 + 0.25 * 2 = 0.75.
    Tweens::SetTimeScale(2.0f);
    Frame();
    EXPECT_FLOAT_EQ(real, 0.75f);
    EXPECT_THROW(Tweens::SetTimeScale(-1.0f), ArgumentError);
    // Both scales are static settings shared by the whole process, so they are put back for
    // whatever runs next.
    Tweens::SetTimeScale(1.0f);
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, ControlsMoveThePlayhead) {
    float value = 0;
    auto tween = Animate(value, 1, 1);
    tween->SetAutoKill(false)->SetDelay(0.5f);
    NoteAll(*tween);

    // The position is measured without the delay, so 0.5 is the middle of the tween and not the
    // end of the delay. A seek also leaves the tween paused.
    tween->Goto(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_THAT(log, ElementsAre("update")); // A seek raises no start.
    log.clear();
    tween->Play();
    Frame();
    EXPECT_FLOAT_EQ(value, 0.75f);
    tween->Complete();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive()); // It does not kill itself.
    tween->Play();
    EXPECT_FALSE(tween->IsPlaying()); // Complete stays complete.
    tween->Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Restart();
    Frame();
    EXPECT_FLOAT_EQ(value, 0.0f); // The delay again.
    // Three frames since the restart are 0.75 seconds: 0.5 of delay and 0.25 of movement.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    // Passing true completes first, which raises onComplete before onKill. "start" appears once in
    // the whole log, even though the tween was restarted.
    tween->Kill(true);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_THAT(log, ElementsAre("start", "update", "update", "complete", "update", "update",
                                 "update", "complete", "kill"));
}

TEST_F(TweenTest, OtherKindsOfValue) {
    int count = 0;
    auto counting = Tweens::To([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f);
    counting->SetEase(Ease::Linear);
    counting->Goto(0.25f); // 2.5 rounds to the even 2.
    EXPECT_EQ(count, 2);
    counting->Goto(0.75f); // 7.5 rounds to the even 8.
    EXPECT_EQ(count, 8);

    Color color = Color::black;
    auto fade = Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::white, 1);
    fade->SetEase(Ease::Linear)->Goto(0.5f);
    EXPECT_FLOAT_EQ(color.g, 0.5f);

    Quaternion turn = Quaternion::identity;
    auto spin = Tweens::To([&] { return turn; }, [&](Quaternion q) { turn = q; },
                           Quaternion::Euler(0, 90, 0), 1);
    spin->SetEase(Ease::Linear)->Goto(0.5f);
    EXPECT_NEAR(turn.eulerAngles().y, 45.0f, 1e-3f);

    std::string text = "xxxxx";
    // Progress counts code points, not bytes: 0.4 of 5 is 2, and the accented letter takes two
    // bytes but counts as one. The hex escape ends before "llo" only because "l" is not a hex
    // digit.
    auto typing = Tweens::To([&] { return text; }, [&](const std::string& t) { text = t; },
                             std::string("h\xC3\xA9llo"), 1);
    typing->SetEase(Ease::Linear)->Goto(0.4f);
    EXPECT_EQ(text, "h\xC3\xA9xxx"); // Two code points typed over the start.
    typing->Goto(1.0f);
    EXPECT_EQ(text, "h\xC3\xA9llo");

    float plain = 0;
    auto changed = Animate(plain, 1, 1);
    changed->SetAutoKill(false);
    changed->Goto(0.5f);
    // The new run goes from 0.5 to 3, so its middle is 0.5 + 1.25 = 1.75. An end value of another
    // type than the tween's is refused.
    changed->ChangeEndValue(3.0, true); // From the current 0.5, starting over.
    EXPECT_FLOAT_EQ(plain, 0.5f);
    changed->Goto(0.5f);
    EXPECT_FLOAT_EQ(plain, 1.75f);
    EXPECT_THROW(changed->ChangeEndValue(Vector3::one), ArgumentError);
}

TEST_F(TweenTest, WrongCallsAreClearErrors) {
    float value = 0;
    EXPECT_THROW(Animate(value, 1, -1), ArgumentError);
    // An empty getter is refused when the tween is made, not in the first frame that would need
    // it.
    EXPECT_THROW(Tweens::To(
                     Callback<float()>(), [](float) {}, 1.0f, 1.0f),
                 ArgumentNullError);
    auto tween = Animate(value, 1, 1);
    // Negative loop counts are refused apart from -1, which other tests here use for endless
    // repeats.
    EXPECT_THROW(tween->SetLoops(-5), ArgumentError);
    EXPECT_THROW(tween->SetTimeScale(std::nanf("")), ArgumentError);
    EXPECT_THROW(tween->Goto(INFINITY), ArgumentError);
    // Wrong arguments reach the caller as exceptions and are not logged as well.
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor
