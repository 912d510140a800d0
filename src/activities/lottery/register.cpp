#include "activities/lottery/lottery_ticket_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterLottery(ClassRegistry& registry) {
  registry.Add<LotteryTicketDataModule, ILotteryTicketDataImpl>();
}

}  // namespace thornvale
