#pragma once

#include <cstdint>

#include "core/local_message_names.h"
#include "core/local_message_type.h"

// The battle pass's numbers in the kinds that it shares with the other features. The client's
// events keep these numbers for it, so they never change.
namespace thornvale::BattlePassIds {

// The pass's events, in the gaps that the client's own events leave them: its paid row is bought,
// a level is bought for diamonds, and the start item's offer of the paid row is opened.
inline constexpr auto BattlePassPayRewardView_PaySuccess = LocalMessageType{INT32_MIN + 752};
inline constexpr auto BattlePassPayRewardView_UpLevSuccess = LocalMessageType{INT32_MIN + 753};
inline constexpr auto ClickedBattlePassBuy = LocalMessageType{INT32_MIN + 803};

// Their names, by which guide rows may wait for them and logs name them.
inline constexpr NamedLocalMessage kEvents[] = {
    {BattlePassPayRewardView_PaySuccess, "BattlePassPayRewardView_PaySuccess"},
    {BattlePassPayRewardView_UpLevSuccess, "BattlePassPayRewardView_UpLevSuccess"},
    {ClickedBattlePassBuy, "ClickedBattlePassBuy"},
};

}  // namespace thornvale::BattlePassIds
