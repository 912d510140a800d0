// The taps on a locked ruin that is repaired, and on a lock whose feature answers its tap.

#include <array>

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "buildings/gift_building_data.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/repair/repari_building_net_helper.h"
#include "buildings/tags/building_gift_tag.h"
#include "buildings/taps/tap_steps.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "edit/edit_mode_manager.h"
#include "engine/render/camera.h"
#include "instances/instance_data_module.h"
#include "player/utility.h"
#include "protos/building.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/guide/guide_service.h"
#include "tables/BuildingGift.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"
#include "world/regions/building_un_lock.h"
#include "world/regions/lock_taps.h"

namespace thornvale {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr float kCloserZoom = CConst::CameraZoomDefalut - 0.5f;
constexpr int kFirstRuin = 702001;
constexpr char kFirstRuinGuide[] = "fanrongdu02";
// DecideRepair compares these with the running guide's group and opens no repair window while one
// of them runs.
constexpr std::array kGuidesThatHoldRepairs = {"zhuajuanniao", "daisuodabaoxiang", "miwuhua_4",
                                               "miwuhua_5"};

bool IsSimulation(const BuildingModel& model) { return model.sid == CConst::FARM_STORE_SIMUL_SID; }

bool OnMajorCity() { return Injected<IInstanceDataModule>()->ExistMajorCity(); }

// DecideRepair passes true when a running guide needs the window now; otherwise the window takes
// its turn in the queue.
void OpenRepair(const Ref<BuildingModel>& model, bool atOnce) {
  if (atOnce) {
    OpenView("RepairBuildingView", model);
  } else {
    QueueView("RepairBuildingView", model);
  }
}

// Where the camera looks: the building's own mark, else its middle.
Vec3 RepairTarget(const BuildingEvent& building, bool centre) {
  if (const Handle<Node> mark = building.GetNode()->Find("movepos")) return mark->Position();
  const Ref<BuildingModel>& model = building.model;
  return centre ? BuildingUtils::GetBuildingCenterWorldPos(model->cellPos, model->cid)
                : building.GetNode()->Position();
}

// Kept within the edges when the target lies beyond them.
void GlideTo(Vec3 target, Callback<> arrived) {
  const Handle<CameraController> camera = CameraController::Instance();
  camera->SmoothMove(target, kGlideSeconds, std::move(arrived), camera->CheckZoom(target));
}

// Gives null both when the tag entity is gone and when it lacks the gift logic, so callers need a
// single check.
Handle<BuildingGiftTagLogic> GiftTag(const GiftBuildingData& gift) {
  const Handle<Entity> tag = Injected<IEntityService>()->GetEntity(gift.entitySerialId);
  return tag ? tag->Get<BuildingGiftTagLogic>() : nullptr;
}

}  // namespace

// Gift buildings leave for their own path before the simulation and tap lock tests. For the rest
// the repair is decided after the camera arrives, so DecideRepair sees the records and guide as
// they stand then, not as they were at the tap.
void BuildingUnLock::TapRepair() {
  if (EditModeManager::Instance().CurrentMode() != CConst::EditMode::Normal) return;
  const Handle<BuildingEvent> building = Building();
  const Ref<BuildingModel> model = building->model;
  if (const auto gift = Injected<IBuildingDataModule>()->GetGiftBuildDataBySid(model->sid))
    return ClickRepairGiftBuild(gift);
  if (IsSimulation(*model) || building->isTapLock(true)) return;
  const Vec3 target = RepairTarget(*building, true);
  const Handle<CameraController> camera = CameraController::Instance();
  if (!camera->CheckZoom(target) && !Utility::IsMajorCityScene())
    camera->SmoothScale(kCloserZoom, kGlideSeconds);
  GlideTo(target, {this, [this, model] { DecideRepair(model); }});
}

// A running countdown comes first and ends the tap with its tag, whatever repairs are left. After
// that the tap either opens the repair or goes on to the gift's icon.
void BuildingUnLock::ClickRepairGiftBuild(const Ref<GiftBuildingData>& gift) {
  const Handle<BuildingEvent> building = Building();
  const Ref<BuildingModel> model = building->model;
  if (gift->countdownTime > 0) {
    BuildingGiftTagLogic::ShowBuildingGiftTag(GetNode(), model->sid, gift, building);
    return;
  }
  // A count of 0 ends the tap here, while kUnlimited passes even though it may not be a positive
  // number.
  const int repairs = gift->localGiftBuildInfo->repairCount;
  if (repairs <= 0 && repairs != GiftBuildingData::kUnlimited) return;
  if (gift->IsNeedRepair() && gift->HasRepairsLeft()) {
    if (IsSimulation(*model)) return;
    return GlideTo(RepairTarget(*building, true),
                   {this, [model] { OpenRepair(model, OnMajorCity()); }});
  }
  if (const Handle<BuildingGiftTagLogic> tag = GiftTag(*gift)) tag->OnClickGiftIcon();
}

// A repair that has a record goes on only in the kHandingIn state. Without a record, a sid among
// the finished ones is completed directly and no window opens. What remains passes the guide rules
// below.
void BuildingUnLock::DecideRepair(const Ref<BuildingModel>& model) {
  const Injected<IRepairBuildingDataModule> repairs;
  if (const auto record = repairs->Get(model->sid)) {
    if (record->buildingState != IRepairBuildingDataModule::kHandingIn) return;
  } else if (std::ranges::count(repairs->GetFinishData(), model->sid) > 0) {
    return RepariBuildingMergeNetHelper::ComplateRepair(model, {}, {}, {}, {},
                                                        RepariBuildingMergeNetHelper::kComplete);
  }
  if (Game::Guide()->HasGoingGuide()) {
    const std::string group = RunningGuideGroup();
    if (RepariBuildingMergeNetHelper::_isReqRepair ||
        std::ranges::count(kGuidesThatHoldRepairs, group) > 0)
      return;
    // The first ruin opens under its own guide alone: cid 702001 with group "fanrongdu02" opens at
    // once, with another group it does nothing, and with no guide running the branch below returns
    // too.
    if (model->cid == kFirstRuin) {
      if (group == kFirstRuinGuide) OpenRepair(model, true);
      return;
    }
    if (OnMajorCity()) return OpenRepair(model, true);
  } else if (model->cid == kFirstRuin) {
    return;
  }
  // Reached with no guide running, and also under a guide that holds nothing back while the major
  // city does not exist.
  OpenRepair(model, false);
}

// The feature answers before the camera moves. An empty callback means there is nothing to do on
// arrival, so the view stays where it is.
void BuildingUnLock::TapForFeature(LockTaps::Answer answer) {
  const Handle<BuildingEvent> building = Building();
  Callback<> arrived = answer(building);
  if (!arrived) return;
  // Without a "movepos" mark the camera goes to the node's own position here, not to the computed
  // centre that repairs use.
  GlideTo(RepairTarget(*building, false), {this, [arrived] { arrived(); }});
}

}  // namespace thornvale
