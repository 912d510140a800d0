/*
 * Exercises two sums of warehouse room: a cache that adds the capacity text of rows matched by
 * building and level, and a function that splits the room into free, paid, extension and total.
 * The cache tests edit buildings and rows in place between calls, so each call shows what the
 * cache notices and what it keeps. The limits tests swap the table's rows before they run.
 */
#include "farm/warehouse/warehouse_capacity_cache.h"

#include <gtest/gtest.h>

#include "buildings/building_data.h"
#include "farm/warehouse/warehouse_room.h"
#include "protos/map_records.h"
#include "tables/WareHouse.h"
#include "tests/support/replace_table.h"

namespace thornvale {
namespace {

constexpr int kFree = 801101;
constexpr int kPaid = 802101;

Ref<BuildingData> Warehouse(int cid, int level) {
  protos::Building record;
  record.sid = std::to_string(cid) + "_" + std::to_string(level);
  record.uid = 7;
  record.cid = cid;
  record.level = level;
  return MakeRef<BuildingData>(record);
}

Ref<WareHouse_ware> Row(int cid, int level, std::string capacity) {
  auto row = MakeRef<WareHouse_ware>();
  row->BuildingID = cid;
  row->Level = level;
  row->capacity = std::move(capacity);
  return row;
}

class WarehouseCapacity : public ::testing::Test {
 protected:
  // The padded " 80 " must still count as 80.
  std::vector<Ref<WareHouse_ware>> rows{Row(kFree, 1, "50"), Row(kFree, 2, " 80 "),
                                        Row(kPaid, 1, "120")};
  WarehouseCapacityCache cache;
};

TEST_F(WarehouseCapacity, SumsEachBuildingByItsLevelAndFollowsItsChanges) {
  // The null building in the middle is passed over: 50 + 120 = 170.
  const std::vector buildings{Warehouse(kFree, 1), Ref<BuildingData>{}, Warehouse(kPaid, 1)};
  EXPECT_EQ(cache.GetCapacity(buildings, rows), 170);

  buildings[0]->level = 2;  // Upgraded in place.
  EXPECT_EQ(cache.GetCapacity(buildings, rows), 200);

  rows[1]->capacity = "90";  // The same row, edited.
  EXPECT_EQ(cache.GetCapacity(buildings, rows), 210);

  auto more = buildings;
  more.push_back(Warehouse(kPaid, 3));  // No row for that level: nothing more.
  EXPECT_EQ(cache.GetCapacity(more, rows), 210);
  EXPECT_EQ(cache.GetCapacity({}, rows), 0);
}

TEST_F(WarehouseCapacity, RemembersTheSumWhileNothingChanged) {
  const std::vector buildings{Warehouse(kFree, 1)};
  EXPECT_EQ(cache.GetCapacity(buildings, rows), 50);
  // Level 7 no longer matches the building, so the 50 below can only be the remembered sum.
  rows[0]->Level = 7;  // Not read again: the row still gives the same text.
  EXPECT_EQ(cache.GetCapacity(buildings, rows), 50);
}

TEST_F(WarehouseCapacity, OnlyTheFirstMatchingRowCountsAndABadOneKeepsThrowing) {
  // The bad row stands before the good "50" one, so a fall-through to the later match would hide
  // it. The second call shows that a failure is not remembered as a sum.
  rows.insert(rows.begin(), Row(kFree, 1, "lots"));
  const std::vector buildings{Warehouse(kFree, 1)};
  EXPECT_THROW(cache.GetCapacity(buildings, rows), std::runtime_error);
  EXPECT_THROW(cache.GetCapacity(buildings, rows), std::runtime_error);
  rows[0]->capacity = "60";
  EXPECT_EQ(cache.GetCapacity(buildings, rows), 60);
}

// The limits that the warehouse's records carry, from the warehouses' own rows.
class WarehouseLimitsTest : public testing::Test {
 protected:
  // Neither free nor paid: its room shows up in the total alone.
  static constexpr int kGrand = 803101;
  WarehouseLimitsTest() {
    ReplaceTable<WareHouse_ware>(
        "id,BuildingID,Level,capacity",
        {"1,801101,1,50", "2,802101,2,220", "3,803101,1,400", "4,803101,2,many"});
  }
};

TEST_F(WarehouseLimitsTest, EveryWarehouseCountsTowardTheTotalWithTheBoughtRoom) {
  // The last warehouse's row reads "many" and adds nothing, so the total is 50 + 220 + 400 + 30 =
  // 700.
  const WarehouseLimits limits = WarehouseLimitsOf(
      {Warehouse(kFree, 1), Warehouse(kPaid, 2), Warehouse(kGrand, 1), Warehouse(kGrand, 2)}, 30);
  EXPECT_EQ(limits.free, 50);
  EXPECT_EQ(limits.paid, 220);
  EXPECT_EQ(limits.extension, 30);
  EXPECT_EQ(limits.total, 50 + 220 + 400 + 30);
}

TEST_F(WarehouseLimitsTest, WithoutAWarehouseThereIsNoRoomAtAll) {
  // The 30 bought is dropped too when there is no warehouse to extend.
  const WarehouseLimits limits = WarehouseLimitsOf({}, 30);
  EXPECT_EQ(limits.extension, 0);
  EXPECT_EQ(limits.total, 0);
}

}  // namespace
}  // namespace thornvale
