#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "activities/activity_info.h"
#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/wheels/wheel_ids.h"
#include "buildings/red/red_manager.h"
#include "buildings/tags/building_tag.h"
#include "core/event_system.h"
#include "core/local_message_names.h"
#include "core/time_util.h"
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

// The wheels' events keep the numbers that the client's own events leave them, and are known by
// their names; the events after each gap keep theirs.
TEST_F(WheelHandOvers, TheWheelsEventsAreKnownByTheirNames) {
  EXPECT_EQ(static_cast<uint32_t>(WheelIds::ACTIVITY_TurnTable_REMOVE), 0x800001bau);
  EXPECT_EQ(static_cast<uint32_t>(WheelIds::ACTIVITY_TurnTable42_REMOVE), 0x800001bbu);
  for (const auto& [type, name] : WheelIds::kEvents) {
    EXPECT_EQ(FindLocalMessageType(name), type) << name;
    EXPECT_EQ(NameOfEvent(static_cast<int32_t>(type)), name);
  }
  struct After {
    LocalMessageType type;
    uint32_t number;
    const char* name;
  };
  using enum LocalMessageType;
  for (const auto& [type, number, name] :
       {After{ACTIVITY_LotteryTicket_REMOVE, 0x800001bc, "ACTIVITY_LotteryTicket_REMOVE"},
        After{FoodBuildingEat, 0x80000224, "FoodBuildingEat"},
        After{TurnTableStore_Buy_Success, 0x800002de, "TurnTableStore_Buy_Success"},
        After{AdjustMainTaskView, 0x8000035f, "AdjustMainTaskView"}}) {
    EXPECT_EQ(static_cast<uint32_t>(type), number) << name;
    EXPECT_EQ(FindLocalMessageType(name), type) << name;
  }
}

// When a wheel's activity ends, the wheels' own event says so, with the activity's type.
TEST_F(WheelHandOvers, AWheelsEndIsToldByTheWheelsEvent) {
  struct Ends : EventSubscriber {
    Ends() { BindEvent(WheelIds::ACTIVITY_TurnTable42_REMOVE); }
    void handleEvent(const EventObject& event) override { types.push_back(event.Data<int>()); }
    std::vector<int> types;
  };
  const auto ends = MakeRef<Ends>();
  ActivityDataInfo data;
  data.activityType = static_cast<int>(ActivityType::TurnTable42);
  data.startTime = TimeUtil::Now().AddSeconds(-60);
  data.endTime = TimeUtil::Now().AddSeconds(2);
  data.showTime = TimeUtil::Now().AddSeconds(600);
  const auto wheel = MakeRef<ActivityInfo>(data);
  wheel->SetActivityTime(false);
  Wait(1);
  EXPECT_TRUE(ends->types.empty());
  Wait(2);
  EXPECT_EQ(ends->types, std::vector<int>{data.activityType});
  wheel->Dispose();
}

using WheelHandOversOnTheIsland = Journey;

// A grid gift sold under a wheel's activity type is the wheel's store, so a change of the grid asks
// the wheels' red dots again under its type, after the grid gift's own.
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
