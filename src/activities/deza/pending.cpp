/*
 * Answers for the Deza module with nothing to show: closed, no red count, no icon and no rewards.
 * RegisterPendingDeza puts the module into the registry through AddNeutral.
 */
#include "activities/deza/deza_activity_module.h"
#include "core/class_registry.h"
#include "util/assets_entry.h"

namespace thornvale {

bool DeZaActivityModule::IsOpen(int) const { return false; }
int DeZaActivityModule::GetRed() const { return 0; }
std::string DeZaActivityModule::EnterIcon() const { return {}; }
std::vector<AssetsEntry> DeZaActivityModule::GetCurDezaDataReward(
    const ActivityDeZa_Data&, const ActivityDeZa_Config&) const {
  return {};
}

void RegisterPendingDeza(ClassRegistry& registry) { registry.AddNeutral<DeZaActivityModule>(); }

}  // namespace thornvale
