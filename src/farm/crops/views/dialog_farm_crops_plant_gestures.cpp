/*
 * Turns touches on a seed cell into plantings. A drag stores its press point, starts planting once
 * it has gone far enough, and then sends the crop and the world point under the finger with each
 * move. Its end reports the drag, hands over the batch gathered in TempPlantData and closes the
 * dialog. A double click skips all that and plants one plot through a batch of its own. While a
 * guide runs, a drag neither clears the batch nor sends it by the ordinary route.
 */
#include "buildings/building_data_module.h"
#include "config/item_cfg.h"
#include "core/constants/c_const.h"
#include "farm/crops/crop_batches.h"
#include "farm/crops/farm_event.h"
#include "farm/crops/views/dialog_farm_crops_plant.h"
#include "farm/crops/views/farm_crops_item.h"
#include "farm/factory/views/plant_view2_right_item_icon.h"
#include "farm/farm_analytics.h"
#include "guide/views/work_node_view_ui_animation2.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Crop.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

// Pixels that the pointer must travel before a drag plants.
constexpr float DragDistance = 30;
// Letting go during a guide with 5 plantings in the batch brings the pressing hand back; with 6 it
// does not.
constexpr int kPlotsOfTheGuide = 6;

bool InGuide() { return Game::Guide()->HasGoingGuide(); }

void LogGuideStep(WheateHandlerEnum step, const FarmCropsItem& seed) {
  if (InGuide()) Game::Sdk()->WheateDragLog(static_cast<int>(step), seed.Data->ID);
}

}  // namespace

// The cell calls this before it moves the selection glow, so nothing here can rely on isSelect
// being up to date.
void DialogFarmCropsPlant::OnSeedDown(Seed seed) {
  LogGuideStep(WheateHandlerEnum::OnPointDown, *seed);
  PlayUISound("1004");
  UpdateLeftPanel(seed->Data);
  RemoveDragIcon();
  DispatchEvent(LocalMessageType::CloseBuffDescribeView);
}

void DialogFarmCropsPlant::OnSeedBeginDrag(Seed seed, Vec2 point) {
  CloseView(kGuideHandView);
  LogGuideStep(WheateHandlerEnum::OnBeginDrag, *seed);
  // The event needs a row in the item table. Locked seeds are reported too, with drop_isMake
  // false.
  if (Item_items::Get(seed->Data->ID)) {
    Game::Sdk()->AnalyticsTrigger(AE_Drop{.drop_id = "FarmPlant_农场",
                                          .drop_name = IdAndName(seed->Data->ID),
                                          .drop_isMake = !seed->Lock});
  }
  _dragScreenMousePos = point;
  RemoveDragIcon();
  // During a guide the batch is kept, so plantings from several drags add up to the number
  // OnSeedUp checks. Otherwise each drag starts from an empty batch.
  if (!InGuide()) TempPlantData::Clear();
  _drag = false;
  DispatchEvent(LocalMessageType::CloseBuffDescribeView);
}

// The point where the drag passes its distance plants too, so that a quick first stroke that
// lands on a plot at once loses nothing.
void DialogFarmCropsPlant::OnSeedDrag(Seed seed, Vec2 point) {
  // A locked seed never reaches BeginPlanting, so _drag stays false and OnSeedEndDrag leaves the
  // dialog open.
  if (seed->Lock) return;
  _lastDragPoint = point;
  if (!_drag) BeginPlanting(seed, point);
  // The icon can be missing while _drag is set, because OnSeedDown removes it without clearing the
  // flag.
  if (!_drag || !_dragRightItemIcon) return;
  const Handle<Node> icon = _dragRightItemIcon->GetNode();
  icon->SetPosition(UIUtil::ScreenPos2WorldPos(point, Game::UI()->GetCanvas()));
  // CreateDragIcon leaves the icon hidden; it is shown only after it has been placed, so it does
  // not appear first at its starting position.
  icon->SetActive(true);
  DispatchEvent(LocalMessageType::OnCropPlantEvent,
                FarmCropPos{WorldUtil::Screen2WorldPos(point), seed->Data});
}

void DialogFarmCropsPlant::BeginPlanting(Seed seed, Vec2 point) {
  // This is the straight distance from the press point, not the length of the path, and 30 itself
  // is not enough. From (100, 100), a move to (118, 124) measures exactly 30 and waits; (119, 124)
  // measures about 30.6 and starts planting.
  if (!IsOpen() || glm::distance(point, _dragScreenMousePos) <= DragDistance) return;
  for (const Seed& cell : _allCropsEntities) cell->iconEffect(false);
  if (!_dragRightItemIcon) CreateDragIcon(seed->Data);
  _drag = true;
  ShowLowerPanel(false);
}

void DialogFarmCropsPlant::OnSeedEndDrag(Seed seed) {
  // A drag that stayed within the distance planted nothing, so nothing is reported or sent and the
  // dialog stays open.
  if (!_drag) return;
  ReportPlantingDrag(*seed);
  FinishDrag();
  LogGuideStep(WheateHandlerEnum::OnEndDrag, *seed);
  CloseView();
}

void DialogFarmCropsPlant::OnSeedUp(Seed seed) {
  if (InGuide() && TempPlantData::GetCount() < kPlotsOfTheGuide) ShowTheHandPressing(seed);
  LogGuideStep(WheateHandlerEnum::OnPointUp, *seed);
}

// The animation is started first, then its view is looked up to find the hand. If any lookup comes
// back empty, the hand is simply not placed on the seed.
void DialogFarmCropsPlant::ShowTheHandPressing(const Seed& seed) {
  WorkNodeView_UIAnimation2::PlayUiAnimation("Prefab/UI/Guide/YinDao_xiaoshou",
                                             "YinDao_xiaoshou_zhongshou");
  const auto shown =
      RefCast<WorkNodeView_UIAnimation2>(Game::UI()->GetVmByName(WorkNodeView_UIAnimation2::kKey));
  const Handle<Node> gesture = shown ? shown->Child() : nullptr;
  const Handle<GuideInDaoXiaoShou> hand = gesture ? gesture->Get<GuideInDaoXiaoShou>() : nullptr;
  if (hand) hand->PressOn(seed->GetNode());
}

// Searches outward from the building the dialog was opened for, and does nothing if that building
// or a plot cannot be found. The dialog stays open, so further double clicks can follow.
void DialogFarmCropsPlant::OnSeedDoubleClick(Seed seed) {
  LogGuideStep(WheateHandlerEnum::OnDoubleClick, *seed);
  if (seed->Lock || _buildingSid == CConst::FARM_STORE_SIMUL_SID) return;
  const Ref<BuildingData> tapped = BuildingDataModule()->GetBuilding(_buildingSid);
  if (!tapped) return;
  const Handle<FarmEvent> plot = FarmEvent::FindDistanceMinFarm({tapped->x, tapped->y, 0}, true);
  if (!plot) return;
  plot->Plant(seed->Data, true);
  // Uses a separate batch from the drags, so clearing TempPlantData at the start of a drag does
  // not touch it.
  if (!InGuide()) DoubleClickTempPlantData::ToServerAfterPause();
}

// Sent before the plantings go to the server, which empties the list of them.
void DialogFarmCropsPlant::ReportPlantingDrag(const FarmCropsItem& seed) const {
  const Vec3i cell = WorldUtil::WorldPos2CellPos(WorldUtil::Screen2WorldPos(_lastDragPoint));
  Game::Sdk()->AnalyticsTrigger(AE_Crop_FinishedAction{
      .cropId = seed.Data->ID,
      .Count = TempPlantData::GetCount(),
      .CellPos = Format("{0}_{1}", cell.x, cell.y),
      .ScreenPosition = Format("{0}_{1}", _lastDragPoint.x, _lastDragPoint.y)});
}

void DialogFarmCropsPlant::CreateDragIcon(const Ref<Crop_Crop>& crop) {
  _dragRightItemIcon =
      AddItem<PlantView2RightItemIcon>(PlantView2RightItemIcon::kTemplate, transform->Parent());
  _dragRightItemIcon->Data = crop;
  _dragRightItemIcon->SetIcon(ItemCfg::Instance().GetIconPath(crop->ID));
  _dragRightItemIcon->GetNode()->SetActive(false);
}

void DialogFarmCropsPlant::RemoveDragIcon() {
  // The handle is emptied first, so a repeated call does nothing; press, drag start and drag end
  // all call this.
  if (const auto icon = std::exchange(_dragRightItemIcon, {})) ReleaseItem(icon->GetNode());
}

void DialogFarmCropsPlant::FinishDrag() {
  _drag = false;
  RemoveDragIcon();
  const Handle<World> world = World::Current();
  // Tested before the guide, so a drag that needs coins bought is sent even while a guide runs.
  // The amounts are read before ResetCoinAndDi clears them.
  if (world && world->ExistBuyCoin()) {
    TempPlantData::ToServerBuyingCoins(world->GetNeedCoin(), world->GetNeedDi());
    world->ResetCoinAndDi();
  } else if (!InGuide()) {
    TempPlantData::ToServer();
  }
  // Done whichever way the batch went, including when a guide kept it back.
  if (world) world->ResetCropSids();
}

}  // namespace thornvale
