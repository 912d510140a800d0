#pragma once

#include "protos/fwd.h"
#include "sandbox/server/player.h"

namespace sandbox {

// The running board of each grid lottery as its data request would answer; null while none runs.
Ref<protos::LotteryTicketBean> LotteryTicketBoard(Player& player);
Ref<protos::QuantBean> LuckyOarBoard(Player& player);

}  // namespace sandbox
