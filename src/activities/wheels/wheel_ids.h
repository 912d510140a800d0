#pragma once

#include <cstdint>

#include "activities/operating/operating_center_view_data.h"
#include "core/constants/c_const_enums.h"
#include "core/local_message_names.h"
#include "core/local_message_type.h"
#include "tasks/task_types.h"

// The wheels' numbers in the tables and kinds that they share with the other features. The tables
// and the server keep these numbers, so they never change.
namespace thornvale::WheelIds {

// The tap behaviours of the turn table's row and of a building that a monster guards.
inline constexpr auto kTurnTableTap = CConst::BuildingTapBehaviour{20};
inline constexpr auto kMonsterTap = CConst::BuildingTapBehaviour{57};
// The monster wheel's kind of main task, whose handler is BuildingMonsterHandler.
inline constexpr auto kMonsterTask = TaskType{46};
inline constexpr char kMonsterTaskName[] = "BuildingMonster";
// The turn table, a special building, which shows no name plate.
inline constexpr int kTurnTable = 43050406;
// The lucky wheel's row of the operating centre.
inline constexpr auto LuckyWheel = OperatingItemType{11};
// The stored flag, one for each wheel group, that the group's store has opened by itself once.
inline constexpr char kStoreShownTag[] = "TurnTableView2_ShowTip";

// The wheels' events, in the gaps that the client's own events leave them: the meadow wheel and the
// golden wheel have ended, the lucky wheel's list of wins has a new robot winner, a pack of the
// wheel's store is bought for money or for diamonds, and a slain monster's building has cleared,
// so that the replies it held back are applied.
inline constexpr auto ACTIVITY_TurnTable_REMOVE = LocalMessageType{INT32_MIN + 442};
inline constexpr auto ACTIVITY_TurnTable42_REMOVE = LocalMessageType{INT32_MIN + 443};
inline constexpr auto RefreshLuckyWheelRobot = LocalMessageType{INT32_MIN + 547};
inline constexpr auto TurnTableStore_Buy = LocalMessageType{INT32_MIN + 731};
inline constexpr auto TurnTableStore_DaimondBuy = LocalMessageType{INT32_MIN + 732};
inline constexpr auto TurnTableUnlockBuildingDisplayCloud = LocalMessageType{INT32_MIN + 862};

// Their names, by which guide rows may wait for them and logs name them.
inline constexpr NamedLocalMessage kEvents[] = {
    {ACTIVITY_TurnTable_REMOVE, "ACTIVITY_TurnTable_REMOVE"},
    {ACTIVITY_TurnTable42_REMOVE, "ACTIVITY_TurnTable42_REMOVE"},
    {RefreshLuckyWheelRobot, "RefreshLuckyWheelRobot"},
    {TurnTableStore_Buy, "TurnTableStore_Buy"},
    {TurnTableStore_DaimondBuy, "TurnTableStore_DaimondBuy"},
    {TurnTableUnlockBuildingDisplayCloud, "TurnTableUnlockBuildingDisplayCloud"},
};

}  // namespace thornvale::WheelIds
