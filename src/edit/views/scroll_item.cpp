/*
 * Drives the cells of the edit dialog's building lists, both the stored kinds and the catalogue.
 * Init fills a cell from its table row, and OnBeginDrag then decides once per drag whether a
 * building is pulled out or the list scrolls. The answer stays in isDraging until OnEndDrag, and
 * decides whether the list's ScrollView is given the later drag calls. The island's side of a drag
 * is told through local messages. The catalogue cell shares this drag code and replaces the list,
 * the sid and the step after the drag.
 */
#include "edit/views/scroll_item.h"

#include "buildings/building_data.h"
#include "buildings/building_picture.h"
#include "config/tile_cfg.h"
#include "core/game.h"
#include "edit/views/dialog_edit.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "player/item_util.h"
#include "tables/Ground.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/text_extensions.h"
#include "util/world_util.h"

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
  if (showName) {
    SetContent(Find<Text>("ownedNumFrame/ownedNum"), Game::Localize(cfgData->Name));
  } else {
    SetNum();
  }
  BindEvent(LocalMessageType::OnItemsNumChangeEvent);
  BindEvent(LocalMessageType::EVENT_UPDATE_REDUCE, BuildingDataModule());
}

void scrollItem::ShowPicture(bool showName) {
  const auto image = Find("Image");
  // Releases the building picture that the node may still hold before the new one is shown.
  ReleaseBuildingInRectTran(image);
  // Fences are shown by their icon and not by a drawn building, even in cells without a name.
  if (TileCfg::Instance().IsFence(cfgData->ID)) {
    image->Get<Image>()->color.a = 1;
    LoadSprite(image->Get<Image>(), ItemUtil::GetIconPath(cfgData->ID));
    return;
  }
  if (!showName) return LoadBuildingInRectTran(image, cfgData->ID);
  // Named cells show the kind's icon.
  image->Get<Image>()->color.a = 1;
  LoadSprite(image->Get<Image>(), ItemUtil::GetIconPath(cfgData->ID));
}

// An empty box keeps the building taken last.
void scrollItem::TakeFirstBuilding() {
  if (!buildingData.empty()) firstBuildingData = buildingData.begin()->second;
}

// Fetches the stored buildings anew and also renews the one a drag would carry, but leaves the
// shown number as it is.
int scrollItem::GetNum() {
  buildingData = BuildingDataModule()->GetIdleBuildings(cfgData->ID);
  TakeFirstBuilding();
  return owned();
}

void scrollItem::SetNum() {
  SetContent(Find<Text>("ownedNumFrame/ownedNum"), owned());
  // A kind with none left makes the dialog refresh its list. That waits during a drag, as this
  // cell still has to receive the rest of it, and AfterDragOut catches up.
  if (owned() < 1 && !isDraging && parent) parent->RefesBuildingList();
}

Handle<engine::ScrollView> scrollItem::ListScroll() const {
  const auto content = parent ? parent->BuildingListContent() : nullptr;
  return content ? content->GetInParents<engine::ScrollView>() : nullptr;
}

// Passed on to the list at once, because the direction of the drag is not known yet.
void scrollItem::OnPotentialDrag(PointerEvent& event) {
  if (const auto scroll = ListScroll()) scroll->OnPotentialDrag(event);
}

std::optional<std::string> scrollItem::DraggedSid() const {
  if (!firstBuildingData) return std::nullopt;
  return firstBuildingData->sid;
}

void scrollItem::AfterDragOut() {
  if (owned() < 1 && parent) parent->RefesBuildingList();
}

// A drag across the list pulls a building out, and one along it, or exactly diagonal, scrolls it.
// The lists lie along the bottom of the screen, so across them is upwards onto the island: were a
// sideways drag to pull out, they could never be scrolled, and a card pulled up would not come.
bool scrollItem::RunsAcrossTheList(Vec2 delta) const {
  const auto scroll = ListScroll();
  // In a sideways list a delta of 3, 8 has 8 across and 3 along and pulls out, while 5, 5 scrolls.
  // Without a list, or with one that scrolls both ways, sideways counts as across.
  const bool alongIsSideways = scroll && scroll->horizontal && !scroll->vertical;
  const float across = alongIsSideways ? std::abs(delta.y) : std::abs(delta.x);
  const float along = alongIsSideways ? std::abs(delta.x) : std::abs(delta.y);
  return across > along;
}

void scrollItem::OnBeginDrag(PointerEvent& event) {
  const std::optional<std::string> sid = DraggedSid();
  // A building comes out if the direction fits, there is a sid to carry and the dialog is known.
  // Otherwise the list gets the drag.
  if (!RunsAcrossTheList(event.delta) || !sid || !parent) {
    if (const auto scroll = ListScroll()) scroll->OnBeginDrag(event);
    return;
  }
  // Set before the dialog is called, so that a change of the count caused by it does not refresh
  // the list in the middle of the drag.
  isDraging = true;
  canDragIn = true;
  const Vec3 at = WorldUtil::Screen2WorldPos(event.position);
  parent->ChangeEditMode(CConst::EditMode::BatchBuilding_OneBuilding, true);
  parent->CreateCursorBuilding(cfgData, *sid, at, {0, 0, 0}, false, true);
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
    // The last position is sent before the end message below, so the building is at the release
    // point when the drag ends. The flag falls before AfterDragOut, which lets the list refresh
    // again.
    Game::Event().Dispatch(LocalMessageType::OnTouchMoveWhenOneBuildingEdit,
                           WorldUtil::Screen2WorldPos(event.position));
    isDraging = false;
    AfterDragOut();
  } else if (const auto scroll = ListScroll()) {
    scroll->OnEndDrag(event);
  }
  Game::Event().Dispatch(LocalMessageType::OnEndDragBuildingWhenOneBuildingEdit);
}

void scrollItem::handleEvent(const EventObject& event) {
  // This message renews the shown number from the buildings already held. The other one carries a
  // kind's ID, and a matching cell fetches its buildings again.
  if (event.Type() == LocalMessageType::OnItemsNumChangeEvent) return SetNum();
  if (!cfgData || !event.m_eventData.Is<int>() || event.Data<int>() != cfgData->ID) return;
  buildingData = BuildingDataModule()->GetIdleBuildings(cfgData->ID);
  TakeFirstBuilding();
  SetNum();
}

// Does not call the base Init and ignores the stored buildings: a catalogue cell drags out a fixed
// sid, so it needs none in the box.
void scrollItemEdit::Init(Ref<dialog_edit> owner, Handle<Node> parentNode, Ref<Ground_tile> data,
                          BuildingMap, bool showName) {
  parent = std::move(owner);
  cfgData = std::move(data);
  isDraging = false;
  GetNode()->SetParent(parentNode);
  GetNode()->SetLocalScale({1, 1, 1});
  _icon = Find<Image>("Image");
  ReleaseBuildingInRectTran(_icon ? _icon->GetNode() : Handle<Node>());
  if (TileCfg::Instance().IsFence(cfgData->ID)) {
    _icon->color.a = 1;
    LoadSprite(_icon, ItemUtil::GetIconPath(cfgData->ID));
  } else {
    _routines.Start(DelayCall(_icon, cfgData->ID));
  }
  // The label that shows the count in the box list holds the details here, and a tap copies them
  // into the detail text.
  if (showName) SetContent(Find<Text>("ownedNumFrame/ownedNum"), cfgData->InformationDetails);
  mDetailText = Find<Text>("mDetailText");
  mDetailTextBg = Find("mDetailTextBg");
  SelfSetActive(mDetailText ? mDetailText->GetNode() : Handle<Node>(), false);
  SelfSetActive(mDetailTextBg, false);
  SetOnClick(GetNode()->Get<Button>(), {this, &scrollItemEdit::OnExtendEditButtonClick});
}

void scrollItemEdit::OnExtendEditButtonClick() {
  const auto count = Find<Text>("ownedNumFrame/ownedNum");
  SetContent(mDetailText, count ? count->GetText() : std::string());
  if (!mDetailText) return;
  // Taken from the present state, so a second tap hides the details again. The text and its
  // background switch together.
  const bool shown = !mDetailText->GetNode()->ActiveSelf();
  SelfSetActive(mDetailText->GetNode(), shown);
  SelfSetActive(mDetailTextBg, shown);
}

Task<> scrollItemEdit::DelayCall(Handle<Image> image, int id) {
  co_await EndOfFrame();
  // The image may be gone by the end of the frame, so the handle is tested again.
  if (image) LoadBuildingInRectTran(image->GetNode(), id);
}

Task<> scrollItemEdit::DelayCallClear(Handle<Image>, int) {
  co_await Delay(3);
  SetContent(mDetailText, std::string());
}

Handle<engine::ScrollView> scrollItemEdit::ListScroll() const {
  const auto list = parent ? parent->OfflineBuildList() : nullptr;
  return list ? list->GetInChildren<engine::ScrollView>() : nullptr;
}

// The shown text stays as it is, because its label holds the details and not a count.
void scrollItemEdit::handleEvent(const EventObject& event) {
  if (!cfgData || !event.m_eventData.Is<int>() || event.Data<int>() != cfgData->ID) return;
  buildingData = BuildingDataModule()->GetIdleBuildings(cfgData->ID);
}

}  // namespace thornvale
