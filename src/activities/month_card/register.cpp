#include "activities/month_card/month_card_data_module.h"
#include "activities/month_card/views/month_card_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterMonthCards(ClassRegistry& registry) {
  registry.Add<MonthCardDataModule, IMonthCardImp>();
  registry.Add<GoldMonthCardDataModule, IGoldMonthCardImp>();
  registry.Add<MonthCardView>();
  registry.Add<GoldMonthCardView>();
}

}  // namespace thornvale
