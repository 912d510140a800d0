/*
 * Gives factory tests a small set of table rows and one dairy, and translates between short slot
 * lists and the records of the data module. Factory() writes a queue and Slots() reads it back,
 * both in seconds counted from the one moment held in now. A test can therefore state whole
 * schedules as small numbers.
 */
#pragma once

#include <tuple>
#include <vector>

#include "buildings/building_data_module.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "farm/factory/factory_data_module.h"
#include "farm/factory/goods_catalogue.h"
#include "protos/building.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "tables/Goods.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {

constexpr char kSid[] = "200";
constexpr int kDairy = 809101;
constexpr int kCheese = 1;  // 30 seconds, from two milk.
constexpr int kButter = 2;  // 60 seconds, from one milk.
constexpr int kMilk = 1102;
constexpr int64_t kSecond = 1000;

// Start and end both left at 0 mean that the slot has no times, so a span from now until now
// cannot be written.
struct Slot {
  BakeryBoxState state;
  int goods = 0;
  int64_t start = 0;  // Seconds from now.
  int64_t end = 0;
};

// A dairy with recipes of its own, known to the data modules of a client that is not logged in.
class FactoryFixture : public UiTest {
 protected:
  FactoryFixture() {
    // The last number in Reward is the yield. Several rows make the same item in different
    // amounts, which the lookup by count depends on.
    ReplaceTable<Goods_goods>(
        "DefineID,Reward,ItemID,Needgoods,NeedTime,PeoLev",
        {"1,1_1302_1,1302,1_1102_2,30,1", "2,1_1301_1,1301,1_1102_1,60,1", "3,1_1303_1,1303,0,90,1",
         "4,1_1302_3,1302,0,0,1", "5,1_1302_5,1302,0,0,1", "6,1_1301_3,1301,0,0,5",
         "7,1_1301_4,1301,0,0,12", "1001,1_1001_2,1001,0,0,5"});
    // There is no row for level 2, so a lookup at that level has to fall back to level 1.
    ReplaceTable<BuildUpdate_data>(
        "ID,bulidId,level,GainBuff",
        {"8091011,809101,1,1_0_0.5_0.5|2_0_0.1_0.1", "8091013,809101,3,2_0_0.15_0.15|2_0_bad"});
    // Building 1 repeats goods 6, and building 2 names goods 999, which has no row.
    ReplaceTable<Build_buliding>("bulidId,Producible", {"1,6|7|6", "2,5|999", "809101,1|2|3"});
    // The tables are replaced first, so whatever the modules read as they start comes from these
    // rows.
    StartDataModules();
    const auto dairy = MakeRef<protos::Building>();
    dairy->sid = kSid;
    dairy->cid = kDairy;
    dairy->level = 1;
    BuildingDataModule()->LocalUpdateData({dairy}, false);
    // The first making of a goods ends at once, so cheese and butter are marked as made to keep
    // their full times. Goods 3 stays unmarked.
    GameApp::Resolve<FactoryGoodRecordModule>()->SetGoodAlreadyProduct(kCheese);
    GameApp::Resolve<FactoryGoodRecordModule>()->SetGoodAlreadyProduct(kButter);
    now = TimeUtil::GetNowTimeStampMillisecond();
  }

  // The slots are numbered in the order given, which is the queue's.
  void Factory(const std::vector<Slot>& slots) {
    const auto record = MakeRef<protos::FactoryBuildingNewData>();
    record->building_sid = kSid;
    int index = 0;
    for (const Slot& slot : slots) {
      const auto grid = record->gridData.emplace_back(MakeRef<protos::FactoryBuildingGridData>());
      // Both indexes count from 1, so the first slot in the list is slot 1.
      grid->grid_index = grid->sort_index = ++index;
      grid->cow_state = static_cast<int>(slot.state);
      grid->item_id = slot.goods;
      grid->start_date = slot.start == 0 && slot.end == 0 ? 0 : now + slot.start * kSecond;
      grid->end_date = slot.start == 0 && slot.end == 0 ? 0 : now + slot.end * kSecond;
    }
    GameApp::Resolve<IFactoryDataModule>()->UpdateState(record, true);
  }

  // Each slot by its own number: state, goods, and start and end in seconds from now.
  std::vector<std::tuple<int, BakeryBoxState, int, int64_t, int64_t>> Slots() const {
    std::vector<std::tuple<int, BakeryBoxState, int, int64_t, int64_t>> slots;
    const auto factory = GameApp::Resolve<IFactoryDataModule>()->GetFactoryBuildDataById(kSid);
    for (const auto& slot : factory->ToDataCacheProvider()) {
      // A stored 0 means no time and reads as 0, but so does any time less than a second from now.
      // The division cuts towards zero: 30,400 ms read as 30.
      const auto seconds = [&](int64_t at) { return at == 0 ? 0 : (at - now) / kSecond; };
      slots.emplace_back(slot->sort_index, static_cast<BakeryBoxState>(slot->cow_state),
                         slot->item_id, seconds(slot->start_date), seconds(slot->end_date));
    }
    // The slot number comes first in the tuple, so the result is in slot order whatever order the
    // queue has.
    std::ranges::sort(slots);
    return slots;
  }

  int64_t now = 0;
};

}  // namespace thornvale
