/*
 * Drives sequences through frames of a quarter second and compares the animated floats and the
 * order of the notes in log. Tweens are placed in a sequence first and then play only through it:
 * the tests step, seek, loop or kill the sequence and watch what that does to the content. Since
 * the times used are multiples of 0.25, callbacks and loop ends fall exactly on frames.
 */
#include "TweenFixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(TweenTest, ASequenceLaysItsContentOutInTime) {
    float x = 0;
    float y = 0;
    auto sequence = Tweens::NewSequence();
    sequence
        ->Append(Animate(x, 1, 1).Get())          // 0.25 to 1.25, once prepended
        ->AppendInterval(0.5f)                    // to 1.75
        ->Append(Animate(x, 3, 1).Get())          // 1.75 to 2.75, from wherever x is then
        ->Join(Animate(y, 1, 0.5f).Get())         // 1.75 to 2.25
        ->InsertCallback(0.75f, Note("callback")) // at 1.0
        ->PrependInterval(0.25f);
    sequence->OnComplete(Note("complete"));
    // 0.25 + 1 + 0.5 + 1 = 2.75: the joined tween starts with the append before it and ends
    // sooner, so it adds nothing.
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.75f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1); // The content plays through the sequence.

    struct Sample {
        float x;
        float y;
    };
    // Entry n is the state at (n + 1) * 0.25 seconds. Entry 7 is at 2.0, a quarter into the second
    // x tween: x = 1 + 2 * 0.25 = 1.5 and y = 0.25 / 0.5 = 0.5.
    const Sample samples[] = {{0, 0}, {0.25f, 0},   {0.5f, 0}, {0.75f, 0}, {1, 0}, {1, 0},
                              {1, 0}, {1.5f, 0.5f}, {2, 1},    {2.5f, 1},  {3, 1}};
    for (size_t frame = 0; frame < std::size(samples); ++frame) {
        Frame();
        SCOPED_TRACE(frame);
        EXPECT_FLOAT_EQ(x, samples[frame].x);
        EXPECT_FLOAT_EQ(y, samples[frame].y);
        if (frame == 3) {
            EXPECT_THAT(log, ElementsAre("callback"));
        }
    }
    EXPECT_THAT(log, ElementsAre("callback", "complete"));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, YoyoSequencesRaiseTheirCallbacksBothWays) {
    float x = 0;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Animate(x, 1, 1).Get())->InsertCallback(0.5f, Note("middle"));
    sequence->SetLoops(2, LoopType::Yoyo)->OnStepComplete(Note("step"));
    sequence->OnComplete(Note("complete"));
    // At 1.5 seconds the second loop is halfway back, so the callback at 0.5 has been passed once
    // in each direction, with the step at 1.0 between.
    Frames(6);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_THAT(log, ElementsAre("middle", "step", "middle"));
    Frames(2);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_THAT(log, ElementsAre("middle", "step", "middle", "step", "complete"));
}

TEST_F(TweenTest, RestartLoopsStartTheContentOver) {
    float x = 0;
    auto child = Animate(x, 1, 1);
    NoteAll(*child, "child ");
    auto sequence = Tweens::NewSequence();
    sequence->PrependCallback(Note("zero"))->Append(child.Get())->AppendCallback(Note("end"));
    sequence->SetLoops(3);
    Frame();
    EXPECT_FLOAT_EQ(x, 0.25f);
    // Four frames in all land on the loop's end at 1.0, where x already shows the next loop's
    // start. At 3.0 no loop follows, so x stays at 1.
    Frames(3);
    EXPECT_FLOAT_EQ(x, 0.0f); // The second loop has begun.
    Frames(8);
    EXPECT_FLOAT_EQ(x, 1.0f);
    std::vector<std::string> outer;
    for (const std::string& entry : log) {
        if (entry.rfind("child", 0) != 0) {
            outer.push_back(entry);
        }
    }
    EXPECT_THAT(outer, ElementsAre("zero", "end", "zero", "end", "zero", "end"));
    // The child begins once, completes every loop, and dies with its sequence.
    EXPECT_EQ(std::count(log.begin(), log.end(), "child start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "child complete"), 3);
    EXPECT_EQ(log.back(), "child kill");
    EXPECT_FALSE(child->IsActive());
}

TEST_F(TweenTest, SequencesNest) {
    float x = 0;
    float y = 0;
    auto inner = Tweens::NewSequence();
    // The inner sequence lasts 0.5 + 0.5 = 1 second, so y starts only after four frames.
    inner->Append(Animate(x, 1, 0.5f).Get())->Append(Animate(x, 2, 0.5f).Get());
    inner->OnComplete(Note("inner"));
    auto outer = Tweens::NewSequence();
    outer->Append(inner.Get())->Append(Animate(y, 1, 0.5f).Get());
    outer->OnComplete(Note("outer"));
    Frames(4);
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_THAT(log, ElementsAre("inner", "outer"));
    EXPECT_FALSE(inner->IsActive());
}

TEST_F(TweenTest, SeeksShowTheTimelineWithoutItsCallbacks) {
    float x = 0;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Animate(x, 1, 1).Get())
        ->Append(Animate(x, 3, 1).Get())
        ->InsertCallback(1.0f, Note("callback"));
    // With auto-kill left on, Complete would end the sequence and leave nothing to rewind and
    // play.
    sequence->SetAutoKill(false)->OnComplete(Note("complete"));

    // At 1.5 the second tween is halfway: 1 + (3 - 1) * 0.5 = 2. The callback at 1.0 is jumped
    // over and not raised.
    sequence->Goto(1.5f);
    EXPECT_FLOAT_EQ(x, 2.0f);
    sequence->Goto(0.5f); // Back: the second tween gives way to the first.
    EXPECT_FLOAT_EQ(x, 0.5f);
    sequence->Complete();
    EXPECT_FLOAT_EQ(x, 3.0f);
    sequence->Rewind();
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_THAT(log, ElementsAre("complete"));
    sequence->Play();
    // Played to 1.25: x = 1 + 2 * 0.25 = 1.5, and this time the callback at 1.0 is raised.
    Frames(5);
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_THAT(log, ElementsAre("complete", "callback"));
}

TEST_F(TweenTest, KillingASequenceKillsItsContentFirst) {
    float x = 0;
    auto child = Animate(x, 1, 1);
    child->OnKill(Note("child kill"));
    auto sequence = Tweens::NewSequence();
    sequence->Append(child.Get())->OnKill(Note("sequence kill"));
    // Killed from inside its own content.
    child->OnUpdate([&] { sequence->Kill(); });
    // The first frame's update kills the sequence; the second shows that nothing runs on
    // afterwards, as each kill is noted once.
    Frames(2);
    EXPECT_THAT(log, ElementsAre("child kill", "sequence kill"));
    EXPECT_FALSE(child->IsActive());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TweenTest, WrongSequenceCallsAreClearErrors) {
    float x = 0;
    auto outer = Tweens::NewSequence();
    auto inner = Tweens::NewSequence();
    auto nested = Animate(x, 1, 1);
    // Two levels deep, so that nested belongs to inner and inner to outer; the checks below rest
    // on this.
    inner->Append(nested.Get());
    outer->Append(inner.Get());

    EXPECT_THROW(outer->Append(nested.Get()), InvalidOperationError); // Already placed.
    EXPECT_THROW(inner->AppendInterval(1), InvalidOperationError);    // Part of outer's layout.
    EXPECT_THROW(outer->Append(outer.Get()), InvalidOperationError);
    EXPECT_THROW(outer->Append(nullptr), ArgumentNullError);
    auto speedy = Animate(x, 1, 1);
    speedy->SetSpeedBased();
    EXPECT_THROW(outer->Append(speedy.Get()), InvalidOperationError);
    EXPECT_THROW(nested->Kill(), InvalidOperationError);
    EXPECT_THROW(nested->Pause(), InvalidOperationError);
    EXPECT_THROW(nested->SetLoops(3), InvalidOperationError);
    EXPECT_THROW(outer->AppendInterval(-1), ArgumentError);
    nested->SetId(42);
    EXPECT_EQ(Tweens::Kill(42), 0); // The finders see only the tweens that play on their own.

    Frame();
    EXPECT_THROW(outer->Append(Animate(x, 1, 1).Get()), InvalidOperationError); // Begun.
    // The refused Kill and the refused appends have left the nested tween active.
    EXPECT_TRUE(nested->IsActive());
}

} // namespace
} // namespace Vantor
