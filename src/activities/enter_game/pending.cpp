/*
 * Answers for the popup chain as if it were already over, so that features waiting on FirstTime go
 * on without it.
 */
#include "activities/enter_game/enter_game_popup.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingEnterGamePopups : RefCounted, IEnterGamePopupImpl {
  bool IsEnabled() const override { return true; }
  bool FirstTime() const override { return false; }
  Ref<EnterGame_PopupType> PopupType() const override { return nullptr; }
  Ref<EnterGame_Popup> Popup() const override { return nullptr; }
  bool PopupNext() override { return true; }
  // Refuses every showing and counts nothing, so a module that asks here is told not to show its
  // popup.
  bool HasTimes(const Ref<EnterGame_Popup>&, const std::string&) override { return false; }
  void Interrupt() override {}
  bool IsGuidePriority() const override { return false; }
};

}  // namespace

void RegisterPendingEnterGamePopups(ClassRegistry& registry) {
  registry.AddNeutral<PendingEnterGamePopups, IEnterGamePopupImpl>();
}

}  // namespace thornvale
