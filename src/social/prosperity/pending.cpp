
#include "social/prosperity/prosperity_data.h"

namespace thornvale {

int ProsperityData::GetProsperityBuildMaxCount(int) const { return 0; }

}  // namespace thornvale
