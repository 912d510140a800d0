#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/buff_effect.h"
#include "buildings/buffs/building_buff_view.h"
#include "core/class_registry.h"

namespace thornvale {

namespace {

struct PendingBuffs : RefCounted, IBuffDataModule {
  void Clear() override {}
  std::vector<Ref<protos::Buff>> ToDataCacheProvider() const override { return {}; }
  Ref<IBuffEffect> GetBuildingBuffEffect(const std::string&) const override { return nullptr; }
};

}  // namespace

void BuildingBuffView::Initialize(Handle<BuildingEvent>) {}
void BuildingBuffView::Dispose() {}

BuffCriteria& BuffCriteria::AndPropertyEqualTo(int) { return *this; }

void RegisterPendingBuffs(ClassRegistry& registry) {
  registry.AddNeutral<PendingBuffs, IBuffDataModule>();
}

}  // namespace thornvale
