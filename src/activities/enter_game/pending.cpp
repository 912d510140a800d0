#include "activities/enter_game/enter_game_popup.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingEnterGamePopups : RefCounted, IEnterGamePopupImpl {
  bool IsPopped() const override { return false; }
  Ref<EnterGame_Popup> Popup() const override { return nullptr; }
  void PopupNext() override {}
  bool IsEnabled() const override { return false; }
};

}  // namespace

void RegisterPendingEnterGamePopups(ClassRegistry& registry) {
  registry.AddNeutral<PendingEnterGamePopups, IEnterGamePopupImpl>();
}

}  // namespace thornvale
