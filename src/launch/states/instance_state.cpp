/*
 * Ends the loading of an instance map and resumes the guide, in a full form for arrivals that may
 * come from the login and a lean form for a switch. Both clear the loading flag, restore the
 * camera, report the entry and mark the login as over. The full form ties the guide to the closing
 * of the loading bar, and keeps a timer on the duplicate's activity that leads to the ending tip.
 * The lean form drops the bar at once and goes on with the guide when the camera is back.
 */
#include "launch/states/instance_state.h"

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "devtools/is_gm.h"
#include "guide/story/fungus_data_module.h"
#include "instances/duplicate_ending.h"
#include "instances/duplicate_run.h"
#include "instances/instance_data_module.h"
#include "launch/loader_bar_ui.h"
#include "launch/request_data.h"
#include "launch/states/login_state.h"
#include "player/utility.h"
#include "sdk/sdk_service_impl.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Instance.h"
#include "ui/common/tip.h"

namespace thornvale {
namespace {

constexpr char kMusic[] = "103";
constexpr char kStoryMusic[] = "123";

Ref<IInstanceDataModule> Instances() { return GameApp::Resolve<IInstanceDataModule>(); }
Ref<ILimitTimeActivityImp> Activities() { return GameApp::Resolve<ILimitTimeActivityImp>(); }
void Step(const std::string& step) { SDKServiceImpl::TrackInBeforeServerInitialize(step); }

// The story track is started on each call, while the ordinary one is left alone if it is already
// playing, so that a repeated ContinueGuide does not restart it.
void PlayIslandMusic() {
  if (Instances()->isStoryDuplicate()) {
    PlayBgm(kStoryMusic);
  } else if (BgmKey() != kMusic || IsBgmStopped()) {
    PlayBgm(kMusic);
  }
}

}  // namespace

void InstanceState::BindFarmEvent() {
  BindEvent(LocalMessageType::StoryVideoView_PlayEnd);
  BindEvent(LocalMessageType::EnterGamePopupStart);
}

void InstanceState::UnBindEvent() {
  // Qualified, because this override hides the base overload that takes a message type.
  EventSubscriber::UnBindEvent(LocalMessageType::StoryVideoView_PlayEnd);
  EventSubscriber::UnBindEvent(LocalMessageType::EnterGamePopupStart);
  // The id goes back to 0 as the timer is closed, so a later check does not close a stale id.
  Timer::CloseOneTimer(std::exchange(activityTimerid, 0));
}

void InstanceState::handleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::EnterGamePopupStart)) TipAcitivityEnd();
  if (eventObject.Is(LocalMessageType::StoryVideoView_PlayEnd)) ContinueGuide();
}

// From the login, the whole island is asked for.
Task<> InstanceState::RequestIslandData() {
  if (_param.IsNeedResetGrid) co_await RequestData::RequestMapData();
  co_await RequestData::RequestLoginReqData();
}

Task<> InstanceState::Finish() {
  // Must come before checkActivityEnd below: exitTip returns early while this flag is set, and an
  // activity that is already over would go untold.
  Instances()->IsLoadingMap = false;
  Step("33");
  Game::Guide()->SetQuenGuideSate(false);
  RestoreCamera({this, &InstanceState::AfterCamera});
  ReportEntered();
  if (IsDuplicate()) checkActivityEnd();
  co_await NextFrame();

  LoginState::LoginIsOver() = true;
  const Callback<> finish = {this, [this] {
                               ContinueGuide();
                               Loaded();
                             }};
  const Ref<IStorageService> storage = Game::Storage();
  // The flag is cleared before the tip opens, so the tip comes up once per stored flag. The bar
  // then waits for the tip's callback, but the lines after this branch do not.
  if (storage->UserLoad(CConst::IS_OLD_ACCOUNT_FIRST_LOGIN_KEY, false)) {
    storage->UserSave(CConst::IS_OLD_ACCOUNT_FIRST_LOGIN_KEY, false);
    Tip::P1(Game::Localize("OldUser_ResetReward"),
            {this, [this, finish] { CloseLoadBarView(finish, {}, false); }},
            Game::Localize("10030"), Game::Localize("14"));
  } else {
    CloseLoadBarView(finish, {}, false);
  }
  storage->UserSave(StorageTag::StoryOverView, true);
  storage->UserSave(CConst::IS_NEW_ACCOUNT_KEY, false);
  Step("34_1");
  LoginState::LoginIsIndeedOver() = true;
  Instances()->GetSwitchInstanceAnalyticsTrigger();
}

// The camera was restored already, so the fly action only flies.
void InstanceState::CloseLoadBarView(Callback<> callback, Callback<> flycallback,
                                     bool isplayvideo) {
  // The bar is gone before the callback runs, so the guide does not start behind it.
  const Callback<> over = {kNoOwner, [callback] {
                             LoaderBarUI::DestroyLoaderBar();
                             if (callback) callback();
                           }};
  // Without the login before it there is no opening flight to play, so the end runs at once.
  if (!_param.IsPreLoginState) return over();
  if (const Handle<LoaderBarUI> bar = LoaderBarUI::GetLoaderBar()) {
    const Callback<> fly = flycallback ? flycallback : Callback<>{kNoOwner, [] {}};
    _routines.Start(LoaderBarUI::OpenOntoTheIsland(bar, fly, over, isplayvideo));
  }
}

void InstanceState::ContinueGuide() {
  OpenIfShipped("MainTaskView");
  PlayIslandMusic();
  // A return point of 0 or less means that there is no level or ground lock to go back to, so both
  // checks are skipped.
  const int jumpReturnPoint = ResumeGuide();
  if (jumpReturnPoint <= 0) return;
  CheckLevelGuideReturnPoint(jumpReturnPoint);
  CheckGroundLockGuideReturnPoint();
}

void InstanceState::RunStoryCommands() { GameApp::Resolve<FungusDataModule>()->Execute(); }

void InstanceState::TipAcitivityEnd() {
  if (IsDuplicate()) checkActivityEnd();
}

// One timer watches the end of the duplicate's activity; each check replaces it.
void InstanceState::checkActivityEnd() {
  Timer::CloseOneTimer(std::exchange(activityTimerid, 0));
  const Ref<Instance_Data> row = Instance_Data::Get(_instanceId);
  const int mainInstance = row ? row->MainInstance : 0;
  Ref<ActivityInfo> running;
  // The first activity in the list that belongs to the duplicate's main instance is taken.
  for (const Ref<ActivityInfo>& info : Activities()->GetActivityInfoList()) {
    if (info->ActivityData().instanceId == mainInstance) {
      running = info;
      break;
    }
  }
  // No activity for this instance counts as one that has ended.
  if (!running) return exitTip({});
  // A bought extension carries the run on to its own end.
  const int untilEnd = TimeUtil::GetSecond(DuplicateRunEnd(*running));
  // With 90 seconds left the timer calls exitTip after 90 seconds; with 0 or fewer it is called
  // now, unless the current instance is the major city.
  if (untilEnd > 0) {
    activityTimerid = Timer::OpenOneTimerWithSecond(static_cast<float>(untilEnd),
                                                    {this, &InstanceState::exitTip});
    return;
  }
  if (Instances()->InstanceId() != Utility::GetMajorCityId()) exitTip({});
}

void InstanceState::exitTip(const Payload&) {
  // The timer may fire after the player has gone home or during a switch, so both are tested here
  // again.
  if (Instances()->ExistMajorCity() || Instances()->IsLoadingMap) return;
  GameApp::Resolve<IEnterGamePopupImpl>()->Interrupt();
  // The entry popups are interrupted even when this holds; only the ending tip is left out.
  if (IsGM::Get()) return;
  TipDuplicateEnding(false);
}

// Between two instances only the map is asked for; the rest came with the switch.
Task<> Instance2State::RequestIslandData() {
  if (_param.IsNeedResetGrid) co_await RequestData::RequestMapData();
}

// Opened through this hook, because the ContinueGuide of this state, unlike that of InstanceState,
// does not open the task view.
void Instance2State::OpenTaskView() { OpenIfShipped("MainTaskView"); }

Task<> Instance2State::Finish() {
  LoaderBarUI::DestroyLoaderBar();
  Instances()->IsLoadingMap = false;
  Step("33");
  Game::Guide()->SetQuenGuideSate(false);
  // The guide waits for the camera here, as there is no closing bar to wait for.
  RestoreCamera({this, [this] {
                   AfterCamera();
                   ContinueGuide();
                   Loaded();
                 }});
  ReportEntered();
  Step("34_1");
  LoginState::LoginIsIndeedOver() = true;
  Instances()->GetSwitchInstanceAnalyticsTrigger();
  // Nothing is awaited above, so this statement is what makes the function a coroutine.
  co_return;
}

void Instance2State::ContinueGuide() {
  const int jumpReturnPoint = ResumeGuide();
  // A return point of 5 runs both checks without trying the enter-game guide. At 0 that guide is
  // tried first, and the checks run, with 0, only if it did not start.
  if (jumpReturnPoint > 0 || !Game::Guide()->StartEnterGameGuide()) {
    CheckLevelGuideReturnPoint(jumpReturnPoint);
    CheckGroundLockGuideReturnPoint();
  }
}

}  // namespace thornvale
