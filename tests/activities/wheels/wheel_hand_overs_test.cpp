#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/wheels/wheel_ids.h"
#include "buildings/red/red_manager.h"
#include "buildings/tags/building_tag.h"
#include "tests/support/journey.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using WheelHandOvers = UiTest;

// A tap on the turn table opens its wheel, so it shows no name plate, as the game's other special
// buildings do not.
TEST_F(WheelHandOvers, TheTurnTableShowsNoNamePlate) {
  EXPECT_TRUE(BuildingTagLogic::IsSpecialBuilding(WheelIds::kTurnTable));
}

// A grid gift sold under a wheel's activity type is the wheel's store, so a change of the grid asks
// the wheels' red dots again under its type, after the grid gift's own.
using WheelHandOversOnTheIsland = Journey;

TEST_F(WheelHandOversOnTheIsland, AGridUnderAWheelsTypeRefreshesTheWheelsDots) {
  player.EnterIsland();
  std::vector<std::string> asked;
  for (const char* path :
       {"Main.GridGift.Center", "Main.TurnTable.Center", "Main.TurnTable42.Center",
        "Main.Farm.TurnTable", "Main.Farm.TurnTable42"}) {
    RedManager::Instance().RegisterRedType(path,
                                           {kNoOwner,
                                            [&asked, path](const std::string&) {
                                              asked.emplace_back(path);
                                              return 0;
                                            }},
                                           "24");
  }
  GridGiftDataModule::RefreshGridRed(24);
  EXPECT_EQ(asked, (std::vector<std::string>{"Main.GridGift.Center", "Main.TurnTable.Center",
                                             "Main.TurnTable42.Center", "Main.Farm.TurnTable",
                                             "Main.Farm.TurnTable42"}));
}

}  // namespace
}  // namespace thornvale
