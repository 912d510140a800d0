#include "engine/widgets/button.h"
#include "sandbox/heroes.h"
#include "tests/journeys/store_sheet.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr Vec2i kBrambleDen{22, 139};  // The back of its footprint, clear of the HUD.
constexpr int kNettle = 23003;         // On sale in the team, and nobody's at first.
constexpr char kView[] = "BuyWarriorInTeamView";

using HeroStoreJourney = Journey;

bool OwnsNettle(JourneyServer& server) {
  return server.Look([](sandbox::Player& farmer) {
    for (const auto& [sid, hero] : farmer.Part<sandbox::Characters>().bySid) {
      if (hero->cardId == kNettle) return true;
    }
    return false;
  });
}

// A hero on sale in the team opens its packs; buying one brings the hero, shown arriving, and the
// packs give way.
TEST_F(HeroStoreJourney, AHeroOnSaleInTheTeamIsBoughtInItsPackAndArrives) {
  player.EnterIsland();
  player.Tap(kBrambleDen);
  player.Tap("btnPanel");
  player.WaitFor("BattleBossSelectView");
  player.Tap("BattleBossSelectView/scrollContent/*[2]");
  player.WaitFor(std::string(kView) + "/BuyWarriorInTeamItem0/buyBtn", 5);
  player.Wait(1);
  player.Shot("nettle's packs");
  EXPECT_EQ(player.Reads(std::string(kView) + "/MainTitle"), "Nettle Joins the Team");
  // No discount hides the price before it; the other pack's shows.
  EXPECT_FALSE(player.Sees(std::string(kView) + "/BuyWarriorInTeamItem0/sourceText"));
  EXPECT_TRUE(player.Sees(std::string(kView) + "/BuyWarriorInTeamItem1/sourceText"));
  EXPECT_TRUE(player.Sees(std::string(kView) + "/BuyWarriorInTeamItem1/Reward3"));
  EXPECT_FALSE(player.Sees(std::string(kView) + "/BuyWarriorInTeamItem0/Reward2"));
  EXPECT_FALSE(OwnsNettle(server));

  player.Tap(std::string(kView) + "/BuyWarriorInTeamItem0/buyBtn");
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(OwnsNettle(server));
  if (player.Sees("RewardView")) player.Tap("RewardView/confirmBtn");
  player.WaitFor("GetElfView", 10);
  player.Shot("nettle arrives");
  EXPECT_TRUE(OwnsNettle(server));
  EXPECT_FALSE(player.Sees(kView));
}

}  // namespace
}  // namespace thornvale
