/*
 * Answers for the scraps pass module with no popup and a null record whatever the key, and
 * registers it through AddNeutral.
 */
#include "activities/scraps/scraps_battle_pass.h"
#include "core/class_registry.h"

namespace thornvale {

bool ScrapsBattlePassDataModule::IsPopup(const Ref<EnterGame_Popup>&) { return false; }
Ref<ScrapsBattlePassData> ScrapsBattlePassDataModule::GetData(int) const { return nullptr; }

void RegisterPendingScraps(ClassRegistry& registry) {
  registry.AddNeutral<ScrapsBattlePassDataModule>();
}

}  // namespace thornvale
