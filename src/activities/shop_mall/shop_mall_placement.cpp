#include "activities/shop_mall/shop_mall_placement.h"

#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "edit/cursor_building.h"
#include "edit/edit_mode_manager.h"
#include "edit/temp_building_data.h"
#include "net/net_manager.h"
#include "protos/map_records.h"
#include "protos/shop.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Ground.h"
#include "ui/android_phone_info.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kCursorSid[] = "999999";

struct Placement {
  Ref<Ground_tile> lastBuildingData;
  Vec3 lastWorldPosition{0, 0, 0};
  Handle<CursorBuilding> cursorBuilding;
  int shopId = 0;
  // The purchase is on its way: a second tap on the tick would pay again for the one building.
  bool confirming = false;
  int backKeyHold = 0;
};

Placement& Current() {
  static constinit RunLocal<Placement> placement;
  return *placement;
}

void BackToLastMode() {
  Game::Event().Dispatch(LocalMessageType::OnEditModeChange,
                         EditModeManager::Instance().LastMode());
}

void ShowHud(bool show) {
  Game::UI()->DisplayHud(show);
  Game::Event().Dispatch(LocalMessageType::HideOrShowHudView, show);
}

void OnPlaced(Vec3i cell) {
  Placement& state = Current();
  const auto row = state.lastBuildingData;
  if (state.cursorBuilding) state.cursorBuilding->OnBuild();
  if (row && row->Satisfaction > 0) {
    DropHelper::Drop(DropSetting(AssetsType::Currency, static_cast<int>(CurrencyType::Satisfaction),
                                 row->Satisfaction)
                         .From(Vec2(state.lastWorldPosition), PosType::World));
  }
  if (const auto world = World::Current()) {
    if (const auto event = world->GetBuildingEvent(cell)) {
      // The reply's updates brought its record before it was put down: without the record's sid,
      // the editor would store a building that the server still has on the island.
      event->GetModel()->TakeTheSidOfItsRecord();
      event->GeneralBuildingByServerCallBack();
    }
  }
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_FARM_STORE_VIEW_HANDLE_BUILDING);
  BackToLastMode();
  ShowHud(true);
  ShopMallBuilding::Clear();
}

// A building whose cursor cannot be made gives the island back as it was before the purchase, with
// the shop open again, as a cancel does: nothing was bought.
void GiveUpPlacing() {
  BackToLastMode();
  ShowHud(true);
  ShopMallBuilding::Clear();
  OpenView("ShopMallView");
}

// The back key puts the building in hand back, as the cancel button does, instead of offering to
// quit over it; while its purchase is on its way it waits for the answer.
void HoldBackKey() {
  Placement& state = Current();
  BackKeyPanels::Release(std::exchange(state.backKeyHold, 0));
  state.backKeyHold = BackKeyPanels::Hold({kNoOwner, [] {
                                             Current().backKeyHold = 0;
                                             if (Current().confirming) return HoldBackKey();
                                             ShopMallBuilding::OnCancelBtnClick();
                                           }});
}

Handle<CursorBuilding> MakeCursor(int cid, Vec3 position) {
  try {
    return CursorBuilding::CreateOne(cid, kCursorSid, position, {0, 0, 0}, true, false, false);
  } catch (...) {
    GiveUpPlacing();
    throw;
  }
}

}  // namespace

void ShopMallBuilding::GeneralCursorBuilding(int shopId, int cid, bool isFirstCreateBuilding) {
  if (cid < 1) return;
  const auto world = World::Current();
  if (!world) return;
  Placement& state = Current();
  ShowHud(false);
  state.shopId = shopId;
  const Vec3 position =
      isFirstCreateBuilding || !state.lastBuildingData
          ? world->SearchEmptyGridFromScreenCenterWithBuilding(cid)
          : world->GetNextBuildingPosition(state.lastBuildingData, state.lastWorldPosition);
  CameraController::Instance()->SmoothMove(position, 0.3f);
  TempBuildingData::Ready();
  Game::Event().Dispatch(LocalMessageType::OnEditModeChange, CConst::EditMode::OneBuilding);
  TempBuildingData::CancelHandle();
  state.cursorBuilding = MakeCursor(cid, position);
  if (!state.cursorBuilding) return GiveUpPlacing();
  DropBuilding::SetTapUp(state.cursorBuilding);
  state.lastBuildingData = state.cursorBuilding->GetCfgData();
  state.lastWorldPosition = position;
  state.cursorBuilding->SetTilesState();
  state.cursorBuilding->setBtnsAction({.confirm = {kNoOwner, &ShopMallBuilding::OnConfirmBtnClick},
                                       .cancel = {kNoOwner, &ShopMallBuilding::OnCancelBtnClick},
                                       .turn = {kNoOwner, &ShopMallBuilding::OnTurnBtnClick},
                                       .remove = {kNoOwner, &ShopMallBuilding::OnRemoveBtnClick}});
  HoldBackKey();
}

// The failed request leaves the cursor where it is, to be moved and confirmed again.
void ShopMallBuilding::OnConfirmBtnClick() {
  Placement& state = Current();
  if (!state.cursorBuilding || std::exchange(state.confirming, true)) return;
  PlayNormalUIBtnSound();
  const CursorBuilding::Data data = state.cursorBuilding->GetCurrentData();
  state.lastWorldPosition = data.pos;
  const Vec3i cell = WorldUtil::WorldPos2CellPos(state.lastWorldPosition);
  protos::ShopMallBuilding_C request;
  request.shopId = state.shopId;
  request.buildingParam = MakeRef<protos::BuildingParam>();
  request.buildingParam->cid = state.lastBuildingData ? state.lastBuildingData->ID : 0;
  request.buildingParam->x = cell.x;
  request.buildingParam->y = cell.y;
  request.buildingParam->turn = data.isTurn;
  NetManager::Post(request,
                   {kNoOwner, [cell](const Ref<protos::ShopMallBuilding_S>&) { OnPlaced(cell); }},
                   {kNoOwner, [](int) { Current().confirming = false; }});
}

void ShopMallBuilding::OnCancelBtnClick() {
  Placement& state = Current();
  if (!state.cursorBuilding || state.confirming) return;
  PlayNormalUIBtnSound();
  state.cursorBuilding->OnCancel();
  BackToLastMode();
  ShowHud(true);
  OpenView("ShopMallView");
  Clear();
}

void ShopMallBuilding::OnRemoveBtnClick() {
  Placement& state = Current();
  if (!state.cursorBuilding || state.confirming) return;
  PlayNormalUIBtnSound();
  state.cursorBuilding->OnRemove();
  BackToLastMode();
  ShowHud(true);
  Clear();
}

void ShopMallBuilding::Clear() {
  BackKeyPanels::Release(Current().backKeyHold);
  Current() = {};
}

}  // namespace thornvale
