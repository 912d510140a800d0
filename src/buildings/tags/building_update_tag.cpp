/*
 * Carries the tag over a building from the countdown of its upgrade to the rebuilding of its cell.
 * OnUpdate draws the time left or the time-up layout and moves _curState on, and entering a state
 * plays the scaffold's animation or brings the picture back. The finish comes by event:
 * OnUpgradeEnd opens the complete state, then the cell is rebuilt at once for an untimed upgrade,
 * else by ShowCompleteEffect or a fallback timer. Delayed callbacks that touch the tag check its
 * entity id first, as the instance may by then be hidden or show another building.
 */
#include "buildings/tags/building_update_tag.h"

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/tags/scaffold.h"
#include "buildings/tags/tag_tools.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "core/data_manager.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "engine/anim/tween.h"
#include "engine/render/renderer.h"
#include "farm/factory/factory_data_module.h"
#include "farm/warehouse/warehouse_room.h"
#include "player/expend_discount_data.h"
#include "player/utility.h"
#include "protos/map_records.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Ground.h"
#include "ui/effects/spine_tools.h"
#include "ui/view_kit.h"
#include "util/node_extensions.h"
#include "util/time_ex.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kSpeedUpFormula = 2;
constexpr int kTickSounds = 3;
constexpr int64_t kStartSeconds = 4;
constexpr float kShowPictureSeconds = 2;
constexpr float kFallbackSeconds = 5;
constexpr float kCompleteSeconds = 1.3f;
constexpr float kTagHeight = 100;
constexpr float kOffsetPerZoom = 4;

}  // namespace

// The caller receives the entity's serial id and has to keep it if it is needed, since this class
// does not store it.
int BuildingUpdateTagLogic::Show(const Handle<BuildingEvent>& building,
                                 const Ref<BuildingUpdata>& upgrade) {
  const auto data = MakeRef<BuildingUpdateTagData>(building->GetNode(), ViewLayer::Tags);
  data->BuildingUpdate = upgrade;
  data->BuildingEvent = building;
  return ShowEntity<BuildingUpdateTagLogic>(EntityUtilKeys::KeyBuildingUpdateTag, data);
}

void BuildingUpdateTagLogic::OnInitComponent() {
  _timeGoRepairingNode = Find("reparingNode");
  _timeGoComplateNode = Find("complateNode");
  _diamondTxt = Find<Text>("reparingNode/SpeedUp/diamondTxt");
  _diamondIcon = Find("reparingNode/SpeedUp/diamondIcon");
}

void BuildingUpdateTagLogic::OnShow(const Ref<BuildingUpdateTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  _buildingEvent = data->BuildingEvent;
  // Without a building there is no model, which is why the event handlers and HasScaffold test
  // _model before they use it.
  _model = _buildingEvent ? _buildingEvent->GetModel() : nullptr;
  _serverData = data->BuildingUpdate;
  _curState = RepairState::None;
  spriteSize = {0, kTagHeight};
  _timeGoComplateNode->SetActive(false);
  _timeGoRepairingNode->SetActive(true);
  _timeTxt = _timeGoRepairingNode->Find<Text>("timeFrame/time");
  _timeProgress2 = _timeGoRepairingNode->Find<Image>("repairing/tweenGo");
  _repairingRoot = _timeGoRepairingNode->Find("repairing");
  _timeFrameRoot = _timeGoRepairingNode->Find("timeFrame");
  _speedUpBtn = _timeGoRepairingNode->Find("SpeedUp")->GetOrAdd<Button>();
  _BuildBtn = _timeGoRepairingNode->Find("BuildBtn")->GetOrAdd<Button>();
  for (const auto& button : {_speedUpBtn, _BuildBtn}) {
    // Both buttons ask for the finish through the same handler: one is up while time runs, the
    // other once a timed upgrade has run out.
    SetOnClick(button, {this, &BuildingUpdateTagLogic::OnSpeedUpBtnClick});
    SetActive(button, false);
  }
  if (_buildingEvent) _buildingEvent->Dispose();
  _soundTime = 0;
  tempInt = 0;
  // Subscribed at each show and dropped by UnsubscribeAll in OnHide, so the two have to stay
  // paired; otherwise an instance shown twice would be subscribed twice.
  Game::Event().Listen(LocalMessageType::BuildingUpdateEnd,
                       {this, &BuildingUpdateTagLogic::OnUpgradeEnd});
  Game::Event().Listen(LocalMessageType::BuildingUpdateReset,
                       {this, &BuildingUpdateTagLogic::OnRebind});
  Game::Event().Listen(LocalMessageType::Play_Fire_Action,
                       {this, &BuildingUpdateTagLogic::ShowCompleteEffect});
}

void BuildingUpdateTagLogic::OnHide(bool isShutdown, const Payload& userData) {
  Game::Event().UnsubscribeAll(this);
  for (const auto& button : {_speedUpBtn, _BuildBtn}) {
    if (button) button->onClick.Clear();
  }
  SetActive(_BuildBtn, false);
  _buildingEvent = nullptr;
  spineNodeFront = nullptr;
  // The id is just forgotten here. The delayed hiding in OnChangeComplateOpen holds its own copy
  // and still reaches the scaffold.
  _scaffoldEntity = 0;
  _model = nullptr;
  _serverData = nullptr;
  _curState = RepairState::None;
  _hadRepairTime = 0;
  // OnShow does not reset these flags. An overFlag left set would stop the countdown of the next
  // show, and a lockflag left set would hold back its finish.
  lockflag = overFlag = startPlayed = mTimeOutHide = false;
  spriteSize = Vec2(0);
  ViewBindEntityLogic::OnHide(isShutdown, userData);
}

Vec3 BuildingUpdateTagLogic::GetOffset() {
  if (!_mainCamera) _mainCamera = CameraController::Instance()->MainCamera();
  // A size of zero would divide by zero below, so no offset is given without a usable camera.
  if (!_mainCamera || _mainCamera->orthographicSize <= 0) return Vec3(0);
  // The offset shrinks as the camera shows more of the world: with a height of 100 it is 4 * 100 /
  // 5 = 80 at size 5 and 40 at size 10.
  return {0, kOffsetPerZoom * spriteSize.y / _mainCamera->orthographicSize, 0};
}

// The cottage counts as timed even with a MaxTime of 0, so code that divides by MaxTime has to
// test it separately, as Countdown does.
bool BuildingUpdateTagLogic::IsTimed() const {
  return _serverData->MaxTime > 0 || _serverData->Cid == BuildingUpdataDataModuleImp::kCottageCid;
}

bool BuildingUpdateTagLogic::CanComplate() const {
  return _serverData->Cid != BuildingUpdataDataModuleImp::kCottageCid && _serverData->MaxTime < 1;
}

bool BuildingUpdateTagLogic::HasScaffold() const {
  return _model && SpineTools::HasRuinsPrefab(_model->cid);
}

Handle<Node> BuildingUpdateTagLogic::Picture() const {
  const Handle<Node> building = Target();
  // The building's first child is taken as its picture. A building without children has none, and
  // ShowPicture then does nothing.
  return building && building->ChildCount() > 0 ? building->Child(0) : nullptr;
}

void BuildingUpdateTagLogic::ShowPicture(bool shown) {
  if (const auto picture = Picture()) picture->SetActive(shown);
}

void BuildingUpdateTagLogic::ShowPictureSoon() {
  // With no scaffold in front there is nothing to wait for; with one, the picture comes back after
  // 2 seconds.
  if (!spineNodeFront) return ShowPicture(true);
  DelayedCall(kShowPictureSeconds, {this, [this, serialId = GetEntity()->Id()] {
                                      if (TagTools::StillShows(this, serialId)) ShowPicture(true);
                                    }});
}

void BuildingUpdateTagLogic::OnUpdate(float, float) {
  if (overFlag || !_serverData) return;
  const int secondsLeft =
      TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(_serverData->UpdataEndTime));
  // Despite its name this holds the seconds left, not those spent. StartScaffold and OnStartPlayed
  // rely on it.
  _hadRepairTime = secondsLeft;
  if (secondsLeft > 0) return Countdown(secondsLeft);
  // This depends on the order of the RepairState values: once the state is past Repairing, the
  // time-up layout is not drawn again.
  if (_curState > RepairState::Repairing) return;
  ShowTimeUp();
}

void BuildingUpdateTagLogic::Countdown(int secondsLeft) {
  // tempInt keeps the second drawn last, so this runs once per second and not on each update. A
  // countdown from 60 ticks at 60, 59 and 58 and is silent from 57 on.
  if (secondsLeft != tempInt) {
    tempInt = secondsLeft;
    if (++_soundTime <= kTickSounds) PlayUISound("1047");
  }
  _timeTxt->SetText(ToTimeShowForSecond(secondsLeft));
  if (_serverData->MaxTime > 0) {
    // The ring empties as time passes: 30 seconds left of 120 fill a quarter.
    _timeProgress2->SetFillAmount(static_cast<float>(secondsLeft) /
                                  static_cast<float>(_serverData->MaxTime));
  }
  const int price = Utility::GetDiamondCountByTime(kSpeedUpFormula, secondsLeft).count;
  // In its last seconds the finish costs nothing, and a diamond beside "Free" read as a cost.
  SelfSetActive(_diamondIcon, price >= 1);
  Game::Data().ExpendDiscount->currencyDiamondDiscount(_diamondTxt, price);
  SetActive(_speedUpBtn, true);
  _repairingRoot->SetActive(true);
  _timeFrameRoot->SetActive(true);
  // StartScaffold moves the state off None, so this happens once per show, and again after
  // OnRebind has set the state back.
  if (HasScaffold() && _curState == RepairState::None) StartScaffold();
  if (IsTimed()) Game::Event().Dispatch(LocalMessageType::UpdateMainTaskViewStatus);
}

// An untimed upgrade goes on to RepairComplate at the end of this method. A timed one can stay in
// Repairing, and then this runs on each update until the end event arrives.
void BuildingUpdateTagLogic::ShowTimeUp() {
  _timeTxt->SetText(ToTimeShowForSecond(0));
  _timeProgress2->SetFillAmount(0);
  _diamondTxt->SetText("");
  SetActive(_speedUpBtn, false);
  SetActive(_BuildBtn, IsTimed());
  _repairingRoot->SetActive(false);
  _timeFrameRoot->SetActive(false);
  // A tag first shown after the time ran out has had no countdown to start its scaffold, so it is
  // made here.
  if (IsTimed() && _curState != RepairState::StartOver && !spineNodeFront && HasScaffold()) {
    StartScaffold();
  }
  Game::Event().Dispatch(LocalMessageType::UpdateMainTaskViewStatus);
  if (!IsTimed() && _curState != RepairState::RepairComplate) SetState(RepairState::RepairComplate);
}

Handle<Node> BuildingUpdateTagLogic::MakeScaffold() {
  const Handle<Node> building = Target();
  const auto tile = _model->GetCfgData();
  if (!building || !tile) return nullptr;
  ShowPicture(false);
  // Keeps what follows the last slash. In a path without one rfind gives npos, and npos + 1 wraps
  // to 0, so the whole path is used.
  const std::string name = Scaffold::PathOf(*tile).substr(Scaffold::PathOf(*tile).rfind('/') + 1);
  Handle<Node> scaffold;
  // A scaffold that already hangs on the building, even an inactive one, is used again and no
  // second one is asked for. If several names match, the last one met wins.
  for (const auto& node : building->GetAllInChildren<Node>(Include::Inactive)) {
    if (node->name.find(name) != std::string::npos) scaffold = node;
  }
  if (!scaffold) scaffold = Scaffold::Show(*tile, _scaffoldEntity);
  if (scaffold) Scaffold::Place(scaffold, building, Picture());
  return scaffold;
}

void BuildingUpdateTagLogic::StartScaffold() {
  if (!spineNodeFront) spineNodeFront = MakeScaffold();
  if (_curState > RepairState::RepairComplate) return SetState(RepairState::RepairComplate);
  if (_curState == RepairState::RepairComplate) return;
  // The opening animation is for upgrades that have just begun. With a MaxTime of 60 and 58
  // seconds left, 2 have passed and it plays; with 50 left, 10 have passed and the state goes
  // straight to Repairing.
  const int64_t passed = _serverData->MaxTime - _hadRepairTime;
  if (passed >= kStartSeconds) return SetState(RepairState::Repairing);
  SetState(RepairState::Start);
  if (_buildingEvent) _buildingEvent->HideBuildLevel();
  SpineTools::Play(spineNodeFront, SpineNames::Ruins::StartRepair, false,
                   {this, [this, serialId = GetEntity()->Id()] {
                      if (TagTools::StillShows(this, serialId)) OnStartPlayed();
                    }});
}

void BuildingUpdateTagLogic::OnStartPlayed() {
  SetState(RepairState::StartOver);
  // StartOver is a mere step on the way, and EnterState does nothing for it. The first end of the
  // animation in a show moves on from there, to RepairComplate if the time ran out while it
  // played.
  if (std::exchange(startPlayed, true)) return;
  SetState(_hadRepairTime <= 0 ? RepairState::RepairComplate : RepairState::Repairing);
}

void BuildingUpdateTagLogic::SetState(RepairState state) {
  // Asking for the current state again does nothing, so callers that run on each update do not
  // restart an animation or repeat an event.
  if (_curState == state) return;
  _curState = state;
  Log::Debug("BuildingUpdateTagLogic state {0}", static_cast<int>(state));
  EnterState(state);
}

void BuildingUpdateTagLogic::EnterState(RepairState state) {
  switch (state) {
    case RepairState::Repairing:
      if (spineNodeFront) SpineTools::Play(spineNodeFront, SpineNames::Ruins::Repairing, true);
      if (IsTimed()) Game::Event().Dispatch(LocalMessageType::UpdateMainTaskViewStatus);
      break;
    case RepairState::RepairComplate:
      ShowPictureSoon();
      if (IsTimed()) Game::Event().Dispatch(LocalMessageType::UpdateMainTaskViewStatus);
      break;
    case RepairState::RepairComplateOpen:
      ShowPictureSoon();
      break;
    default:
      break;
  }
}

void BuildingUpdateTagLogic::OnSpeedUpBtnClick() {
  if (Game::Guide()->HasGoingGuide()) Game::Guide()->Next();
  // The click just sends the request with the building's sid. The tag itself changes when
  // BuildingUpdateEnd comes in.
  Game::Event().Dispatch(LocalMessageType::BuildingUpdateQuick, _serverData->Sid);
  if (spineNodeFront) SpineTools::Play(spineNodeFront, SpineNames::Ruins::RepairClick, true);
}

void BuildingUpdateTagLogic::OnRepairOverClick() {
  if (overFlag) OnChangeComplateOpen();
}

void BuildingUpdateTagLogic::OnUpgradeEnd(const EventObject& event) {
  const auto& update = event.Data<protos::BuildingUpdate>();
  // The event names its building by sid, and a tag over another one ignores it.
  if (!_model || update.sid != _model->sid) return;
  const auto building = BuildingUtils::GetBuildingEventBySid(_model->sid);
  if (!building) return LeaveWithTheBuildingAway();
  if (!building->GetModel()) return Log::Debug("be.GetModel() is null _model.Sid {0}", _model->sid);
  TellOfAWarehouseUpgrade();
  // Stops OnUpdate before the complete state opens, so that no countdown is drawn over it.
  overFlag = true;
  OnChangeComplateOpen();
  SetActive(_speedUpBtn, false);
  ShowPicture(true);
  RedManager::Instance().Refresh(RedConst::farm_Uplev_Spine);
  // _serverData is tested again, because an untimed upgrade has already been rebuilt inside
  // OnChangeComplateOpen, and hiding the tag clears it.
  if (_serverData && _serverData->MaxTime >= 1) ShowCompleteEffect();
}

void BuildingUpdateTagLogic::TellOfAWarehouseUpgrade() {
  if (_model->cid == kFreeWarehouseCid || _model->cid == kPaidWarehouseCid) AnnounceWarehouseRoom();
}

// The editor holds the building, or the box keeps it: there is nothing on the map to rebuild, and
// the building comes back at its new level where it is put down.
void BuildingUpdateTagLogic::LeaveWithTheBuildingAway() {
  Log::Debug("BuildingEvent is null _model.Sid {0}", _model->sid);
  TellOfAWarehouseUpgrade();
  // The scaffold is an entity of its own, and OnHide would merely forget its id, so it is hidden
  // here before the tag.
  if (_scaffoldEntity != 0) Injected<IEntityService>()->HideEntity(_scaffoldEntity);
  HideEntity();
}

void BuildingUpdateTagLogic::OnChangeComplateOpen() {
  // The lock is set by the first pass. A further call does not rebuild again; it sets the state
  // back after 2 seconds and then opens the lock.
  if (lockflag) {
    DelayedCall(kShowPictureSeconds, {this, [this, serialId = GetEntity()->Id()] {
                                        if (!TagTools::StillShows(this, serialId)) return;
                                        // Written directly and not through SetState, so that
                                        // EnterState does not run and no event is sent.
                                        _curState = RepairState::RepairComplate;
                                        lockflag = false;
                                      }});
    return;
  }
  SetState(RepairState::RepairComplateOpen);
  lockflag = true;
  _timeGoComplateNode->SetActive(true);
  PlayUISound("1016");
  if (_scaffoldEntity != 0) {
    DelayedCall(kShowPictureSeconds, {this, [entity = _scaffoldEntity] {
                                        Injected<IEntityService>()->HideEntity(entity);
                                      }});
  }
  if (!(spineNodeFront && _model->cid == BuildingUpdataDataModuleImp::kCottageCid)) {
    const auto tile = _model->GetCfgData();
    // The effect covers the building's cells: at cell (4, 7) with Row 2 and Col 3 the rectangle is
    // 4, 7, 2, 3. Without a config row the size falls back to 1.
    const Vec2 size = tile ? Vec2(tile->Row, tile->Col) : Vec2(1);
    Game::Event().Dispatch(LocalMessageType::OnUnLockBuildingEffectShow,
                           Rect{static_cast<float>(_model->cellPos.x),
                                static_cast<float>(_model->cellPos.y), size.x, size.y});
  }
  CreateTempBuilding();
}

void BuildingUpdateTagLogic::CreateTempBuilding() {
  const auto record = BuildingDataModule()->GetBuilding(_model->sid);
  const Vec3i cell = record ? record->Cell() : _model->cellPos;
  if (!IsTimed()) return Rebuild(cell);
  // Marks that the rebuild is still owed. ShowCompleteEffect settles it after 1.3 seconds; if the
  // mark still stands after 5, the callback below rebuilds in its place.
  mTimeOutHide = true;
  DelayedCall(kFallbackSeconds,
              {this, [this, cell, serialId = GetEntity()->Id()] {
                 if (!TagTools::StillShows(this, serialId)) return;
                 if (!std::exchange(mTimeOutHide, false)) return;
                 Log::Error("BuildingUpdateTagLogic: the upgrade's end never played");
                 Rebuild(cell);
               }});
}

// OnUpgradeEnd calls this when MaxTime is at least 1, and Play_Fire_Action is the other way in. If
// both start it, the first callback hides the tag and the check of the entity id stops the second.
void BuildingUpdateTagLogic::ShowCompleteEffect() {
  if (spineNodeFront) SpineTools::Play(spineNodeFront, SpineNames::Ruins::RepairOver, false);
  DelayedCall(kCompleteSeconds, {this, [this, serialId = GetEntity()->Id()] {
                                   if (!TagTools::StillShows(this, serialId) || !_model) return;
                                   Rebuild(_model->cellPos);
                                   mTimeOutHide = false;
                                 }});
}

// The cell is passed by value, since hiding clears _model. The tag is hidden last, after the map
// and the factory's listeners have been told.
void BuildingUpdateTagLogic::Rebuild(Vec3i cell) {
  World::Current()->ClearAndUpdateBuilding(World::Cells{cell});
  const auto factory = GameApp::Resolve<IFactoryDataModule>();
  Game::Event().Dispatch(LocalMessageType::EVENT_UPDATE, factory, factory);
  HideEntity();
}

void BuildingUpdateTagLogic::OnRebind(const EventObject& event) {
  if (!_model || event.Data<std::string>() != _model->sid) return;
  const auto building = BuildingUtils::GetBuildingEventBySid(_model->sid);
  // The same building can come back as a new object. The tag moves over to that one, and a lookup
  // that finds nothing or the object already held changes nothing.
  if (!building || building == _buildingEvent) return;
  _buildingEvent = building;
  // Back to None, so that the next countdown update enters StartScaffold again.
  _curState = RepairState::None;
  SetTarget(building->GetNode());
}

}  // namespace thornvale
