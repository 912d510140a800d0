#include "world/beach/beach_controller.h"
#include "world/beach/beach_net_helper.h"
#include "world/beach/fish_group_controller.h"

namespace thornvale {

void BeachNetHelper::RefeshBeach(bool) {}
void FishGroupController::Initialize() {}
void BeachController::Init() {}
void BeachController::Dispose() {}
void BeachController::handleEvent(const EventObject&) {}
void FishGroupController::Dispose() {}

}  // namespace thornvale
