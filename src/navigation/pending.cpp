#include "navigation/skip.h"

#include "engine/base/run_local.h"

namespace thornvale {

Ref<SkipHelper> Skip::Helper() { return MakeRef<SkipHelper>(); }
bool Skip::ByActivity(ActivityType, int, bool, bool) { return false; }
bool SkipHelper::SkipWithItemId(int, bool, bool, bool) { return false; }
Task<> SkipHelper::SkipToMainTask(int) { co_return; }

void SkipHelper::SkipWithCurrency(CurrencyType) {}
bool SkipHelper::SkipInstanceItemABJump(const Ref<ItemData>&) { return false; }
void SkipHelper::SkipGodKeyAndProp(const std::vector<int>&) {}
bool SkipHelper::GotoWareHouse() { return false; }
void SkipHelper::SkipWithConsumeVi() {}
bool SkipHelper::SkipToBuilding(int, bool) { return false; }
bool SkipHelper::SkipToPopulationHouseRuin() { return false; }
bool SkipHelper::SkipMajorCityBuildingCanUpLvCostBagMat() { return false; }
bool SkipHelper::SkipBuildingWithBuildingTag(int, bool, bool) { return false; }
bool SkipHelper::SkipBuildingWithBuildingID(int, bool, bool) { return false; }
bool SkipHelper::SkipFarmWithItemId(int, bool) { return false; }
bool SkipHelper::SkipSimulationBuilding(int, bool) { return false; }
bool SkipHelper::SkipBanchWithItemID(int, bool) { return false; }
bool SkipHelper::SkipBuildingWithExpendID(int, bool, bool) { return false; }
bool SkipHelper::SkipFight(int, bool) { return false; }
bool SkipHelper::SkipToElves(bool) { return false; }
bool SkipHelper::HandleSkipForWatchAd(bool) { return false; }
bool SkipHelper::SkipToAdSign() { return false; }
std::vector<int> SkipHelper::GetSkipBuildingsCidByItemId(int) { return {}; }
bool SkipHelper::GetIsBuildingByItemId(int, Ref<Build_buliding>&) { return false; }
std::vector<Ref<BuildingData>> SkipHelper::SortBuilding(std::vector<Ref<BuildingData>> buildings) {
  return buildings;
}
bool& Skip::hintUnlockCardSlot() {
  static constinit engine::RunLocal<bool> hint;
  return *hint;
}

}  // namespace thornvale
