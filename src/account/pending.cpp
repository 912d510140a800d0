/*
 * Registers, under the IBepraisedDataModule interface, an implementation whose SetPraiseinfo
 * discards the list it is handed and keeps no state.
 */
#include "account/bepraised_data_module.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingPraise : RefCounted, IBepraisedDataModule {
  void SetPraiseinfo(const std::vector<Ref<protos::PraiseInfo>>&) override {}
};

}  // namespace

void RegisterPendingAccount(ClassRegistry& registry) {
  registry.AddNeutral<PendingPraise, IBepraisedDataModule>();
}

}  // namespace thornvale
