#include "account/bepraised_data_module.h"
#include "core/class_registry.h"
#include "ui/common/tip.h"
#include "ui/layer_bases.h"

namespace thornvale {
namespace {

struct PendingPraise : RefCounted, IBepraisedDataModule {
  void SetPraiseinfo(const std::vector<Ref<protos::PraiseInfo>>&) override {}
};

// The account's binding is in the settings, which are closed: say so.
class SettingView : public BaseToast {
  void InitUI() override {}
  void onOpen(const Payload&) override { Tip::TL("settings_closed"); }
  void OnUpdate(float, float) override { CloseView(); }
};

}  // namespace

void RegisterPendingAccount(ClassRegistry& registry) {
  registry.AddNeutral<PendingPraise, IBepraisedDataModule>();
  registry.Add<SettingView>();
}

}  // namespace thornvale
