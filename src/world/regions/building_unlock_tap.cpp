/*
 * Decides what a tap on a locked building does. OnTap guards the whole path against exceptions,
 * and Tap loads the table row through Init, then checks in turn the open sides, the flags of a
 * clearing under way, the row's conditions and the special lock points. What passes goes to
 * ActOnTap, which picks the answer by lock type: a clearing bubble, a cost popup, a repair, a bomb
 * or one of the timed tags. The member _isGet links the checks: MeetsConditions stores the verdict
 * there and the later level tests read it, so their order matters.
 */
#include <algorithm>

#include "buildings/building_data_module_impl.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/gift_building_data.h"
#include "buildings/tags/bomb_tags.h"
#include "buildings/tags/building_limited_time_tag.h"
#include "buildings/tags/building_tip_tag.h"
#include "buildings/tags/building_unlock_tag.h"
#include "buildings/tags/cd_building_tag.h"
#include "buildings/timed_building_data.h"
#include "core/game.h"
#include "core/log.h"
#include "edit/edit_mode_manager.h"
#include "guide/flowchart_helper.h"
#include "instances/instance_data_module.h"
#include "player/row_costs.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "sdk/analytics/app_freeze.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "tables/GroundLock.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "util/world_util.h"
#include "world/regions/building_un_lock.h"
#include "world/regions/lock_taps.h"
#include "world/regions/views/building_unlock_view.h"
#include "world/regions/views/unlocking_conditions_view.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

using Type = BuildingLockType;

constexpr int kComingSoon = 999;
constexpr char kBombRepairTag[] = "Prefab/Farm/Tags/BombRepairTag";
constexpr char kCooldownTag[] = "Prefab/Farm/Tags/CDBuildingTagV2";
// The verdict that does not stop a tap: MeetsConditions lets it through, and the special point
// checks give way to it, so the player still gets an answer from the building.
constexpr int kLevelTooLow = -1;

int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }

bool IsTaskStarted(int taskId) {
  return Injected<IMainTaskModule>()->GetTaskStatus(taskId) != MainTaskStatus::UnWip;
}

// Whether a neighbour lets the clearing reach the building.
bool IsOpenSide(Vec3i cell) {
  const WorldLockController& locks = WorldLockController::Instance();
  // Cells outside the map or without a grid tile count as open, so a building at the border can be
  // reached from there.
  if (!LockMap::Contains(cell.x, cell.y) || locks.IsUnGridTile(cell)) return true;
  if (locks.IsLockTile(cell)) return false;
  const Handle<World> world = World::Current();
  // With no world the id is -1, which reads as an empty cell and therefore as an open side. A
  // neighbour that can itself be unlocked keeps the side closed.
  const int building = world ? world->GetBuildingId(cell) : -1;
  return building < 0 || !BuildingLockCfg::Instance().CanUnlock(building);
}

// A gift building that still has gifts to give stays held back, without a word.
bool HasGiftsToGive(const std::string& sid) {
  const Ref<GiftBuildingData> gift = Injected<IBuildingDataModule>()->GetGiftBuildDataBySid(sid);
  if (!gift || !gift->localGiftBuildInfo) return false;
  const BuildingGift_MainCity& row = *gift->localGiftBuildInfo;
  // Needs something to give and collections left: with a Count of 3, two collections give true and
  // three give false.
  return (!row.BlindBoxID.empty() || !row.Reward.empty()) && gift->GetCollectTimes() < row.Count;
}

}  // namespace

Handle<BuildingEvent> BuildingUnLock::Building() const { return GetNode()->Get<BuildingEvent>(); }

// Throws when the cid has no Ground row. On a tap, OnTap catches this and reports it.
std::vector<Vec3i> BuildingUnLock::Footprint() const {
  const Handle<BuildingEvent> building = Building();
  const Ref<Ground_tile> ground = Ground_tile::Get(building->model->cid);
  if (!ground)
    throw std::runtime_error(Format("Ground table is not Id:{0}.", building->model->cid));
  return WorldUtil::Footprint(building->model->cellPos,
                              WorldUtil::Extent(*ground, building->model->isTurn));
}

// Runs at each tap. The guide flag is refreshed every time, but the row and the origin are loaded
// once and kept until Dispose clears the row.
void BuildingUnLock::Init() {
  _isInGuideCollecting = Game::Guide()->HasGoingGuide();
  if (buildingLockCfgData) return;
  const Handle<BuildingEvent> building = Building();
  if (!building || !building->model) return;
  buildingLockCfgData = BuildingLockCfg::Instance().GetById(building->model->cid);
  if (!buildingLockCfgData) return;
  // Kept apart from the model so that error messages and reports can name the place even if the
  // building is missing.
  _originCenter = building->model->cellPos;
  if (const Ref<Ground_tile> ground = Ground_tile::Get(building->model->cid)) {
    _originCol = ground->Col;
    _originRow = ground->Row;
  }
}

// Also true while no row is loaded, so the answer before Init has run is the same as for a pure
// lock.
bool BuildingUnLock::IsOnlyLock() const {
  return !buildingLockCfgData || buildingLockCfgData->type == static_cast<int>(Type::Lock);
}

// No exception from the table parsing or the footprint leaves this method: it is logged, reported
// as a tap without effect, and the tap counts as not handled.
bool BuildingUnLock::OnTap() {
  try {
    return Tap();
  } catch (const std::exception& error) {
    // The failure may come from a missing building, so both pointers are tested again and 0 stands
    // in for the cid.
    const int cid = Building() && Building()->model ? Building()->model->cid : 0;
    Log::Error("A tap on locked building {0} at ({1}, {2}) failed: {3}", cid, _originCenter.x,
               _originCenter.y, error.what());
    ReportNoBubble(cid);
    return false;
  }
}

// The player tapped and saw nothing come of it.
void BuildingUnLock::ReportNoBubble(int cid) const {
  AE_AppFreeze record;
  record.AppFreezeType = "点击没有气泡出现";
  record.BuildingCid = cid;
  record.CellPos = Format("{0}_{1}_{2}", _originCenter.x, _originCenter.y, _originCenter.z);
  record.mainTaskId = Injected<IMainTaskModule>()->endAddTaskId;
  Game::Sdk()->AnalyticsTrigger(record);
}

// The result tells the caller whether the tap was acted on. MeetsConditions has to come before
// JudgeSpecialPoint, which reads the _isGet it stores.
bool BuildingUnLock::Tap() {
  Init();
  if (!buildingLockCfgData) return false;
  // Paid for and cleared on the server, it is not offered again while the elf finishes: a second
  // clearing would start over the first, which then never took the obstacle off the island.
  if (!IsCanClearLockBuilding() || _islockBuilding || _isSendRequest || _elfClears ||
      FlowchartHelper::IsFlowchart())
    return false;
  bool showTip = false;
  // Checked only while ActivityGuide() holds; otherwise showTip stays false and _isGet keeps its
  // former value.
  if (Game::Guide()->ActivityGuide() && !MeetsConditions(showTip)) return false;
  // JudgeSpecialPoint stands first in the test, so its tips appear even when the level verdict
  // then lets the tap go on.
  if (JudgeSpecialPoint() && _isGet != kLevelTooLow) {
    Building()->OnClick(false);
    return false;
  }
  return ActOnTap(showTip);
}

// Tasks and guides that are still open end the tap with a tip before the repair verdict is asked
// for, and in that case _isGet and showTip stay as they were.
bool BuildingUnLock::MeetsConditions(bool& showTip) {
  const BuildingLock_tile& row = *buildingLockCfgData;
  const bool waitsForTask =
      row.repairWipOrCompletedTask > 0 && !IsTaskStarted(row.repairWipOrCompletedTask);
  const bool waitsForGuide =
      row.repairGuide > 0 && !Game::Guide()->CheckGuideIsCompleted(row.repairGuide);
  if (waitsForTask || waitsForGuide) {
    Tip::T(Game::Localize("miwuhua_F_Task", row.repairNeedLevel));
    return false;
  }
  const RepairVerdict verdict =
      BuildingLockCfg::Instance().IsCanRepairOrClearBuilding(row.ID, Building()->model->sid, true);
  _isGet = verdict.isGet;
  showTip = verdict.showTip;
  // A refusal because of the level passes on purpose, while other refusals stop here. The row's
  // own task still has the last word.
  if (!verdict && _isGet != kLevelTooLow) return false;
  return Injected<IMainTaskModule>()->IsFinished(row.RepairWipTask, true);
}

// Returns false where the tap is declined, as in edit mode, and true for the other types,
// including those with no case of their own.
bool BuildingUnLock::ActOnTap(bool showTip) {
  const Handle<BuildingEvent> building = Building();
  const auto type = static_cast<Type>(buildingLockCfgData->type);
  // A registered answer wins over the switch, even for a type that has a case below.
  if (const LockTaps::Answer answer = LockTaps::Instance().Find(type)) {
    TapForFeature(answer);
    return true;
  }
  switch (type) {
    case Type::Currency:
    case Type::NoExpend:
      return OfferClearing(showTip);
    case Type::Ad:
      ShowClearingBubble(false);
      return true;
    case Type::Battle:
      building->OnClick(false);
      building->BindBuildingBattleUnLock(false);
      return true;
    case Type::Lock:
      building->OnClick(false);
      return true;
    case Type::Repair:
      TapRepair();
      return true;
    case Type::Bomb:
      TapBomb();
      return true;
    case Type::CDReplace:
      TapCooldown();
      return true;
    case Type::ClickReplace:
      // While the island is edited a tap is the editor's: the beehive keeps its honey.
      if (EditModeManager::Instance().CurrentMode() != CConst::EditMode::Normal) return false;
      ClickReplaceBuildingEvent();
      return true;
    case Type::LimitedTimeConsume:
    case Type::LimitedTimeAD:
    case Type::LimitedTimeNoConsume:
      TapLimitedTime();
      return true;
    default:
      return true;
  }
}

// Declines outside the normal edit mode and for buildings that have passed their last collectable
// level. Otherwise it offers the price, reports the display and moves the guide on, in that order,
// so the guide's next step finds the offer already made.
bool BuildingUnLock::OfferClearing(bool showTip) {
  if (EditModeManager::Instance().CurrentMode() != CConst::EditMode::Normal) return false;
  const Handle<BuildingEvent> building = Building();
  const std::string& collect = buildingLockCfgData->collectData;
  if (!collect.empty()) {
    // The first field of collectData is the highest level: with "3_50" a building of level 3 is
    // still offered and one of level 4 is not. A field that is no number sets no limit.
    const std::optional<int> highest = TryParseInt(Split(collect, '_').front());
    if (highest && building->model->level >= *highest + 1) return false;
  }
  building->OnClick(false);
  AddAnimationComp();
  // The bubble serves clearings with one cost or none; several costs need the popup.
  if (GetExpendInfo(*buildingLockCfgData).GetAssetCount() > 1) {
    OpenCostPopup();
  } else {
    ShowClearingBubble(showTip);
  }
  ReportCollect("展示");
  Game::Guide()->Next();
  return true;
}

// Once the camera is there, a popup lists the costs.
void BuildingUnLock::OpenCostPopup() {
  const Ref<BuildingModel> model = Building()->model;
  // Built before the camera moves and copied into the lambda, so the popup gets its data without
  // asking for the building again.
  const BuildingUnlockView::Argument argument{model->cid,
                                              {this, &BuildingUnLock::OnBuildingClearClick}};
  BuildingManager::CameraToBuilding(
      model->cellPos, model->cid,
      {this, [argument] {
         Game::Sequence()->Insert(ShowUIFormChunkSetting("BuildingUnlockView", argument));
       }});
}

// Confirming in the bubble leads to the same OnBuildingClearClick as in the cost popup, so both
// offers end in one path.
void BuildingUnLock::ShowClearingBubble(bool showTip) {
  const Handle<BuildingEvent> building = Building();
  BuildingUnLockTagLogic::Show(GetNode(), building->model->sid, buildingLockCfgData,
                               building->model, {this, &BuildingUnLock::OnBuildingClearClick},
                               building->model->cid, building->model->cellPos, showTip);
}

// The first tap creates the tag and keeps its id, by which Dispose later hides it. A further tap,
// while that entity exists, counts as a press on the tag's button.
void BuildingUnLock::TapBomb() {
  const Handle<BuildingEvent> building = Building();
  building->OnClick(false);
  const Ref<IEntityService> entities = Injected<IEntityService>();
  if (const Handle<Entity> tag = entities->GetEntity(_bombTagEntityID)) {
    // A tag entity without this logic cannot take the press, so a new tag is shown instead.
    if (const Handle<BombRepairTagLogic> logic = tag->Get<BombRepairTagLogic>())
      return logic->OnClickedBtn();
  }
  const auto data = MakeRef<BombRepairTagData>(GetNode(), ViewLayer::Tags);
  data->BuildingEvent = building;
  _bombTagEntityID = ShowEntity<BombRepairTagLogic>(kBombRepairTag, data);
}

void BuildingUnLock::TapCooldown() {
  const Handle<BuildingEvent> building = Building();
  const auto cooldown =
      Injected<BuildingDataModuleImpl>()->GetCDBuildDataBySid(building->model->sid);
  // A cooldown that is missing or has run out shows nothing, though ActOnTap still counts the tap
  // as handled.
  if (!cooldown || cooldown->countdownTime() <= 0 || !cooldown->buildinglocktile) return;
  if (cooldown->buildinglocktile->type != static_cast<int>(Type::CDReplace)) return;
  CDBuildingTagLogic::ShowCDBuildingTag(cooldown, building, kCooldownTag);
}

void BuildingUnLock::TapLimitedTime() {
  const Handle<BuildingEvent> building = Building();
  const std::string& sid = building->model->sid;
  const auto record = Injected<IBuildingDataModule>()->GetLimitedTimeData(sid);
  // The text "-1" selects the tag that merely gives a tip; any other value shows the limited time
  // tag.
  if (buildingLockCfgData->typeParam == "-1") {
    BuildingTipTagLogic_Duplicate::ShowBuildingLimitedTag(GetNode(), sid, record, building, false);
  } else {
    BuildingLimitedTimeTagLogic_Duplicate::ShowBuildingLimitedTag(GetNode(), sid, record, building,
                                                                  false);
  }
}

// Collects the cells that touch the footprint along its edges, each once and without diagonals: a
// single cell has 4 of them, a 2 by 2 building has 8. One open side is enough; with none the
// player gets a tip and the tap ends.
bool BuildingUnLock::IsCanClearLockBuilding() {
  const std::vector<Vec3i> footprint = Footprint();
  std::vector<Vec3i> around;
  for (const Vec3i cell : footprint) {
    for (const Vec3i step : {Vec3i(1, 0, 0), Vec3i(-1, 0, 0), Vec3i(0, 1, 0), Vec3i(0, -1, 0)}) {
      const Vec3i next = cell + step;
      if (std::ranges::count(footprint, next) == 0 && std::ranges::count(around, next) == 0)
        around.push_back(next);
    }
  }
  // Happens just for an empty footprint, since any cell at the rim of a building has a neighbour
  // outside it.
  if (around.empty())
    throw std::runtime_error(Format("Get around point error. center:{0}",
                                    Format("({0}, {1})", _originCenter.x, _originCenter.y)));
  if (std::ranges::any_of(around, IsOpenSide)) return true;
  Tip::T(Game::Localize("no_collection_around"));
  return false;
}

// Gives the id of the first point of this island that lies in the footprint, or 0 for none.
// JudgeSpecialPoint looks that id up and lets the tap pass when no point is found.
int BuildingUnLock::GetSpecialPointWithBuilding() const {
  const int island = Injected<IInstanceDataModule>()->InstanceId();
  const std::vector<Vec3i> footprint = Footprint();
  for (const Ref<GroundLock_LockPoint>& point : GroundLock_LockPoint::All()) {
    if (point->InstanceId != island) continue;
    const std::vector<std::string> parts = Split(point->Point, '_');
    const std::optional<int> x = parts.size() == 2 ? TryParseInt(parts[0]) : std::nullopt;
    const std::optional<int> y = parts.size() == 2 ? TryParseInt(parts[1]) : std::nullopt;
    // A point must read like "12_7". Points of other islands are skipped before this test, so a
    // bad entry there does not disturb taps here.
    if (!x || !y) throw std::runtime_error(Format("Special point error id:{0}.", point->id));
    if (std::ranges::count(footprint, Vec3i(*x, *y, 0)) > 0) return point->id;
  }
  return 0;
}

// True means that the point holds the tap back. The tests run from coming soon over satisfaction
// to ground and guide, and the first that fails shows its tip, so the player sees one reason at a
// time. Without an active guide no point applies.
bool BuildingUnLock::JudgeSpecialPoint() {
  if (!Game::Guide()->ActivityGuide()) return false;
  const Ref<GroundLock_LockPoint> point = GroundLock_LockPoint::Get(GetSpecialPointWithBuilding());
  if (!point) return false;
  // Catches just the level 999: a player at level 40 sees the coming soon tip for it, while a
  // required level of 50 goes on to CheckTaskIsCompleted.
  if (point->Level >= 1 && point->Level > PlayerLevel() && point->Level == kComingSoon &&
      _isGet != kLevelTooLow) {
    Tip::T(Game::Localize("tip_comingSoon"));
    return true;
  }
  if (point->Satisfaction > 0 &&
      Injected<IUserDataModule>()->GetSelfUser()->GetSumSatisfaction() < point->Satisfaction) {
    Tip::T(Game::Localize("BuildingLock_smoke_task", point->Satisfaction));
    return true;
  }
  // For the ground and the guide alike, a value below 1 means there is no such requirement.
  const bool groundOpen =
      point->GroundLock < 1 || WorldLockController::Instance().IsUnlockGround(point->GroundLock);
  const bool guideDone = point->Guide < 1 || Game::Guide()->CheckGuideIsCompleted(point->Guide);
  // The result is turned round, because finished tasks must not hold the tap back.
  if (groundOpen && guideDone) return !CheckTaskIsCompleted(*point);
  Tip::T(Game::Localize("BuildingLock_smoke_before"));
  return true;
}

// Tasks come first, then the level. The level is met when none is set, when the player has reached
// it, when it is 999, whose tip belongs to JudgeSpecialPoint, or when MeetsConditions already
// found the level too low.
bool BuildingUnLock::CheckTaskIsCompleted(const GroundLock_LockPoint& point) {
  const std::string& sid = Building()->model->sid;
  if (!Injected<IMainTaskModule>()->IsFinished(point.Task, true, point.Level, sid)) return false;
  if (point.Level < 1 || PlayerLevel() >= point.Level || point.Level == kComingSoon ||
      _isGet == kLevelTooLow)
    return true;
  // The conditions window stays closed for a building with gifts left, but the answer is false in
  // both cases.
  if (!HasGiftsToGive(sid)) UnlockingConditionsView::Show({point.Task, point.Level});
  return false;
}

// Differs from the method above by more than its first letter: it shows no tip or window, asks for
// the status Completed of each task in the '|' list, and does not look at _isGet. A task id that
// is no number throws.
bool BuildingUnLock::checkTaskIsCompleted(const GroundLock_LockPoint& point) const {
  for (const std::string& item : Split(point.Task, '|')) {
    const std::optional<int> id = TryParseInt(item);
    if (!id) throw std::runtime_error(Format("SpecialTask error. id:{0}", point.id));
    if (Injected<IMainTaskModule>()->GetTaskStatus(*id) != MainTaskStatus::Completed) return false;
  }
  return point.Level < 1 || point.Level == kComingSoon || PlayerLevel() >= point.Level;
}

}  // namespace thornvale
