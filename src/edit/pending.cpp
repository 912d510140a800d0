#include "edit/cursor_building.h"
#include "edit/cursor_road.h"
#include "edit/edit_mode_manager.h"
#include "edit/panel_edit_one_building.h"
#include "edit/temp_building_data.h"
#include "edit/temp_tile_data.h"

namespace thornvale {

CConst::EditMode EditModeManager::CurrentMode() const { return CConst::EditMode::Normal; }
void EditModeManager::SetMode(CConst::EditMode) {}

Handle<CursorBuilding> CursorBuilding::CreateOne(int, const std::string&, Vec3, Vec3i, bool, bool) {
  return nullptr;
}

bool CursorBuilding::IsCursorBuildingGeneral() { return false; }

bool CursorBuilding::CanBuilding() const { return false; }

bool panel_editOneBuilding::CanOpen() { return false; }
void panel_editOneBuilding::Open(int, const std::string&, Vec3, Vec3i, bool, bool) {}

void TempBuildingData::Ready() {}
void TempBuildingData::Build(const std::string&, Vec3i, bool, int) {}
void TempBuildingData::Recovery(const Ref<BuildingModel>&) {}
void TempBuildingData::RecoveryAll(const std::vector<Ref<BuildingModel>>&) {}

void TempTileData::CreateTempTile(Ref<Ground_tile>, Vec3i, int) {}
void TempTileData::CreateTempTile(Vec3i, int) {}

// The road tool never opens, so its cursors only keep their points.
Ref<CursorRoad> CursorRoad::Create(int, RoadPoint current, RoadPoint previous) {
  const Ref<CursorRoad> cursor = MakeRef<CursorRoad>();
  cursor->CurrentPos = std::move(current);
  cursor->PrePos = std::move(previous);
  return cursor;
}
void CursorRoad::RefreshArrow() {}
void CursorRoad::Dispose() { CurrentPos = PrePos = RoadPoint::Zero(); }
bool CursorRoad::IsAlive() const { return true; }

}  // namespace thornvale
