#pragma once

#include <cstdint>

#include "activities/shop_mall/shop_mall_rows.h"
#include "core/constants/c_const_enums.h"
#include "core/coroutine_manager.h"
#include "core/local_message_names.h"
#include "core/local_message_type.h"
#include "tasks/task_types.h"
#include "util/assets_entry.h"
#include "world/regions/unlock_const.h"

// The mine's numbers in the tables and kinds that it shares with the other features. The tables
// and the server keep these numbers, so they never change.
namespace thornvale::MineIds {

// The mine's building, and the holes that its layers are dug from.
inline constexpr int kMine = 43080009;
inline constexpr int kIronMineHole = 43050113;
inline constexpr int kSilverMineHole = 43050115;
inline constexpr int kGoldMineHole = 43050114;
inline constexpr int kBuildings[] = {kIronMineHole, kSilverMineHole, kGoldMineHole, kMine};

// The tap behaviour of the mine's row in the ground table.
inline constexpr auto kTapBehaviour = CConst::BuildingTapBehaviour{12};
// The mine's kind of main task, whose handler is MineTaskHandler.
inline constexpr auto kTask = TaskType{28};
inline constexpr char kTaskName[] = "MineTask";
// The row of Unlock_Data that opens the mine.
inline constexpr auto kUnlock = UnlockConst::UnlockID{114};
// The shop type of the rows of ShopMall_Data that the mine's shop sells.
inline constexpr auto kShopType = ShopType{2};
// The mine's currencies: pickaxes, which a dig costs and which refill over time, and dust.
inline constexpr auto Pickax = CurrencyType{10};
inline constexpr auto Dust = CurrencyType{11};
// The mine's routine slot, whose number the other slots keep clear of.
inline constexpr auto MineLastTime = CoroutineManagerType{45};

// The mine's events, in the gap that the client's own events leave them: a tool is chosen, a cell
// is dug, a character's dialog ends, the stones light up and go dark.
inline constexpr auto CC_MINE_TOOL_SELECT = LocalMessageType{INT32_MIN + 347};
inline constexpr auto CC_MINE_MINING = LocalMessageType{INT32_MIN + 348};
inline constexpr auto CC_MINE_ROLE_DIALOG_OVER = LocalMessageType{INT32_MIN + 349};
inline constexpr auto CC_MINE_STONE_LIGHT_OPEN = LocalMessageType{INT32_MIN + 350};
inline constexpr auto CC_MINE_STONE_LIGHT_CLOSE = LocalMessageType{INT32_MIN + 351};

// Their names, by which guide rows wait for them.
inline constexpr NamedLocalMessage kEvents[] = {
    {CC_MINE_TOOL_SELECT, "CC_MINE_TOOL_SELECT"},
    {CC_MINE_MINING, "CC_MINE_MINING"},
    {CC_MINE_ROLE_DIALOG_OVER, "CC_MINE_ROLE_DIALOG_OVER"},
    {CC_MINE_STONE_LIGHT_OPEN, "CC_MINE_STONE_LIGHT_OPEN"},
    {CC_MINE_STONE_LIGHT_CLOSE, "CC_MINE_STONE_LIGHT_CLOSE"},
};

}  // namespace thornvale::MineIds
