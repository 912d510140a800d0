#include "protos/level_fund.h"
#include "activities/operating/operating_center_view_data.h"
#include "engine/anim/skeleton.h"
#include "engine/widgets/canvas.h"
#include "protos/purchase.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kFund[] = "LevelFundViewModule";
constexpr int kFundLevel = 6;
constexpr int kSecondLevelDiamonds = 60;
constexpr int kLastFundLevel = 12;

// The cell of a fund level in the strip.
std::string Cell(int level) {
  return std::string(kFund) + "/ItemsRoot/Viewport/Content/Level" + std::to_string(level);
}

class LevelFundJourney : public Journey {
 protected:
  void OpenTheFund() {
    OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::LevelFund});
    player.WaitFor(kFund);
    // The wall opens, the cells close up behind it, and it shuts again where the level is.
    player.Wait(2);
  }
};

// Levels 2, 4 and 6 are reached: their cells stand before the wall.
TEST_F(LevelFundJourney,
       TheFundBoughtInTheHubPaysAReachedPaidRewardOnceAndStaysBoughtAfterARestart) {
  server.SetLevel(kFundLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheFund();
  player.Shot("level fund on sale");
  // A page of the hub leaves the top bar under the hub's shade.
  EXPECT_TRUE(player.Sees("hud_main/CoText"));
  EXPECT_EQ(player.Reads(std::string(kFund) + "/PayTex"), "$4.99");
  EXPECT_TRUE(player.Sees(Cell(2) + "/topBtn/Lock"));
  EXPECT_TRUE(player.Sees(Cell(2) + "/bottomBtn/Collect"));
  const std::string wall = std::string(kFund) + "/ItemsRoot/Viewport/Content/PartitionWallItem";
  EXPECT_TRUE(player.Sees(wall + "/root/lock"));
  // The first opening past level 1 swung the gate open at level 1 and shut it at the level reached.
  EXPECT_EQ(player.Find(wall + "/root/spin")->Get<engine::Skeleton>()->AnimationName(), "close");
  EXPECT_TRUE(player.Sees(Cell(8) + "/centerHideIndex"));
  // A reward that waits says what it is above its icon; one to collect is collected by the tap.
  for (const auto& [half, name] : std::vector<std::pair<std::string, std::string>>{
           {Cell(2) + "/topBtn", "Diamonds"}, {Cell(8) + "/bottomBtn", "Coins"}}) {
    player.Tap(half + "/Icon");
    player.Wait(0.3);
    ASSERT_TRUE(player.Sees("TipCommon")) << half;
    EXPECT_EQ(player.Reads("TipCommon/Bg/TitleRoot/Title"), name) << half;
    player.Shot("level fund reward tip");
    player.Tap(Cell(8) + "/centerHideIndex");
    player.WaitUntilGone("TipCommon");
  }
  EXPECT_EQ(server.Count<protos::TryReceiveOneceLevelFuncReward_C>(), 0);

  player.Tap(std::string(kFund) + "/PayBtn");
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_TRUE(player.Sees(std::string(kFund) + "/StaticPay"));
  EXPECT_TRUE(player.Sees(Cell(2) + "/topBtn/Collect"));

  const int diamonds = server.Diamonds();
  player.Tap(Cell(2) + "/topBtn/Icon");
  player.WaitFor("RewardView");
  EXPECT_FALSE(player.Sees("TipCommon"));
  player.Shot("level fund paid reward");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + kSecondLevelDiamonds);
  EXPECT_TRUE(player.Sees(Cell(2) + "/topBtn/AlreadyReceive"));
  player.Tap(Cell(2) + "/topBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryReceiveOneceLevelFuncReward_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds + kSecondLevelDiamonds);

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheFund();
  EXPECT_TRUE(player.Sees(std::string(kFund) + "/StaticPay"));
  EXPECT_TRUE(player.Sees(Cell(2) + "/topBtn/AlreadyReceive"));
  EXPECT_TRUE(player.Sees(Cell(4) + "/topBtn/Collect"));

  // Collecting all takes the rest of what is reached, once.
  player.Tap(std::string(kFund) + "/ReceiveBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryReceiveLevelFundReward_C>(), 1);
  EXPECT_TRUE(player.Sees(Cell(6) + "/bottomBtn/AlreadyReceive"));
  EXPECT_FALSE(player.Sees(Cell(6) + "/topBtn/Collect"));
}

// With the wall in the middle of the strip or at its end, where a strip too long scrolls, each
// reward card shows whole.
TEST_F(LevelFundJourney, TheStripShowsEachCardWholeWhereverTheWallStands) {
  for (const int level : {kFundLevel, kLastFundLevel}) {
    server.SetLevel(level);
    player.Restart();
    OpenTheFund();
    player.Shot("level fund at level " + std::to_string(level));
    const Rect strip = ScreenRect(player.Find(std::string(kFund) + "/ItemsRoot/Viewport"));
    for (const std::string half : {"topBtn", "bottomBtn"}) {
      for (const Handle<Node>& card : screen_search::FindAll(std::string(kFund) + "/" + half)) {
        const Rect shown = ScreenRect(card);
        const Rect inside = shown.Intersection(strip);
        EXPECT_TRUE(inside.width == 0 || inside == shown)
            << "level " << level << ": " << card->Parent()->Parent()->name << " " << half
            << " is cut at the strip's edge";
      }
    }
  }
}

}  // namespace
}  // namespace thornvale
