#pragma once

#include "activities/operating/operating_center_view_data.h"
#include "core/constants/c_const_enums.h"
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

}  // namespace thornvale::WheelIds
