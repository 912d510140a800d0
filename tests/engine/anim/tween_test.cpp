/*
 * Runs tweens on one node in fixed steps and checks values, callback order and lifetime. Slide
 * makes the linear move along x that most tests build on, and Note appends a word to notes, so the
 * order of callbacks can be read as one string. The expected values depend on when a tween reads
 * its start, which is when it begins and not when it is created.
 */
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/errors.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

class TweenTest : public testing::Test {
 protected:
  Callback<> Note(const char* word) {
    return {kNoOwner, [this, word] { notes += word; }};
  }
  // Rounded because a quotient such as 0.1 / 0.05 need not come out whole in floating point, and
  // cutting it off could lose a frame.
  void Pass(float seconds) { runtime.StepFrames(RoundToInt(seconds / 0.05f), 0.05f); }
  Ref<Tween> Slide(float to, float seconds = 1) {
    return TweenLocalMoveX(node, to, seconds)->SetEase(Ease::Linear);
  }
  float X() const { return node->LocalPosition().x; }

  std::string notes;
  Runtime runtime;
  // Declared after the runtime, so the runtime exists by the time the node is created.
  Handle<Node> node = Node::Create();
};

TEST(EaseTest, HasItsKnownShapes) {
  // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutCubic at 0.25 is 4 * 0.25^3 =
  // 0.0625.
  for (const auto& [ease, t, expected] : {std::tuple{Ease::OutQuad, 0.5f, 0.75f},
                                          {Ease::InOutCubic, 0.25f, 0.0625f},
                                          {Ease::OutBack, 0.5f, 1.0877f},
                                          {Ease::OutBounce, 0.5f, 0.7656f},
                                          {Ease::OutElastic, 0.15f, 1.3536f},
                                          {Ease::InOutSine, 0.75f, 0.8536f}}) {
    EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3) << EnumName(ease);
  }
}

TEST(EaseTest, CurvesPassThroughTheirKeysWithTheirSlopes) {
  EXPECT_FLOAT_EQ(Curve::Parse("0 0; 1 1").Evaluate(0.25f), 0.25f);
  // A key is a time and a value, optionally followed by its slopes. With flat slopes the value at
  // 0.25 is 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, while keys without slopes above give a straight
  // line.
  EXPECT_FLOAT_EQ(Curve::Parse("0 0 0 0; 1 1 0 0").Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(Curve::Parse("InQuad").Evaluate(0.5f), 0.25f);
  const Curve peak = Curve::Parse("0 0; 0.6 1.2; 1 1");
  EXPECT_FLOAT_EQ(peak.Evaluate(0.6f), 1.2f);
  EXPECT_LT(peak.Evaluate(0.65f), 1.2f);
  // Past the last key the curve holds that key's value.
  EXPECT_FLOAT_EQ(peak.Evaluate(7), 1);
  EXPECT_THROW(Curve::Parse("Wobbly"), FormatError);
}

// A turn the short way round goes back across zero where the plain one spins nearly all the way,
// and each reads its start as it begins.
TEST_F(TweenTest, ATurnTheShortWayRoundCrossesZero) {
  node->SetLocalAngles({0, 10, 0});
  // From 10 to 350 the short way is -20 degrees, so the turn is at 0 halfway and at -5 after three
  // quarters.
  TweenRotateShortest(node, {0, 350, 0}, 1)->SetEase(Ease::Linear);
  Pass(0.5f);
  EXPECT_NEAR(node->LocalAngles().y, 0, 1e-3);
  Pass(0.25f);
  EXPECT_NEAR(node->LocalAngles().y, -5, 1e-3);
  Pass(0.25f);
  EXPECT_NEAR(node->LocalAngles().y, 350, 1e-3) << "it ends on the angles asked for";

  node->SetLocalAngles({0, 10, 0});
  TweenRotate(node, {0, 350, 0}, 1)->SetEase(Ease::Linear);
  Pass(0.5f);
  EXPECT_NEAR(node->LocalAngles().y, 180, 1e-3);
  Pass(0.5f);

  // The node is turned to 200 during the delay. From there 0 is 160 degrees up or 200 down, so
  // half the turn adds 80.
  TweenRotateShortest(node, {0, 0, 0}, 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
  node->SetLocalAngles({0, 200, 0});
  Pass(1);
  EXPECT_NEAR(node->LocalAngles().y, 280, 1e-3) << "from 200 up to 360, read as it began";
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndIsKilledOnCompleting) {
  const auto tween = Slide(10)->SetDelay(0.5f)->OnStart(Note("start "));
  tween->OnComplete(Note("complete "))->OnKill(Note("kill"));
  Pass(0.25f);
  node->SetLocalPosition({6, 0, 0});
  Pass(0.75f);
  // The slide began at 6, where the node was put during the delay, and is halfway to 10.
  EXPECT_NEAR(X(), 8, 1e-4);
  Pass(0.5f);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(notes, "start complete kill");
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, Loops) {
  for (const auto& [type, midway, end] : {std::tuple{LoopType::Restart, 1.f, 4.f},
                                          {LoopType::Yoyo, 3.f, 0.f},
                                          {LoopType::Incremental, 5.f, 8.f}}) {
    node->ResetTransform();
    Slide(4)->SetLoops(2, type);
    Pass(1.25f);
    // A quarter into the second loop: Restart is at 1 again, Yoyo has come back from 4 to 3, and
    // Incremental has gone on from 4 to 5.
    EXPECT_NEAR(X(), midway, 1e-4);
    Pass(1);
    EXPECT_EQ(X(), end);
  }
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCompleting) {
  Slide(10)->OnComplete(Note("complete "))->OnKill(Note("kill "));
  // Tied to the node only through the owner of its callback, which is enough to end a tween that
  // would loop forever.
  const auto value = TweenValue(0.f, 1.f, 1, {node, [] {}})->SetLoops(Tween::kForever);
  TweenSequence()->Append(Slide(3))->AppendCallback(Note("arrived"));
  Pass(0.5f);
  node->DestroyNow();
  Pass(1);
  // The plain slide is killed without completing. The sequence has no target of its own, so it
  // passes over its dead step and still reaches its callback.
  EXPECT_EQ(notes, "kill arrived");
  EXPECT_FALSE(value->IsActive());
}

TEST_F(TweenTest, KillsByTargetOnly) {
  Slide(10)->OnComplete(Note("complete "));
  DelayedCall(0.1f, Note("call"));
  // An empty handle matches nothing, not even the delayed call, which has no target.
  KillTweens(Handle<Node>());
  KillTweens(node, /*complete=*/true);
  // Killing with complete set jumps to the end value at once, without a frame.
  EXPECT_EQ(X(), 10);
  Pass(0.1f);
  EXPECT_EQ(notes, "complete call");
}

TEST_F(TweenTest, PausesByTargetAndPlaysOnFromWhereItStood) {
  Slide(10);
  const Handle<Node> other = Node::Create();
  TweenLocalMoveX(other, 10, 1)->SetEase(Ease::Linear);
  Pass(0.5f);
  PauseTweens(node, true);
  Pass(1);
  EXPECT_NEAR(X(), 5, 0.01f);
  EXPECT_EQ(other->LocalPosition().x, 10) << "another target's tween plays on";
  PauseTweens(node, false);
  Pass(0.25f);
  EXPECT_NEAR(X(), 7.5f, 0.01f);
}

TEST_F(TweenTest, OnlyUnscaledOnesRunWhileTimeStands) {
  Clock::SetTimeScale(0);
  Slide(10);
  // Delayed calls ignore the time scale unless told otherwise, while a tween like the slide above
  // follows it.
  DelayedCall(0.2f, Note("real"));
  DelayedCall(0.2f, Note("scaled"), /*unscaled=*/false);
  Pass(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes, "real");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderWithinOneLongFrameAndOverLoops) {
  TweenSequence()
      ->AppendCallback(Note("a"))
      ->Append(Slide(4, 0.1f)->OnComplete(Note("b")))
      ->Join(TweenScale(node, 2, 0.05f))
      ->AppendInterval(0.05f)
      ->Append(Slide(1, 0.05f)->SetRelative())
      ->AppendCallback(Note("c"))
      ->SetLoops(2)
      ->OnComplete(Note("!"));
  // One loop lasts 0.1 + 0.05 + 0.05 = 0.2 seconds, so this step finishes the first and goes 0.05
  // into the second. The a of the second loop has come, and its slide is halfway from 0 to 4
  // again.
  runtime.Step(0.25f);
  EXPECT_EQ(notes, "abca");
  EXPECT_NEAR(X(), 2, 1e-3);
  runtime.Step(0.25f);
  EXPECT_EQ(notes, "abcabc!");
  // The slide ends on 4 and the relative one adds 1. The first loop's 5 is not carried over.
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(node->LocalScale().x, 2);
}

TEST_F(TweenTest, CallbacksMayKillRestartOrThrow) {
  const auto sequence = TweenSequence();
  // Killing the sequence from its own first callback keeps the x behind it from being noted.
  sequence->AppendCallback({kNoOwner, [sequence] { sequence->Kill(); }})->AppendCallback(Note("x"));
  DelayedCall(0, [] { throw std::runtime_error("expected by the test"); })->OnKill(Note("k"));
  const auto again = Slide(1, 0.1f);
  again->OnComplete({kNoOwner, [this, again] {
                       notes += "r";
                       // notes is kr after the first completion and krr after the second, so it
                       // restarts once. The restart has to win over the automatic kill on
                       // completing.
                       if (notes.size() < 3) again->Restart();
                     }});
  Pass(1);
  EXPECT_EQ(notes, "krr");
}

TEST_F(TweenTest, AKeptTweenPlaysBackwardsToItsStart) {
  // From turns the slide round, so the node jumps to 8 at once and runs to the 0 where it stood.
  // Without autokill off, the tween would be gone before it could play backwards.
  const auto tween = Slide(8)->From()->SetAutoKill(false);
  EXPECT_EQ(X(), 8);
  const Task<> finished = tween->Finished();
  Pass(1);
  EXPECT_TRUE(finished.IsDone());
  EXPECT_EQ(X(), 0);
  tween->PlayBackwards();
  Pass(2);
  EXPECT_EQ(X(), 8);
  EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(TweenTest, JumpsPathsAndShakesEndWhereTheyShould) {
  TweenJump(node, {4, 0, 0}, 3, 2, 1);
  Pass(0.25f);
  // Two jumps in one second take half a second each, so the first is at its height of 3 after a
  // quarter.
  EXPECT_NEAR(node->Position().y, 3, 1e-4);
  Pass(0.75f);
  TweenPath(node, {{4, 1, 0}, {7, 1, 0}}, 1)->SetEase(Ease::Linear);
  Pass(0.5f);
  // The path runs 1 up to (4, 1) and then 3 across. Half of its length of 4 is 2, which ends 1
  // along the second leg.
  EXPECT_NEAR(X(), 5, 1e-4);
  Pass(0.5f);
  TweenShakePosition(node, {1, 1, 0}, 0.5f);
  Pass(0.1f);
  EXPECT_GE(X(), 7.5f);
  Pass(0.5f);
  EXPECT_EQ(node->Position(), Vec3(7, 1, 0));
}

// The turn at the height of each swing of a shake about z, in the order they come.
std::vector<float> ShakePeaks(Handle<Node> node, float seconds, ShakeStyle style,
                              Runtime& runtime) {
  node->SetLocalAngles({});
  TweenShakeRotation(node, {0, 0, 20}, seconds, style);
  std::vector<float> turns;
  // Steps of a millisecond keep the sampled heights within the 0.05 degrees the test allows.
  for (int frame = 0; frame < RoundToInt(seconds * 1000); ++frame) {
    runtime.StepFrames(1, 0.001f);
    turns.push_back(node->LocalAngles().z);
  }
  std::vector<float> peaks;
  for (size_t i = 1; i + 1 < turns.size(); ++i) {
    // Strict on one side only, so two equal samples at the top count as one swing. The 0.01 below
    // leaves out tremors about zero.
    const bool top =
        std::abs(turns[i]) > std::abs(turns[i - 1]) && std::abs(turns[i]) >= std::abs(turns[i + 1]);
    if (top && std::abs(turns[i]) > 0.01f) peaks.push_back(turns[i]);
  }
  return peaks;
}

// As many swings as asked, whatever the length; straight back and forth without randomness, at
// full strength without fade-out; and back where it began.
TEST_F(TweenTest, AShakeOfSoManySwingsFadesAndWandersAsAsked) {
  const auto steady =
      ShakePeaks(node, 2, {.vibrato = 6, .randomness = 0, .fadeOut = false}, runtime);
  ASSERT_EQ(steady.size(), 6u);
  for (size_t i = 0; i < steady.size(); ++i)
    EXPECT_NEAR(steady[i], i % 2 == 0 ? 20 : -20, 0.05f) << i;
  EXPECT_EQ(node->LocalAngles(), Vec3{});
  EXPECT_EQ(
      ShakePeaks(node, 0.5f, {.vibrato = 6, .randomness = 0, .fadeOut = false}, runtime).size(),
      6u);

  const auto fading =
      ShakePeaks(node, 1, {.vibrato = 5, .randomness = 0, .fadeOut = true}, runtime);
  ASSERT_EQ(fading.size(), 5u);
  EXPECT_NEAR(fading.front(), 20, 0.05f);
  for (size_t i = 1; i < fading.size(); ++i)
    EXPECT_LT(std::abs(fading[i]), std::abs(fading[i - 1])) << i;

  const auto wandering =
      ShakePeaks(node, 1, {.vibrato = 8, .randomness = 60, .fadeOut = false}, runtime);
  ASSERT_EQ(wandering.size(), 8u);
  float least = 20;
  for (size_t i = 0; i < wandering.size(); ++i) {
    // Within 60 degrees of straight across: at least half the strength, still to the far side.
    EXPECT_GE(std::abs(wandering[i]), 10 - 0.05f) << i;
    EXPECT_LE(std::abs(wandering[i]), 20 + 0.05f) << i;
    EXPECT_EQ(wandering[i] > 0, i % 2 == 0) << i;
    least = std::min(least, std::abs(wandering[i]));
  }
  // Without this, a shake that ignored its randomness and swung at full strength would pass the
  // checks above.
  EXPECT_LT(least, 19);
  EXPECT_EQ(node->LocalAngles(), Vec3{});
}

}  // namespace
}  // namespace engine
