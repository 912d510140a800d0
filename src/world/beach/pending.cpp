/*
 * Gives the fish group controller empty start and stop bodies and an empty lookup.
 */
#include "world/beach/fish_group_controller.h"

namespace thornvale {

void FishGroupController::Initialize() {}
void FishGroupController::Dispose() {}
Handle<Node> FishGroupController::GetFishGroupGo() const { return {}; }

}  // namespace thornvale
