/*
 * Brings the player onto the home island. onEnter starts the scene load, onLoadComp starts
 * InitializeProgress, and that builds the map, its entities and the views with frames in between
 * before Reveal opens the loading screen. The ways out of Reveal, whether direct, by a notice or
 * by a video, lead to Loaded, which starts the music and guides and hands over control. _phase
 * ties these callbacks together: one that arrives in the wrong phase is dropped, so leaving the
 * state or being called twice does no second hand-over.
 */
#include "launch/states/build_farm_state.h"

#include "battle/game_battle_cache.h"
#include "buildings/building_utils.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/tags/build_business_shop_tag.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "core/config_service.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/global_property.h"
#include "core/goto_manager.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/device/preferences.h"
#include "guide/guide_data_manager.h"
#include "hud/jump_targets.h"
#include "instances/instance_data_module.h"
#include "launch/loader_bar_ui.h"
#include "launch/request_data.h"
#include "launch/states/login_state.h"
#include "net/net_manager.h"
#include "orders/airport/airport_event.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "sdk/notifications/notification_data_module.h"
#include "sdk/sdk_service_impl.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "social/other_build_farm_state_param.h"
#include "tables/AccountLevelUp.h"
#include "tables/AssetsUtil.h"
#include "tables/GroundLock.h"
#include "tables/Instance.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"
#include "world/camera_state_helper.h"
#include "world/regions/farm_net_helper.h"
#include "world/regions/region_data_module.h"
#include "world/regions/unlock_manager.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

constexpr char kMusic[] = "103";
constexpr int kSkinPreview = 3;

void Step(const std::string& step) { SDKServiceImpl::TrackInBeforeServerInitialize(step); }
Ref<IInstanceDataModule> Instances() { return GameApp::Resolve<IInstanceDataModule>(); }
Ref<UserData> Self() { return GameApp::Resolve<IUserDataModule>()->GetSelfUser(); }

void ReadOpeningSettings() {
  const auto config = GameApp::Resolve<IConfigService>();
  const auto path = config->GetValue<std::string>("initTimeline", "init_timeline");
  // Keeps what follows the last backslash, so a\b\Intro gives Intro. Without a backslash rfind
  // returns npos, adding 1 wraps to 0, and the whole string is kept.
  CConst::FirstTimeLineName() = path.substr(path.rfind('\\') + 1);
  CConst::FirstTimeLineSkipFrame() =
      config->GetValue<int>("initTimeline", "init_timeline_skip_max");
}

void ResumeGuides() {
  GuideDataManager& guide = GuideDataManager::Instance();
  if (guide.NeedWaitSyn) guide.SynLocalData2Server();
  const int jumpReturnPoint = Game::Guide()->JumpReturnPoint();
  // A positive return point skips StartEnterGameGuide altogether. Without one, an opening guide
  // that does start takes over, and the checks below are left out.
  if (jumpReturnPoint <= 0 && Game::Guide()->StartEnterGameGuide()) return;
  BaseFarmState::CheckLevelGuideReturnPoint(jumpReturnPoint);
  BaseFarmState::CheckGroundLockGuideReturnPoint();
  Game::Event().Dispatch(LocalMessageType::Guide_FishingGuideCheck);
}

void FollowPendingJump() {
  // An open unlock panel comes before the pending jump, and so does a running guide, which also
  // has the activity interaction switched off.
  if (WorldLockController::Instance().HasUnLockPanel()) return;
  if (Game::Guide()->HasGoingGuide()) return Game::UI()->ActivityUIInteraction(false);
  const GameFunc target = GotoManager::ViewName();
  if (target == GameFunc::None) return;
  OpenJumpTargetInCommonView(target);
  if (target == GameFunc::Shoping)
    Game::Event().Dispatch(LocalMessageType::EVENT_FIRST_TRIGGER_EXPBOOK);
  OpenJumpTargetInFeaturesView(target);
}

void HandOverToPlayer() {
  FollowPendingJump();
  GameApp::Resolve<INotificationDataModule>()->TryRunningLastNotification();
  if (!Game::Guide()->HasGoingGuide()) CameraController::Instance()->SetDefaultCameraParam(false);
  // Set at the start of InitializeProgress, so the flag stays up through the loading screen, the
  // reset notice and the video.
  Instances()->IsLoadingMap = false;
  GlobalProperty::IsInFirstLoadingProgress() = false;
  GameApp::Resolve<BuildingUpdataDataModuleImp>()->SetBuildUpdatesInit();
  GameApp::Resolve<IRepairBuildingDataModule>()->RefreshRepairBuildingTag(true);
  Game::Sdk()->ClearLoginErrorToMail();
}

void LookAtAirport() {
  constexpr int kAirport = static_cast<int>(CConst::BuildingIds::AIRPORT);
  const Vec3i cell = World::Current()->GetCellPosByBuildingId(kAirport);
  // A cell of zero is taken to mean that the map has no airport, and the camera stays where it is.
  if (cell == Vec3i(0)) return;
  CameraController::Instance()->SmoothMove(BuildingUtils::GetBuildingCenterWorldPos(cell, kAirport),
                                           0.5f);
}

}  // namespace

bool& BuildFarmState::IsMyMap() {
  static constinit RunLocal<bool> isMine;
  return *isMine;
}

void BuildFarmState::onEnter(const Payload& arg) {
  IsMyMap() = true;
  // Kept for ShowWhereThePlayerCameFrom, which reads it at the end of the load.
  _fromeStateParam = FarmStateParam::CurrentStateParam();
  BaseFarmState::onEnter(arg);
  // Set before the load starts, because onLoadComp ignores a call in any other phase.
  _phase = Phase::kBuilding;
  Log::Guard([this] { ResourceLoader::LoadScene(GetSceneName(), Ref(this), false); });
}

void BuildFarmState::onLoadComp() {
  // A load that ends after the player has left finds kAway here and builds nothing.
  if (_phase != Phase::kBuilding) return;
  Game::UI()->CloseView("ScreenMaskView");
  BindEvent(LocalMessageType::StoryVideoView_PlayEnd, {this, &BuildFarmState::OnVideoEnded});
  // Run through _routines so that onExit can stop the building at whichever wait it has reached.
  _routines.Start(InitializeProgress());
}

// The waits spread the building over many frames. The order matters: the map is created before the
// entities, and the login data arrives inside CreateEntityInFarmScene, ahead of the views opened
// by OpenHud.
Task<> BuildFarmState::InitializeProgress() {
  Instances()->IsLoadingMap = true;
  BuildBusinessShopTagLogic::HidenAllBuildBusinessShopTag();
  Game::UI()->DisplayHud(true);
  co_await NextFrame();
  CameraController::Instance()->InitCamara(_param.IsPreLoginState);
  Step("24");
  co_await NextFrame();
  CreateWorldMap();
  co_await NextFrame();
  co_await CreateEntityInFarmScene();
  co_await NextFrame();
  InternalCreateWorldMapAudio(Instances()->InstanceData()->FarmAudio);
  co_await NextFrame();
  co_await OpenHud();
  UnlockManager::Instance().UpdateUnlock(true);
  co_await NextFrame();

  // The views have been opened by now but stay hidden behind the reveal; Loaded shows them again.
  Game::UI()->DisplayHud(false);
  // This marks the island as built. LoginIsIndeedOver follows in Loaded, after any notice or
  // video.
  LoginState::LoginIsOver() = true;
  if (const Ref<UserData> self = Self())
    Broadcast(LocalMessageType::AlreadyEnterScene, self->InstanceId);
  ReadOpeningSettings();
  const Ref<IStorageService> storage = Game::Storage();
  // Both flags are read before Reveal, which clears the one for a reset account.
  const bool isNewAccount = storage->UserLoad(CConst::IS_NEW_ACCOUNT_KEY, false);
  const bool wasReset = storage->UserLoad(CConst::IS_OLD_ACCOUNT_FIRST_LOGIN_KEY, false);
  Step("33");
  Game::Guide()->SetQuenGuideSate(false);
  co_await NextFrame();

  Reveal(isNewAccount, wasReset);
  storage->UserSave(StorageTag::StoryOverView, true);
  Broadcast(LocalMessageType::LoadedStartFckGift);
  // Cleared after Reveal, so an entry broken off during the building still counts as the first one
  // next time.
  storage->UserSave(CConst::IS_NEW_ACCOUNT_KEY, false);
}

void BuildFarmState::CreateWorldMap() {
  const std::string path = Instances()->InstanceData()->WorldMap;
  // Nothing later can work without a map, so the exception ends the building here.
  if (path.empty()) throw std::runtime_error("WorldMap is empty in Major city.");
  InternalCreateWorldMap(path);
}

Task<> BuildFarmState::CreateEntityInFarmScene() {
  Step("25");
  // Must come before the world controller. If the server refuses the batch, this wait does not end
  // and the steps after it do not run.
  co_await RequestData::RequestLoginReqData();
  co_await NextFrame();
  co_await CreateWorldController(_param.IsNeedResetGrid, false);
  co_await NextFrame();
  if (_param.IsNeedResetGrid) {
    co_await NextFrame();
    RequestData::ForceRequestFactoryData();
    co_await NextFrame();
    RequestData::RequestPlantData();
  }
  Step("32");
}

Task<> BuildFarmState::OpenHud() {
  OpenIfShipped("hud_main", _param.IsPreLoginState);
  co_await NextFrame();
  for (const char* key : {"FeaturesView", "MainTaskView", "HudGiftAndActivityView", "CommonView"}) {
    OpenIfShipped(key);
    co_await NextFrame();
  }
}

// A reset account comes before a new one: with both flags set the player gets the notice and no
// video. The loading screen stays up until the notice is answered.
void BuildFarmState::Reveal(bool isNewAccount, bool wasReset) {
  _phase = Phase::kOpening;
  const Callback<> loaded = {this, &BuildFarmState::Loaded};
  if (wasReset) {
    Game::Storage()->UserSave(CConst::IS_OLD_ACCOUNT_FIRST_LOGIN_KEY, false);
    Tip::P4(Game::Localize("OldUser_ResetReward"), Game::Localize("14"),
            {this, [this, loaded] { CloseLoadBarView(loaded); }});
  } else if (isNewAccount) {
    // showvideo is given for both moments of the opening. If the first call starts the video, the
    // phase becomes kWatchingVideo and the second call falls out at its phase test. If there is no
    // video, the first call finds the bar still up and does nothing, and the second, made after
    // the bar is destroyed, goes on to Loaded.
    CloseLoadBarView({this, &BuildFarmState::showvideo}, {this, &BuildFarmState::showvideo});
  } else {
    CloseLoadBarView(loaded);
  }
}

// After a login with a bar, flycallback belongs to the opening of the screen and callback to its
// end. Without a bar both run at once, one after the other. On an entry that is not from the
// login, flycallback is not called and Loaded restores the camera instead.
void BuildFarmState::CloseLoadBarView(Callback<> callback, Callback<> flycallback) {
  const Callback<> fly = {kNoOwner, [flycallback] {
                            CameraStateHelper::Load(true, nullptr);
                            flycallback();
                          }};
  // The bar is destroyed before the callback runs, because showvideo tests for the bar to tell
  // whether the screen is still fading.
  const Callback<> over = {kNoOwner, [callback] {
                             LoaderBarUI::DestroyLoaderBar();
                             callback();
                           }};
  const Handle<LoaderBarUI> bar = LoaderBarUI::GetLoaderBar();
  if (_param.IsPreLoginState && bar) {
    _routines.Start(LoaderBarUI::OpenOntoTheIsland(bar, fly, over, false));
    return;
  }
  if (_param.IsPreLoginState) fly();
  over();
}

void BuildFarmState::showvideo() {
  if (_phase != Phase::kOpening) return;
  // The default of true shows the video to a player who has no record of it.
  if (Game::Storage()->UserLoad(CConst::IS_PLAY_VIDEO_KEY, true) &&
      AssetsUtil_Ui::Get("StoryVideoView")) {
    _phase = Phase::kWatchingVideo;
    StopBgm(0);
    OpenView("StoryVideoView");
  } else if (!LoaderBarUI::GetLoaderBar()) {
    // While the screen still fades, the call at its end is yet to come.
    Loaded();
  }
}

void BuildFarmState::OnVideoEnded() {
  // The event counts just when showvideo started the video; in other phases it is ignored.
  if (_phase == Phase::kWatchingVideo) Loaded();
}

void BuildFarmState::Loaded() {
  // The phase moves to kLoaded at once, so a second call ends here and the hand-over is not
  // repeated.
  if (_phase != Phase::kOpening && _phase != Phase::kWatchingVideo) return;
  _phase = Phase::kLoaded;
  // The island's track is left playing if it already runs. After the video it has to start again,
  // since showvideo stopped it.
  if (BgmKey() != kMusic || IsBgmStopped()) PlayBgm(kMusic);
  Broadcast(LocalMessageType::CC_CHECK_PLAYNOTICE);
  ResumeGuides();
  Step("34_1");
  LoginState::LoginIsIndeedOver() = true;
  Instances()->GetSwitchInstanceAnalyticsTrigger();
  Game::UI()->DisplayHud(true);
  const std::string weather = Instances()->InstanceData()->CameraParticle;
  if (!weather.empty()) OpenView("InstanceCameraEffectView", weather);
  if (_param.IsNeedResetGrid && !_param.IsPreLoginState) RequestData::RequestEnterInstance();
  if (_param.IsFromBossScene) GameBattle_Cache::SyncData(0);
  // After a login the camera was already restored by CloseLoadBarView, so this covers the
  // remaining entries.
  if (!_param.IsPreLoginState) CameraStateHelper::Load(false, nullptr);

  const auto start = std::chrono::steady_clock::now();
  HandOverToPlayer();
  Step("34_2");
  Log::Debug("<color=green> load Island time:{0} seconds </color>",
             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  Preferences::SetString(SDKServiceImpl::LoadedSuccessfulKey(), "1");
  ShowWhereThePlayerCameFrom();
  GameApp::Resolve<IMainTaskModule>()->UpdateData();
  Game::Sequence()->UseBufferWithGroupType(SequenceLineChunkGroupType::FarmState);
  Broadcast(LocalMessageType::CC_ENTER_FARMSCENE);
}

void BuildFarmState::ShowWhereThePlayerCameFrom() const {
  const Payload& visit = _fromeStateParam.CustomData;
  // A flight to the airport comes before a visit: when both apply, the camera moves and the
  // entrance view is not opened. A visit for a skin preview opens nothing.
  if (AirportEvent::s_isFlyToIsland()) {
    LookAtAirport();
    Broadcast(LocalMessageType::CC_ON_ISLAND_GOHOME);
  } else if (visit.Is<OtherBuildFarmStateParam>() &&
             visit.Get<OtherBuildFarmStateParam>().NpcType != kSkinPreview) {
    OpenIfShipped("OtherFarmBuildEntranceView", true);
  }
}

void BuildFarmState::onExit() {
  // The phase goes first, so a callback that arrives during the teardown is dropped by its phase
  // test.
  _phase = Phase::kAway;
  _routines.StopAll();
  FarmNetHelper::DisposeUnlockRegionList();
  // The camera's place is saved before the scene is unloaded.
  CameraStateHelper::Save(Utility::GetMajorCityId(), nullptr);
  StopBgm(0);
  ResourceLoader::Instance()->Unload(GetSceneName());
  for (const char* key :
       {"CommonView", "hud_main", "MainTaskView", "FeaturesView", "InstanceCameraEffectView"}) {
    Game::UI()->CloseView(key);
  }
  UnBindEvent(LocalMessageType::StoryVideoView_PlayEnd);
  BaseFarmState::onExit();
}

}  // namespace thornvale
