#include "core/class_registry.h"
#include "engine/scene/node.h"
#include "social/other_farm_icon.h"

namespace thornvale {

// The visit center is not open yet, so the message button stays hidden.
void OtherFarmIcon::SetData(int, int) { GetNode()->SetActive(false); }

void RegisterPendingSocial(ClassRegistry&) {}

}  // namespace thornvale
