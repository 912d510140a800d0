/*
 * Defines a World member that takes a cell and does nothing, so calling it has no effect.
 */
#include "core/singleton.h"
#include "world/camera_controller.h"
#include "world/camera_state_helper.h"
#include "world/on_tap_down.h"
#include "world/tile_data_module.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {

auto World::ShowBuildingLoseTileFlag(Vec3i) -> void {}

}  // namespace thornvale
