#include "activities/score/elf_temple_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

bool ElfTempleDataModule::GetIsUnlock(ActivityType) const { return false; }
bool ElfTempleDataModule::IsNotMax() const { return false; }

void RegisterPendingScore(ClassRegistry& registry) { registry.AddNeutral<ElfTempleDataModule>(); }

}  // namespace thornvale
