/*
 * Checks the sequence line, a queue that plays views, calls, dialogues and guide steps in turn.
 * The tests insert steps, let frames pass and read the string said, to which a Say step adds its
 * letter, so both a wrong order and a lost step show. A view step holds the line until
 * CloseTheView, which is how most later steps are kept waiting. FarmState steps are held back
 * until UseBufferWithGroupType releases them.
 */
#include "guide/work_flow.h"
#include "tests/support/fake_guide.h"
#include "tests/support/ui_test.h"
#include "ui/sequence/sequence_line_chunk_group.h"
#include "ui/sequence/sequence_line_service.h"

namespace thornvale {
namespace {

using Kind = SequenceLineChunkGroupType;
constexpr const char* kView = "GameplayTips";

// A guide's node that never ends.
struct EndlessNode : WorkNode {
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Running; }
};

class SequenceLineTest : public UiTest {
 protected:
  // The letter is added when the step plays, not when it is inserted. The callback captures the
  // fixture, so it must not run after the test has ended.
  RunSyncFuncChunkSetting Say(char letter, Kind kind = Kind::Other) {
    return {kind, {kNoOwner, [this, letter] { said += letter; }}};
  }
  void CloseTheView() {
    Game::UI()->CloseView(kView);
    // Gives the line time to notice that the view has closed and to play the step behind it.
    Frames(2);
  }

  const Ref<ISequenceLineService> line = Game::Sequence();
  std::string said;
};

TEST_F(SequenceLineTest, StepsWaitForTheViewTheTaskAndThePlaceholderBeforeThem) {
  const CompletionSource<> reply;
  line->Insert(ShowUIFormChunkSetting(kView));
  line->Insert(Say('a'));
  line->Insert(RunAsyncFuncChunkSetting({kNoOwner, [reply] { return reply.task(); }}));
  line->Insert(Say('b'));
  line->InsertPlaceholder("key", Kind::Other);
  line->InsertPlaceholder("second", Kind::Other);
  line->Insert(Say('c'));

  Frames(5);
  EXPECT_EQ(said, "");
  CloseTheView();
  EXPECT_EQ(said, "a");
  reply.SetResult();
  Frames();
  // No placeholder has this key, so 'c' must stay back; the 'b' comes from the finished task
  // alone.
  line->RemovePlaceholder("other");
  Frames();
  EXPECT_EQ(said, "ab");
  // Removing this one key is enough: "second", inserted right behind it, does not hold 'c' back.
  line->RemovePlaceholder("key");
  Frames();
  EXPECT_EQ(said, "abc");
  EXPECT_FALSE(line->HasRun());
}

// A building placed while the view before its placeholder is still open releases the placeholder
// all the same, and the steps behind it play once the view closes.
TEST_F(SequenceLineTest, APlaceholderReleasedBeforeItsTurnHoldsNothing) {
  line->Insert(ShowUIFormChunkSetting(kView));
  line->InsertPlaceholder("", Kind::Other);
  line->Insert(Say('a'));
  Frames();
  line->RemovePlaceholder("other");
  line->RemovePlaceholder("");
  CloseTheView();
  EXPECT_EQ(said, "a");
  EXPECT_FALSE(line->HasRun());
}

// The forced copy gets in beside the first view, so the count is two. The loop checks it before
// each refusal: four refusals leave both steps in place, and the fifth empties the line.
TEST_F(SequenceLineTest, ARepeatedViewIsRefusedAndTheFifthRefusalClearsTheLine) {
  line->Insert(ShowUIFormChunkSetting(kView));
  EXPECT_GT(line->Insert(ShowUIFormChunkSetting(kView).Forced()), 0);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(line->Count(), 2);
    EXPECT_EQ(line->Insert(ShowUIFormChunkSetting(kView)), 0);
  }
  EXPECT_EQ(line->Count(), 0);
}

// The view plays at once although 'x' and 'y' were inserted before it, because those two are held.
// Remove refuses the view, which is already playing, and takes out the '-' waiting behind it.
TEST_F(SequenceLineTest, HeldStepsPlayInOrderOnceReleasedAndOnlyWaitingStepsCanBeRemoved) {
  line->Insert(Say('x', Kind::FarmState));
  line->Insert(Say('y', Kind::FarmState));
  const int running = line->Insert(ShowUIFormChunkSetting(kView));
  const int waiting = line->Insert(Say('-'));
  Frames();
  EXPECT_FALSE(line->Remove(running));
  EXPECT_TRUE(line->Remove(waiting));
  CloseTheView();
  EXPECT_EQ(said, "");

  line->UseBufferWithGroupType(Kind::FarmState);
  Frames();
  EXPECT_EQ(said, "xy");
}

// The thrown exception and the unknown view each add one error, and the line moves on past both.
// The third step clears the line while it is itself playing: that drops '-', but the 'a' inserted
// afterwards still plays.
TEST_F(SequenceLineTest, StepsThatFailOrMeddleWithTheLineDoNotHoldIt) {
  line->Insert(RunSyncFuncChunkSetting([] { throw std::runtime_error("no"); }));
  line->Insert(ShowUIFormChunkSetting("NoSuchView"));
  line->Insert(RunSyncFuncChunkSetting({kNoOwner, [this] {
                                          line->ClearAll();
                                          line->Insert(Say('a'));
                                        }}));
  line->Insert(Say('-'));
  Frames(3);
  EXPECT_EQ(said, "a");
  EXPECT_EQ(std::exchange(errors, {}).size(), 2);
}

// The view is never closed here, so 'a' can play only because the view's group, with its waiting
// '-', has been dropped. Being protected is what keeps the 'a' step from going too.
TEST_F(SequenceLineTest, DroppingThePlayingGroupLeavesTheProtectedOneToPlay) {
  line->Insert(ShowUIFormChunkSetting(kView));
  line->Insert(Say('-'));
  line->Insert(Say('a', Kind::FarmState).Protected());
  Frames();
  line->UseBufferWithGroupType(Kind::FarmState);
  line->ClearAllUnUsed();
  Frames();
  EXPECT_EQ(said, "a");
}

// Only the step directly behind the dialogue goes with it; the second one stays and plays.
TEST_F(SequenceLineTest, DialoguesAreClearedWithTheirFollowUps) {
  line->Insert(DialogChunkSetting(1));
  line->Insert(Say('-'));
  line->Insert(Say('a'));
  line->ClearDailogChunks();
  Frames();
  EXPECT_EQ(said, "a");
}

// A guide's step is a stuck line only once it has started and no guide runs any more; waiting for
// its turn, it is not.
TEST_F(SequenceLineTest, AGuideWhoseStepStartedAndEndedClearsTheLineAndAWaitingOneDoesNot) {
  const auto guide = FakeGuide::Install();
  guide->isRunning = false;
  line->Insert(ShowUIFormChunkSetting(Kind::FarmState, kView));
  line->UseBufferWithGroupType(Kind::FarmState);
  Frames();
  const Ref<WorkFlow> flow = WorkFlow::Create("guide");
  // Set before InitAndStart, so that the flow is left for the line to start once the view in front
  // of it has closed.
  flow->mIsRunOnStart = false;
  flow->InitAndStart({MakeRef<EndlessNode>()});
  line->Insert(GuideChunkSetting(Kind::Other, flow, "first"));
  line->Insert(BackToMainSceneSetting(Kind::Other));
  line->Insert(Say('-', Kind::Level));
  EXPECT_EQ(line->Count(), 3) << "the view and the guide's two steps";

  CloseTheView();
  ASSERT_TRUE(flow->IsRunning());
  // The same insertion as before the view closed, but now the guide's step has started while
  // HasGoingGuide answers false, so the whole line is emptied.
  line->Insert(Say('-', Kind::Level));
  EXPECT_EQ(line->Count(), 0);
}

// The open view holds up the main line throughout, so 'a' shows that the group plays on its own.
// Pausing the group keeps a step back, and a step inserted after RecycleGroup does not play.
TEST_F(SequenceLineTest, AnEndlessGroupPlaysBesideTheLineUntilItIsGivenBack) {
  line->Insert(ShowUIFormChunkSetting(kView));
  const auto group = line->DefaultGroup(Kind::NewTask);
  Frames(3);
  group->Pause = true;
  line->Insert(group, Say('a'));
  Frames(3);
  EXPECT_EQ(said, "");
  group->Pause = false;
  Frames();
  line->RecycleGroup(group);
  line->Insert(group, Say('-'));
  Frames();
  EXPECT_EQ(said, "a");
}

}  // namespace
}  // namespace thornvale
