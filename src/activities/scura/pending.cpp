#include "activities/scura/scura_activity_view.h"
#include "activities/scura/scura_utility.h"
#include "activities/scura/time_limit_activity_module.h"
#include "core/class_registry.h"

namespace thornvale {

bool TimeLimitActivityModule::IsOpen() const { return false; }
bool TimeLimitActivityModule::HasStageReward(CurrencyType) const { return false; }
bool TimeLimitActivityModule::IsComplete() const { return true; }
void TimeLimitActivityModule::OpenView() {}
bool TimeLimitActivityModule::IsUnlock(int, int& unlockLevel) const {
  unlockLevel = 0;
  return false;
}

Vec3 ScuraActivityView::GetCommonTargetPosition(int) { return Vec3(0); }

std::string ScuraUtility::GetDescText(const protos::QuenloLibraryTaskBean&,
                                      const TActivityQuenloLibrary_Data&) {
  return "";
}

void RegisterPendingScura(ClassRegistry& registry) {
  registry.AddNeutral<TimeLimitActivityModule>();
}

}  // namespace thornvale
