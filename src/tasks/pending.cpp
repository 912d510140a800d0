/*
 * Gives the era upgrade feature fixed answers and registers them: no upgrade is on offer, the UI
 * is not paused, progress is ignored, and PendingEras names a level by its number, so 3 gives "3".
 * Opening the era view shows a tip in its place.
 */
#include "core/class_registry.h"
#include "tasks/era_upgrade_extensions.h"
#include "tasks/era_upgrade_impl.h"
#include "tasks/era_upgrade_module.h"
#include "ui/common/tip.h"
#include "ui/layer_bases.h"

namespace thornvale {

bool EraUpgradeImpl::GetPauseShowUI() const { return false; }
std::string EraUpgradeExtensions::GetEraName(const AgeLevelUp_Data&) { return {}; }
void EraUpgradeImpl::UpdateFourceGuide() {}

bool EraUpgradeImpl::EraUpgradable() const { return false; }

namespace {
struct PendingEras : RefCounted, IEraUpgradeModule {
  void LevelUpProgress(const Ref<protos::User>&) override {}
  std::string GetEraName(int level) const override { return std::to_string(level); }
};

// The cottage leads here, so the closed era track says why nothing opens.
class EraUpgradeView : public BaseToast {
  void InitUI() override {}
  void onOpen(const Payload&) override { Tip::TL("era_closed"); }
  // Closing waits for the first update, so the view is not closed from inside its own onOpen.
  void OnUpdate(float, float) override { CloseView(); }
};
}  // namespace

void RegisterPendingTasks(ClassRegistry& registry) {
  registry.AddNeutral<PendingEras, IEraUpgradeModule>();
  registry.AddNeutral<EraUpgradeImpl>();
  registry.Add<EraUpgradeView>();
}

}  // namespace thornvale
