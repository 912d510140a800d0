#include "activities/score/adorable_pet_sanctuary_data_module.h"
#include "activities/score/currency_to_score_data_module.h"
#include "activities/score/elf_temple_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

bool ElfTempleDataModule::GetIsUnlock(ActivityType) const { return false; }
bool ElfTempleDataModule::IsNotMax() const { return false; }
void ElfTempleDataModule::OpenView(bool, const Payload&) {}
bool ElfTempleDataModule::SkipElfTempleByItemId(int) { return false; }
void CurrencyToScoreDataModule::OpenView(bool, const Payload&) {}
void AdorablePetSanctuaryDataModule::OpenView(bool, const Payload&) {}
bool AdorablePetSanctuaryDataModule::GetIsUnlock(ActivityType) const { return false; }
bool AdorablePetSanctuaryDataModule::IsNotMax() const { return false; }

void RegisterPendingScore(ClassRegistry& registry) {
  registry.AddNeutral<ElfTempleDataModule>();
  registry.AddNeutral<CurrencyToScoreDataModule>();
  registry.AddNeutral<AdorablePetSanctuaryDataModule>();
}

}  // namespace thornvale
