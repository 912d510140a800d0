#include "navigation/skip.h"

namespace thornvale {

Ref<SkipHelper> Skip::Helper() { return MakeRef<SkipHelper>(); }
bool SkipHelper::SkipWithItemId(int, bool, bool, bool) { return false; }

void SkipHelper::SkipWithCurrency(CurrencyType) {}
bool SkipHelper::SkipInstanceItemABJump(const Ref<ItemData>&) { return false; }
void SkipHelper::SkipGodKeyAndProp(const std::vector<int>&) {}
bool SkipHelper::GotoWareHouse() { return false; }
bool SkipHelper::SkipMajorCityBuildingCanUpLvCostBagMat() { return false; }

}  // namespace thornvale
