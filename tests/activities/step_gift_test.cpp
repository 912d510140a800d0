#include "activities/gifts/step/step_gift_modules.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "net/net_response_package.h"
#include "protos/gong_ge.h"
#include "tables/GongGeGiftBag.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kThreeGrid = 16;

class StepGiftTest : public UiTest {
 protected:
  StepGiftTest() {
    // A free step taken three times, a bought one, and a last one whose next row is missing.
    ReplaceTable<GongGeGiftBag_Data>(
        "ID,Type,PaiXu,RestrictionsNum,purchase_id,NextID",
        {"1601,16,1,3,0,1602", "1602,16,2,1,3901,1603", "1603,16,3,1,0,1699"});
    StartDataModules();
    three = GameApp::Resolve<ThreegridactivityModule>();
    six = GameApp::Resolve<SixgridactivityModule>();
  }

  static void Reports(int type, int csvId, int index, int num) {
    protos::TryGetGongGeData_S reply;
    reply.activityType = type;
    reply.lastGetCsvId = csvId;
    reply.lastGetIndex = index;
    reply.lastGetNum = num;
    EventSystem::Instance().Dispatch(protos::TryGetGongGeData_C::kId,
                                     NetResponsePackage::Of(reply));
  }

  Ref<ThreegridactivityModule> three;
  Ref<SixgridactivityModule> six;
};

// Steps are named by their place in the chain: a step whose place and count say it is used up
// hands over to its next row; a row the tables lack leaves the place as it was.
TEST_F(StepGiftTest, TheServersReportsMoveThePlaceInTheChain) {
  EXPECT_FALSE(three->BGongGeData());
  EXPECT_EQ(three->GetRedNum(""), 0);
  const struct {
    int csvId, index, num;
    int current, lastIndex, lastNum;
  } cases[] = {{1601, 1, 1, 1601, 1, 1}, {1601, 1, 3, 1602, 2, 0}, {1601, 5, 9, 1601, 5, 9},
               {1603, 3, 1, 1601, 5, 9}, {7777, 1, 1, 1601, 5, 9}, {1602, 2, 0, 1602, 2, 0}};
  for (const auto& step : cases) {
    Reports(kThreeGrid, step.csvId, step.index, step.num);
    EXPECT_EQ(three->curGongGeId, step.current) << step.csvId << "," << step.num;
    EXPECT_EQ(three->LastIndex, step.lastIndex) << step.csvId << "," << step.num;
    EXPECT_EQ(three->lastNum, step.lastNum) << step.csvId << "," << step.num;
  }
  EXPECT_TRUE(three->BGongGeData());
  // A report of the other gift is not this one's.
  Reports(17, 1601, 1, 0);
  EXPECT_EQ(three->curGongGeId, 1602);
  EXPECT_EQ(six->curGongGeId, 1601);
}

TEST_F(StepGiftTest, TheShownStepsEndWithTheChainAndOnlyAFreeOneIsRed) {
  Reports(kThreeGrid, 1602, 2, 0);
  EXPECT_EQ(three->GetRedNum(""), 0);  // Bought.
  EXPECT_EQ(three->GetGongGeGifBag().size(), 2u);
  Reports(kThreeGrid, 1601, 1, 0);
  EXPECT_EQ(three->GetRedNum(""), 1);
  EXPECT_TRUE(three->HaveRed(0));
  std::vector<int> shown;
  for (const auto& step : three->GetGongGeGifBag()) shown.push_back(step->ID);
  EXPECT_EQ(shown, (std::vector<int>{1601, 1602, 1603}));
}

TEST_F(StepGiftTest, TheSixGridBoardHasArrowsBesideItsCellsOneTwoAndFive) {
  const Handle<Node> a = Node::Create("a"), b = Node::Create("b"), c = Node::Create("c");
  six->SetArrowObj(a);
  six->SetArrowObj(b);
  for (const int cell : {1, 2, 5}) EXPECT_FALSE(six->GetTargetArrow(cell)) << cell;
  six->SetArrowObj(a, b, c);
  EXPECT_EQ(six->GetTargetArrow(1), a);
  EXPECT_EQ(six->GetTargetArrow(2), b);
  EXPECT_EQ(six->GetTargetArrow(5), c);
  EXPECT_FALSE(six->GetTargetArrow(3));
  EXPECT_FALSE(six->GetTargetArrowObj(-1));
  EXPECT_FALSE(six->GetTargetArrowObj(3));
  six->ClearArrowList();
  EXPECT_FALSE(six->GetTargetArrowObj(0));
}

}  // namespace
}  // namespace thornvale
