/*
 * Answers no for each of these argument kinds, whatever number is passed, and generates no guide:
 * the result of Generate is null, so a caller has to test it.
 */
#include "guide/manual/manual_guide.h"

namespace thornvale {

bool FarmBuildingProductArguments::NeedGuide(int) { return false; }
bool FarmBuildingHarvestArguments::NeedGuide(int) { return false; }
bool LivestockBuildingProductArguments::NeedGuide(int) { return false; }
bool FarmBuildingDispatchArguments::NeedGuide(int) { return false; }
bool FactoryBuildingDispatchArguments::NeedGuide(int) { return false; }
bool FactoryBuildingProductArguments::NeedGuide(int) { return false; }
Ref<IManualGuide> ManualGuide::Generate(const ManualGuideArguments&) { return nullptr; }

}  // namespace thornvale
