#include "world/camera_state_helper.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {

void CameraStateHelper::Save(int, const Ref<protos::ActivityInfo>&) {}

void World::ClearBuilding() {}

Ref<WorldController> WorldController::Instance() { return nullptr; }
void WorldController::OnDispose() {}

}  // namespace thornvale
