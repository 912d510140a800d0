#include "core/singleton.h"
#include "world/camera_controller.h"
#include "world/camera_state_helper.h"
#include "world/on_tap_down.h"
#include "world/tile_data_module.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {

World::World() = default;
World::~World() = default;
auto World::Current() -> Handle<World> { return {}; }
auto World::Initialize() -> void {}
auto World::RefreshWorld() -> Task<> { return {}; }
auto World::Ready() -> void {}
auto World::BindAllEvent() -> void {}
auto World::Dispose() -> void {}
auto World::handleEvent(const EventObject&) -> void {}
auto World::GetTileMap(Layer) const -> Handle<TileMap> { return {}; }
auto World::ClearLayer(Layer) -> void {}
auto World::SetLockGridDisplay(bool) -> void {}
auto World::GetLockPanelNode() const -> Handle<TileMap> { return {}; }
auto World::SetBorderLineTile(Vec3i, Ref<TileAsset>) -> void {}
auto World::ClearBorderLine() -> void {}
auto World::GetTileBaseWithPath(const std::string&) -> Ref<TileAsset> { return {}; }
auto World::GetTileInfo(const Ref<TileAsset>&) -> int { return {}; }
auto World::SetTileInfo(const Ref<TileAsset>&, int) -> void {}
auto World::GetTileId(Layer, Vec3i) -> int { return {}; }
auto World::GetTileId(Layer, Vec3) -> int { return {}; }
auto World::CreateHolderTile(int) -> Ref<TileAsset> { return {}; }
auto World::AddSimGrid(Vec3i) -> void {}
auto World::RmSimGrid(const Cells&) -> void {}
auto World::ClearSimGrid() -> void {}
auto World::IsLockTile(Vec3i, bool) -> bool { return {}; }
auto World::IsLockTile(Vec3, bool) -> bool { return {}; }
auto World::IsLockTile_Tap(Vec3i) -> bool { return {}; }
auto World::IsOutOfArray(Vec3i) -> bool { return {}; }
auto World::SetTileUnlockStatus(Vec3i, int) -> void {}
auto World::SetNullGrid(Vec3i) -> void {}
auto World::SetAllNullGrid() -> void {}
auto World::CheckPosWalk(int, int, int) -> bool { return {}; }
auto World::CheckBeachPosWalk(int, int, int, int) -> bool { return {}; }
auto World::CheckNotLockPosWalk(int, int) -> bool { return {}; }
auto World::CheckZonePosWalk(const Cells&, int, int) -> bool { return {}; }
auto World::SetTile(TileRow, Vec3i, bool) -> void {}
auto World::SetTile(int, Vec3i) -> void {}
auto World::RefreshTileMap(const TileData&) -> void {}
auto World::RefreshTileMap(const TileLayerData&) -> void {}
auto World::RefreshTileMap(const protos::Tile&) -> void {}
auto World::RefreshTileMap(Rect) -> void {}
auto World::ClearRectGround(Rect) -> void {}
auto World::ClearRectAuto(Rect) -> void {}
auto World::ClearAndUpdateTile(Rect) -> void {}
auto World::ClearAndUpdateAutoTile(Rect) -> void {}
auto World::SetTileByWorldPos(Vec3, int, bool) -> void {}
auto World::SetTileByCellPos(Vec3i, int, bool) -> void {}
auto World::SetGroundTile(TileRow, Vec3i) -> void {}
auto World::SetBigGroundTile(TileRow, Vec3i) -> void {}
auto World::RemoveUpperGround(Vec3i, int) -> void {}
auto World::GetGroundTypeByTile(TileRow) -> Layer { return {}; }
auto World::GetGroundTypeByTileId(int) -> Layer { return {}; }
auto World::GetGroundTypeByTileSort(int) -> Layer { return {}; }
auto World::GetTileMapByTile(TileRow) const -> Handle<TileMap> { return {}; }
auto World::GetTileMapByTileId(int) const -> Handle<TileMap> { return {}; }
auto World::UpdateCacheData(std::string, TileRow, Vec3i, bool) -> void {}
auto World::SetRoadTile(TileRow, Vec3i) -> void {}
auto World::RemoveRoadTile(Vec3i) -> void {}
auto World::HasRoad(Vec3i) const -> bool { return {}; }
auto World::HasRoad(Vec3) const -> bool { return {}; }
auto World::ClearRoad() -> void {}
auto World::ClearRoadEntity() -> void {}
auto World::CheckCreateRoad(TileRow, Vec3i) -> bool { return {}; }
auto World::CheckCanCreateRoad(Vec3i, int) -> bool { return {}; }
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
auto World::InitGrid() -> void {}
auto World::InitGrid_Attach() -> void {}
auto World::CreateGrid(std::string, Vec2) -> Handle<IsoGrid> { return {}; }
auto World::InternalRefreshTileData() -> Task<> { return {}; }
auto World::PickTile(TileRow) -> void {}
auto World::LoadTile(const std::string&, int) -> Ref<TileAsset> { return {}; }
auto World::PutTile(Layer, Vec3i, Ref<TileAsset>) -> void {}
auto World::HasTile(Layer, Vec3i) const -> bool { return {}; }
auto World::IsOpenGround(int, int, bool) -> bool { return {}; }
auto World::IsWalkOver(int, int) const -> bool { return {}; }
auto World::RefreshGroundByMobile(Handle<TileMap>, TileRow, Vec3i, const std::string&) -> void {}
auto World::PutLockTile(Handle<TileMap>, TileRow, Vec3i, Ref<TileAsset>) -> void {}
auto World::PaintFootprint(TileRow, Vec3i, bool) -> void {}
auto World::SetWideRoadTile(TileRow, Vec3i) -> void {}
auto World::SetOneRoadTile(TileRow, Vec3i) -> void {}
auto World::RemoveWideRoadTile(Vec3i) -> void {}
auto World::RemoveNarrowRoadTile(Vec3i) -> void {}
auto WorldController::Instance() -> Handle<WorldController> { return {}; }
auto WorldController::Create() -> Handle<WorldController> {
  return Node::Create()->Add<WorldController>();
}
auto WorldController::Initialize() -> void {}
auto WorldController::ClearCache() -> void {}
auto WorldController::RefreshWorld(bool) -> Task<> { return {}; }
auto WorldController::Ready(bool) -> Task<> { return {}; }
auto WorldController::OnDispose() -> void {}
auto WorldController::BindAllEvent() -> void {}
auto WorldController::handleEvent(const EventObject&) -> void {}
auto TileDataModuleImpl::GetData(Vec3i) const -> Ref<TileData> { return {}; }
auto TileDataModuleImpl::RemoveRectAndUpdate(const Tiles&, int, int, int, int) -> void {}
auto TileDataModuleImpl::ToDataCacheProvider() const -> Tiles { return {}; }
auto TileDataModuleImpl::LocalUpdateData(const Tiles&, bool) -> void {}
auto TileDataModuleImpl::LocalRemoveData(const Keys&) -> void {}
auto TileDataModuleImpl::GetGroundTiles(const std::string&) -> const Rows& { return _tagTiles; }
auto TileDataModuleImpl::SetUp() -> void {}
auto TileDataModuleImpl::ShutDown() -> void {}
auto TileDataModuleImpl::UpdateData(const Tiles&, bool) -> void {}
auto TileDataModuleImpl::UpdateData(const Tiles&, bool, const Ref<protos::Common_response_S>&)
    -> void {}
auto TileDataModuleImpl::RemoveData(const Keys&) -> void {}
auto TileDataModuleImpl::Apply(const Ref<protos::Tile>&) -> void {}

}  // namespace thornvale
