/*
 * Checks the building skin module: the lists it makes from the tables at login, the purchases it
 * remembers, and the slot that a reset clears. The first two tests create a module of their own
 * and call OnLoginCallBack before reading it; the slot test needs only a building's record and
 * static functions.
 */
#include "buildings/skins/building_skin_module.h"

#include "buildings/building_data.h"
#include "protos/building.h"
#include "tables/SkinBuilding.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using BuildingSkinModuleTest = UiTest;

TEST_F(BuildingSkinModuleTest, TheShopsTabsEntriesAndDressableKindsComeFromTheTablesInTheirOrder) {
  const auto module = MakeRef<BuildingSkinModule>();
  module->OnLoginCallBack();

  std::vector<int> tabs;
  for (const auto& [shopType, rows] : module->ShopTypeItemList()) tabs.push_back(shopType);
  EXPECT_EQ(tabs, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(module->ShopTypeItemList().at(2).size(), 4);

  // An offer with one reward has it in RewardId and RewardCount. Offer 9 below leaves RewardId at
  // 0 and uses the two lists, where an id and its count share an index.
  const auto& skin = *module->SkinDataDic().at(2);
  EXPECT_EQ(skin.RewardId, 880012);
  EXPECT_EQ(skin.RewardCount, 1);
  EXPECT_EQ(skin.Price, "24");
  EXPECT_EQ(skin.OldPrice, "30");
  EXPECT_EQ(skin.SkinName, "skin_lamp_brass");
  const auto& gift = *module->SkinDataDic().at(9);
  EXPECT_EQ(gift.RewardId, 0);
  EXPECT_EQ(gift.RewardIds, (std::vector<int>{BuildingSkinModule::kSkinCoin}));
  EXPECT_EQ(gift.RewardCounts, (std::vector<int>{50}));
  EXPECT_TRUE(gift.SkinName.empty());

  // One key a kind of building and use, however many skins it has.
  const auto& kinds = module->AllSkinBuildingId();
  // A key joins the building's kind and the number of its use with an underscore.
  EXPECT_EQ(std::ranges::count(kinds, "850005_0"), 1);
  EXPECT_EQ(std::ranges::count(kinds, "823101_1"), 1);
  EXPECT_EQ(BuildingSkinModule::DefaultSkin(850005, SkinUseType::Building), 880031);
}

TEST_F(BuildingSkinModuleTest, AnOfferCountsAsBoughtOnceTheServerOrThePurchaseSaysSo) {
  const auto module = MakeRef<BuildingSkinModule>();
  module->OnLoginCallBack();
  EXPECT_FALSE(module->isBuyPurchaseId(7));
  module->AddPurchasedPayId(7);
  // Adding the same offer twice keeps one entry, so a repeated report does no harm.
  module->AddPurchasedPayId(7);
  EXPECT_TRUE(module->isBuyPurchaseId(7));
  EXPECT_EQ(module->PurchasedPayIdsList().size(), 1);
}

// A reset takes the skin off the shop boat that wears it, not the first one.
TEST_F(BuildingSkinModuleTest, AResetTakesTheSkinOffTheSlotThatWearsIt) {
  constexpr int kWorn = 824111;
  protos::Building record;
  record.uid = 7;
  BuildingData boats{record};
  // The index is the boat's place and 0 means no skin, so the worn skin at index 2 is in slot 3.
  boats.skinOtherIds = {824110, 0, kWorn, 0, 0};
  struct Case {
    SkinUseType useType;
    int skin;
    int slot;
  };
  // Slots count from 1. A shop boat's skin that no boat wears falls back to slot 1, the other two
  // ships get 1 even for a skin found in the list, and the building itself gets 0.
  for (const auto& [useType, skin, slot] :
       {Case{SkinUseType::ShopShip, kWorn, 3}, Case{SkinUseType::ShopShip, 824110, 1},
        Case{SkinUseType::ShopShip, 824199, 1}, Case{SkinUseType::BigShip, kWorn, 1},
        Case{SkinUseType::SmallShip, kWorn, 1}, Case{SkinUseType::Building, kWorn, 0}}) {
    EXPECT_EQ(BuildingSkinModule::ResetSlot(boats, skin, useType), slot)
        << static_cast<int>(useType) << " " << skin;
  }
}

}  // namespace
}  // namespace thornvale
