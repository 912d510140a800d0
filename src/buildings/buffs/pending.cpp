#include "buildings/buffs/buff_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

namespace {

struct PendingBuffs : RefCounted, IBuffDataModule {
  void Clear() override {}
  std::vector<Ref<protos::Buff>> ToDataCacheProvider() const override { return {}; }
};

}  // namespace

void RegisterPendingBuffs(ClassRegistry& registry) {
  registry.AddNeutral<PendingBuffs, IBuffDataModule>();
}

}  // namespace thornvale
