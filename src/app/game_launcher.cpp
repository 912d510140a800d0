/*
 * Turns the engine's lifecycle callbacks into calls on the GameApp singleton and on features
 * resolved by interface. Awake starts the app, Update and LateUpdate drive it, and focus changes
 * and Quit save or report what the player leaves behind. The frame, pause, focus and view
 * callbacks run their bodies through Attempt, so a standard exception ends in the log instead of
 * reaching the caller. The one state kept here is pauseTimes, stamped when focus is lost and
 * consumed by RestartAfterLongAbsence. Push messaging is set up separately by a coroutine that
 * Start begins and OnTokenReceived runs again.
 */
#include "app/game_launcher.h"

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/direction_gift.h"
#include "app/launcher_analytics.h"
#include "characters/elves_mutual.h"
#include "core/client_state.h"
#include "core/config_service.h"
#include "core/crash_reporter.h"
#include "core/frame_rate_meter.h"
#include "core/game_app.h"
#include "core/global_property.h"
#include "core/log.h"
#include "core/net_message_type.h"
#include "core/timer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "instances/instance_data_module.h"
#include "launch/instance_state.h"
#include "net/net_manager.h"
#include "player/utility.h"
#include "protos/login.h"
#include "protos/socket.h"
#include "protos/system.h"
#include "sdk/firebase_message_service.h"
#include "sdk/push_messaging.h"
#include "sdk/sdk_service_impl.h"
#include "services/platform/sdk_service.h"
#include "tables/AssetsUtil.h"
#include "tables/EnterGame.h"
#include "ui/view_module_manager.h"
#include "world/camera_state_helper.h"

namespace thornvale {
namespace {

// The longest that Quit waits for the server's reply once its saves are through.
constexpr double kGoodbyeSeconds = 1;

GameApp& App() { return Singleton<GameApp>::Instance(); }

// Catches what derives from std::exception and nothing else. A step that throws midway keeps the
// effects it already had, so work that must not be skipped needs an Attempt of its own, as in
// Quit.
void Attempt(const auto& step, std::string_view prefix = {}) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Error(std::string(prefix) + Log::Describe(error));
  }
}

void TrackInfo(const std::string& text) {
  SDKServiceImpl::TrackInServerActionLog("gamelauncher_info", text);
}

void Report(const AnalyticsEvent& record) {
  GameApp::Resolve<ISdkService>()->AnalyticsTrigger(record);
}

// A key "Shop" described as "Store" gives "Shop_Store"; a key without a row in the table gives
// "Shop_", so the separator is there either way.
std::string Described(const std::string& viewKey) {
  const Ref<AssetsUtil_Ui> view = AssetsUtil_Ui::Get(viewKey);
  return viewKey + "_" + (view ? view->Describe : "");
}

// Sends nothing unless a popup is up and its table row is found, since the record is built from
// that row.
void ReportAbandonedPopup() {
  const auto popups = GameApp::Resolve<IEnterGamePopupImpl>();
  if (!popups || !popups->IsPopped()) return;
  if (const Ref<EnterGame_Popup> row = popups->Popup()) {
    Report(AE_PopupWindowLose{row->id, Described(row->uikey), Described(row->subkey)});
  }
}

void SaveCamera() {
  const auto instances = GameApp::Resolve<IInstanceDataModule>();
  if (!instances) return;
  // A current state that is not an InstanceStateBase leaves this null, and the camera is then
  // saved with a null activity info.
  const auto state = RefCast<InstanceStateBase>(App().CurrentState());
  CameraStateHelper::Save(instances->InstanceId(), state ? state->activityInfo() : nullptr);
}

void SaveGiftCooldowns() {
  if (const auto gifts = GameApp::Resolve<IDirectionGiftImp>()) gifts->SaveTirggerCDData();
}

void SaveElfRequests() {
  if (const auto elves = GameApp::Resolve<IElvesMutualImp>()) elves->SaveLoadData();
}

}  // namespace

void GameLauncher::Awake() {
  // The steps share one Attempt, so a throw skips the rest: STATE_LAUNCH is entered only after
  // StartUp has returned.
  const auto wake = [this] {
    SDKServiceImpl::TrackInBeforeServerInitialize("1");
    GlobalProperty::IsInFirstLoadingProgress() = true;
    LogInfo("===============First Awake=================");
    GetNode()->KeepAcrossScenes();
    Timer::InitializeTimer();
    App().StartUp();
    App().activeState(ClientState::STATE_LAUNCH);
  };
  Attempt(wake, "GameLauncher Failed: ");
}

void GameLauncher::Start() { StartPushMessaging(); }

// Runs the whole push setup a second time if Start has already done so, which is why
// StartPushMessaging must bear being repeated.
void GameLauncher::OnTokenReceived() {
  LogInfo("Received a registration token");
  CrashReporter::Instance().SetUserId(GameApp::Resolve<ISdkService>()->GetDeviceID());
  StartPushMessaging();
}

// Works in stages, each needing the one before. A non-empty answer from CheckDependencies ends the
// run before the crash reporter is marked ready; a failed token request ends it after that, with
// no subscription and no message handler.
Task<> GameLauncher::StartPushMessaging() {
  Log::FirebaseCustomKey_Log("log_level", "error");
  PushMessaging& push = PushMessaging::Instance();
  if (const std::string missing = co_await push.CheckDependencies(); !missing.empty()) {
    Log::Error("The push and crash-report services are not safe to use: " + missing);
    co_return;
  }
  CrashReporter::Instance().MarkReady();

  FirebaseMessageService& messages = FirebaseMessageService::Instance();
  try {
    messages.firebaseToken = co_await push.RequestToken();
  } catch (const std::exception& error) {
    Log::Error("No push token: " + Log::Describe(error));
    co_return;
  }
  Log::Debug("The push token has arrived");
  push.Subscribe("normal");
  const Callback<void(const PushMessage&)> receive = {&messages,
                                                      &FirebaseMessageService::OnMessageReceived};
  // Removing the handler first keeps it registered once when this coroutine runs again; otherwise
  // each message would reach the service twice.
  push.messageReceived.Remove(receive);
  push.messageReceived.Add(receive);
  messages.RequestFirebaseMessagingNoticePermission();
}

void GameLauncher::Update() {
  Attempt([] {
    App().Update();
    // Seconds become whole milliseconds with the fraction cut off: 12.3456 gives 12345. The tick
    // is skipped in a frame whose App().Update() throws.
    FrameRateMeter::Instance().UpdateTick(static_cast<int64_t>(Clock::RealTime() * 1000));
  });
}

void GameLauncher::LateUpdate() {
  Attempt([] { App().LateUpdate(); });
}

void GameLauncher::OnApplicationPause(bool paused) {
  Attempt([paused] {
    Log::Debug(" [ notification log] test notification : OnApplicationPause pause is {0}", paused);
    // Listeners are told before the analytics calls, so a failure in those cannot keep the pause
    // from them.
    EventSystem::Instance().Dispatch(LocalMessageType::OnApplicationPause, paused);
    TrackInfo("application pause");
    Report(AE_AppPause{paused});
  });
}

void GameLauncher::OnApplicationFocus(bool focused) {
  Attempt([&] {
    Log::Debug(" [ notification log] test notification : OnApplicationFocus focus is {0}", focused);
    TrackInfo("application is focus:" + ToText(focused));
    // Losing the focus is recorded as a pause and gaining it as the end of one, under the same
    // event that OnApplicationPause sends.
    Report(AE_AppPause{!focused});
    if (focused) return RestartAfterLongAbsence();
    // Stamped before the popup is reported, so that a failure in the report does not lose the time
    // of leaving.
    pauseTimes = DateTime::UtcNow();
    ReportAbandonedPopup();
  });
}

void GameLauncher::RestartAfterLongAbsence() {
  // The stamp is taken and cleared in one go, even if a check below ends the call, so one absence
  // is judged once. Gaining the focus without having lost it finds no stamp and does nothing.
  const std::optional<DateTime> left = std::exchange(pauseTimes, std::nullopt);
  const auto config = GameApp::Resolve<IConfigService>();
  if (!left || !config || !Utility::IsCityScene()) return;
  // Reaching the limit is enough: with BackToLogin at 300, an absence of 299.5 seconds goes on
  // playing and one of 300 restarts.
  if ((DateTime::UtcNow() - *left).TotalSeconds() >= config->GetValue<int>("Time", "BackToLogin")) {
    GameApp::Resolve<ISdkService>()->RestartGame();
  }
}

// Each step stands alone, so that one failure loses no other save.
Task<> GameLauncher::Quit() {
  Attempt(SaveCamera);
  Log::Debug(" [ notification log] test notification : OnApplicationQuit");
  Task<NetResult<protos::SendOffLineInfo_C::Reply>> notice;
  // The request is started before the remaining saves and awaited only at the end, so its reply
  // can come in while they run. If Ask throws, the task stays default-constructed and the deadline
  // still bounds the wait.
  Attempt([&] { notice = NetManager::Ask(protos::SendOffLineInfo_C()); });
  Attempt(SaveGiftCooldowns);
  Attempt(SaveElfRequests);
  Attempt([] { TrackInfo("application quit"); });
  Attempt([] { Report(AE_AppQuit{true}); });

  // Counted from here, so the time the saves took is not deducted from the wait.
  const double deadline = Clock::RealTime() + kGoodbyeSeconds;
  co_await WaitUntil([&] { return notice.IsDone() || Clock::RealTime() >= deadline; });
}

void GameLauncher::ShutDown() { App().Dispose(); }

void GameLauncher::openView(const std::string& viewName) {
  Attempt([&] { ViewModuleManager::Instance().openView(viewName); });
}

void GameLauncher::closeView(const std::string& viewName) {
  Attempt([&] { ViewModuleManager::Instance().closeView(viewName); });
}

void GameLauncher::toggleView(const std::string& viewName) {
  Attempt([&] { ViewModuleManager::Instance().toggleView(viewName); });
}

void GameLauncher::OnUpdateLocalPrice(const std::string& msg) {
  LogInfo("IOS Payment OnUpdateLocalPrice " + msg);
  GameApp::Resolve<ISdkService>()->OnUpdateLocalPrice(msg);
}

void GameLauncher::OnInit(const std::string& /*msg*/) { LogInfo("IOS Payment init"); }

// Only logs the sender. The handler that StartPushMessaging registers is the one of
// FirebaseMessageService, not this one.
void GameLauncher::OnMessageReceived(const PushMessage& message) {
  LogInfo("Received a new message from: " + message.from);
}

void GameLauncher::onConnectedSuccess() {
  Attempt([] {
    // The handshake goes out before the tracking call, so a failure in the tracking does not hold
    // it back.
    TcpClient::Instance().sendMessage(NetMessageType::CG_PB_HANDSHAKE,
                                      MakeRef<protos::CGHandshake>());
    TrackInfo("ConnectedSuccess");
  });
}

// Records the loss and nothing more; no new connection is started from here.
void GameLauncher::onDisconnected() {
  Attempt([] {
    Log::Debug("=========notify connect lost========");
    SDKServiceImpl::TrackInServerActionLog("gamelauncher_error_disconnected",
                                           "notify connect lost");
  });
}

}  // namespace thornvale
