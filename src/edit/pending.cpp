#include "edit/cursor_building.h"
#include "edit/edit_mode_manager.h"

namespace thornvale {

CConst::EditMode EditModeManager::CurrentMode() const { return CConst::EditMode::Normal; }

Handle<CursorBuilding> CursorBuilding::CreateOne(int, const std::string&, Vec3, Vec3i, bool, bool) {
  return nullptr;
}

bool CursorBuilding::IsCursorBuildingGeneral() { return false; }

bool CursorBuilding::CanBuilding() const { return false; }

}  // namespace thornvale
