#include "core/class_registry.h"
#include "ui/common/tip.h"
#include "ui/layer_bases.h"

namespace thornvale {

namespace {

// A second shortage of energy leads here.
class InvitationView : public BaseToast {
  void InitUI() override {}
  void onOpen(const Payload&) override { Tip::TL("shop_closed_energy"); }
  void OnUpdate(float, float) override { CloseView(); }
};

}  // namespace

void RegisterPendingInvitation(ClassRegistry& registry) { registry.Add<InvitationView>(); }

}  // namespace thornvale
