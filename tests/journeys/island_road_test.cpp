// A new farmer's first hour, from the agreement to a restart, as one road.
#include "core/game.h"
#include "core/game_app.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "sandbox/rules/assets.h"
#include "tests/support/farm_store.h"
#include "tests/support/first_steps.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/regions/region_data_module_impl.h"

namespace thornvale {
namespace {

using namespace island;

constexpr int kWheat = 1001;
constexpr int kHenFood = 1201;
constexpr int kCowFeed = 1202;
constexpr int kEgg = 1101;
constexpr int kWarehouseCid = 801101;
constexpr int kFlowerbed = 850001;
constexpr int kWestRegion = 10003;
// Sowing, reaping and the levelling harvest share this list, and the expected gain of 5 wheat
// rests on its five plots.
const std::vector<Place> kPlots{kPlotA, kPlotB, kPlotC, kPlotD, kPlotE};

class IslandRoadJourney : public Journey {
 protected:
  // Reads the client's data, whereas the server checks read the sandbox's. This and RegionIsOpen
  // look their module up at each call, so no pointer is kept across the restart.
  static int Level() { return Injected<IUserDataModule>()->GetSelfUser()->ExpLevel; }
  static bool RegionIsOpen(int region) {
    return GameApp::Resolve<IRegionDataModule>()->IsUnlockRegion(region);
  }

  // Needs hen food in stock to drag onto the first place. The window must be gone at the end,
  // since the steps that follow tap the island beneath it.
  void FeedAHen() {
    player.Tap(kCoop);
    player.WaitFor("FeedCowView/Field1/*[0]");
    player.Drag("FeedCowView/FoodIcon", {"FeedCowView/Field1/*[0]"});
    player.WaitUntilQuiet();
    player.Back();
    player.WaitUntilGone("FeedCowView");
  }
  // Taps the same first place that FeedAHen filled, so it must come after that and after the wait
  // for the egg.
  void CollectEggs() {
    player.Tap(kCoop);
    player.WaitFor("FeedCowView/Field1/*[0]");
    player.Tap("FeedCowView/Field1/*[0]");
    player.WaitUntilQuiet();
    player.Back();
    player.WaitUntilGone("FeedCowView");
  }
  void BuyAFlowerbed() {
    player.Tap("FeaturesView/BluePrintBtn");
    BuyTheFirstDecoration(player);
    player.Tap(kMeadow);
    player.Wait(0.5);
    // Confirms one flowerbed. Putting back the next one, if it is offered, keeps the purchase at
    // one, as the caller's check for exactly one more requires.
    player.Tap("Cur_Btns/confirmBtn");
    player.WaitUntilQuiet();
    // The store offers the next one at once; the player has enough.
    if (player.Sees("Cur_Btns/recoveBtn")) player.Tap("Cur_Btns/recoveBtn");
    player.WaitUntilQuiet();
  }
  void UpgradeTheWarehouse() {
    player.Tap(kWarehouse);
    player.WaitFor("BuildUp/BtnNoCostOrCostEoughUpLevel");
    player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
    player.WaitUntilQuiet();
    player.WaitUntilGone("BuildUp");
  }
  void ClearTheWestBoulder() {
    // It stands at the top left, under the player's head and the video offer's column: a player
    // drags it into view first.
    player.Drag(ScreenPoint{1000, 500}, {ScreenPoint{1400, 450}});
    // The drag shifts the view 400 pixels sideways; the pause lets it settle before the tap aims
    // at the boulder.
    player.Wait(2);
    player.Tap(kWestBoulder);
    player.WaitFor("BuildingUnLockTag/repair");
    player.Tap("BuildingUnLockTag/repair");
    // The boulder takes a few seconds of work.
    player.Wait(5);
    player.WaitUntilQuiet();
  }
};

TEST_F(IslandRoadJourney, AFreshSaveIsFarmedUpgradedAndOpenedAndIsAsItWasLeftAfterARestart) {
  player.EnterIsland();
  player.Shot("arrived");
  const int wheat = server.Stock(kWheat);

  plots::Sow(player, kPlots);
  player.Wait(20);
  plots::Reap(player, kPlots);
  // The first count was taken before sowing, so 5 is the net gain of the whole round, one wheat
  // for each plot.
  EXPECT_EQ(server.Stock(kWheat), wheat + 5);

  const int cowFeed = server.Stock(kCowFeed);
  first_steps::GrindFeed(player);
  EXPECT_EQ(server.Stock(kCowFeed), cowFeed + 1);
  // The mill's check above is for cow feed, a different item, so hen food is checked by itself.
  // Without it the feeding could not work, hence a stop here.
  ASSERT_GE(server.Stock(kHenFood), 1);
  const int eggs = server.Stock(kEgg);
  FeedAHen();
  player.Wait(60);
  CollectEggs();
  EXPECT_EQ(server.Stock(kEgg), eggs + 1);

  const int coinsBeforeTheOrder = server.Coins();
  first_steps::SendAnOrder(player);
  EXPECT_GT(server.Coins(), coinsBeforeTheOrder);

  // The rest of the first level comes from the next harvest.
  first_steps::LevelUpByAHarvest(player, server, kPlots, 20);
  EXPECT_EQ(Level(), 2);

  const int flowerbeds = server.Owned(kFlowerbed);
  BuyAFlowerbed();
  EXPECT_EQ(server.Owned(kFlowerbed), flowerbeds + 1);

  UpgradeTheWarehouse();
  EXPECT_EQ(server.BuildingLevel(kWarehouseCid), 2);

  ClearTheWestBoulder();
  player.Shot("the west opened");
  EXPECT_TRUE(RegionIsOpen(kWestRegion));

  // Read after the last step that may change the balance, so it is what the restarted game must
  // show. The text is compared digit for digit: 1250 coins must read "1250".
  const int coins = server.Coins();
  player.Restart(10);
  player.EnterIsland();
  player.Shot("back again");
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(coins));
  // Compares the restarted client's count with the server's current stock rather than an earlier
  // number, since steps after the first harvest may have changed the wheat.
  EXPECT_EQ(Game::DataItem()->getItemNumById(kWheat), server.Stock(kWheat));
  EXPECT_EQ(server.Owned(kFlowerbed), flowerbeds + 1);
  EXPECT_EQ(server.BuildingLevel(kWarehouseCid), 2);
  EXPECT_TRUE(RegionIsOpen(kWestRegion));
}

}  // namespace
}  // namespace thornvale
