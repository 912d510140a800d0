#include "sandbox/achievements.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "protos/achievement.h"
#include "sandbox/rules/assets.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kHarvestHand = 1;
constexpr int kWheat = 1001;
constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";
constexpr char kSickle[] = "dialog_farm_reap/Scroll View/*[0]";
constexpr char kFirstCell[] = "AccountInfoView/AchievementScroll/Content/*[0]";
constexpr char kSecondCell[] = "AccountInfoView/AchievementScroll/Content/*[1]";

class AchievementJourney : public Journey {
 protected:
  sandbox::Achievements::Progress OnServer(int id) {
    return server.Look(
        [id](sandbox::Player& farmer) { return farmer.Part<sandbox::Achievements>().byId[id]; });
  }
  void PlantAndReapTwo() {
    player.Tap(island::kPlotA);
    player.WaitFor("DialogFarmCropsPlant");
    player.Drag(kSeed, {island::kPlotA, island::kPlotB});
    player.WaitUntilQuiet();
    player.Wait(60);
    player.Tap(island::kPlotA);
    player.WaitFor("dialog_farm_reap");
    player.Drag(kSickle, {island::kPlotA, island::kPlotB});
  }
  // What the game's go-to buttons open; the cottage's bubble of achievements is kept hidden.
  void OpenAchievements() {
    OpenView("AccountInfoView", true);
    player.WaitFor(std::string(kFirstCell) + "/LevelUp");
  }
};

TEST_F(AchievementJourney, ReapingMakesAnAchievementClaimableOnceAndClaimingPaysOnce) {
  server.Arrange([](sandbox::Player& farmer) {
    farmer.Part<sandbox::Achievements>().byId[kHarvestHand].count = 9;
  });
  player.EnterIsland();
  PlantAndReapTwo();
  player.WaitFor("AchievementTipView/Root");
  player.Wait(1.5);  // Until it has slid in.
  player.Shot("the tip");
  EXPECT_EQ(player.Reads("AchievementTipView/Title"), "Harvest hand");
  EXPECT_EQ(player.Reads("AchievementTipView/starNumTxt"), "x1");
  EXPECT_EQ(OnServer(kHarvestHand).count, 11);
  player.WaitUntilGone("AchievementTipView", 10);

  OpenAchievements();
  player.Wait(1);  // Until its rows' pictures are in.
  player.Shot("achievements");
  EXPECT_EQ(player.Reads(std::string(kFirstCell) + "/Title"), "Harvest hand");
  // A finished achievement hides its stars, their count with them.
  EXPECT_FALSE(player.Sees(std::string(kFirstCell) + "/starNumTxt"));
  EXPECT_TRUE(player.Sees(std::string(kSecondCell) + "/starNumTxt"));
  const int coins = server.Coins();
  const int wheat = server.Stock(kWheat);
  player.Tap(std::string(kFirstCell) + "/LevelUp");
  player.WaitUntilQuiet();
  player.Wait(4);
  EXPECT_EQ(OnServer(kHarvestHand).level, 1);
  EXPECT_EQ(server.Coins(), coins + 100);
  EXPECT_EQ(server.Stock(kWheat), wheat + 5);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  EXPECT_EQ(player.Reads("AccountInfoView/TotalNum"), "1/9");
  EXPECT_EQ(server.Count<protos::Upgrade_C>(), 1);
  // The next level needs more: its claim waits.
  EXPECT_FALSE(player.Find("AccountInfoView/AchievementScroll/Content/*[2]/LevelUp")
                   ->Get<Button>()
                   ->interactable);
}

// The tip slides in over every window, so a level-up earned by the same harvest keeps its title
// below the tip; it comes to rest with its frame wholly in sight.
TEST_F(AchievementJourney, ATipThatComesWithALevelUpLeavesItsTitleInSight) {
  server.Arrange([](sandbox::Player& farmer) {
    farmer.Part<sandbox::Achievements>().byId[kHarvestHand].count = 9;
  });
  player.EnterIsland();
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::CountAchievements(farmer, sandbox::AchievementTrigger::kReap, 1);
  });
  server.Give(sandbox::Experience(35));
  player.Sync();
  player.WaitFor("AccountLevelUpView/CollectBtn");
  player.WaitFor("AchievementTipView/Root");
  player.Wait(1.5);  // Until the tip has slid in.
  player.Shot("tip over a level-up");
  const Rect tip = ScreenRect(player.Find("AchievementTipView/Root"));
  constexpr float kScreenTop = 1080;  // Counted from the bottom of the journeys' window.
  EXPECT_GE(kScreenTop - tip.max().y, 12) << "the tip's frame touches the top of the screen";
  EXPECT_FALSE(tip.Overlaps(ScreenRect(player.Find("AccountLevelUpView/=Level up!"))));
  EXPECT_FALSE(tip.Overlaps(ScreenRect(player.Find("AccountLevelUpView/LevelTxt"))));
}

TEST_F(AchievementJourney, ARefusedClaimFliesNothing) {
  server.Arrange([](sandbox::Player& farmer) {
    farmer.Part<sandbox::Achievements>().byId[kHarvestHand].count = 10;
  });
  server.Refuse<protos::Upgrade_C>();
  player.EnterIsland();
  OpenAchievements();
  const int coins = server.Coins();
  player.Tap(std::string(kFirstCell) + "/LevelUp");
  player.WaitUntilQuiet();
  player.Wait(4);
  EXPECT_EQ(OnServer(kHarvestHand).level, 0);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(coins));
}

}  // namespace
}  // namespace thornvale
