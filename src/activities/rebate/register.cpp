#include "activities/operating/rebate_data_module.h"
#include "activities/rebate/views/rabate_icon.h"
#include "activities/rebate/views/rebate_view.h"
#include "core/class_registry.h"
#include "ui/common/shortage_offers.h"

namespace thornvale {

void RegisterRebate(ClassRegistry& registry) {
  registry.Add<RebateDataModule>();
  registry.Add<RebateView>();
  registry.Add<RabateIcon>();

  ShortageOffers::Instance().AddWay(
      CurrencyType::Vi, EnergyWayRank::kRebate,
      [] { return Injected<RebateDataModule>()->IsReceive(); },
      [] { Injected<RebateDataModule>()->OpenView(false, {}); });
}

}  // namespace thornvale
