#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/buff_effect.h"
#include "core/class_registry.h"

namespace thornvale {

namespace {

struct PendingBuffs : RefCounted, IBuffDataModule {
  Ref<IBuffEffect> GetBuildingEffectAndCardSlotRoleEffect(const std::string&) const override {
    return nullptr;
  }
  void Clear() override {}
  std::vector<Ref<protos::Buff>> ToDataCacheProvider() const override { return {}; }
  Ref<IBuffEffect> GetBuildingBuffEffect(const std::string&) const override { return nullptr; }
  Ref<IBuffEffect> GetBuffEffectByScope(int) const override { return nullptr; }
  std::vector<Ref<IBuffData>> GetOwnBindBuff(FarmBuffBindType, int sid) const override {
    if (sid <= 0) throw std::invalid_argument("Sid less or equal 0.");
    return {};
  }
  std::vector<Ref<IBuffData>> GetBuildingBuffDates(const Ref<BuildingData>&) const override {
    return {};
  }
};

}  // namespace

float MathRemainSecond(const Ref<IBuffEffect>&, const BuffCriteria&, float seconds) {
  return seconds;
}
int MathIncreaseCount(const Ref<IBuffEffect>&, int count) { return count; }
int MathOrderGetCoCount(const Ref<IBuffEffect>&, int count) { return count; }
int MathIncreaseCountPercentage(const Ref<IBuffEffect>&, const BuffCriteria&, int count) {
  return count;
}

BuffCriteria BuffCriteria::CreateBuffScopeAll() { return {}; }
BuffCriteria& BuffCriteria::AndBuffScopeEqualTo(int) { return *this; }
BuffCriteria& BuffCriteria::AndPropertyEqualTo(int) { return *this; }

void RegisterPendingBuffs(ClassRegistry& registry) {
  registry.AddNeutral<PendingBuffs, IBuffDataModule>();
}

}  // namespace thornvale
