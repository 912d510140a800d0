#include "activities/lottery/lottery_ticket_data_module.h"
#include "activities/lottery/views/lottery_ticket_share_view.h"
#include "activities/lottery/views/lottery_ticket_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterLottery(ClassRegistry& registry) {
  registry.Add<LotteryTicketDataModule, ILotteryTicketDataImpl>();
  registry.Add<LotteryTicketShareView>();
  registry.Add<LotteryTicketView>();
}

}  // namespace thornvale
