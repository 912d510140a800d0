#include "activities/scura/time_limit_activity_module.h"
#include "core/class_registry.h"

namespace thornvale {

bool TimeLimitActivityModule::IsOpen() const { return false; }
bool TimeLimitActivityModule::HasStageReward(CurrencyType) const { return false; }
bool TimeLimitActivityModule::IsComplete() const { return true; }
void TimeLimitActivityModule::OpenView() {}

void RegisterPendingScura(ClassRegistry& registry) {
  registry.AddNeutral<TimeLimitActivityModule>();
}

}  // namespace thornvale
