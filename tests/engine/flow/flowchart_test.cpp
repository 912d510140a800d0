/*
 * Runs a small flowchart scene and records which commands are entered, how often they exit and how
 * many blocks complete. A block moves on only when its current command calls Continue, so a
 * waiting command lets a test stop in the middle, look at the state and then let go.
 */
#include "engine/flow/flowchart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/component_registry.h"
#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/runtime.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<std::string>& Entered() {
  static std::vector<std::string> entered;
  return entered;
}

// Goes on at once, or waits for the test to let it go; "fails" throws from its enter step.
struct Step : FlowchartCommand {
  bool wait = false;
  bool fails = false;
  int exits = 0;

  void Fields(auto& visit) {
    visit("wait", wait);
    visit("fails", fails);
  }
  void OnEnter() override {
    Entered().push_back(GetNode()->name);
    // Thrown before Continue is reached, so the block itself has to move past this command.
    if (fails) throw std::runtime_error("broken");
    if (!wait) Continue();
  }
  void OnExit() override { ++exits; }
};

class FlowchartTest : public testing::Test {
 protected:
  FlowchartTest() {
    // The scene names this type, so it is registered before Spawn builds the scene.
    RegisterComponent<Step>("Step");
    Entered().clear();
    Content::AddFile("Test/Scene.xml", R"(
      <Flowchart>
        <FlowchartBlock name="main">
          <Step name="a"/><Step name="b" wait="true"/><Node name="note"/>
          <Step name="c" fails="true"/><Step name="d"/>
        </FlowchartBlock>
        <Node name="more"><FlowchartBlock name="x" blockName="other"><Step name="e"/></FlowchartBlock></Node>
      </Flowchart>)");
    chart = Spawn("Test/Scene")->Get<Flowchart>();
  }

  Handle<Step> StepNamed(const char* name) { return chart->FindBlock("main")->Find<Step>(name); }

  Runtime runtime;
  Handle<Flowchart> chart;
  int completed = 0;
  Callback<> Count() {
    return {kNoOwner, [this] { ++completed; }};
  }
};

TEST_F(FlowchartTest, ABlockEntersItsCommandsInOrderAndWaitsForEachToGoOn) {
  ASSERT_TRUE(chart->ExecuteBlock("main", Count()));
  // a goes on from inside its own OnEnter, while b waits and holds the block there.
  EXPECT_THAT(Entered(), ElementsAre("a", "b"));
  EXPECT_TRUE(chart->HasExecutingBlocks());
  EXPECT_FALSE(chart->ExecuteBlock("main", Count())) << "a running block does not start twice";

  StepNamed("a")->Continue();
  EXPECT_THAT(Entered(), ElementsAre("a", "b")) << "a command that went on cannot go on again";
  EXPECT_EQ(completed, 0);

  StepNamed("b")->Continue();
  // Letting b go enters c, which throws, and then d, which goes on at once and completes the
  // block. The plain node between the commands is skipped.
  EXPECT_THAT(Entered(), ElementsAre("a", "b", "c", "d")) << "a throwing command is passed";
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(StepNamed("b")->exits, 1);
  EXPECT_FALSE(chart->HasExecutingBlocks());
}

TEST_F(FlowchartTest, BlocksAreFoundByTheirOwnNameAndAStoppedOneNeverCompletes) {
  EXPECT_FALSE(chart->ExecuteBlock("missing"));
  // This block's node is called x; its blockName is what the lookup uses.
  EXPECT_TRUE(chart->ExecuteBlock("other", Count()));
  EXPECT_EQ(completed, 1);

  chart->ExecuteBlock("main", Count());
  chart->StopAllBlocks();
  // Stopping exits the waiting command once, and the late Continue below neither enters c nor
  // completes the block.
  EXPECT_EQ(StepNamed("b")->exits, 1);
  StepNamed("b")->Continue();
  EXPECT_THAT(Entered(), ElementsAre("e", "a", "b"));
  EXPECT_EQ(completed, 1);

  chart->ExecuteBlock("main", Count());
  chart->GetNode()->DestroyNow();
  EXPECT_EQ(completed, 1) << "a destroyed scene calls nobody back";
}

}  // namespace
}  // namespace engine
