/*
 * Gives neutral answers for the buff interfaces: no effects, no buffs, no covered cells, and times
 * and counts handed back as they came. Callers can run their usual path and come out as if no
 * building had a buff. Several BuffUtil members defined here are also defined in buff_util.cpp, so
 * one program can link only one of the two.
 */
#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/buff_effect.h"
#include "buildings/buffs/buff_util.h"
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
    // Even with nothing to return, a sid of 0 or less throws, so callers must pass a positive
    // number.
    if (sid <= 0) throw std::invalid_argument("Sid less or equal 0.");
    return {};
  }
  std::vector<Ref<IBuffData>> GetBuildingBuffDates(const Ref<BuildingData>&) const override {
    return {};
  }
  std::vector<Ref<IBuffData>> GetBuildingBuffDates(int, int, int, bool) const override {
    return {};
  }
};

}  // namespace

// The effect is not read, so it may be null; 12.5 seconds in gives 12.5 seconds out.
float MathRemainSecond(const Ref<IBuffEffect>&, const BuffCriteria&, float seconds) {
  return seconds;
}
int MathIncreaseCount(const Ref<IBuffEffect>&, int count) { return count; }
int MathOrderGetCoCount(const Ref<IBuffEffect>&, int count) { return count; }
int MathIncreaseCountPercentage(const Ref<IBuffEffect>&, const BuffCriteria&, int count) {
  return count;
}

bool BuffUtil::IsBuffBuilding(int) { return false; }
void BuffUtil::ShowAllBuffBuildingCursor() {}
void BuffUtil::HideAllBuffBuildingCursor() {}
std::optional<std::vector<int>> BuffUtil::GeneralBindRangeCursor(FarmBuffBindType, int, Vec3i, bool,
                                                                 int) {
  // No list tells the caller that the kind has no ranged buff, so there are no serial ids to
  // recycle.
  return std::nullopt;
}
void BuffUtil::RecycleCursor(const std::vector<int>&) {}
std::vector<Ref<FarmBuff_Data>> BuffUtil::GetAllFarmBuffDates(FarmBuffBindType, int, int) {
  return {};
}
std::optional<std::vector<Vec3i>> BuffUtil::GetBuildingBindAllPoints(const Ref<Ground_tile>&,
                                                                     const Ref<FarmBuff_Data>&,
                                                                     Vec3i, bool) {
  // An empty list covers no cell; no list would stand for the whole island.
  return std::vector<Vec3i>{};
}
bool BuffUtil::IsCanUseBuffByBuilding(const Ref<FarmBuff_Data>&, bool, int, int, int, bool,
                                      const std::optional<std::vector<Vec3i>>&) {
  return false;
}
void BuffUtil::ShowBrightness(Handle<Node>) {}
void BuffUtil::HideBrightness(Handle<Node>) {}

BuffCriteria BuffCriteria::CreateBuffScopeAll() { return {}; }
// Returning the same object keeps chained conditions working, though none is recorded.
BuffCriteria& BuffCriteria::AndBuffScopeEqualTo(int) { return *this; }
BuffCriteria& BuffCriteria::AndPropertyEqualTo(int) { return *this; }

void RegisterPendingBuffs(ClassRegistry& registry) {
  registry.AddNeutral<PendingBuffs, IBuffDataModule>();
}

}  // namespace thornvale
