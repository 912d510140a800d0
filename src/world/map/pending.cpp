#include "core/singleton.h"
#include "world/camera_controller.h"
#include "world/camera_state_helper.h"
#include "world/on_tap_down.h"
#include "world/tile_data_module.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {

auto World::GetZone(int, int) const -> std::string { return {}; }
auto World::IsSameZone(TileRow, Vec3i, bool) const -> bool { return {}; }
auto World::ShowNotSameZoneFlag(Vec3i) -> void {}
auto World::ShowBuildingLoseTileFlag(Vec3i) -> void {}
auto World::AddTileForRange(TileRow, Vec3i, GridOptionType) -> void {}
auto World::GetRegionGridTiles(int) const -> Cells { return {}; }
auto World::CalculateEmptyTile(std::string_view) -> void {}
auto World::GetEmptyPointsInClosedArea(TileRow, int, Cells) -> Cells { return {}; }
auto World::CheckDirectionHasPoint(Vec3i, const Cells&) -> bool { return {}; }
auto World::EditorRefreshGroundFrush(Handle<TileMap>, TileRow, Vec3i) -> void {}

}  // namespace thornvale
