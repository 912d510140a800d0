/*
 * Checks the config classes that index table rows and answer lookups about settings, shops, tiles,
 * buildings, the beach and wells. Tests that need their own rows replace the tables first and then
 * ask for the config, because an index keeps the rows it was built from. Player level and table
 * version come from a fake user module, and logged messages are collected so that a test can tell
 * a silent refusal from a reported one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_lock_cfg.h"
#include "config/cfg_util.h"
#include "config/common_cfg.h"
#include "config/crop_cfg.h"
#include "config/farm_store_cfg.h"
#include "config/short_name.h"
#include "config/tile_cfg.h"
#include "config/vi_gift_cfg.h"
#include "config/well_cfg.h"
#include "core/container.h"
#include "engine/base/log.h"
#include "player/user_data_module.h"
#include "tables/Common.h"
#include "tables/Item.h"
#include "tables/ShopMall.h"
#include "tables/Unlock.h"
#include "tests/support/fake_users.h"
#include "tests/support/replace_table.h"
#include "world/beach/kill_time_cfg.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ConfigLookups : public testing::Test {
 protected:
  ConfigLookups() {
    // Registered before any test body runs, so lookups that depend on the player see this object,
    // and tests can change its level or version midway.
    Container::Current().RegisterInstance<IUserDataModule>(users);
    LogListeners().Add(
        {kNoOwner, [this](LogKind, std::string_view text) { log.emplace_back(text); }});
  }

  static std::vector<int> Ids(const auto& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->ID);
    return ids;
  }

  Ref<FakeUsers> users = MakeRef<FakeUsers>();
  std::vector<std::string> log;
};

TEST_F(ConfigLookups, TheShippedSettingsHaveNoKeyTwice) {
  EXPECT_NO_THROW(CommonCfg::Instance());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(ConfigLookups, RowsFollowThePlayersAbVersionButIndexesDoNot) {
  ReplaceTable<Crop_Crop>("ID,Sort", {"1,20", "2,10"});
  // Four zero bytes are a row count of 0, so version 7 has a valid but empty table and nothing is
  // logged.
  Content::AddFile("ExcelData_7/Crop_Crop.bytes", std::string(4, '\0'));
  const auto held = Crop_Crop::Get(1);
  EXPECT_THAT(Ids(CropCfg::Instance().GetAll()), ElementsAre(2, 1));

  users->AbVersion = 7;
  EXPECT_FALSE(Crop_Crop::Get(1));
  EXPECT_EQ(held->Sort, 20);
  // The index was built by the GetAll call above, before the switch, and still hands out the very
  // same row object.
  EXPECT_EQ(CropCfg::Instance().Get(1), held);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(ConfigLookups, SettingsAreReadByKeyAndAMissingOneIsLogged) {
  ReplaceTable<Common_items>("id,key,value", {"1,LockPlaneCloudIds,5_7", "2,Speed,1.5"});
  const CommonCfg& settings = CommonCfg::Instance();
  EXPECT_TRUE(settings.IsCloud(7));
  EXPECT_FALSE(settings.IsCloud(6));
  EXPECT_EQ(settings.GetFloat("Speed"), 1.5f);
  // The value 1.5 exists but is not a whole number, so this throws, whereas a missing key gives 0
  // and a log line.
  EXPECT_ANY_THROW(settings.GetInt("Speed"));

  // Keys are case-sensitive.
  EXPECT_EQ(settings.GetFloat("speed"), 0);
  EXPECT_THAT(log, ElementsAre(HasSubstr("common no key!  key = speed")));
}

TEST_F(ConfigLookups, ACharacterFacesTheSectorOfItsTarget) {
  // The cells are uneven on purpose: a fourth number is ignored, the unreadable x leaves 0, and
  // down, with just two numbers, yields the zero vector.
  ReplaceTable<Common_items>(
      "id,key,value", {"1,LockPlaneCloudIds,", "170,up,0|1|0", "171,down,1|0", "172,left,-1|0|0",
                       "173,right,1|0|0|9", "175,upRight,0.5|x|1", "176,downLeft,-1|-1|0"});
  // Each of the eight directions covers 45 degrees, so right ends at 22.5: (10, 4) lies at about
  // 21.8 degrees and is right, (10, 4.3) at about 23.3 is upRight. Depth is ignored, so (0, 0, 9)
  // has no direction on the plane and falls to right.
  const std::pair<Vec3, Vec3> kCases[] = {
      {{0, 5, 0}, {0, 1, 0}},      {{0, 0, 9}, {1, 0, 0}},   {{10, 4, 0}, {1, 0, 0}},
      {{10, 4.3, 0}, {0.5, 0, 0}}, {{-3, 0, 0}, {-1, 0, 0}}, {{-10, -4, 0}, {-1, 0, 0}},
      {{-2, -2, 0}, {-1, -1, 0}},  {{0, -1, 0}, {0, 0, 0}},
  };
  // A start away from the origin shows that the difference counts, not the target's own position.
  const Vec3 start(1, 2, 0);
  for (const auto& [way, facing] : kCases) {
    EXPECT_EQ(CommonCfg::Instance().GetFarmElfDirection(start, start + way), facing)
        << way.x << ", " << way.y;
  }
}

TEST_F(ConfigLookups, CellsOfPositionsAndRewardsAreRead) {
  EXPECT_EQ(CfgUtil::Str2V3Int("3_4_9"), Vec3i(3, 4, 0));
  EXPECT_EQ(CfgUtil::Str2V3Int("3"), Vec3i(0));

  // Cells are kind_id_count. Kind 0 is a currency, so 0_2_100 gives 100 of type 2, and 2_1001_3
  // gives three of item 1001. The two-part cell 5_7 and the empty one at the end are skipped.
  const auto [items, currencies] = CfgUtil::Str2Reward("0_2_100|2_1001_3|5_7|");
  ASSERT_EQ(items.size(), 1);
  ASSERT_EQ(currencies.size(), 1);
  EXPECT_EQ(std::tuple(items[0]->sid, items[0]->cid, items[0]->num), std::tuple(1001, 1001, 3));
  EXPECT_EQ(std::tuple(currencies[0]->type, currencies[0]->num), std::tuple(2, 100));
  EXPECT_ANY_THROW(CfgUtil::Str2Reward("1_x_3"));
}

TEST_F(ConfigLookups, TheFarmStoreUnlocksCopiesByLevelAndPricesTheNext) {
  ReplaceTable<FarmStore_Level>("ID,tab,sort,price,unLockCount",
                                {"1,0,2,100|200,1_1|5_2|10_3", "2,0,1,50,1_1||10_3"});
  const FarmStoreCfg& store = ShortName::farmStoreCfg();
  // Steps are level_count and the highest one reached holds: level 9 has passed 5_2 but not 10_3,
  // so the count is 2.
  for (const auto& [level, count] : {std::pair{0, 0}, {1, 1}, {5, 2}, {9, 2}, {40, 3}}) {
    EXPECT_EQ(store.GetUnlockCount(level, 1), count) << level;
  }
  // The empty step in 1_1||10_3 ends the search, so even level 40 stays at 1.
  EXPECT_EQ(store.GetUnlockCount(40, 2), 1);
  EXPECT_EQ(store.GetUnlockPrice(1, 1), "200");
  // Row 1 has two prices, so index 2 is past the end and there is no next copy to buy.
  EXPECT_EQ(store.GetUnlockPrice(1, 2), std::nullopt);
  EXPECT_THAT(Ids(store.GetListByTab(0)), ElementsAre(2, 1));
  EXPECT_THROW(store.GetListByTab(1), std::out_of_range);
}

TEST_F(ConfigLookups, TilesAreGroupedByKindAndBuildingType) {
  ReplaceTable<Ground_tile>(
      "ID,tp,buildingType,buildingSort,Row",
      {"1,1,7,0,1", "2,2,0,0,2", "3,3,7,9,3", "4,4,7,1,1", "5,3,8,0,1", "6,4,2,0,1"});
  const TileCfg& tiles = ShortName::groundCfg();
  // Row 6 is left out of the building lists as well, but without a message.
  EXPECT_THAT(log, ElementsAre(HasSubstr("TileCfg.Init() ID:5, buildingType:8")));
  EXPECT_THAT(Ids(tiles.GetAllGround()), ElementsAre(1));
  EXPECT_THAT(Ids(*tiles.GetCfgsByEditType(CConst::EditMode::Road)), ElementsAre(2));
  // Ordered by buildingSort, 1 before 9. Row 1 shares building type 7 but is ground, so it is
  // absent.
  EXPECT_THAT(Ids(tiles.GetBuildingByType(7)), ElementsAre(4, 3));
  EXPECT_THAT(tiles.GetBuildingByType(2), IsEmpty());
  EXPECT_THAT(tiles.GetBuildingByType(-1), IsEmpty());
  EXPECT_TRUE(tiles.IsWideRoad(2));
  EXPECT_FALSE(tiles.IsWideRoad(3));
}

TEST_F(ConfigLookups, AMissingItemLeadsOnlyToBuildingsThatSuitThePlayer) {
  ReplaceTable<Common_items>("id,key,value",
                             {"1,LockPlaneCloudIds,", "2,ResourceSkipLimitedLev,3"});
  ReplaceTable<Ground_tile>("ID,BuildingTag", {"4,1|3"});
  ReplaceTable<BuildingLock_tile>("ID,type,expend,reward,DontCanArrowJump",
                                  {"1,1,0_8_5,1_900_1|1_900_2|0_1_5,0", "2,1,1_77_1,1_900_1,0",
                                   "3,4,,1_900_1,1", "4,4,,1_900_1|0_8_10,0"});
  const BuildingLockCfg& locks = BuildingLockCfg::Instance();

  users->self->Level = 3;
  // Building 2 costs an item, so it is hidden until the level exceeds ResourceSkipLimitedLev, here
  // 3. Building 1 rewards item 900 twice but is listed once.
  EXPECT_THAT(locks.ItemHasProduce(900), ElementsAre(1));
  users->self->Level = 4;
  EXPECT_THAT(locks.ItemHasProduce(900), ElementsAre(1, 2));

  EXPECT_THAT(locks.CurrencyHasProduce(CurrencyType::Co), ElementsAre(1));
  EXPECT_THAT(locks.CurrencyHasProduce(CurrencyType::Vi), IsEmpty());
  // Row 4 also rewards item 900, yet it shows up in this list and not among the producers above.
  EXPECT_THAT(Ids(locks.GetRewardBox_GetVi()), ElementsAre(4));
}

TEST_F(ConfigLookups, ARepairChainLeadsBackToItsFirstBuilding) {
  ReplaceTable<BuildingLock_tile>("ID,repairBuild", {"1,2", "2,3", "7,2", "8,9", "9,8"});
  const BuildingLockCfg& locks = BuildingLockCfg::Instance();
  // Walks back from 3 to 2 and then to 1. Both 1 and 7 repair into 2, and the earlier row wins.
  EXPECT_EQ(locks.GetCidByRepairedCid(3), 1);
  EXPECT_EQ(locks.GetCidByRepairedCid(50), 50);
  // Rows 8 and 9 point at each other; the walk has to end, and either one is accepted.
  EXPECT_THAT(locks.GetCidByRepairedCid(8), testing::AnyOf(8, 9));
}

TEST_F(ConfigLookups, RepairIsRefusedSilentlyWithoutLevelOrPopulation) {
  ReplaceTable<BuildingLock_tile>("ID,repairNeedLevel,repairNeedPopulation",
                                  {"1,5,0", "2,0,100000"});
  const BuildingLockCfg& locks = BuildingLockCfg::Instance();
  // 1 fails on level, 2 on population, and 3 has no row at all. Only the id 0 is treated as a
  // caller's error and throws.
  for (const int cid : {1, 2, 3}) {
    const RepairVerdict verdict = locks.IsCanRepairOrClearBuilding(cid, "10", false);
    EXPECT_FALSE(verdict.allowed || verdict.showTip) << cid;
  }
  EXPECT_THROW(locks.IsCanRepairOrClearBuilding(0, "10", false), std::invalid_argument);
}

TEST_F(ConfigLookups, TheBeachOffersBaitOnlyUntilTheElvesComeBegging) {
  ReplaceTable<Unlock_Data>("ID,Level", {"140,6"});
  ReplaceTable<Item_items>("id,type", {"30,21"});
  ReplaceTable<KillTime_Level>("id,type,reward",
                               {"1,2,1_30_1|1_30_2|", "2,1,1_30|1_30_1_1|1_31_1"});
  const KillTimeCfg& beach = KillTimeCfg::Instance();

  users->self->Level = 5;
  // Building the list does not merge repeats: row 1 names item 30 in two cells and appears twice.
  // Row 2 is absent because its cells for 30 have two and four parts instead of three.
  EXPECT_THAT(beach.GetByRewardItem(30), ElementsAre(1, 1));
  users->self->Level = 6;
  // Item 30 has type 21, which is withheld from level 6, the level in unlock row 140. Item 31 has
  // no item row and is still found.
  EXPECT_THAT(beach.GetByRewardItem(30), IsEmpty());
  EXPECT_THAT(beach.GetByRewardItem(31), ElementsAre(2));
  EXPECT_THAT(beach.GetItemListByItemType(2), ElementsAre(1));
  // Item id 0 applies no filter.
  EXPECT_THAT(beach.GetItemListByItemID(0), ElementsAre(1, 2));
}

TEST_F(ConfigLookups, EnergyGiftLevelsIgnoreTheRowWithoutAnId) {
  ReplaceTable<ShopMall_ViGift>("ID,level", {"0,50", "1,3", "2,5", "3,4"});
  EXPECT_EQ(ShortName::ViGiftCfg().GetMinLevel(), 3);
  EXPECT_EQ(ShortName::ViGiftCfg().GetMaxLevel(), 5);
}

TEST_F(ConfigLookups, AWellIsItsLastRowAndItsRewardsAreGroupedInTableOrder) {
  ReplaceTable<Well_well>("id,name,layer", {"1,Old,2", "2,Deep,3", "1,New,4"});
  ReplaceTable<Well_wellid>("id,wellid,layer,Reward",
                            {"12,1,2,1001_1", "11,2,1,1002_1", "10,1,1,1003_1"});
  EXPECT_EQ(WellCfg::Instance().GetWell(1)->name, "New");
  EXPECT_EQ(WellCfg::Instance().GetWell(2)->layer, 3);
  EXPECT_FALSE(WellCfg::Instance().GetWell(3));
  std::vector<int> rewards;
  for (const auto& row : WellCfg::Instance().GetWellRewards(1)) rewards.push_back(row->id);
  // Table order is kept: sorting by id or by layer would put 10 first.
  EXPECT_THAT(rewards, ElementsAre(12, 10));
  EXPECT_THAT(WellCfg::Instance().GetWellRewards(3), IsEmpty());
}

}  // namespace
}  // namespace thornvale
