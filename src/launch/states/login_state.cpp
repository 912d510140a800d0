#include "launch/states/login_state.h"

#include "battle/game_manager.h"
#include "buildings/red/red_manager.h"
#include "core/app_version.h"
#include "core/config_service.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/global_property.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/base/text.h"
#include "engine/scene/screen.h"
#include "instances/instance_data_module.h"
#include "launch/farm_state_param.h"
#include "launch/loader_bar_ui.h"
#include "launch/login_helper.h"
#include "launch/request_data.h"
#include "launch/silence_download_manager.h"
#include "launch/states/download_state.h"
#include "launch/states/launch_state.h"
#include "launch/views/login_view.h"
#include "launch/views/maintain_view.h"
#include "launch/views/user_agreement_view.h"
#include "net/http_tool.h"
#include "net/net_manager.h"
#include "protos/gateway.h"
#include "protos/login.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/main_ad_controller.h"
#include "sdk/sdk_service_impl.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "ui/ui_service.h"
#include "util/path_helper.h"

namespace thornvale {
namespace {

constexpr char kScene[] = "BaseScenes/Login";
constexpr int MaxCheckAnalyticsDeviceIDNum = 30;
constexpr int kMaintenanceTries = 4;

void Step(const std::string& step) { SDKServiceImpl::TrackInBeforeServerInitialize(step); }
void Note(const std::string& line) { SDKServiceImpl::TrackInServerActionLog("loginState", line); }

void ForgetLastLogin() {
  // Until the island is entered again, what waits for the end of the login waits.
  LoginState::LoginIsOver() = false;
  GameApp::Instance()->ClearData();
  GameManager::Instance().GameDispose();
  Game::Event().Dispatch(LocalMessageType::OnComplateLoginState);
}

// Never ends once the app must be updated.
Task<> CheckNeedUpdate() {
  for (;;) {
    const int64_t must = GameApp::Resolve<IConfigService>()->GetUpdateMustTime();
    if (must < 1 || must >= TimeUtil::GetServerSeconds()) co_return;
    if (!Game::UI()->IsOpened("TipsMandatoryUpdateView")) OpenView("TipsMandatoryUpdateView");
    co_await Delay(1);
  }
}

// Whether the analytics came up in time.
Task<bool> CheckAnalyticsDeviceID() {
  for (int count = 1;; ++count) {
    co_await Delay(1);
    if (count >= MaxCheckAnalyticsDeviceIDNum) break;
    if (!SDKServiceImpl::isAnalysisModuleInit()) continue;
    Log::Info("The analytics device id is " + SDKServiceImpl::GetStaticAnalyticsDeviceID());
    co_return true;
  }
  Log::Warning("LoginState CheckAnalyticsDeviceID checkCount > MaxCheckAnalyticsDeviceIDNum ");
  LoginHelper::OfferRestart();
  co_return false;
}

void SaveLogin(const protos::Login_S& login, int platformId) {
  const auto shown = login.Clone();
  shown->token.clear();
  Log::Debug("登陆成功 response = {0}, platformId = {1}", protos::ToJson(*shown), platformId);

  const Ref<IStorageService> storage = Game::Storage();
  storage->ConfigureSave(LoaderBarUI::LoadBarUidKey, login.customerServiceId);
  AutoUserInfo{.UID = login.uid, .Token = login.token, .isValid = true, .PlatformId = platformId}
      .Save();
  storage->ConfigureSave("SdkIsNewAccount", login.isNewAccount);
  storage->UserSave(CConst::IS_NEW_ACCOUNT_KEY, login.isNewAccount);
  storage->UserSave(CConst::IS_OLD_ACCOUNT_FIRST_LOGIN_KEY, login.isOldAccountFirstLogin);
}

void OnLoginCallBackGetDataFromServer(const Ref<protos::LoginResponseData>& loginResponseData) {
  Game::Event().Dispatch(
      LocalMessageType::LoginSuccessful,
      loginResponseData ? loginResponseData : MakeRef<protos::LoginResponseData>());
}

void AnnounceLogin(const protos::Login_S& login) {
  GameManager::Instance().GameInit();
  MainAdController::Instance().Init();
  RedManager::Instance().Init();
  Game::Event().Dispatch(LocalMessageType::CC_LoginSuccessful);
  OnLoginCallBackGetDataFromServer(login.loginResponseData);
}

void ReportLogin(const protos::Login_S& login) {
  Log::FirebaseSetUserId(std::to_string(login.uid));
  Game::Sdk()->SetisNewAccount(login.isNewAccount);
  if (login.isNewAccount) Game::Sdk()->SetFireBaseData("sign_up");
  Game::Sdk()->SetFireBaseData("login");
}

void ActivityBuildingFarmState() {
  const bool isAtHome = GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity();
  const std::string name = isAtHome ? ClientState::STATE_BUILDFARM : ClientState::STATE_INSTANCE;
  Note("first_farmstate name is " + name);
  GameApp::Instance()->activeState(name, FarmStateParam::Create(true, true));
}

}  // namespace

bool& LoginState::LoginIsOver() { return ClientState::LoginIsOver(); }

bool& LoginState::LoginIsIndeedOver() {
  static constinit RunLocal<bool> isOver;
  return *isOver;
}

void LoginState::onEnter(const Payload& arg) {
  // What the last visit here has still on its way belongs to a login that is over.
  ++_entries;
  Log::Guard([&] {
    isDownloadToThis = arg.GetOr(false);
    SDKServiceImpl::TrackInServerActionLog("LoginState", "loginState onEnter");
    ResourceLoader::LoadScene(kScene, Ref(this), false);
    if (const auto bar = LoaderBarUI::ShowLoaderBar(true)) bar->SetVersion();
    LoginDataCache::ClearCacheDataTimes();
  });
}

void LoginState::onExit() {
  ResourceLoader::Instance()->Unload(kScene);
  isDownloadToThis = false;
}

void LoginState::onLoadComp() {
  SDKServiceImpl::TrackInServerActionLog("LoginState", "loginState onLoadComp");
  if (!isDownloadToThis) Log::Guard(ForgetLastLogin);
  // The fade that led back here would cover the loading screen.
  Game::UI()->CloseView("ScreenMaskView");
  InitializeProgress();
}

// A return to the login while an earlier one still waits here starts afresh, and only the latest
// goes on: two logins at once would each take the other's token.
Task<> LoginState::InitializeProgress() {
  const int entry = ++_entries;
  if (!co_await UserAgreement(entry)) co_return;
  co_await CheckNeedUpdate();
  SDKServiceImpl::ThinkingAnalyticsInit();
  AdManager::Agreement();
  co_await GameApp::Instance()->LoadedDataModule();
  if (entry != _entries) co_return;

  LaunchState::TalkToGateway();
  PlayBgm("103");
  const bool debug = GlobalProperty::IsDebugMode();
  Note("loginState onLoadComp debug is " + ToText(debug));
  if (!co_await CheckAnalyticsDeviceID()) co_return;
  if (SilenceDownloadManager::HasPictures()) co_await DownLoadState::AskContentAddresses();
  if (entry != _entries) co_return;
  if (debug) {
    OpenView("LoginView", LoginAction(this, &LoginState::LoginCallBackInView));
    co_return;
  }
  Step("19");
  Login({});
  LoaderBarUI::SendDownloadParam(0.65f, "Load_Login", 5);
}

// Whether the player has agreed while this is still the latest login. A return to the login closes
// the agreement on its way, which is no answer: the login that waited for it ends there, and the
// login that the return begins asks again. Asked again from inside that close, the agreement would
// open while the view was still being put away, and the newer login's question would find it open
// and wait for good.
Task<bool> LoginState::UserAgreement(int entry) {
  if (!Game::Storage()->ConfigureLoad(StorageTag::UserAgreement, true)) co_return true;
  co_await UserAgreementView::Ask();
  co_return entry == _entries && !Game::Storage()->ConfigureLoad(StorageTag::UserAgreement, true);
}

void LoginState::LoginCallBackInView(const std::string& loginId, int serverID,
                                     int selectAbVersion) {
  Step("19");
  Game::UI()->CloseView("LoginView");
  LoaderBarUI::SendDownloadParam(0.65f, "Load_Login", 2);
  Login(loginId.empty() ? Attempt() : Attempt{serverID, loginId, selectAbVersion});
}

Task<> LoginState::Login(Attempt attempt) {
  const std::string loginId =
      attempt.originLoginID.empty() ? Game::Sdk()->GetDeviceID() : attempt.originLoginID;
  Log::Info("<<===============Account is " + loginId + " ==================>>");
  // The server info's word on maintenance cannot change, so a retry asks anew.
  const Ref<protos::GameServerData> known = DownLoadState::GameServerData();
  if (known && attempt.gameServerID == 0 && !known->isMaintain) {
    protos::TryCalibrationGameServer_S server;
    server.ip = known->url;
    server.isOpenTrigger = known->isOpenTrigger;
    server.isOpenLogTrigger = known->isOpenLogTrigger;
    co_return LongInToGame(attempt, server, known->isOpenClientPoint);
  }
  protos::TryCalibrationGameServer_C request;
  request.gameServerID = attempt.gameServerID;
  request.account = loginId;
  request.appVersion = kAppVersion;
  if (const auto server = co_await NetManager::Ask(request))
    co_return LongInToGame(attempt, *server.reply, false);
  Note("gameserver is maintaining2...");
  LoginHelper::OfferRestart();
}

void LoginState::LongInToGame(const Attempt& attempt,
                              const protos::TryCalibrationGameServer_S& response,
                              bool isOpenClientPoint) {
  if (response.isMaintain) {
    Note("gameserver is maintaining...");
    ++tryCount;
    OpenView("MaintainView",
             MaintainParam{std::max(response.remainSecond, 1),
                           {this, [this, attempt] { RetryAfterMaintenance(attempt); }}});
    return;
  }
  const std::vector<std::string> lines = Split(response.ip, '|');
  HttpTool::Instance().SetNetUrl(lines.at(0), lines.at(lines.size() > 1 ? 1 : 0));
  HttpTool::Instance().IsGameServer = true;
  GlobalProperty::OpenTrigger() = response.isOpenTrigger;
  GlobalProperty::OpenServerTrigger() = isOpenClientPoint;
  GlobalProperty::LogServerTrigger() = response.isOpenLogTrigger;

  const LoginHelper::LoggedIn loggedIn = {
      this, [this, entry = _entries](const Ref<protos::Login_S>& reply, int platformId) {
        LoginCallBack(reply, platformId, entry);
      }};
  if (attempt.originLoginID.empty()) return LoginHelper::AutoLogin(loggedIn);
  LoginHelper::Login(attempt.originLoginID, attempt.selectAbVersion, loggedIn);
}

void LoginState::RetryAfterMaintenance(const Attempt& attempt) {
  if (tryCount >= kMaintenanceTries) return Application::Quit();
  Login(attempt);
}

// A return to the login may overtake the reply, or come while the modules hear of the login over
// some frames, and forget this player: then the login leads nowhere.
Task<> LoginState::LoginCallBack(Ref<protos::Login_S> response, int platformId, int entry) {
  if (entry != _entries) co_return;
  co_await GameApp::Instance()->LoginCallBack();
  if (entry != _entries) co_return;
  SaveLogin(*response, platformId);
  Step(response->isNewAccount ? "20" : "210");
  AnnounceLogin(*response);
  Step("21");
  ReportLogin(*response);
  Step("22");
  Log::Guard(ActivityBuildingFarmState);
  if (!PathHelper::CdnDownloadFileRootUrl().empty()) SilenceDownloadManager::Instance().Init();
  if (response->isNewAccount) {
    SDKServiceImpl::TrackInLoginWithAdjust();
  } else {
    SDKServiceImpl::TrackInBeforeServerInitializeWithAdjust();
  }
}

}  // namespace thornvale
