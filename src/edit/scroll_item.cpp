/*
 * Shows one kind of stored building as a list entry with a picture and a count, and turns a
 * sideways drag into a building held over the island. One map of idle buildings gives both the
 * count and firstBuildingData, whose sid a drag hands to the dialog. isDraging, set in OnBeginDrag
 * and cleared in OnEndDrag, decides whether moves also go to the list's scroll view, and holds
 * back list refreshes meanwhile. Init comes first, as it sets the row that the counting and
 * drawing read.
 */
#include "edit/scroll_item.h"

#include "buildings/building_data.h"
#include "buildings/building_picture.h"
#include "config/tile_cfg.h"
#include "core/game.h"
#include "edit/dialog_edit.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "player/item_util.h"
#include "tables/Ground.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/text_extensions.h"
#include "world/world_util.h"

namespace thornvale {

void scrollItem::Init(Ref<dialog_edit> owner, Handle<Node> parentNode, Ref<Ground_tile> data,
                      BuildingMap stored, bool showName) {
  parent = std::move(owner);
  cfgData = std::move(data);
  buildingData = std::move(stored);
  isDraging = false;
  TakeFirstBuilding();
  GetNode()->SetParent(parentNode);
  GetNode()->SetLocalScale({1, 1, 1});
  ShowPicture(showName);
  SetNum();
  BindEvent(LocalMessageType::OnItemsNumChangeEvent);
  BindEvent(LocalMessageType::EVENT_UPDATE_REDUCE, BuildingDataModule());
}

void scrollItem::ShowPicture(bool showName) {
  const auto image = Find("Image");
  ReleaseBuildingInRectTran(image);
  // A fence shows its flat icon whatever showName says; another kind has its building drawn here
  // only when showName is false.
  if (TileCfg::Instance().IsFence(cfgData->ID)) {
    image->Get<Image>()->color.a = 1;
    LoadSprite(image->Get<Image>(), ItemUtil::GetIconPath(cfgData->ID));
    return;
  }
  if (!showName) LoadBuildingInRectTran(image, cfgData->ID);
}

// An empty box keeps the building taken last.
void scrollItem::TakeFirstBuilding() {
  if (!buildingData.empty()) firstBuildingData = buildingData.begin()->second;
}

// Reads the idle buildings anew, but the number on screen stays as it was until SetNum runs.
int scrollItem::GetNum() {
  buildingData = BuildingDataModule()->GetIdleBuildings(cfgData->ID);
  TakeFirstBuilding();
  return owned();
}

void scrollItem::SetNum() {
  SetContent(Find<Text>("ownedNumFrame/ownedNum"), owned());
  // A kind that has run out asks the dialog to refresh its list, though not in mid-drag: OnEndDrag
  // makes up for that.
  if (owned() < 1 && !isDraging && parent) parent->RefesBuildingList();
}

Handle<engine::ScrollView> scrollItem::ListScroll() const {
  const auto content = parent ? parent->BuildingListContent() : nullptr;
  return content ? content->GetInParents<engine::ScrollView>() : nullptr;
}

void scrollItem::OnPotentialDrag(PointerEvent& event) {
  if (const auto scroll = ListScroll()) scroll->OnPotentialDrag(event);
}

void scrollItem::OnBeginDrag(PointerEvent& event) {
  // A tie counts as scrolling: a delta of (8, -3) lifts a building, while (3, -5) and (4, 4) go to
  // the list.
  const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
  if (!sideways || !firstBuildingData || !parent) {
    if (const auto scroll = ListScroll()) scroll->OnBeginDrag(event);
    return;
  }
  isDraging = true;
  const Vec3 at = WorldUtil::Screen2WorldPos(event.position);
  parent->ChangeEditMode(CConst::EditMode::BatchBuilding_OneBuilding, true);
  parent->CreateCursorBuilding(cfgData, firstBuildingData->sid, at, {0, 0, 0}, false, true);
  Game::Event().Dispatch(LocalMessageType::OnStartDragBuildingWhenOneBuildingEdit);
}

void scrollItem::OnDrag(PointerEvent& event) {
  if (!isDraging) {
    if (const auto scroll = ListScroll()) scroll->OnDrag(event);
  }
  Game::Event().Dispatch(LocalMessageType::OnTouchMoveWhenOneBuildingEdit,
                         WorldUtil::Screen2WorldPos(event.position));
}

void scrollItem::OnEndDrag(PointerEvent& event) {
  if (isDraging) {
    // The release point goes out before the end event, so listeners have the last position when
    // the drag ends.
    Game::Event().Dispatch(LocalMessageType::OnTouchMoveWhenOneBuildingEdit,
                           WorldUtil::Screen2WorldPos(event.position));
    isDraging = false;
    if (owned() < 1 && parent) parent->RefesBuildingList();
  } else if (const auto scroll = ListScroll()) {
    scroll->OnEndDrag(event);
  }
  Game::Event().Dispatch(LocalMessageType::OnEndDragBuildingWhenOneBuildingEdit);
}

void scrollItem::handleEvent(const EventObject& event) {
  if (event.Type() == LocalMessageType::OnItemsNumChangeEvent) return SetNum();
  // A reduce event for another kind's ID leaves this count alone.
  if (!cfgData || !event.m_eventData.Is<int>() || event.Data<int>() != cfgData->ID) return;
  buildingData = BuildingDataModule()->GetIdleBuildings(cfgData->ID);
  TakeFirstBuilding();
  SetNum();
}

}  // namespace thornvale
