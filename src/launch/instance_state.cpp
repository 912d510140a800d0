/*
 * Puts an island instance on show and takes it off again. Entering loads the scene with the state
 * as its listener; when the load is done, a coroutine builds the map, awaits the island's records
 * and opens the views step by step, while the subclass supplies the requests, the task view and
 * the finish. The instance id ties the phases together: entry sets it, the steps between read it,
 * and leaving resets it to 0, which stands for no island on show.
 */
#include "launch/instance_state.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "battle/game_battle_cache.h"
#include "buildings/building_feeds.h"
#include "buildings/tags/build_business_shop_tag.h"
#include "buildings/tags/building_limited_time_tag.h"
#include "buildings/tags/building_tip_tag.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/global_property.h"
#include "core/goto_manager.h"
#include "core/log.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/story/fungus_data_module.h"
#include "hud/jump_targets.h"
#include "instances/instance_data_module.h"
#include "launch/request_data.h"
#include "sdk/sdk_service_impl.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Guide2.h"
#include "tables/Instance.h"
#include "tasks/main_task_module.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"
#include "world/camera_state_helper.h"
#include "world/regions/farm_net_helper.h"

namespace thornvale {
namespace {

Ref<IInstanceDataModule> Instances() { return GameApp::Resolve<IInstanceDataModule>(); }
void Step(const std::string& step) { SDKServiceImpl::TrackInBeforeServerInitialize(step); }

}  // namespace

Ref<protos::ActivityInfo> InstanceStateBase::activityInfo() const {
  return _activityInfo ? _activityInfo->activityDataInfo : nullptr;
}

void InstanceStateBase::onEnter(const Payload& arg) {
  BaseFarmState::onEnter(arg);
  // Guarded, so that a scene load that throws does not keep the id and the activity below from
  // being set.
  Log::Guard([this] { ResourceLoader::LoadScene(SceneName(), Ref(this), false); });
  _instanceId = Instances()->InstanceId();
  _activityInfo = GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfo(
      ActivityType::Duplicate, _instanceId);
}

void InstanceStateBase::onLoadComp() {
  // onExit sets the id to 0, so a scene that finishes loading after the state was left binds no
  // events and starts no build.
  if (_instanceId == 0) return;
  BindFarmEvent();
  Game::UI()->CloseView("ScreenMaskView");
  ResourceLoader::Instance()->removeListener(this);
  // Held in _routines so that onExit can stop the build at whichever step it is waiting.
  _routines.Start(InitializeProgress());
}

// One step a frame, so that the loading bar keeps moving.
Task<> InstanceStateBase::InitializeProgress() {
  Instances()->IsLoadingMap = true;
  co_await NextFrame();
  CameraController::Instance()->InitCamara(_param.IsPreLoginState);
  if (_param.IsNeedResetGrid) WareHouseSpace::RememberRoomOfHome();
  Step("24");
  co_await NextFrame();
  CreateWorldMap();
  Step("25");
  co_await NextFrame();
  // Awaited, so the world controller is created only after the subclass's request task has ended.
  co_await RequestIslandData();
  co_await CreateWorldController(_param.IsNeedResetGrid, false);
  if (_param.IsNeedResetGrid) {
    // Started beside the build and not awaited, so the steps below do not wait for it to end.
    _routines.Start(RequestData::RequestBuffData());
    co_await NextFrame();
    RequestData::ForceRequestFactoryData();
    BuildingFeeds::Instance().RequestAll();
    ShowBuildingTags();
  }
  Step("32");
  const Ref<Instance_Data> row = Instances()->InstanceData();
  if (!Instances()->isStoryDuplicate()) InternalCreateWorldMapAudio(row->FarmAudio);
  if (!row->CameraParticle.empty()) OpenView("InstanceCameraEffectView", row->CameraParticle);
  co_await NextFrame();
  OpenIfShipped("hud_main", _param.IsNeedResetGrid);
  co_await NextFrame();
  OpenTaskView();
  if (IInstanceDataModule::StoryDuplicate_PartUIIsHiden()) OpenIfShipped("HudGiftAndActivityView");
  Game::UI()->CloseView("ScreenMaskView");
  co_await NextFrame();
  OpenIfShipped("CommonView");
  co_await NextFrame();
  // Comes last because the subclass hands the island to the player here, when the map, the
  // controller and the views have had their turn.
  co_await Finish();
}

void InstanceStateBase::CreateWorldMap() {
  const Ref<Instance_Data> row = Instances()->InstanceData();
  // An empty map name ends the build with an exception that carries the row's id, before the name
  // reaches the map's creation.
  if (row->WorldMap.empty())
    throw std::runtime_error(Format("World map is empty. id :{0}", row->Id));
  InternalCreateWorldMap(row->WorldMap);
}

// The tags over an island's limited-time buildings, business shops and tipped buildings.
void InstanceStateBase::ShowBuildingTags() const {
  BuildingLimitedTimeTagLogic_Duplicate::ShowAllBuildingLimitedTag();
  BuildBusinessShopTagLogic::ShowAllBuildBusinessShopTag();
  BuildingTipTagLogic_Duplicate::ShowAllBuildingLimitedTag();
}

bool InstanceStateBase::IsDuplicate() const {
  return Instances()->GetInstanceType(_instanceId) == CConst::InstanceType::DuplicateInstance;
}

void InstanceStateBase::RestoreCamera(Callback<> afterCamera) {
  CameraStateHelper::Load(false, activityInfo(), std::move(afterCamera));
}

void InstanceStateBase::AfterCamera() const {
  // Both flags count: a reset grid entered from the login sends no request here, and neither does
  // an entry that keeps its grid.
  if (_param.IsNeedResetGrid && !_param.IsPreLoginState) RequestData::RequestEnterInstance();
  if (_param.IsFromBossScene) GameBattle_Cache::SyncData(0);
  Game::Sequence()->UseBufferWithGroupType(SequenceLineChunkGroupType::FarmState);
  GlobalProperty::IsInFirstLoadingProgress() = false;
  Game::Sdk()->ClearLoginErrorToMail();
}

// The duplicate's score counts down again, as each entry into it begins a new spell there.
void InstanceStateBase::ReportEntered() const {
  Broadcast(LocalMessageType::LoadedStartFckGift);
  if (IsDuplicate()) {
    GameApp::Resolve<ILimitTimeActivityImp>()->RefreshScoreCdTime(ActivityType::Duplicate,
                                                                  _instanceId);
  }
}

int InstanceStateBase::ResumeGuide() const {
  const auto guide = Game::Guide();
  if (guide->HasGoingGuide()) {
    const auto row = guide->GetCurRunningGuideData();
    // A running guide without a row is left alone; one with a row is stopped only if the activity
    // check refuses it.
    if (row && !guide->IsCanStartByActivity(*row)) guide->ForceStopCurRunningGuide();
  }
  // Read before the broadcast, so that a listener that moves the guide on cannot change the value
  // returned.
  const int jumpReturnPoint = guide->JumpReturnPoint();
  Broadcast(LocalMessageType::CC_ENTER_FARMSCENE);
  return jumpReturnPoint;
}

void InstanceStateBase::Loaded() {
  RunStoryCommands();
  const GameFunc target = GotoManager::ViewName();
  // None means that no jump is waiting. Any other target is offered to both views, one after the
  // other.
  if (target != GameFunc::None) {
    OpenJumpTargetInCommonView(target);
    OpenJumpTargetInFeaturesView(target);
  }
  GameApp::Resolve<IMainTaskModule>()->UpdateData();
}

// The music plays on, and the home island's buttons stay for the next island.
void InstanceStateBase::onExit() {
  Log::Debug("[camera info log] InstanceState onExit");
  // Stopped first, so that no build step opens a view or draws on the map while they are being
  // taken away below.
  _routines.StopAll();
  // Reads _instanceId and _activityInfo, so it has to run before the id is reset.
  CameraStateHelper::Save(_instanceId, activityInfo());
  ResourceLoader::Instance()->Unload(SceneName());
  for (const char* key : {"CommonView", "hud_main", "MainTaskView", "InstanceCameraEffectView"}) {
    Game::UI()->CloseView(key);
  }
  _instanceId = 0;
  FarmNetHelper::DisposeUnlockRegionList();
  UnBindEvent();
  BaseFarmState::onExit();
}

}  // namespace thornvale
