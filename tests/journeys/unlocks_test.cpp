/*
 * Runs a game journey against a replaced unlock table to check how a feature button behaves while
 * locked, when greyed and once open. The warehouse button stands for all gated features: its row
 * sets one number for showing and another for opening. One test sets level and era apart to prove
 * which of them the lock's texts name, and the other raises the era twice and looks at the button
 * after each rise. Both replace the table before the player enters the island.
 */
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "tables/Unlock.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "world/regions/views/unlocking_conditions_view.h"

namespace thornvale {
namespace {

using UnlockJourney = Journey;

constexpr char kBarn[] = "FeaturesView/WareHouseBtn";
constexpr char kBarnLabel[] = "FeaturesView/WareHouseBtn/__UnlockText";

// The features of the sample content, with the barn held back until level 3 and shown from 2.
void BarnFromLevelThree() {
  ReplaceTable<Unlock_Data>("ID,Type,Level,Show,ShowTxt,name",
                            {"102,1,1,0,,unlock_era",
                             "105,1,1,0,,unlock_profile",
                             "106,1,1,0,,unlock_build",
                             "107,1,1,0,,unlock_edit",
                             "109,1,1,0,,unlock_red_dots",
                             "111,1,1,0,,unlock_orders",
                             "112,1,1,0,,unlock_selling",
                             "115,1,3,2,unlock_ship_soon,unlock_ship",
                             "116,2,1,0,,unlock_houses",
                             "117,2,1,0,,unlock_workshops",
                             "118,2,1,0,,unlock_decorations",
                             "119,2,1,0,,unlock_special",
                             "120,2,1,0,,unlock_stored",
                             "124,1,1,0,,unlock_store",
                             "125,1,3,2,tip_uiunlock_level,unlock_warehouse",
                             "142,1,2,0,,unlock_energy_red",
                             "160,1,1,0,,unlock_notices",
                             "161,1,8,0,,unlock_energy_multiple",
                             "140,1,3,0,,unlock_beach_market",
                             "132,1,5,0,,unlock_ship_rank",
                             "128,1,2,1,unlock_market_soon,unlock_market"});
}

// The next era, as the cottage's upgrade brings it; features open with the era's level.
void RiseAnEra(JourneyServer& server, JourneyPlayer& player) {
  // The era is raised directly in the sandbox's state, with no cottage upgrade played. The client
  // learns of it only at the Sync below, so the waits must follow that.
  server.Arrange([](sandbox::Player& farmer) {
    ++sandbox::Profile(farmer).ageLevel;
    sandbox::ReportProfile(farmer).isAgeLevelUp = true;
  });
  player.Sync();
  player.Wait(8);
  player.WaitUntilQuiet();
}

// A lock that counts the era names the era, though the level on the head has long passed its
// number: each text below would read "level" there and mislead.
TEST_F(UnlockJourney, ALockThatCountsTheEraNamesTheEraPastTheLevelOnTheHead) {
  BarnFromLevelThree();
  // Level 5 is past the lock's 3 while era 2 is short of it, so a lock that counted the level
  // would already be open here.
  server.SetLevelAndEra(5, 2);
  player.EnterIsland();
  ASSERT_TRUE(player.Sees(kBarn));
  EXPECT_EQ(player.Reads(kBarnLabel), "Era 3");
  player.Tap(kBarn);
  EXPECT_TRUE(player.SeesText("Opens in era 3"));
  // Gives a wrongly opened window time to appear; checked at once, its absence would prove little.
  player.Wait(1);
  EXPECT_FALSE(player.Sees("WareHouseView"));

  UnlockingConditionsView::Show({"", 3});
  player.WaitFor("UnlockingConditionsView");
  EXPECT_EQ(player.Reads("UnlockingConditionsView/titleTex"), "Reach era 3");
}

TEST_F(UnlockJourney, AFeatureIsHiddenThenGreyWithItsToastThenOpenAsTheLevelRises) {
  BarnFromLevelThree();
  player.EnterIsland();
  EXPECT_FALSE(player.Sees(kBarn));

  // The first rise reaches 2, the Show value of row 125, so the button appears but stays locked;
  // the second reaches its Level of 3.
  RiseAnEra(server, player);
  ASSERT_TRUE(player.Sees(kBarn));
  EXPECT_EQ(player.Reads(kBarnLabel), "Era 3");
  player.Shot("grey_barn");
  player.Tap(kBarn);
  EXPECT_TRUE(player.SeesText("Opens in era 3"));
  player.Wait(1);
  EXPECT_FALSE(player.Sees("WareHouseView"));

  RiseAnEra(server, player);
  // A hidden button would hide its label too, so the tap that follows is what proves the feature
  // open.
  EXPECT_FALSE(player.Sees(kBarnLabel));
  player.Tap(kBarn);
  player.WaitFor("WareHouseView");
  player.WaitUntilQuiet();
}

}  // namespace
}  // namespace thornvale
