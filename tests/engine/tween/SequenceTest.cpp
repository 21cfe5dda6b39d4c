/*
 * Plays sequences through simulated frames and compares what they write and report with exact
 * expectations. Tweens write into `Property` objects, whose `writes` count shows whether a tween
 * is still acting, while callbacks made by `Record` add "name@frame" to `log`, so comparing one
 * vector checks both order and timing. A default frame is a 60th of a second, which puts 0.25 s at
 * frame 15. A sequence has to be put together before its first update, because adding to it
 * afterwards throws.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>

#include "tests/engine/tween/TweenFixture.h"

using namespace Engine;
using TweenTesting::Destroyable;
using TweenTesting::Property;

namespace {

class SequenceTest : public TweenTesting::TweenFixture {
protected:
    // A linear tween on `p` that logs its start and completion under `name`.
    TweenPtr Logged(const std::string& name, Property& p, float end, float duration) {
        return Tweens::To<float>(p.Get(), p.Set(), end, duration)
            ->SetEase(Ease::Linear)
            ->OnStart(Record(name + ".start"))
            ->OnComplete(Record(name + ".complete"));
    }
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksFireOnTheirFrames) {
    Property a, b, c, d;
    auto seq = Tweens::Sequence();
    seq->Append(Logged("a", a, 1.0f, 1.0f))           // 0.00 .. 1.00
        ->Join(Logged("b", b, 1.0f, 0.5f))            // 0.00 .. 0.50
        ->Append(Logged("c", c, 1.0f, 0.5f))          // 1.00 .. 1.50
        ->Insert(0.25f, Logged("d", d, 1.0f, 0.25f))  // 0.25 .. 0.50
        ->AppendCallback(Record("end"))               // 1.50
        ->InsertCallback(0.75f, Record("mid"))        // 0.75
        ->OnComplete(Record("seq.complete"));
    // The inserted tween ends at 0.25 + 0.25 = 0.5, inside the timeline, so the length stays 1.0 +
    // 0.5.
    EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
    Frames(100);
    // Starts are reported on the first update, not when the sequence is built. Within one frame,
    // events follow the timeline: at frame 60 a completes before c starts, and at frame 90 the
    // last child comes first, then the callback at the end, then the sequence's own completion. b
    // and d both end at 0.5 and report in the order they were added.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a.start@1", "b.start@1", "d.start@15", "b.complete@30",
                                        "d.complete@30", "mid@45", "a.complete@60", "c.start@60",
                                        "c.complete@90", "end@90", "seq.complete@90"}));
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(c.value, 1.0f);
}

TEST_F(SequenceTest, AppendedTweensOnOnePropertyChain) {
    Property x;
    auto seq = Tweens::Sequence();
    seq->Append(Tweens::To<float>(x.Get(), x.Set(), 1.0f, 0.5f)->SetEase(Ease::Linear))
        ->Append(Tweens::To<float>(x.Get(), x.Set(), 3.0f, 0.5f)->SetEase(Ease::Linear));
    Frames(45);  // halfway through the second: from 1 (read when reached) to 3
    // Had the second tween read its start while being built, it would run from 0 and stand at 1.5
    // here.
    EXPECT_NEAR(x.value, 2.0f, 1e-4f);
    Frames(15);
    EXPECT_EQ(x.value, 3.0f);
    seq->Rewind();  // already dead: nothing happens
    EXPECT_EQ(x.value, 3.0f);
}

TEST_F(SequenceTest, BigStepFiresCrossedCallbacksOnceInTimeOrder) {
    Property p;
    auto seq = Tweens::Sequence();
    seq->InsertCallback(0.3f, Record("c"))
        ->InsertCallback(0.1f, Record("a"))
        ->Insert(0.0f,
                 Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.15f)->OnComplete(Record("child")))
        ->InsertCallback(0.2f, Record("b"))
        ->AppendInterval(1.0f);
    // A single 0.3 s step crosses everything, so each entry carries frame 1. The order must come
    // from the timeline and not from the order of insertion; the child ends at 0.15 and so reports
    // between the callbacks at 0.1 and 0.2.
    Frame(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "child@1", "b@1", "c@1"}));
    // The trailing interval keeps the sequence running through these frames, so a callback that
    // fired again would show up in the log.
    Frames(30);
    EXPECT_EQ(log.size(), 4u) << "each callback fires once";
}

struct EmptyCase {
    const char* name;
    friend void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }
    // Fills the sequence while leaving its length at zero. The rows pass lambdas without captures,
    // which convert to this plain function pointer.
    void (*build)(const SequencePtr&);
};

// `WithParamInterface` is used because the fixture already derives from `testing::Test`;
// `TestWithParam` would bring in a second `Test` base.
class EmptySequence : public TweenTesting::TweenFixture,
                      public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptySequence, CompletesOnItsFirstUpdate) {
    auto seq = Tweens::Sequence();
    GetParam().build(seq);
    seq->OnComplete(Record("complete"));
    // With nothing to play, completion still waits for the first update, so a handler attached
    // after the contents is not missed.
    EXPECT_TRUE(log.empty());
    Frame();
    EXPECT_EQ(log.back(), "complete@1");
    EXPECT_FALSE(seq->IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Sequence, EmptySequence,
    ::testing::Values(
        EmptyCase{"Nothing", [](const SequencePtr&) {}},
        EmptyCase{"ZeroInterval", [](const SequencePtr& s) { s->AppendInterval(0); }},
        EmptyCase{"CallbackOnly", [](const SequencePtr& s) { s->AppendCallback([] {}); }},
        EmptyCase{"NestedEmpty", [](const SequencePtr& s) { s->Append(Tweens::Sequence()); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SequenceTest, CompleteFiresPendingCallbacksInOrderAndSetsChildrenToTheirEnd) {
    Property a, b;
    b.value = 5.0f;
    auto seq = Tweens::Sequence();
    seq->InsertCallback(0.1f, Record("early"))
        ->Append(Tweens::To<float>(a.Get(), a.Set(), 2.0f, 0.5f))
        ->InsertCallback(0.5f, Record("mid"))
        ->Append(Tweens::To<float>(b.Get(), b.Set(), 7.0f, 0.5f))  // never reached before Complete
        ->AppendCallback(Record("late"))
        ->OnComplete(Record("complete"))
        ->OnKill(Record("kill"));
    // Frame 12 is 0.2 s: past "early" at 0.1, before "mid" at 0.5, with the first tween under way
    // and the second not started.
    Frames(12);
    ASSERT_EQ(log, (std::vector<std::string>{"early@6"}));
    seq->Complete();
    // Everything still pending happens inside the `Complete` call, hence the shared frame 12.
    // "kill" comes last because a completed sequence is also killed unless auto-kill is turned
    // off.
    EXPECT_EQ(log,
              (std::vector<std::string>{"early@6", "mid@12", "late@12", "complete@12", "kill@12"}));
    EXPECT_EQ(a.value, 2.0f);
    EXPECT_EQ(b.value, 7.0f) << "a child never reached is set to its end too";
}

TEST_F(SequenceTest, KillCompletingVersusInPlace) {
    for (bool complete : {false, true}) {
        log.clear();
        Property a;
        auto child = Tweens::To<float>(a.Get(), a.Set(), 1.0f, 1.0f)
                         ->OnComplete(Record("child.complete"))
                         ->OnKill(Record("child.kill"));
        auto seq = Tweens::Sequence();
        seq->Append(child)
            ->AppendCallback(Record("callback"))
            ->OnComplete(Record("complete"))
            ->OnKill(Record("kill"));
        Frames(10);
        // The frame count runs on from the first round into the second, so the expected suffix is
        // built from the current frame instead of a fixed number.
        const long long now = Now();
        const std::string at = "@" + std::to_string(now);
        seq->Kill(complete);
        // `Kill(true)` first finishes the child, the callback and the sequence, in that order, and
        // then reports the kills, child before parent. `Kill(false)` reports the kills alone.
        const std::vector<std::string> expected =
            complete ? std::vector<std::string>{"child.complete" + at, "callback" + at,
                                                "complete" + at, "child.kill" + at, "kill" + at}
                     : std::vector<std::string>{"child.kill" + at, "kill" + at};
        EXPECT_EQ(log, expected) << (complete ? "Kill(true)" : "Kill(false)");
        EXPECT_EQ(a.value, complete ? 1.0f : a.value);
        EXPECT_FALSE(child->IsActive());
        // The child lasts one second, or 60 frames, so a tween that was still running would raise
        // the write count during the next 70.
        const int writes = a.writes;
        Frames(70);
        EXPECT_EQ(a.writes, writes);
    }
}

TEST_F(SequenceTest, NestedTweenIsNotUpdatedOnItsOwn) {
    Property p;
    auto child = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 1.0f);
    auto seq = Tweens::Sequence();
    seq->Append(child);
    seq->Pause();
    Frames(10);
    EXPECT_EQ(p.writes, 0);
    EXPECT_EQ(TweenManager::Count(), 1) << "only the sequence is top-level";
    child->Play();
    child->Complete();
    Frames(10);
    EXPECT_EQ(p.writes, 0) << "control calls on a nested tween do nothing";
    seq->Play();
    Frame();
    // One frame gives one write: the child moves through its sequence and is not updated a second
    // time by the manager.
    EXPECT_EQ(p.writes, 1);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    Property p;
    int calls = 0;
    int childCompletes = 0;
    auto seq = Tweens::Sequence();
    seq->Append(
           Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.25f)->SetEase(Ease::Linear)->OnComplete([&] {
               ++childCompletes;
           }))
        ->InsertCallback(0.0f, [&] { ++calls; })
        ->AppendInterval(0.25f)
        ->SetLoops(3);
    Frames(31);  // just into the second pass
    // The callback sits at time 0 of the timeline, so it fires again as soon as the second pass
    // begins.
    EXPECT_EQ(calls, 2);
    // One pass lasts 0.5 s, or 30 frames. Frame 31 is 1/60 s into the second pass, which is 1/15
    // of the child's 0.25 s.
    EXPECT_NEAR(p.value, 1.0f / 15.0f, 1e-4f) << "the child starts again from its start value";
    // Three passes take 90 frames, and this brings the total to 91.
    Frames(60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(childCompletes, 3);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, YoyoSequenceReturnsChildrenExactlyToStart) {
    Property x, y;
    x.value = 0.25f;
    y.value = -3.0f;
    std::vector<std::string> calls;
    auto seq = Tweens::Sequence();
    seq->Append(Tweens::To<float>(x.Get(), x.Set(), 1.5f, 0.5f)->SetEase(Ease::OutBack))
        ->InsertCallback(0.25f, Record("quarter"))
        ->Append(Tweens::To<float>(y.Get(), y.Set(), 4.0f, 0.5f))
        ->SetLoops(2, LoopType::Yoyo)
        ->SetEase(Ease::InOutSine);
    Frames(60);
    EXPECT_EQ(x.value, 1.5f);
    EXPECT_EQ(y.value, 4.0f);
    // On the way back the y tween is undone first and the x tween after it. The comparisons are
    // exact, so each must end on the start value it captured, with no rounding left over from the
    // overshooting ease or the eased sequence time.
    Frames(60);
    EXPECT_EQ(x.value, 0.25f);
    EXPECT_EQ(y.value, -3.0f);
    ASSERT_EQ(log.size(), 2u) << "the callback fires once per pass, also played backwards";
}

TEST_F(SequenceTest, RewindRestoresStartValuesOfOverlappingChildren) {
    Property x;
    x.value = 10.0f;
    auto seq = Tweens::Sequence();
    // Without this the sequence would be dead after its last frame, and the `Rewind`, `Goto` and
    // `Restart` below would do nothing.
    seq->SetAutoKill(false);
    seq->Append(Tweens::To<float>(x.Get(), x.Set(), 20.0f, 0.5f))
        ->Append(Tweens::To<float>(x.Get(), x.Set(), 30.0f, 0.5f));
    Frames(60);
    EXPECT_EQ(x.value, 30.0f);
    // The first tween started from 10 and the second from 20, both on the same property. The
    // children have to be undone from last to first, or the second one's 20 would be left
    // standing.
    seq->Rewind();
    EXPECT_EQ(x.value, 10.0f) << "the first child's start wins";
    // 0.75 falls in the second tween's slot, 0.5 to 1.0, so the value lies between that tween's
    // own ends, 20 and 30.
    seq->Goto(0.75f);
    EXPECT_GT(x.value, 20.0f);
    EXPECT_LT(x.value, 30.0f);
    seq->Restart();
    Frames(60);
    EXPECT_EQ(x.value, 30.0f);
}

TEST_F(SequenceTest, GotoCountsEarlierCallbacksAsFired) {
    auto seq = Tweens::Sequence();
    seq->InsertCallback(0.2f, Record("a"))
        ->InsertCallback(0.5f, Record("b"))
        ->InsertCallback(0.8f, Record("c"))
        ->AppendInterval(1.0f);
    // The seek itself fires nothing, and "a" at 0.2 counts as passed, so it never appears in the
    // log afterwards.
    seq->Goto(0.5f, true);
    EXPECT_TRUE(log.empty());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"b@1"})) << "a callback exactly at the seek time "
                                                         "fires on the next played step";
    Frames(60);
    // Time goes on from the seek point: "c" is 0.8 - 0.5 = 0.3 s away, which is 18 frames.
    EXPECT_EQ(log, (std::vector<std::string>{"b@1", "c@18"}));
}

TEST_F(SequenceTest, PrependAndIntervalsShiftTheTimeline) {
    Property a, b;
    auto seq = Tweens::Sequence();
    // `Join` lines up with b, the tween added last, and not with a, which stands later on the
    // timeline. b went in at 0 and was moved to 0.25 by the interval put before it, and the joined
    // tween starts from that moved position.
    seq->AppendCallback(Record("first"))
        ->Append(Logged("a", a, 1.0f, 0.25f))
        ->Prepend(Logged("b", b, 1.0f, 0.25f))
        ->PrependInterval(0.25f)
        ->Join(Tweens::To<float>(a.Get(), a.Set(), 0.0f, 0.0f)->SetDelay(0.5f))
        ->OnComplete(Record("complete"));
    // interval 0..0.25, b 0.25..0.5, "first" 0.5, a 0.5..0.75; the joined one sits at 0.25
    // with a 0.5 delay, acting at 0.75 with no length.
    EXPECT_FLOAT_EQ(seq->Duration(), 0.75f);
    Frames(50);
    EXPECT_EQ(log, (std::vector<std::string>{"b.start@15", "b.complete@30", "first@30",
                                             "a.start@30", "a.complete@45", "complete@45"}));
    EXPECT_EQ(a.value, 0.0f) << "the zero-length tween acts after a completes";
}

TEST_F(SequenceTest, CallbackKillingItsSequenceStopsEverythingAfterIt) {
    Property late;
    SequencePtr seq = Tweens::Sequence();
    // The callback at 0.1 s kills the sequence from inside its own update. The tween joined after
    // it must not get even a first write, and the later callback must not run. The lambda holds
    // `seq` by reference, so that variable has to outlive the frames played here.
    seq->AppendInterval(0.1f)
        ->AppendCallback([&] { seq->Kill(); })
        ->Join(Tweens::To<float>(late.Get(), late.Set(), 1.0f, 0.5f))
        ->AppendCallback(Record("never"));
    Frames(60);
    EXPECT_EQ(late.writes, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, LinkedChildDiesAloneAndTheSequenceSkipsIt) {
    auto target = std::make_unique<Destroyable>();
    Property linked, other;
    bool deadWrite = false;
    Destroyable* raw = target.get();
    auto seq = Tweens::Sequence();
    seq->Append(Tweens::To<float>(
                    linked.Get(),
                    [&, raw](const float& v) {
                        if (!raw->IsAlive()) deadWrite = true;
                        linked.value = v;
                    },
                    1.0f, 1.0f)
                    ->SetLink(*target))
        ->Join(Tweens::To<float>(other.Get(), other.Set(), 1.0f, 1.0f))
        ->OnComplete(Record("complete"));
    Frames(10);
    // The object is marked but not deleted: `target` still owns it, so the setter may go on asking
    // `raw` whether it is alive.
    target->MarkDestroyed();
    Frames(60);
    EXPECT_FALSE(deadWrite);
    EXPECT_EQ(other.value, 1.0f);
    // Losing the linked child neither shortens nor ends the sequence; it completes on the frame
    // where the other child finishes.
    EXPECT_EQ(log, (std::vector<std::string>{"complete@60"}));
}

TEST_F(SequenceTest, ProgrammingErrorsThrow) {
    Property p;
    auto seq = Tweens::Sequence();
    EXPECT_THROW(seq->Append(nullptr), std::invalid_argument);
    EXPECT_THROW(seq->Append(seq), std::logic_error);
    EXPECT_THROW(seq->Append(Tweens::To<float>(p.Get(), p.Set(), 1.0f, 1.0f)->SetLoops(-1)),
                 std::logic_error);
    auto child = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 1.0f);
    seq->Append(child);
    // A tween can sit in one sequence only, and `child` already belongs to `seq`.
    EXPECT_THROW(Tweens::Sequence()->Append(child), std::logic_error);
    auto inner = Tweens::Sequence();
    seq->Append(inner);
    // `inner` is already inside `seq`, so adding `seq` to it would make each contain the other.
    EXPECT_THROW(inner->Append(seq), std::logic_error);

    auto started = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 1.0f);
    // One update closes both for building: `started` can no longer become a child, and `seq`,
    // which is now playing, can no longer be lengthened.
    Frame();
    EXPECT_THROW(Tweens::Sequence()->Append(started), std::logic_error);
    EXPECT_THROW(seq->AppendInterval(1.0f), std::logic_error);

    auto dead = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.5f);
    dead->Kill();
    auto holder = Tweens::Sequence();
    holder->Append(dead)->AppendCallback(Record("after"));
    EXPECT_FLOAT_EQ(holder->Duration(), 0.5f) << "a dead tween keeps its slot as empty time";
}

}  // namespace

namespace {

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParentOnTime) {
    Property p;
    auto inner = Tweens::Sequence();
    inner->AppendInterval(0.25f)
        ->AppendCallback(Record("inner.callback"))
        ->Append(Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.25f))
        ->SetLoops(2)
        ->OnStepComplete(Record("inner.step"));
    auto outer = Tweens::Sequence();
    outer->AppendInterval(0.5f)->Append(inner)->AppendCallback(Record("outer.end"));
    // One inner pass is 0.25 + 0.25 = 0.5 s and runs twice, so `inner` fills 1.0 s of its parent
    // after the 0.5 s interval.
    EXPECT_FLOAT_EQ(outer->Duration(), 1.5f);
    Frames(100);
    // The parent's interval shifts the inner times: the callback falls at 0.5 + 0.25 = 0.75 s,
    // frame 45, and again one pass later at frame 75. At frame 90 the inner step is reported
    // before the parent's own callback.
    EXPECT_EQ(log,
              (std::vector<std::string>{"inner.callback@45", "inner.step@60", "inner.callback@75",
                                        "inner.step@90", "outer.end@90"}));
    EXPECT_EQ(p.value, 1.0f);
}

}  // namespace
