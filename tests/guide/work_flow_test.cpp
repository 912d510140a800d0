/*
 * Builds guide and dialogue flows from small replaced tables and runs them frame by frame, to see
 * which steps a flow holds, in what order their hooks run and how it ends, stops or skips. A
 * register table maps a kind of step to its maker; the fixture puts probes in some places, and
 * these write to one shared script and take their answers from it. A test therefore sets its table
 * and answers first, then forks and starts a flow, passes frames and reads the log.
 */
#include "guide/work_flow.h"

#include <map>

#include "core/event_system.h"
#include "engine/scene/node.h"
#include "guide/nodes/work_node_action_function_base2.h"
#include "guide/workflow/guide_work_flow_engines.h"
#include "guide/workflow/work_flow_service_impl.h"
#include "tables/Guide2.h"
#include "tables/StoryDialogue.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

// The replaced guide rows spell this number out in their type column, so the two must change
// together.
constexpr int kProbeType = 500;

// What the probes did, in order, and what each one answers when ticked.
struct Script {
  std::vector<std::string> log;
  std::map<std::string, WorkFlowStatus> answers;
};

// One script serves all probes because the makers in the register table take no arguments through
// which a test could hand one over. Being static it outlives a test, so it has to be emptied
// before the next.
Script& TheScript() {
  static Script script;
  return script;
}

// A step that writes down each of its hooks, under its name.
class Probe final : public WorkNode_Action_FunctionBase2 {
 public:
  void OnStart() override {
    WorkNode_Action_FunctionBase2::OnStart();
    TheScript().log.push_back("start " + Name);
  }
  WorkFlowStatus OnUpdate() override {
    TheScript().log.push_back("tick " + Name);
    // A step without an answer succeeds on its first tick, so a test names only the steps that
    // should keep running or fail.
    const auto found = TheScript().answers.find(Name);
    return found == TheScript().answers.end() ? WorkFlowStatus::Success : found->second;
  }
  void OnEnd() override {
    TheScript().log.push_back("end " + Name);
    WorkNode_Action_FunctionBase2::OnEnd();
  }

 protected:
  void OnReset() override {
    WorkNode_Action_FunctionBase2::OnReset();
    TheScript().log.push_back("reset " + Name);
  }
};

class WorkFlowTest : public UiTest {
 protected:
  WorkFlowTest() {
    TheScript() = {};
    // Besides the kind used by the rows, these ids cover steps that the engine adds around them,
    // which is why the log can also hold "start [Close Hud]".
    for (const int id : {9, 11, 36, 37, 49, kProbeType}) table[id] = MakeWorkNode<Probe>;
    // Three chains: 10 to 12, 30 to 31 and 20 to 21, each ended by a nextId of 0. Row 30 also
    // points to dialogue 700.
    ReplaceTable<Guide2_GuideData>("ID,nextId,type,StoryDialogID",
                                   {"10,11,500,0", "11,12,500,0", "12,0,500,0", "30,31,500,700",
                                    "31,0,500,0", "20,21,500,0", "21,0,500,0"});
    ReplaceTable<StoryDialogue_Data>("ID,nextId", {"700,701|702", "800,801", "801,-1"});
  }

  // The flow comes back built but not started, and a bad row or kind throws from here. The engine
  // is kept in the fixture so that a test can join more rows to the flow afterwards.
  Ref<WorkFlow> ForkGuide(int first, bool isPanel) {
    engine = MakeRef<GuideWorkFlowEngine>();
    engine->SetGuideId(first);
    engine->SetIsPanelGuide(isPanel);
    engine->SetFinishNotifyEvent(static_cast<int>(LocalMessageType::EVENT_GUIDE_GROUP_OVER),
                                 {Payload(std::string("group"))});
    engine->SetRegisterAllTable(table);
    return engine->Fork();
  }

  static std::vector<std::string> Names(const Ref<WorkFlow>& flow) {
    std::vector<std::string> names;
    for (const Ref<WorkNode>& node : flow->Root()->Nodes()) names.push_back(node->Name);
    return names;
  }

  // It starts as the full table, and a test that swaps or erases an entry must do so before it
  // calls ForkGuide.
  WorkNodeRegisterTable table = WorkFlowServiceImpl::RegisterAllTable();
  Ref<GuideWorkFlowEngine> engine;
};

// These steps follow the rows of a guide; the last two also close a flow made from a dialogue
// alone.
const std::vector<std::string> kEnding = {"[Open Hud]", "[Close Open Arrow]", "[Close Tip]",
                                          "[NotifyNode]", "[AutoDestroyNode]"};
const std::string kClosePanels = "[Close All Panel except HUD and upgrade panel]";

std::vector<std::string> Joined(std::vector<std::string> head,
                                const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST_F(WorkFlowTest, AGuideRunsItsRowsBetweenTheHudStepsAndEndsWithItsEvent) {
  // A panel guide leaves out the steps that close the panels and the HUD in front of the first
  // row.
  EXPECT_EQ(Names(ForkGuide(10, true)), Joined({"[10]", "[11]", "[12]"}, kEnding));

  const Ref<WorkFlow> flow = ForkGuide(10, false);
  EXPECT_EQ(Names(flow),
            Joined({kClosePanels, "[Close Hud]", kClosePanels, "[10]", "[11]", "[12]"}, kEnding));
  EXPECT_EQ(flow->Status(), WorkFlowStatus::None);

  struct Heard : RefCounted {
    std::vector<std::string> groups;
  };
  const auto heard = MakeRef<Heard>();
  // The handler holds a bare pointer to heard, which is also the owner it is registered under, so
  // it is removed below while heard is still alive.
  EventSystem::Instance().Listen(LocalMessageType::EVENT_GUIDE_GROUP_OVER,
                                 {heard.get(), [heard = heard.get()](const EventObject& event) {
                                    heard->groups.push_back(event.Data<std::string>());
                                  }});
  flow->Start();
  // The flow has 3 + 3 + 5 = 11 steps, and a step that succeeds at once takes one frame, so 20
  // frames leave some to spare.
  Frames(20);
  EXPECT_EQ(heard->groups, std::vector<std::string>{"group"});
  EventSystem::Instance().UnsubscribeAll(heard.get());
  EXPECT_TRUE(flow->IsDestroyed());
  // Each step is started, ends and is reset once, in order; no step runs twice.
  const std::vector<std::string> row10 = {"start [10]", "tick [10]", "end [10]", "reset [10]"};
  // The search wants the four entries side by side, so a hook of another step between them would
  // fail it too.
  const auto at = std::ranges::search(TheScript().log, row10);
  EXPECT_FALSE(at.empty());
  EXPECT_EQ(std::ranges::count(TheScript().log, "reset [12]"), 1);
  EXPECT_EQ(std::ranges::count(TheScript().log, "start [Close Hud]"), 1);
}

TEST_F(WorkFlowTest, ASequenceStartsTheNextStepAtOnceAndTicksItTheFrameAfter) {
  const Ref<WorkFlow> flow = ForkGuide(10, true);
  // If the disabled step were ticked, this answer would hold the flow at [11] for good.
  TheScript().answers["[11]"] = WorkFlowStatus::Running;
  flow->Root()->Nodes()[1]->Disable();
  flow->Start();
  // Start calls the first step's OnStart at once but does not tick it; ticking begins with the
  // next frame.
  EXPECT_EQ(TheScript().log, std::vector<std::string>{"start [10]"});
  Frames();
  EXPECT_EQ(TheScript().log, (std::vector<std::string>{"start [10]", "tick [10]", "end [10]",
                                                       "reset [10]", "start [11]"}));
  Frames();  // The disabled step is passed without a tick.
  EXPECT_EQ(TheScript().log.back(), "start [12]");
  EXPECT_EQ(std::ranges::count(TheScript().log, "tick [11]"), 0);
}

// Work that a step does as it is over (a free speed-up, ground opened, a lock released) must not
// be done again when the flow goes, nor for the steps it never reached.
TEST_F(WorkFlowTest, StoppingOrDestroyingAFlowResetsOnlyTheStepsThatStartedAndOnlyOnce) {
  for (const bool destroy : {false, true}) {
    TheScript() = {};
    const Ref<WorkFlow> flow = ForkGuide(10, true);
    TheScript().answers["[11]"] = WorkFlowStatus::Running;
    flow->Start();
    // The first frame finishes [10] and starts [11], which then keeps running, so [12] is never
    // reached. The reset of [10] came with its own end and must not be repeated below.
    Frames(3);
    destroy ? flow->Destroy() : flow->Stop(false);
    EXPECT_EQ(std::ranges::count(TheScript().log, "reset [10]"), 1) << destroy;
    EXPECT_EQ(std::ranges::count(TheScript().log, "reset [11]"), 1) << destroy;
    EXPECT_EQ(std::ranges::count(TheScript().log, "reset [12]"), 0) << destroy;
    EXPECT_EQ(flow->IsDestroyed(), destroy);
    // A stopped flow still exists, so it is destroyed here before the next round.
    if (!destroy) flow->Destroy();
  }
}

TEST_F(WorkFlowTest, AChoiceInADialogueWaitsAndTheChosenBranchRunsBeforeTheEnding) {
  const Ref<WorkFlow> flow = ForkGuide(30, true);
  // Row 30 names 31 as its next, but its dialogue 700 splits into 701|702, so the guide waits for
  // a choice and [31] is not added.
  EXPECT_EQ(Names(flow), Joined({"[30]", "[Wait Choose]"}, kEnding));

  engine->SetRegisterAllTable(table);
  engine->JoinCurGuideNode(20);
  // The joined rows go in after the waiting step and before the ending, so the ending still runs
  // last.
  EXPECT_EQ(Names(flow), Joined({"[30]", "[Wait Choose]", "[20]", "[21]"}, kEnding));
  flow->Destroy();
}

TEST_F(WorkFlowTest, ADialogueChainEndsAtItsLastLineOrWhereALineIsMissing) {
  struct Case {
    int first;
    std::vector<std::string> nodes;
    int endedAt;
  };
  table[34] = MakeWorkNode<Probe>;
  // Dialogue 800 goes through 801 and ends with the id at -1. A split, as after 700, or an id
  // without a row, as with 0 and 999, stops the chain and leaves the id where it stood; the two
  // closing steps are added even when there are no lines.
  for (const Case& test : {Case{800, {"[800]", "[801]"}, -1}, Case{700, {"[700]"}, 700},
                           Case{0, {}, 0}, Case{999, {}, 999}}) {
    const auto story = MakeRef<AOPStoryDialogueGuideWorkFlowEngine>();
    story->SetStoryDialogId(test.first);
    story->SetRegisterAllTable(table);
    const Ref<WorkFlow> flow = story->Fork();
    EXPECT_EQ(Names(flow), Joined(test.nodes, {"[NotifyNode]", "[AutoDestroyNode]"})) << test.first;
    EXPECT_EQ(story->StoryDialogId, test.endedAt);
    flow->Destroy();
  }
}

TEST_F(WorkFlowTest, BadRowsAndUnknownKindsStopTheFork) {
  struct Case {
    int first;
    const char* error;
  };
  // None of the rows is of this kind, so the second error comes from a step that the engine adds
  // by itself. A guide id of zero is refused before that.
  table.erase(98);
  for (const Case& test :
       {Case{0, "Guide Id is error . it is zero"}, Case{10, "Do not have register id :98"}}) {
    try {
      ForkGuide(test.first, true);
      ADD_FAILURE() << test.error;
    } catch (const std::exception& error) {
      EXPECT_EQ(std::string(error.what()), test.error);
    }
  }
  // Row 40 points to 41, which has no row. Unlike a dialogue, a guide does not end quietly there
  // but throws.
  ReplaceTable<Guide2_GuideData>("ID,nextId,type", {"40,41,500"});
  EXPECT_THROW(ForkGuide(40, true), std::out_of_range);
}

TEST_F(WorkFlowTest, ParallelGroupsEndByTheirOwnRule) {
  struct Case {
    Ref<WorkNodeGroup> group;
    WorkFlowStatus first, second, result;
  };
  const auto R = WorkFlowStatus::Running, S = WorkFlowStatus::Success, F = WorkFlowStatus::Failed;
  // A parallel group fails as soon as one child fails, even while another runs, and succeeds only
  // when both have. The selector succeeds on one success or when both children have failed; one
  // failure beside a running child keeps it running.
  for (const Case& test :
       {Case{MakeRef<WorkNode_Parallel>(), R, F, F}, Case{MakeRef<WorkNode_Parallel>(), S, S, S},
        Case{MakeRef<WorkNode_Parallel>(), R, S, R},
        Case{MakeRef<WorkNode_ParallelSelector>(), R, S, S},
        Case{MakeRef<WorkNode_ParallelSelector>(), F, F, S},
        Case{MakeRef<WorkNode_ParallelSelector>(), R, F, R}}) {
    TheScript() = {};
    for (const auto& [name, status] : {std::pair{"a", test.first}, {"b", test.second}}) {
      const Ref<WorkNode> node = MakeRef<Probe>();
      node->Name = name;
      TheScript().answers[name] = status;
      test.group->AddNode(node);
    }
    test.group->OnStart();
    EXPECT_EQ(test.group->OnUpdate(), test.result);
  }
}

// A story's skip passes every plain line and lands on the nodes that end the flow.
TEST_F(WorkFlowTest, ASkipPassesThePlainLinesAndRunsTheFlowToItsEnd) {
  // Five lines and the two closing steps make the count of 7. The last line, 604, has index 4,
  // counted from zero, and index 5 is already [NotifyNode], which has no line id and gives 0.
  ReplaceTable<StoryDialogue_Data>("ID,nextId",
                                   {"600,601", "601,602", "602,603", "603,604", "604,-1"});
  table[34] = MakeWorkNode<Probe>;
  const auto story = MakeRef<FunctionGuideWorkFlowEngine>();
  story->SetStoryDialogId(600);
  story->SetRegisterAllTable(table);
  const Ref<WorkFlow> flow = story->Fork();
  ASSERT_EQ(flow->Root()->Count(), 7);
  flow->Start();
  EXPECT_EQ(flow->GetCanSkipIndex(), 4);
  EXPECT_EQ(flow->GetCanSkipId(2), 602);
  EXPECT_EQ(flow->GetCanSkipId(5), 0);
  flow->AutoSkipTo();
  EXPECT_EQ(flow->CurrentNode()->Name, "[NotifyNode]");
  // Two steps are left after the skip, one for each frame.
  Frames(2);
  EXPECT_TRUE(flow->IsDestroyed());
}

TEST_F(WorkFlowTest, TheTableKnowsEveryKindOfStepAndNoOther) {
  const WorkNodeRegisterTable all = WorkFlowServiceImpl::RegisterAllTable();
  // The exact size makes an added or dropped kind fail here until this number is changed with it.
  EXPECT_EQ(all.size(), 63u);
  EXPECT_FALSE(all.contains(14));
  const Ref<WorkNode> dialog = all.at(34)();
  const Ref<WorkNode> buttonsOnly = all.at(134)();
  // Through these references typeid sees the class of the step itself; applied to the two Refs it
  // would compare their equal static types.
  const WorkNode& one = *dialog;
  const WorkNode& other = *buttonsOnly;
  EXPECT_NE(typeid(one), typeid(other));
}

TEST_F(WorkFlowTest, SharedParamsKeepValuesAsTextAndObjectsApart) {
  WorkFlowSharedParams params;
  params.SetInt("count", 5);
  params.SetVector3("place", {1, 2.5f, -3});
  const Handle<Node> object = Node::Create("Thing");
  // The key is the same as the number's on purpose: the checks below read both back, so neither
  // overwrote the other.
  params.SetGameObject("count", object);
  EXPECT_EQ(params.GetInt("count"), 5);
  EXPECT_EQ(params.GetString("count"), "5");
  EXPECT_EQ(params.GetString("place"), "1,2.5,-3");
  EXPECT_EQ(params.GetVector3("place"), Vec3(1, 2.5f, -3));
  EXPECT_EQ(params.GetGameObject("count"), object);
  // An absent key gives a fixed missing value, not zero, which a caller could take for a stored
  // number.
  EXPECT_EQ(params.GetInt("none"), WorkFlowSharedParams::kMissingInt);
  EXPECT_EQ(params.GetVector3("none"), Vec3(WorkFlowSharedParams::kMissingFloat));
  params.Clear();
  EXPECT_FALSE(params.GetString("count"));
  EXPECT_FALSE(params.GetGameObject("count"));
  // The test made this node itself, so it also removes it; clearing the params only drops their
  // entry.
  object->DestroyNow();
}

}  // namespace
}  // namespace thornvale
