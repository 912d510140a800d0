#include "activities/operating/rebate_data_module.h"
#include "activities/rebate/views/rabate_icon.h"
#include "activities/rebate/views/rebate_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterRebate(ClassRegistry& registry) {
  registry.Add<RebateDataModule>();
  registry.Add<RebateView>();
  registry.Add<RabateIcon>();
}

}  // namespace thornvale
