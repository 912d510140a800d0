#include "world/beach/beach_net_helper.h"

namespace thornvale {

void BeachNetHelper::RefeshBeach(bool) {}

}  // namespace thornvale
