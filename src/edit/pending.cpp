#include "edit/cursor_building.h"
#include "edit/edit_mode_manager.h"
#include "edit/panel_edit_one_building.h"
#include "edit/temp_building_data.h"

namespace thornvale {

CConst::EditMode EditModeManager::CurrentMode() const { return CConst::EditMode::Normal; }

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

}  // namespace thornvale
