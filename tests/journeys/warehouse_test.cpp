#include "core/game.h"
#include "player/item_data_module.h"
#include "protos/factory.h"
#include "protos/item.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kWarehouse = 801101;
constexpr int kWheat = 1001;
constexpr int kEgg = 1101;
constexpr int kWheatPrice = 2;

class WarehouseJourney : public Journey {
 protected:
  void SetUp() override {
    server.Arrange([](sandbox::Player& farmer) {
      if (sandbox::BuildingsOfKind(farmer, kWarehouse).empty())
        sandbox::AddBuilding(farmer, kWarehouse, 40, 130);
    });
    player.EnterIsland();
  }
};

TEST_F(WarehouseJourney, TheRoomLineCountsTheGoodsAndSellingPaysTheirPrice) {
  server.Set(sandbox::Items(kWheat, 10));
  server.Set(sandbox::Items(kEgg, 4));
  player.Sync();
  OpenView("WareHouseView");
  player.WaitFor("WareHouseView/AllScroll");
  const int used = Game::DataItem()->CurWareHouseCapacity();
  EXPECT_EQ(player.Reads("WareHouseView/desc"), "Room: " + std::to_string(used) + "/50");
  player.Shot("warehouse");

  // The largest count comes first.
  EXPECT_EQ(player.Reads("WareHouseView/Content/*[0]/numText"), "x10");
  const int coins = server.Coins();
  player.Tap("WareHouseView/Content/*[0]");
  player.WaitFor("SwitchNumView/cellButton");
  player.Tap("SwitchNumView/cellButton");
  player.WaitUntilQuiet();

  const auto sale = server.Only<protos::SellItem_C>();
  EXPECT_EQ(sale->itemId, kWheat);
  EXPECT_EQ(sale->num, 5);
  EXPECT_EQ(server.Stock(kWheat), 5);
  EXPECT_EQ(server.Coins(), coins + 5 * kWheatPrice);
  EXPECT_EQ(player.Reads("WareHouseView/desc"), "Room: " + std::to_string(used - 5) + "/50");
}

}  // namespace
}  // namespace thornvale
