#include "activities/deza/deza_activity_module.h"
#include "core/class_registry.h"

namespace thornvale {

bool DeZaActivityModule::IsOpen(int) const { return false; }
int DeZaActivityModule::GetRed() const { return 0; }
std::string DeZaActivityModule::EnterIcon() const { return {}; }

void RegisterPendingDeza(ClassRegistry& registry) { registry.AddNeutral<DeZaActivityModule>(); }

}  // namespace thornvale
