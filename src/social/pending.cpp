#include "engine/scene/node.h"
#include "social/other_farm_icon.h"
#include "social/visit_data.h"

namespace thornvale {

Ref<UserData> VisitedUser() { return nullptr; }

// Visits stay locked, so the message button stays hidden.
void OtherFarmIcon::SetData(int, int) { GetNode()->SetActive(false); }

}  // namespace thornvale
