/*
 * Counts down a ruin's repair and follows its completion until an answer comes or the tries run
 * out. OnShow resets the tag, and OnUpdate runs Countdown, which starts the works and at zero
 * enters RepairComplate; from there Enter leads through OnCompletion and SendCompletion to Post. A
 * request ends in OnCompleted or is tried again by CheckRetry. _curState gives the stage, overFlag
 * stops the countdown and lockflag keeps a second request back. Several delayed callbacks compare
 * the entity's serial id, because a pooled tag may by then show another ruin.
 */
#include "buildings/tags/building_repair_tag.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/repair/repari_building_net_helper.h"
#include "buildings/tags/scaffold.h"
#include "buildings/tags/tag_tools.h"
#include "core/data_manager.h"
#include "engine/anim/tween.h"
#include "engine/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "player/utility.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildingLock.h"
#include "ui/effects/spine_tools.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr int kSpeedUpFormula = 2;
constexpr int kTickSounds = 3;
constexpr int kStartSeconds = 3;
constexpr float kRestoreSeconds = 1;
constexpr float kUnlockSeconds = 2;
constexpr float kRetrySeconds = 5;
constexpr float kOffsetPerZoom = 4;

}  // namespace

int BuildingRepairTagLogic::Show(const Handle<BuildingEvent>& ruin,
                                 const Ref<BuildingLock_tile>& row,
                                 const Ref<protos::TBuildingRepairNewBean>& record) {
  const auto data =
      MakeRef<BuildingRepairTagData>(ruin->GetNode(), ViewLayer::Tags, row, ruin, record);
  return ShowEntity<BuildingRepairTagLogic>(EntityUtilKeys::KeyBuildingRepairTag, data);
}

void BuildingRepairTagLogic::OnInitComponent() {
  _timeGoRepairingNode = Find("reparingNode");
  _timeGoComplateNode = Find("complateNode");
  _diamondTxt = Find<Text>("reparingNode/SpeedUp/diamondTxt");
}

void BuildingRepairTagLogic::OnShow(const Ref<BuildingRepairTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  _buildingEvent = data->BuildingEvent;
  _model = _buildingEvent ? _buildingEvent->GetModel() : nullptr;
  _cfgData = data->CfgData;
  _serverData = data->ServerData;
  _curState = RepairState::None;
  _timeGoComplateNode->SetActive(false);
  _timeGoRepairingNode->SetActive(true);
  _timeTxt = _timeGoRepairingNode->Find<Text>("timeFrame/time");
  _timeProgress2 = _timeGoRepairingNode->Find<Image>("repairing/tweenGo");
  _speedUpBtn = _timeGoRepairingNode->Find("SpeedUp")->GetOrAdd<Button>();
  SetOnClick(_speedUpBtn, {this, &BuildingRepairTagLogic::OnSpeedUpClick});
  SetActive(_speedUpBtn, false);
  const auto sprite = RuinSprite();
  // Without a sprite the size stays zero, as OnHide left it, and GetOffset then gives no lift.
  if (sprite && sprite->GetSprite()) spriteSize = sprite->GetSprite()->Size();
  _soundTime = 0;
  tempInt = 0;
  _completion = nullptr;
}

void BuildingRepairTagLogic::OnHide(bool isShutdown, const Payload& userData) {
  if (_speedUpBtn) _speedUpBtn->onClick.Clear();
  _buildingEvent = nullptr;
  spineNodeFront = nullptr;
  _worksEntity = 0;
  _model = nullptr;
  _cfgData = nullptr;
  _serverData = nullptr;
  _completion = nullptr;
  _curState = RepairState::None;
  _hadRepairTime = 0;
  lockflag = overFlag = startPlayed = false;
  spriteSize = Vec2(0);
  ViewBindEntityLogic::OnHide(isShutdown, userData);
}

// The lift shrinks as the camera's view grows: a sprite 2 high gives 2 * 4 / 4 = 2 at an
// orthographic size of 4, and 1 at a size of 8. A missing camera or a size of zero or less gives
// no offset, which also avoids dividing by zero.
Vec3 BuildingRepairTagLogic::GetOffset() {
  if (!_mainCamera) _mainCamera = CameraController::Instance()->MainCamera();
  if (!_mainCamera || _mainCamera->orthographicSize <= 0) return Vec3(0);
  return {0, spriteSize.y * kOffsetPerZoom / _mainCamera->orthographicSize, 0};
}

Handle<SpriteRenderer> BuildingRepairTagLogic::RuinSprite() const {
  const Handle<Node> ruin = _buildingEvent ? _buildingEvent->GetNode() : nullptr;
  if (!ruin || ruin->ChildCount() == 0) return nullptr;
  // The first child's own renderer wins; the named nodes are tried only when it has none, and the
  // result may still be null.
  if (const auto own = ruin->Child(0)->Get<SpriteRenderer>()) return own;
  if (const auto inner = ruin->Find<SpriteRenderer>("sprite")) return inner;
  return ruin->Find<SpriteRenderer>("sprite/sprite");
}

void BuildingRepairTagLogic::ShowRuin(bool shown) {
  const Handle<Node> ruin = _buildingEvent ? _buildingEvent->GetNode() : nullptr;
  if (!ruin || ruin->ChildCount() == 0) return;
  ruin->Child(0)->SetActive(shown);
  SelfSetActive(ruin->Find("BuildF"), shown);
}

void BuildingRepairTagLogic::OnUpdate(float, float) {
  if (!overFlag) Countdown();
}

void BuildingRepairTagLogic::Countdown() {
  // A missing record and one that is handing in both count as no time left, so either leads on to
  // the completion below.
  const int left =
      !_serverData || _serverData->buildingState == IRepairBuildingDataModule::kHandingIn
          ? 0
          : RepairBuildingDataModuleImpl::SecondsLeft(*_serverData);
  _hadRepairTime = left;
  if (left < 1) {
    // The states are compared by their order in the enum, which must therefore be kept. Past
    // Repairing the completion is already under way and isn't begun again.
    if (_curState > RepairState::Repairing) return Log::Debug("BuildingRepairTagLogic waits");
    _timeTxt->SetText(ToTimeShowForSecond(0));
    _timeProgress2->SetFillAmount(0);
    _diamondTxt->SetText("");
    SetActive(_speedUpBtn, false);
    return Enter(RepairState::RepairComplate);
  }
  // tempInt starts at 0, so the first reading counts as a change. Opened with 10 seconds left, the
  // tag plays the sound at 10, 9 and 8 and is then silent for the rest of this showing.
  if (left != tempInt) {
    tempInt = left;
    if (++_soundTime <= kTickSounds) PlayUISound("1047");
  }
  _timeTxt->SetText(ToTimeShowForSecond(left));
  // With repairTimes at 600 and 150 seconds left the bar stands at 0.25; the test keeps a row with
  // zero from dividing by zero.
  if (_cfgData && _cfgData->repairTimes > 0) {
    _timeProgress2->SetFillAmount(static_cast<float>(left) /
                                  static_cast<float>(_cfgData->repairTimes));
  }
  _diamondTxt->SetText(Utility::GetDiamondCountByTime(kSpeedUpFormula, left).text);
  SetActive(_speedUpBtn, true);
  // StartWorks leaves None behind, so this runs once a showing. A ruin without the prefab stays in
  // None until its time is up.
  if (_model && SpineTools::HasRuinsPrefab(_model->cid) && _curState == RepairState::None) {
    StartWorks(left);
  }
}

void BuildingRepairTagLogic::StartWorks(int secondsLeft) {
  const auto tile = _model->GetCfgData();
  if (tile) spineNodeFront = Scaffold::Show(*tile, _worksEntity);
  if (spineNodeFront) {
    const Handle<Node> ruin = _buildingEvent->GetNode();
    Scaffold::Place(spineNodeFront, ruin, ruin->ChildCount() > 0 ? ruin->Child(0) : nullptr);
    // The ruin is hidden only once works stand in its place; without them it remains in view.
    ShowRuin(false);
  }
  if (secondsLeft > kStartSeconds) return Enter(RepairState::Repairing);
  Enter(RepairState::Start);
  SpineTools::Play(spineNodeFront, SpineNames::Ruins::StartRepair, false,
                   {this, [this, serialId = GetEntity()->Id()] {
                      if (!TagTools::StillShows(this, serialId)) return;
                      Enter(RepairState::StartOver);
                      // The exchange gives back the old flag, so only the first end of the
                      // animation in a showing goes on from StartOver.
                      if (std::exchange(startPlayed, true)) return;
                      Enter(overFlag ? RepairState::RepairComplate : RepairState::Repairing);
                    }});
}

void BuildingRepairTagLogic::Enter(RepairState state) {
  if (_curState == state) return;
  // The state is stored before the switch because OnCompletion reads it and can lead to a nested
  // Enter for RepairComplateOpen; stored afterwards, it would overwrite that later state.
  _curState = state;
  switch (state) {
    case RepairState::Start:
      RedManager::Instance().Refresh(RedConst::farm_baseBuilding, "");
      break;
    case RepairState::Repairing:
      RedManager::Instance().Refresh(RedConst::farm_baseBuilding, "");
      if (spineNodeFront) SpineTools::Play(spineNodeFront, SpineNames::Ruins::Repairing, true);
      break;
    case RepairState::RepairComplate:
      OnCompletion();
      break;
    default:
      break;
  }
}

void BuildingRepairTagLogic::OnCompletion() {
  overFlag = true;
  if (_curState < RepairState::RepairComplateOpen) {
    SendCompletion();
  } else {
    Log::Debug("BuildingRepairTagLogic state {0}", static_cast<int>(_curState));
  }
  _timeProgress2->SetFillAmount(0);
  _timeGoRepairingNode->SetActive(false);
  SetActive(_speedUpBtn, false);
  // The answer has one second to come. If it has, RestoreRuin does nothing; otherwise the ruin is
  // put back and the tag taken away.
  DelayedCall(kRestoreSeconds, {this, [this, serialId = GetEntity()->Id()] {
                                  if (TagTools::StillShows(this, serialId)) RestoreRuin();
                                }});
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_REPAIR_PROGRESS_OVER);
}

// While the completion is unanswered the ruin shows itself again; the retries go on without it.
void BuildingRepairTagLogic::RestoreRuin() {
  if ((_completion && _completion->isrequestSuccess) || !_buildingEvent) return;
  ShowRuin(true);
  // The works go before the tag: OnHide sets _worksEntity to 0, after which HideWorks would find
  // nothing to hide.
  HideWorks();
  HideEntity();
}

void BuildingRepairTagLogic::SendCompletion() {
  if (!_model) return;
  if (lockflag) {
    DelayedCall(kUnlockSeconds, {this, [this, serialId = GetEntity()->Id()] {
                                   if (!TagTools::StillShows(this, serialId)) return;
                                   lockflag = overFlag = false;
                                   _curState = RepairState::RepairComplate;
                                   Log::Debug("BuildingRepairTagLogic state {0}",
                                              static_cast<int>(_curState));
                                 }});
    return;
  }
  // State and lock are set before Post, so a call that comes while the request is out finds them
  // and sends no second one.
  Enter(RepairState::RepairComplateOpen);
  lockflag = true;
  PlayUISound("1016");
  _completion = MakeRef<Completion>();
  _completion->model = _model;
  // The cid is copied because the model is shared and may change; CheckRetry compares the
  // building's cid with this one.
  _completion->ruinCid = _model->cid;
  Post(_completion);
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_CLICK_REPAIR_OVER);
}

void BuildingRepairTagLogic::Post(const Ref<Completion>& completion) {
  // The check is set before the request goes out, so it doesn't depend on an answer coming. Both
  // callbacks hold their own reference to the completion, which therefore lives on after OnHide
  // drops _completion.
  DelayedCall(kRetrySeconds, {this, [this, completion] { CheckRetry(completion); }});
  RepariBuildingMergeNetHelper::ComplateRepair(
      completion->model, {this, [this, completion] { OnCompleted(completion); }}, {}, {}, {},
      RepariBuildingMergeNetHelper::kComplete);
}

void BuildingRepairTagLogic::OnCompleted(const Ref<Completion>& completion) {
  if (Game::Guide()->HasGoingGuide()) {
    Game::Event().Dispatch(LocalMessageType::TASK_UPDATE_READY_STATE);
    Game::Data().LimitTaskState = 0;
    Game::Guide()->Next();
  }
  // This is marked before the early return, so CheckRetry stops for this request even when the tag
  // shows another ruin or none.
  completion->isrequestSuccess = true;
  // A late answer to an earlier request for the same ruin is as good.
  if (!_completion || _completion->model->sid != completion->model->sid) return;
  // The answer may belong to an earlier request, so the current one is marked as well, which stops
  // its retry too.
  _completion->isrequestSuccess = true;
  _serverData = Injected<IRepairBuildingDataModule>()->Get(completion->model->sid);
  HideWorks();
  HideEntity();
}

// Asks again for a ruin that is still one, whether or not its tag is still shown.
void BuildingRepairTagLogic::CheckRetry(const Ref<Completion>& completion) {
  if (completion->isrequestSuccess) return;
  // On a new tag object the first request and ten retries make eleven; the check after that logs
  // the error and sends nothing.
  if (mTryResetCount >= MAX_TRY_COUNT) {
    return Log::Error("BuildingRepairTagLogic: no more tries, state {0}",
                      static_cast<int>(_curState));
  }
  ++mTryResetCount;
  if (completion == _completion) {
    lockflag = false;
    // Enter ignores a state already held, so stepping back to Repairing makes sure that
    // OnCompletion runs again. With the lock cleared first, SendCompletion makes a fresh
    // Completion and posts that.
    _curState = RepairState::Repairing;
    Enter(RepairState::RepairComplate);
    return Log::Debug("BuildingRepairTagLogic retries, state {0}", static_cast<int>(_curState));
  }
  // Once the tag is hidden _completion is null, so the retry comes this way and posts the same
  // record again. If the building is gone or has another cid, it is no longer the ruin that was
  // asked for, and the retries end.
  const auto building = BuildingDataModule()->GetBuilding(completion->model->sid);
  if (building && building->cid == completion->ruinCid) Post(completion);
}

void BuildingRepairTagLogic::OnSpeedUpClick() {
  if (!_serverData || !_cfgData || !_model) return;
  // The sid is copied because _serverData may be cleared or replaced before the answer comes.
  const std::string sid = _serverData->sid;
  RepariBuildingMergeNetHelper::SpeedUp(
      _model, {this, [this, sid] {
                 // Nothing is finished here: the next Countdown reads the new record and goes the
                 // usual way to the completion when no time is left.
                 _serverData = Injected<IRepairBuildingDataModule>()->Get(sid);
                 Game::Guide()->Next();
               }});
}

void BuildingRepairTagLogic::HideWorks() {
  // The id is set to zero as it is handed over, so a second call hides nothing.
  if (_worksEntity != 0) Injected<IEntityService>()->HideEntity(std::exchange(_worksEntity, 0));
  spineNodeFront = nullptr;
}

}  // namespace thornvale
