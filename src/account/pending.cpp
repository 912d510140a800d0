#include "account/bepraised_data_module.h"
#include "account/head_icon_data_module.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingPraise : RefCounted, IBepraisedDataModule {
  void SetPraiseinfo(const std::vector<Ref<protos::PraiseInfo>>&) override {}
};

}  // namespace

bool HeadIconDataModule::HasRed() const { return false; }
bool FrameIconDataModule::HasRed() const { return false; }

void RegisterPendingAccount(ClassRegistry& registry) {
  registry.AddNeutral<PendingPraise, IBepraisedDataModule>();
  registry.AddNeutral<HeadIconDataModule>();
  registry.AddNeutral<FrameIconDataModule>();
}

}  // namespace thornvale
