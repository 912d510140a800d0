/*
 * Checks the factory's slot data and the table lookups around it, using the tables and the dairy
 * of FactoryFixture. Slot records enter through UpdateState, directly or by way of Factory(), and
 * the tests read them back from the building data. The lookups for recipes, benefits and materials
 * work on the replaced table rows, so their expected values follow from those rows.
 */
#include <gmock/gmock.h>

#include "core/timer.h"
#include "farm/factory/factory_data_module_impl.h"
#include "farm/factory/plant_view2_data_module.h"
#include "tables/Build.h"
#include "tests/farm/factory_fixture.h"

namespace thornvale {
namespace {

using enum BakeryBoxState;
using testing::ElementsAre;

class FactoryData : public FactoryFixture {
 protected:
  static Ref<IFactoryDataModule> Factories() { return GameApp::Resolve<IFactoryDataModule>(); }
  // Looked up anew on each call, so it is null once the data has been cleared.
  static Ref<FactoryBuildData> Dairy() { return Factories()->GetFactoryBuildDataById(kSid); }
};

TEST_F(FactoryData, AMergeKeepsTheSlotsInTheirOrderAndReplacesOnlyTheirRecords) {
  const auto record = MakeRef<protos::FactoryBuildingNewData>();
  record->building_sid = kSid;
  for (const int index : {3, 1, 2}) {
    const auto grid = record->gridData.emplace_back(MakeRef<protos::FactoryBuildingGridData>());
    grid->grid_index = grid->sort_index = index;
    grid->cow_state = static_cast<int>(UnlockState);
  }
  Factories()->UpdateState(record, true);
  const Ref<FactoryFieldData> first = Dairy()->fieldList.front();
  EXPECT_EQ(first->gridData->grid_index, 1);
  // The record was filled in the order 3, 1, 2 and now begins with 1, so the update sorts the
  // caller's own list.
  EXPECT_EQ(record->gridData.front()->grid_index, 1);

  Factory({{WaitingReceive, kCheese, -60, -30}, {UnlockState}, {UnlockState}});
  // The slot is the same object with a new record inside, so a reference held across updates stays
  // current.
  EXPECT_EQ(Dairy()->fieldList.front(), first);
  EXPECT_TRUE(first->Is(WaitingReceive));
  EXPECT_EQ(Dairy()->cid, kDairy);
}

TEST_F(FactoryData, ClearingTheDataClosesTheCountdownsOfItsSlots) {
  Factory({{ProductState, kCheese, 0, 20}, {UnlockState}});
  // The id has to be read before the clearing, after which Dairy() is null.
  const int timer = Dairy()->fieldList.front()->timerID;
  EXPECT_TRUE(Timer::IsTimerOpen(timer));
  RefCast<FactoryDataModuleImpl>(Factories())->ClearAllData(false);
  EXPECT_FALSE(Timer::IsTimerOpen(timer));
  EXPECT_EQ(Dairy(), nullptr);
}

TEST_F(FactoryData, TheBubbleListSkipsABusySlotWithoutGoodsAndFreesIt) {
  Factory({{WaitingReceive, kCheese, -60, -30},
           {WaitingReceive, 0, -60, -30},
           {WaitingReceive, kButter, -60, -30}});
  const std::vector<RedTipFactoryData> entries = Factories()->GetFullStateIdBySid(kSid);
  std::vector<int> indexes;
  for (const auto& entry : entries) indexes.push_back(entry.field_index);
  // The list runs from the last slot to the first. Slot 2 waits for a collect but holds goods 0,
  // so it is left out, and merely asking for the list unlocks it.
  EXPECT_THAT(indexes, ElementsAre(3, 1));
  EXPECT_TRUE(Dairy()->fieldList[1]->Is(UnlockState));
  EXPECT_TRUE(Factories()->isMarkTip("unknown"));
  EXPECT_FALSE(Factories()->isMarkTip(kSid));
}

TEST_F(FactoryData, TheRecipeForACountIsTheOneThatYieldsItOrElseTheLast) {
  struct Case {
    int item, count, goods, yields;
  };
  // Item 1302 has recipes that yield 1, 3 and 5, so goods 5 matches exactly. Item 1301 has yields
  // of 1, 3 and 4; none is 5, so the last, goods 7, is taken with its 4. An item without a recipe
  // gives null and 0.
  for (const Case& test : {Case{1302, 5, 5, 5}, Case{1301, 5, 7, 4}, Case{9999, 5, 0, 0}}) {
    const auto [goods, yields] = Factories()->GetGoodsByItemId(test.item, test.count);
    EXPECT_EQ(goods ? goods->DefineID : 0, test.goods) << test.item;
    EXPECT_EQ(yields, test.yields) << test.item;
  }
}

TEST_F(FactoryData, TheHighestLevelThatListsABenefitWins) {
  EXPECT_FLOAT_EQ(FactoryBuildData::GetRealValueByGrainType(2, kDairy, 3, 0, false), 0.15f);
  // Level 2 has no row and falls back to the 0.1 of level 1, while -1 lies below every row and
  // gives 0. At level 3 the entry 2_0_bad leaves the 0.15 before it standing.
  EXPECT_FLOAT_EQ(FactoryBuildData::GetRealValueByGrainType(2, kDairy, 2, 0, false), 0.1f);
  EXPECT_FLOAT_EQ(FactoryBuildData::GetRealValueByGrainType(2, kDairy, -1, 0, false), 0);
}

TEST_F(FactoryData, TimesReadAsMinutesAndSeconds) {
  // Minutes are not carried into hours: 3725 seconds are 62 minutes and 5 seconds.
  const std::pair<int, const char*> cases[] = {
      {59, "00:59"}, {125, "02:05"}, {600, "10:00"}, {3725, "62:05"}, {6000, "100:00"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(PlantView2DataModule::GetTimeStr(seconds), text) << seconds;
}

TEST_F(FactoryData, ACollectOfGoodsWithoutAnItemRowEarnsNoExperience) {
  const auto actions = PlantView2DataModule::Get();
  actions->CollectExp("", *Goods_goods::Get(1001), Vec3(0), 0);
  // A value above 0 is needed first, so that the 0 below shows a reset and not just the starting
  // value.
  EXPECT_GT(actions->collectExpNum, 0);
  actions->CollectExp("", *Goods_goods::Get(kCheese), Vec3(0), 0);
  EXPECT_EQ(actions->collectExpNum, 0);
}

TEST_F(FactoryData, TheCatalogueListsABuildingsRecipesOnceEachInItsOrder) {
  const auto catalogue = PlantDataModule::Get();
  // The row reads 6|7|6: this list keeps the repeat, the dictionary below does not.
  EXPECT_EQ(catalogue->GetCanMakeGoodesListByBuildId(1).size(), 3);
  PlantDataModule::GoodsDic& recipes = catalogue->GetCanMakeGoodsByBuildId(1);
  EXPECT_THAT(recipes.Keys(), ElementsAre(6, 7));
  // Sorts the shared dictionary in place, higher level first: goods 7 needs level 12, goods 6
  // level 5.
  PlantDataModule::SortGoodsByLevel(recipes);
  EXPECT_THAT(recipes.Keys(), ElementsAre(7, 6));

  // One dictionary serves every caller; a goods without a row maps to nothing.
  catalogue->GetCanMakeGoodsByBuildId(2);
  EXPECT_THAT(recipes.Keys(), ElementsAre(5, 999));
  EXPECT_EQ(recipes.at(999), nullptr);
  // An empty list of needs counts as met.
  EXPECT_TRUE(PlantView2DataModule::IsEnoughMaterials(""));
  EXPECT_TRUE(PlantView2DataModule::IsEnoughMaterials("2_800101_1"));
}

}  // namespace
}  // namespace thornvale
