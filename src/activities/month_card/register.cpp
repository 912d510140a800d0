/*
 * Adds the month card modules and their dialogs to the class registry; the three data modules are
 * each registered together with an interface, while the views and the reward cell are added under
 * their own type alone.
 */
#include "activities/month_card/month_card_data_module.h"
#include "activities/month_card/subscription_month_card_module.h"
#include "activities/month_card/views/month_card_view.h"
#include "activities/month_card/views/subscription_month_card_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterMonthCards(ClassRegistry& registry) {
  registry.Add<MonthCardDataModule, IMonthCardImp>();
  registry.Add<GoldMonthCardDataModule, IGoldMonthCardImp>();
  registry.Add<MonthCardView>();
  registry.Add<GoldMonthCardView>();
  registry.Add<SubScriptionMonthCardModule, ISubScriptionMonthCard>();
  registry.Add<SubscriptionMonthCardView>();
  registry.Add<SubscriptionReward>();
}

}  // namespace thornvale
