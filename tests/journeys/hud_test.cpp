#include "buildings/building_data_module.h"
#include "core/game.h"
#include "hud/views/hud_main.h"
#include "player/currency_data_module.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/journey.h"
#include "ui/common/drops/drop_helper.h"

namespace thornvale {
namespace {

constexpr int kCottage = 800101;

class HudJourney : public Journey {
 protected:
  void GiveCottage() {
    server.Arrange([](sandbox::Player& farmer) {
      if (sandbox::BuildingsOfKind(farmer, kCottage).empty()) {
        sandbox::AddBuilding(farmer, kCottage, 32, 144);
      }
    });
  }
  int ShownCoins() { return std::stoi(player.Reads("hud_main/CoText")); }
  void LandDrops() {
    player.WaitFor("HudDropView", 3);
    player.WaitUntilGone("HudDropView", 10);
  }
};

TEST_F(HudJourney, TheTopBarShowsTheServersFigures) {
  GiveCottage();
  server.Set(sandbox::Coins(1234));
  server.Set(sandbox::Diamonds(56));
  server.Set(sandbox::Energy(17));
  player.EnterIsland();
  player.Shot("top bar");

  EXPECT_EQ(player.Reads("hud_main/CoText"), "1234");
  EXPECT_EQ(player.Reads("hud_main/DiText"), "56");
  const int cap = BuildingDataModule()->GetMaxVigor();
  EXPECT_EQ(player.Reads("hud_main/EnText"), "17/" + std::to_string(cap));
  EXPECT_GT(cap, 17);
  EXPECT_EQ(player.Reads("hud_main/LevelValue"), "1");
  EXPECT_EQ(player.Reads("hud_main/Exp_Text"), "0/30");
  // The developer's test view is out of a player's reach.
  EXPECT_FALSE(player.Sees("hud_main/EmBtn"));
}

TEST_F(HudJourney, AGainWaitsForItsDropToLand) {
  player.EnterIsland();
  const int before = ShownCoins();
  server.Give(sandbox::Coins(100));
  player.Sync();
  EXPECT_EQ(ShownCoins(), before);

  DropHelper::Drop(DropSetting(CurrencyType::Co, 100), {});
  player.Wait(0.3);
  EXPECT_EQ(ShownCoins(), before);
  LandDrops();
  player.Wait(1);
  EXPECT_EQ(ShownCoins(), before + 100);
  player.Wait(4);
  EXPECT_EQ(ShownCoins(), server.Coins());
}

// A cost shown before the server takes it is used up by the decreases that confirm it, whether
// they come at once or in parts, and a later decrease is shown in full.
TEST_F(HudJourney, ACostShownEarlyIsTakenOnlyOnce) {
  struct Case {
    std::vector<int> decreases;
    int shownAfterEach;
  };
  for (const Case& c : {Case{{30}, 470}, Case{{40}, 460}, Case{{20, 10}, 470}}) {
    server.Set(sandbox::Coins(500));
    player.EnterIsland();
    player.Sync();
    player.Wait(4);
    hud_main::InsertBeforehandCurrency(CurrencyType::Co, 30);
    player.Wait(1);
    EXPECT_EQ(ShownCoins(), 470);
    int held = 500;
    for (const int decrease : c.decreases) {
      held -= decrease;
      server.Set(sandbox::Coins(held));
      player.Sync();
    }
    player.Wait(1);
    EXPECT_EQ(ShownCoins(), c.shownAfterEach) << c.decreases.size() << " decreases";
    server.Set(sandbox::Coins(held - 5));
    player.Sync();
    player.Wait(1);
    EXPECT_EQ(ShownCoins(), held - 5);
    player.Quit();
  }
}

}  // namespace
}  // namespace thornvale
