/*
 * Checks how the fishing data module lists and tracks baits, rods and fish. Small tables replace
 * the game's, the modules start on them, and counts set in the item module decide what is held.
 * The list cells join three sources: the fishing tables give the order, the item table the
 * quality, and the rarity table the background for that quality.
 */
#include <gmock/gmock.h>

#include "core/game_app.h"
#include "modes/fishing/fishing_data_module_imp.h"
#include "player/item_data_module.h"
#include "tables/Fishing.h"
#include "tables/Item.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using testing::ElementsAre;

// These ids have to match the rows written out in SetUp, as the lists are compared by them.
constexpr int kNoBait = IFishingDataModule::kNoneBaitId;
constexpr int kWorm = IFishingDataModule::kDefaultBaitId;
constexpr int kLure = 43021708;
constexpr int kBambooRod = IFishingDataModule::kNoneRodId;
constexpr int kGoldenRod = 43021608;

// Two baits beside the no-bait entry, two rods and three fish, of which two are held, and a
// second spot that opens once the first one's fish are caught.
class FishingGoods : public UiTest {
 protected:
  // The rows of baits and rods stand out of their Sort order on purpose, so that a list in table
  // order would fail. The tables go in before the modules start, so nothing read at the start
  // comes from other rows.
  void SetUp() override {
    ReplaceTable<Fishing_FishSpot>("ID,Show,PreSpotId", {"10,101|102,0", "11,103,10"});
    ReplaceTable<Fishing_Bait>("Id,Sort", {"43021708,3", "43021605,1", "43021707,2"});
    ReplaceTable<Fishing_FishingRod>("Id,Sort,Num,QTEDataID", {"43021608,2,6,1", "43021607,1,5,1"});
    ReplaceTable<Fishing_Fish>("ID,Sort", {"101,1", "102,2", "103,3"});
    ReplaceTable<Fishing_FishingRare>("ID,IconBG", {"1,Kit/Art/card", "4,Kit/Art/gold"});
    ReplaceTable<Item_items>(
        "id,icon,quality",
        {"43021605,none,1", "43021707,worm,1", "43021708,lure,4", "43021607,bamboo,1",
         "43021608,golden,4", "101,a,1", "102,b,1", "103,c,1"});
    StartDataModules();
    fishing = GameApp::Resolve<IFishingDataModule>();
    const auto items = GameApp::Resolve<IItemDataModule>();
    // Neither a rod nor fish 102 is given a count, so the tests can tell goods listed without
    // being held from goods left out.
    items->setItemNumById(kLure, 3);
    items->setItemNumById(101, 2);
    items->setItemNumById(103, 1);
  }

  Ref<IFishingDataModule> fishing;
};

TEST_F(FishingGoods, TheNoBaitEntryAndNoneStandForTheDefaultBait) {
  for (const int bait : {0, kNoBait}) EXPECT_EQ(fishing->CheckBaitId(bait), kWorm) << bait;
  EXPECT_EQ(fishing->CheckBaitId(kLure), kLure);
  fishing->SwitchUsingBait(0);
  EXPECT_EQ(fishing->GetCurrentUseBaitID(), kWorm);
  fishing->SwitchUsingBait(kLure);
  EXPECT_EQ(fishing->GetCurrentUseBaitID(), kLure);
}

// Baits by their order without the first; every rod, held or not; only the fish held, the last
// first.
TEST_F(FishingGoods, EachTabListsItsGoodsInItsOrder) {
  using enum FishingSettingToggleType;
  const auto ids = [](const std::vector<FishingSettingItemData>& cells) {
    std::vector<int> listed;
    for (const auto& cell : cells) listed.push_back(cell.itemid);
    return listed;
  };
  EXPECT_THAT(ids(fishing->GetFishingItemData(Bait)), ElementsAre(kWorm, kLure));
  EXPECT_THAT(ids(fishing->GetFishingItemData(Rod)), ElementsAre(kBambooRod, kGoldenRod));
  EXPECT_THAT(ids(fishing->GetFishingItemData(Creel)), ElementsAre(103, 101));
  EXPECT_TRUE(fishing->GetFishingItemData(None).empty());

  const auto rods = fishing->GetFishingItemData(Rod);
  // The golden rod is listed with a count of 0. Its quality of 4 becomes the rarity and picks the
  // background of rarity row 4. It is still new although the rods were already listed once above,
  // so listing alone does not mark it as seen.
  EXPECT_EQ(rods[1].count, 0);
  EXPECT_EQ(rods[1].rarity, 4);
  EXPECT_EQ(rods[1].iconBG, "Kit/Art/gold");
  EXPECT_TRUE(rods[1].isNew);
  EXPECT_EQ(fishing->GetFishingItemData(Bait)[1].count, 3);
}

TEST_F(FishingGoods, ARodOnceLookedAtIsNoLongerNew) {
  EXPECT_TRUE(fishing->IsNewFishItem(kGoldenRod));
  fishing->SaveUnlockInfo(kGoldenRod);
  // Saving a second time must not turn the mark back.
  fishing->SaveUnlockInfo(kGoldenRod);
  EXPECT_FALSE(fishing->IsNewFishItem(kGoldenRod));
  EXPECT_FALSE(fishing->GetFishingItemData(FishingSettingToggleType::Rod)[1].isNew);
}

TEST_F(FishingGoods, FishingIsOpenOnEveryIslandWhileALaterSpotIsClosed) {
  // Spot 11 waits for the fish of spot 10, of which 102 is not held. With that spot closed, isOpen
  // still has to say yes for each island number tried.
  ASSERT_FALSE(fishing->IsSpotOpen(11));
  for (const int island : {0, 1, 2, 7}) EXPECT_TRUE(fishing->isOpen(island)) << island;
}

}  // namespace
}  // namespace thornvale
