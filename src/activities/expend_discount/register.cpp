#include "activities/expend_discount/expend_discount_data_module.h"
#include "activities/expend_discount/views/expend_discount_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterExpendDiscount(ClassRegistry& registry) {
  // It was the player's, and keeps its place among the data modules.
  registry.AddAfter<ExpendDiscountDataModuleImpl>("HistoryDataModuleImpl");
  registry.Add<ExpendDiscountView>();
}

}  // namespace thornvale
