// Taps on the buildings that lead to one feature each.

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/building_utils.h"
#include "buildings/cell_text.h"
#include "buildings/gift_building_data.h"
#include "buildings/tags/building_gift_tag.h"
#include "buildings/tags/tag_shortcuts.h"
#include "buildings/taps/tap_steps.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "instances/instance_data_module.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "tables/Ground.h"
#include "tables/Guidepost.h"
#include "tables/Instance.h"
#include "tables/Unlock.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"
#include "world/regions/unlock_notice.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

using UnlockConst::UnlockID;

// CottageEvent gives its zoom and its move this same time, and RepairEvent uses it for its move.
constexpr float kGlideSeconds = 0.5f;
// The bound is inclusive: a player at level 6 still gets the notice, while one at level 7 goes on
// to the gift tag or the text of the sign.
constexpr int kBrokenBridgeLevel = 6;

int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }

// The offset is from the top of the building. The tag hangs where the building's bubble does, so
// it goes on the bubbles' layer, over them.
void ShowUnlockTag(Handle<BuildingEvent> building, UnlockID feature, Vec2 offset) {
  const auto tag = MakeRef<FarmUnLockTagData>(building->GetNode(), ViewLayer::Pend);
  tag->UnlockID = static_cast<int>(feature);
  // Adds the building's height to the caller's y, so a height of 3 and a lift of 1 put the tag at
  // 4.
  tag->Offset = {offset.x, offset.y + BuildingUtils::GetBuildingHeight(building->GetNode()), 0};
  ShowFarmUnLockTag(tag);
}

// Goes from the sid to the gift record, from the record's serial id to the entity, and from there
// to its tag. A gap at any step gives null, so callers must test the result.
Handle<BuildingGiftTagLogic> GiftTagOf(const std::string& sid) {
  const auto gift = BuildingDataModule()->GetGiftBuildDataBySid(sid);
  const Handle<Entity> tag =
      gift ? Injected<IEntityService>()->GetEntity(gift->entitySerialId) : nullptr;
  return tag ? tag->Get<BuildingGiftTagLogic>() : nullptr;
}

// The result says only that there was a tag to click, not that the click collected anything.
// GuidepostEvent and GiftBuildingEvent use false to fall through to another answer.
bool ClickGiftTag(const std::string& sid) {
  const Handle<BuildingGiftTagLogic> tag = GiftTagOf(sid);
  if (!tag) return false;
  tag->OnClickGiftIcon();
  return true;
}

// Shows the first row of the current instance whose place satisfies the test, and nothing if none
// does. The place column is read as a cell by one caller and as a number by the other, so the
// parsing is left to them.
void ReadGuidepost(const std::function<bool(const std::string& place)>& matches) {
  const int island = Injected<IInstanceDataModule>()->InstanceId();
  for (const auto& row : Guidepost_Sheet1::All()) {
    if (row->InstanceId == island && matches(row->CellPos))
      return Tip::T(Game::LocalizationService()->GetRawString(row->Key));
  }
}

}  // namespace

bool IsOpenElseTag(UnlockID feature, Handle<BuildingEvent> building, float lift) {
  if (UnlockUtil::IsOpen(feature)) return true;
  ShowUnlockTag(building, feature, {0, lift});
  return false;
}

// The feature must have a row in the unlock data, since its level is read without a test once the
// feature turns out to be closed. The tag appears only if the notice did not open.
bool IsOpenElseNotice(UnlockID feature, Handle<BuildingEvent> building) {
  if (UnlockUtil::IsOpen(feature)) return true;
  if (!OpenUnlockNotice(UnlockUtil::getUnlockDataByID(feature)->Level, building->model->cid))
    ShowUnlockTag(building, feature, {100, 0});
  return false;
}

void CottageEvent(Vec3i cell) {
  const Handle<CameraController> camera = CameraController::Instance();
  camera->SmoothScale(CConst::CameraZoomDefalut + 0.5f, kGlideSeconds);
  // Off to one side, so that the cottage shows beside its view.
  camera->SmoothMove(cell + Vec3i(10, 2, 0), kGlideSeconds,
                     [] { OpenInTurn("EraUpgradeView", {}, "Open Grandpa cottage"); });
}

// The answers are tried in order and the first that works ends the tap: the bridge's notice, then
// a gift tag, then the sign's text.
void GuidepostEvent(Handle<BuildingEvent> building) {
  const Ref<BuildingModel> model = building->model;
  if (model->cid == CConst::BuildingIds::UnRepairBridge && PlayerLevel() <= kBrokenBridgeLevel &&
      OpenUnlockNotice(kBrokenBridgeLevel, model->cid))
    return;
  if (ClickGiftTag(model->sid)) return;
  // The test runs before this call returns, so it may hold the local model by reference. Only x
  // and y of the cell are compared.
  ReadGuidepost(
      [&](const std::string& place) { return ParseCell(place) == Vec2i(model->cellPos); });
}

void GuidepostEventWithoutCellPos(int bid) {
  ReadGuidepost([bid](const std::string& place) { return TryParseInt(place) == bid; });
}

// A gift that is counting down shows its tag, and one that needs no repair, or has none left, has
// its tag clicked. One that does need repair goes straight to RepairEvent if its cid can be
// unlocked; otherwise the tag is clicked first, and the repair opens only when there is no tag.
void GiftBuildingEvent(Handle<BuildingEvent> building) {
  const Ref<BuildingModel> model = building->model;
  const auto gift = BuildingDataModule()->GetGiftBuildDataBySid(model->sid);
  if (!gift) return;
  // The stored countdown of a gift that can be sped up does not run down.
  if (gift->countdownTime > 0 && gift->ExistCD()) {
    BuildingGiftTagLogic::ShowBuildingGiftTag(building->GetNode(), model->sid, gift, building);
  } else if (!gift->HasRepairsLeft() || !gift->IsNeedRepair()) {
    ClickGiftTag(model->sid);
  } else if (BuildingLockCfg::Instance().CanUnlock(model->cid) || !ClickGiftTag(model->sid)) {
    RepairEvent(building);
  }
}

void RepairEvent(Handle<BuildingEvent> building) {
  const Ref<BuildingModel> model = building->model;
  const Handle<Node> mark = building->GetNode()->Find("movepos");
  const Vec3 target = mark ? mark->Position()
                           : BuildingUtils::GetBuildingCenterWorldPos(model->cellPos, model->cid);
  // The callback holds the model rather than the building, so it does not need the building to be
  // there when the glide ends.
  CameraController::Instance()->SmoothMove(
      target, kGlideSeconds,
      {kNoOwner,
       [model] {
         // Where there is a major city the view opens at once; elsewhere it takes its place in the
         // queue.
         if (Injected<IInstanceDataModule>()->ExistMajorCity()) {
           OpenView("RepairBuildingView", model);
         } else {
           QueueView("RepairBuildingView", model);
         }
       }},
      true);
}

void OfferGift(const std::string& sid) {
  const Handle<BuildingGiftTagLogic> tag = GiftTagOf(sid);
  if (!tag) return;
  // Cleared before the click, so that the click already runs with the flag off.
  tag->SetIsRepeatedlyClick(false);
  tag->OnClickGiftIcon();
}

// The parameter must be the number of an instance that has a row, because the title is read from
// that row before the popup shows. The guide's state changes only when the popup runs its
// callback.
void BuildingManager::TransmitSceneEvent(const std::string& param) {
  const int island = ParseInt(param);
  const auto transmit = [island] {
    Game::Guide()->SetQuenGuideSate(true);
    OpenView("InstanceEntryView", island);
  };
  const std::string title = Game::Localize(Instance_Data::Get(island)->Title);
  Tip::Popup_P2(Game::Localize("UI_huodongfuben_langlangdao_chuansong2", title),
                {kNoOwner, transmit}, {}, "btn_ok", "16",
                Game::Localize("UI_huodongfuben_langlangdao_chuansong"));
}

}  // namespace thornvale
