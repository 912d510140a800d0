#include "protos/scura.h"
#include "sandbox/scura.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr char kEntrance[] = "CommonView/TimeLimitActivityBtn";
constexpr char kView[] = "ScuraActivityView";
constexpr char kRules[] = "TimeLimitActivityTipsView";
constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";
constexpr char kFirstCell[] = "ScuraActivityView/OrderGroup/*[0]";
constexpr int kScura = 1;
constexpr int kBatch = 199;
constexpr int kGroup = 101;
constexpr int kLevel = 4;
constexpr int kUsed = 2;

class ScuraJourney : public Journey {
 protected:
  void EnterWithScura(std::function<void(sandbox::Player&)> arrange = {}) {
    server.Arrange([arrange](sandbox::Player& farmer) {
      RunAlone(farmer, kScura, kBatch)->giftGroupId = kGroup;
      if (arrange) arrange(farmer);
    });
    server.SetLevel(kLevel);
    player.EnterIsland();
    player.WaitFor(kEntrance, 3);
  }
  // The first opening shows the rules first.
  void OpenBoard(bool first = false) {
    player.Tap(kEntrance);
    if (first) {
      player.WaitFor(std::string(kRules) + "/CloseBtn", 3);
      player.Tap(std::string(kRules) + "/CloseBtn");
      player.WaitUntilGone(kRules);
    }
    player.WaitFor("ScuraActivityView/CloseBtn", 3);
  }
  void CloseBoard() {
    player.Tap("ScuraActivityView/CloseBtn");
    player.WaitUntilGone(kView);
  }
  sandbox::ScuraBoard Board() {
    return server.Look([](sandbox::Player& farmer) { return farmer.Part<sandbox::ScuraBoard>(); });
  }
};

TEST_F(ScuraJourney, AnOrderDoneOnTheFarmTurnsOverOnTheNextOpeningAndPaysItsPoints) {
  EnterWithScura();
  EXPECT_EQ(player.Reads("CommonView/TimeLimitCount"), "0/9");
  OpenBoard(true);
  player.Wait(1);
  player.Shot("board");
  for (int cell = 0; cell < 9; ++cell) {
    EXPECT_TRUE(player.Sees(Format("ScuraActivityView/OrderGroup/*[{0}]/UnderwayBg", cell)));
  }
  EXPECT_EQ(player.Reads("ScuraActivityView/ProgressTxt"), "Today's orders: 0 /  9");
  EXPECT_EQ(player.Reads("ScuraActivityView/ItemDesc"), "Plant 3 Wheat");
  CloseBoard();

  player.Tap(island::kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Wait(1);
  player.Drag(kSeed, {island::kPlotA, island::kPlotB, island::kPlotC});
  // The ready order's tip leads to the board.
  player.WaitFor("CommonView/taskDesc", 3);
  player.Shot("ready tip");
  EXPECT_EQ(player.Reads("CommonView/taskDesc"), "Plant 3 Wheat");
  EXPECT_EQ(player.Reads("CommonView/taskNum"), "3 / 3");
  player.WaitUntilQuiet();

  OpenBoard();
  player.Wait(6);
  player.WaitUntilQuiet();
  player.Shot("handed in");
  EXPECT_EQ(server.Count<protos::FinishTask_C>(), 1);
  EXPECT_EQ(Board().total, 10);
  EXPECT_EQ(Board().today, 1);
  EXPECT_EQ(Board().grids.at(1)->gridState, kUsed);
  EXPECT_TRUE(player.Sees(std::string(kFirstCell) + "/CompleteBg"));
  EXPECT_EQ(player.Reads("ScuraActivityView/ProgressTxt"), "Today's orders: 1 /  9");
  CloseBoard();
  EXPECT_EQ(player.Reads("CommonView/TimeLimitCount"), "1/9");
}

// The day's box, paid at the limit, opens once: a second opening shows it empty.
TEST_F(ScuraJourney, TheDaysBoxOpensOnce) {
  EnterWithScura([](sandbox::Player& farmer) {
    sandbox::SettleScura(farmer);
    auto& board = farmer.Part<sandbox::ScuraBoard>();
    for (auto& [gridId, grid] : board.grids) grid->gridState = kUsed;
    board.today = 9;
    board.boxPaid = true;
    auto coins = MakeRef<protos::Assets>();
    coins->AssetsType = 0;
    coins->AssetsCid = 1;
    coins->AssetsNum = 300;
    board.box = {coins};
  });
  OpenBoard(true);
  player.Wait(1);
  player.Shot("box");
  EXPECT_TRUE(player.Sees("ScuraActivityView/OrderRoot/Image"));
  EXPECT_EQ(player.Reads("ScuraActivityView/CompleteAllTxt"), "All of today's orders are done!");
  player.Tap("ScuraActivityView/OrderRoot/Image");
  player.WaitFor("RewardView/confirmBtn", 6);
  player.Shot("box rewards");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(Board().box.empty());
  CloseBoard();

  OpenBoard();
  player.Wait(1);
  player.Tap("ScuraActivityView/OrderRoot/Image");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("RewardView"));
  EXPECT_EQ(server.Count<protos::FinishTask_C>(), 1);
}

}  // namespace
}  // namespace thornvale
