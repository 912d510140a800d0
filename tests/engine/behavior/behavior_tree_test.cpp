/*
 * Loads small trees from XML, ticks them and compares what the tasks did with an expected journal.
 * The test tasks write to that shared journal or to the tree's variables, so the order of starts,
 * pauses and ends can be checked as well as the final status. Tests advance the tree directly
 * through Tick, or through the runtime where elapsed time matters. The fixture registers the tasks
 * before a test loads a source, because the XML refers to them by their registered names.
 */
#include "engine/behavior/behavior_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/behavior/behavior_tasks.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Reports `result` after `frames` steps, and notes what the tree does with it.
struct Step : BehaviorTask {
  std::string result = "success";
  int frames = 0;
  // Counts down within one run. It is not among the visited fields, so an asset cannot set it, and
  // OnStart refills it from frames each time the task starts.
  int left = 0;
  bool throws = false;

  void Fields(auto& visit) {
    visit("result", result);
    visit("frames", frames);
    visit("throws", throws);
  }
  void OnStart() override {
    Journal().push_back("start " + Name());
    left = frames;
  }
  TaskStatus OnUpdate() override {
    if (throws) throw std::runtime_error("broken");
    // With frames at 2, the first two updates find 2 and 1 and report Running; the third finds 0
    // and gives the result.
    if (left-- > 0) return TaskStatus::Running;
    return result == "success" ? TaskStatus::Success : TaskStatus::Failure;
  }
  void OnEnd() override { Journal().push_back("end " + Name()); }
  void OnPause(bool paused) override { Journal().push_back(paused ? "pause" : "resume"); }
};

// Counts its runs into a shared variable.
struct Count : BehaviorTask {
  void OnStart() override { Owner()->SetVariable("runs", Owner()->GetVariable<int>("runs") + 1); }
};

// Runs the child that the variable "pick" names, once.
struct Pick : BehaviorParent {
  int CurrentChildIndex() override { return Owner()->GetVariable<int>("pick"); }
  // The status stops being Inactive once a child has ended, which limits each run of this parent
  // to one child.
  bool CanExecute() override { return LastChildStatus() == TaskStatus::Inactive; }
};

class BehaviorTreeTest : public testing::Test {
 protected:
  BehaviorTreeTest() {
    RegisterBehaviorTask<Step>("Step");
    RegisterBehaviorTask<Count>("Count");
    RegisterBehaviorTask<Pick>("Pick");
    // The journal is static and outlives each fixture, so entries of an earlier test would
    // otherwise show up here.
    Journal().clear();
    tree = Node::Create("Elf")->Add<BehaviorTree>();
  }

  void Load(std::string_view xml) { tree->SetSource(BehaviorSource::Parse(xml, "Test/Tree")); }

  void Play(float seconds) {
    // Frames last 0.05 seconds, so 0.5 seconds makes 10 of them. Rounding keeps a float product
    // just under a whole number from losing a frame.
    const long frames = std::lround(seconds * 20);
    for (long frame = 0; frame < frames; ++frame) runtime.Step(0.05f);
  }

  // Declared ahead of the handle and built before the constructor's body runs, so the runtime
  // exists when the node is created there.
  Runtime runtime;
  Handle<BehaviorTree> tree;
};

TEST_F(BehaviorTreeTest, ASequenceStopsAtAFailureAndASelectorAtASuccess) {
  Load(R"(<Behavior><Selector>
      <Sequence><Step name="a"/><Step name="b" result="failure"/><Step name="c"/></Sequence>
      <Step name="d"/><Step name="e"/>
    </Selector></Behavior>)");
  tree->Tick();
  // The failure of b ends the sequence before c. The selector then tries d, whose success ends it
  // before e.
  EXPECT_THAT(Journal(), ElementsAre("start a", "end a", "start b", "end b", "start d", "end d"));
  EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(BehaviorTreeTest, ARunningTaskIsSteppedEachFrameUntilItEnds) {
  Load(
      R"(<Behavior><Sequence><Step name="walk" frames="2"/><Step name="rest"/></Sequence></Behavior>)");
  tree->Tick();
  tree->Tick();
  EXPECT_THAT(Journal(), ElementsAre("start walk"));
  EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running);
  tree->Tick();
  // The third tick ends walk and also runs rest from start to end: a sequence moves on within the
  // same tick.
  EXPECT_THAT(Journal(), ElementsAre("start walk", "end walk", "start rest", "end rest"));
}

TEST_F(BehaviorTreeTest, ATreeRestartsInTheNextStepWithItsValuesReset) {
  Load(R"(<Behavior>
      <Variable name="runs" type="int" value="10"/>
      <Repeater count="2"><Count/></Repeater>
    </Behavior>)");
  tree->Tick();
  EXPECT_EQ(tree->GetVariable<int>("runs"), 11) << "a task runs once in a step";
  tree->Tick();
  EXPECT_EQ(tree->GetVariable<int>("runs"), 12);
  EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
  tree->Tick();
  EXPECT_EQ(tree->GetVariable<int>("runs"), 12) << "without restart the tree stays ended";

  tree->restartWhenComplete = true;
  tree->Tick();
  EXPECT_EQ(tree->GetVariable<int>("runs"), 13) << "the variables carry over";
  // Brings the count to 14 and completes the repeater's second round, so the next tick is a
  // restart. Only then can the reset take effect: back to 10, plus one run, gives 11.
  tree->Tick();
  tree->resetValuesOnRestart = true;
  tree->Tick();
  EXPECT_EQ(tree->GetVariable<int>("runs"), 11) << "back to the asset's value, then one run";
}

TEST_F(BehaviorTreeTest, ResetGivesEachTaskTheSettingsOfItsAsset) {
  Load(R"(<Behavior><Wait name="nap" waitTime="3"/></Behavior>)");
  tree->restartWhenComplete = tree->resetValuesOnRestart = true;
  const Ref<behavior::Wait> wait = tree->FindTask<behavior::Wait>();
  wait->waitTime = 0;
  wait->randomWait = true;
  // A random range from 0 to 0 lets the wait finish in the first tick, so the second tick restarts
  // the tree and resets its values. The same task object is inspected afterwards, so the reset has
  // to happen in place.
  wait->randomWaitMin = wait->randomWaitMax = 0;
  tree->Tick();
  ASSERT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
  tree->Tick();
  EXPECT_EQ(wait->waitTime, 3);
  EXPECT_FALSE(wait->randomWait) << "a field the asset leaves out is that of a new task";
  EXPECT_EQ(wait->Duration(), 3);
}

TEST_F(BehaviorTreeTest, APausedTreeKeepsItsPlaceAndItsWaitsDoNotCountThePause) {
  Load(R"(<Behavior><Sequence><Wait waitTime="1"/><Step name="after"/></Sequence></Behavior>)");
  Play(0.5f);
  tree->DisableBehavior(true);
  Play(5);
  EXPECT_THAT(Journal(), ElementsAre());
  tree->EnableBehavior();
  // The wait has now counted 0.5 + 0.4 = 0.9 of its 1 second, the 5 paused seconds left out. The
  // 0.2 seconds that follow take it to 1.1, clear of the exact limit.
  Play(0.4f);
  EXPECT_THAT(Journal(), ElementsAre());
  Play(0.2f);
  EXPECT_THAT(Journal(), ElementsAre("start after", "end after"));
}

TEST_F(BehaviorTreeTest, PausingTellsTheRunningTasksAndStoppingEndsThem) {
  Load(R"(<Behavior><Sequence><Step name="a" frames="9"/><Step name="b"/></Sequence></Behavior>)");
  tree->Tick();
  tree->DisableBehavior(true);
  tree->EnableBehavior();
  EXPECT_THAT(Journal(), ElementsAre("start a", "pause", "resume"));
  // The argument decides what disabling means: true pauses and keeps the running task, false stops
  // the tree and ends that task.
  tree->DisableBehavior(false);
  EXPECT_THAT(Journal(), ElementsAre("start a", "pause", "resume", "end a"));
  tree->EnableBehavior();
  tree->Tick();
  EXPECT_EQ(Journal().back(), "start a") << "a stopped tree starts from its root";
}

TEST_F(BehaviorTreeTest, AParentChoosesItsChildAndAnUnknownChoiceFailsTheTree) {
  Load(R"(<Behavior><Variable name="pick" type="int" value="1"/>
      <Pick><Step name="a"/><Step name="b"/></Pick></Behavior>)");
  tree->Tick();
  EXPECT_THAT(Journal(), ElementsAre("start b", "end b"));
  // There are only two children, so index 5 names none. The variable keeps this value through the
  // restart because resetting values was not asked for.
  tree->SetVariable("pick", 5);
  tree->restartWhenComplete = true;
  // The captured text is thrown away; this only keeps the expected error out of the test's output.
  testing::internal::CaptureStderr();
  tree->Tick();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
  EXPECT_FALSE(tree->restartWhenComplete) << "a broken tree does not fail again every frame";
}

TEST_F(BehaviorTreeTest, ATaskThatThrowsStopsTheTreeAndEndsWhatRan) {
  Load(
      R"(<Behavior><Sequence><Step name="a" frames="1"/><Step name="b" throws="true"/></Sequence></Behavior>)");
  tree->Tick();
  testing::internal::CaptureStderr();
  tree->Tick();
  testing::internal::GetCapturedStderr();
  // The throwing task still gets its OnEnd, so cleanup placed there also runs after an exception.
  EXPECT_THAT(Journal(), ElementsAre("start a", "end a", "start b", "end b"));
  EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
}

TEST_F(BehaviorTreeTest, DestroyingTheNodeEndsTheRunningTask) {
  Load(R"(<Behavior><Step name="a" frames="9"/></Behavior>)");
  tree->Tick();
  tree->GetNode()->DestroyNow();
  // Destruction pauses the running task before ending it, so OnPause must cope with a call that no
  // resume will follow.
  EXPECT_THAT(Journal(), ElementsAre("start a", "pause", "end a"));
}

TEST_F(BehaviorTreeTest, AnAssetNamesKnownTasksAndSettings) {
  // Each source breaks one rule: an unknown task, an unknown setting, a child under a task that
  // takes none, two roots, an unknown variable type.
  EXPECT_THROW(Load("<Behavior><Fly/></Behavior>"), ContentError);
  EXPECT_THROW(Load(R"(<Behavior><Step speed="2"/></Behavior>)"), ContentError);
  EXPECT_THROW(Load(R"(<Behavior><Step><Step/></Step></Behavior>)"), ContentError);
  EXPECT_THROW(Load(R"(<Behavior><Step/><Step/></Behavior>)"), ContentError);
  EXPECT_THROW(Load(R"(<Behavior><Variable name="x" type="colour"/><Idle/></Behavior>)"),
               ContentError);
}

TEST_F(BehaviorTreeTest, AnInverterAndARepeaterShapeTheirChildsResult) {
  Load(R"(<Behavior><Sequence>
      <Inverter><Step name="a" result="failure"/></Inverter>
      <Repeater repeatForever="true" endOnFailure="true"><Step name="b" result="failure"/></Repeater>
      <ReturnSuccess><Step name="c" result="failure"/></ReturnSuccess>
    </Sequence></Behavior>)");
  tree->Tick();
  // Reaching c proves that the inverter and the repeater both reported success, since a failure
  // would have ended the sequence. The repeater runs b once: endOnFailure wins over repeatForever.
  EXPECT_THAT(Journal(), ElementsAre("start a", "end a", "start b", "end b", "start c", "end c"));
  EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

}  // namespace
}  // namespace engine
