/*
 * Enters the types of the edit feature in the class registry that the caller passes in, and keeps
 * no state of its own.
 */
#include "core/class_registry.h"
#include "edit/building_editor_panel_move_arg.h"
#include "edit/cursor_building.h"
#include "edit/cursor_road.h"
#include "edit/views/dialog_edit.h"
#include "edit/views/dialog_edit_one_building.h"
#include "edit/views/farm_ground_choose_item.h"
#include "edit/views/key_point_view.h"
#include "edit/views/panel_remove_one_building.h"
#include "edit/views/scroll_item.h"

namespace thornvale {

// Each type is named only as a template argument, so a class added here also needs its header
// among the includes above.
void RegisterEdit(ClassRegistry& registry) {
  registry.Add<BuildingEditorPanelMoveArg>();
  registry.Add<CursorBuilding>();
  registry.Add<CursorRoadPointer>();
  registry.Add<DropBuildingColliderHelper>();
  registry.Add<dialog_edit_oneBuidling>();
  registry.Add<dialog_edit>();
  registry.Add<FarmGroundChooseItem>();
  registry.Add<KeyPointView>();
  registry.Add<scrollItem>();
  registry.Add<scrollItemEdit>();
  registry.Add<panel_removeOneBuilding>();
}

}  // namespace thornvale
