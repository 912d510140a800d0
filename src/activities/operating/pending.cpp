#include "activities/operating/direction_gift.h"
#include "activities/operating/operating_center.h"
#include "activities/operating/operating_gift.h"
#include "core/class_registry.h"

namespace thornvale {

namespace {

struct PendingMonthCards : RefCounted, IOperatingGiftImp {
  int GetBuffID(MonthActivityType) const override { return 0; }
  std::optional<int> TryGetBuffID(MonthActivityType) const override { return {}; }
  int GetBuffTimeId(MonthActivityType) const override { return 0; }
  int TimeID(int) const override { return 0; }
};

}  // namespace

void DirectionGiftDataModule::ShowIntegralActivityView(bool) {}
void DirectionGiftDataModule::ShowProsperityFund() {}

void RegisterPendingOperating(ClassRegistry& registry) {
  registry.AddNeutral<PendingMonthCards, IOperatingGiftImp>();
}

}  // namespace thornvale
