/*
 * Asks the gateway whether the game may start, fetches changed files if it is told to, and hands
 * over to the login. checkIfDownLoad leads: requestServerInfo turns the reply into a state or a
 * negative result, a negative one ends the check with a dialog on screen, and a hot update goes
 * through StartHotUpdate to HotfixTypeInHotfix. That way and the plain one meet in
 * DownloadSuccessful. DownloadLine is a second way in, which compares versions itself. The tasks
 * begun here run in _routines, and ShowDownloadProgress follows the update through the shared
 * _hotUpdateHelper.
 */
#include "launch/states/download_state.h"

#include "core/app_version.h"
#include "core/config_service.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/assets/content.h"
#include "engine/assets/sprite.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/scene/screen.h"
#include "launch/hotupdate/code_package.h"
#include "launch/loader_bar_ui.h"
#include "launch/tip_in_package.h"
#include "net/net_manager.h"
#include "net/net_tips.h"
#include "protos/gateway.h"
#include "sdk/sdk_service_impl.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/resources/resource_service_extension.h"
#include "services/resources/resources_service.h"
#include "ui/ui_service.h"
#include "util/path_helper.h"

namespace thornvale {
namespace {

enum ServerState { kMaintenance = 2, kForcedUpdate = 3, kHotUpdate = 4 };
// These share an int with the server's states. TakeServerInfo raises a negative state to 0, so the
// sign alone tells checkIfDownLoad to stop.
enum Result { kInMaintenance = -996, kOutdated = -997, kRefused = -998, kNotSent = -999 };

constexpr int kUsualMaintenanceSeconds = 300;

Ref<IConfigService> Config() { return GameApp::Resolve<IConfigService>(); }
void Step(const std::string& step, const std::string& msg = {}) {
  SDKServiceImpl::TrackInBeforeServerInitialize(step, msg);
}
void Note(const std::string& line) {
  SDKServiceImpl::TrackInServerActionLog("downloadstate", line);
}

void ShowGatewayFailure() {
  TipInPackage::ShowTip("获取Cdn失败", false, "", Game::Localize("Exl_ErrorCode_NO_ALLOW_ACCESS"),
                        Game::Localize("btn_ok"), &Application::Quit);
}

void CalibrateSdkTime(int64_t serverTime, double sentAt) {
  Game::Sdk()->CalibrateSdkTime(serverTime -
                                TruncateToLong((Clock::RealTime() - sentAt) * 1000) / 2);
}

// Before the login's views, which would cover it; the game then goes on with what it has.
Task<> ConfirmUpdateKept() {
  const CompletionSource<> confirmed;
  TipInPackage::ShowTip("TIP", false, "", Game::Localize("launch_update_kept"),
                        Game::Localize("btn_ok"), confirmed.Setter());
  co_await confirmed.task();
}

void HotfixTypeInApp() {
  TipInPackage::ShowTip("", false, Game::Localize("Force_Update_Game"), [] {
    SDKServiceImpl::JumpMarketShop();
    Application::Quit();
  });
}

void PreLoadAssets() {
  ResourceServiceExtension::Reload();
  const auto resources = GameApp::Resolve<IResourcesService>();
  for (const std::string atlas :
       {"ItemIcon", "ItemIcon100000", "Icon", "Icondao_1", "Icondao_2", "Icondao_3", "Icondao_4",
        "Icondao_5", "Icondao_6", "Icondao_7"}) {
    resources->TryLoadAsset<Atlas>("Atlas/" + atlas);
  }
}

}  // namespace

Ref<protos::GameServerData>& DownLoadState::GameServerData() {
  static constinit RunLocal<Ref<protos::GameServerData>> data;
  return *data;
}

void DownLoadState::onEnter(const Payload&) {
  // Cleared so that no reply from an earlier check is read while the new one is under way.
  GameServerData() = nullptr;
  Note("start to check download");
  // The fade of a restart taken at the update's notice would cover the check that starts over.
  Game::UI()->CloseView("ScreenMaskView");
  // onEnter also runs without an onExit before it, when the maintenance dialog calls it. Without
  // this stop, two checks and two progress loops would run side by side.
  _routines.StopAll();
  _routines.Start(ShowDownloadProgress());
  _routines.Start(checkIfDownLoad());
}

void DownLoadState::onExit() {
  // A maintenance countdown left running would restart a game that has moved on.
  TipInPackage::CloseCountdown();
  // A check that is left, as by a restart, goes no further: its late files and its notice would
  // carry it on to a login beside the check that starts over.
  TipInPackage::Withdraw();
  _routines.StopAll();
  // The member is emptied before the helper is disposed, so nothing finds a disposed helper
  // through it. The tasks that use it have been stopped just above.
  if (const auto update = std::exchange(_hotUpdateHelper, nullptr)) update->Dispose();
}

Task<> DownLoadState::checkIfDownLoad() {
  Step("5");
  LoaderBarUI::SendDownloadParam(0.2f, "Loading_1", 5);
  // With the setting off the server is not asked, and after a short wait the game goes on with the
  // files it has.
  const bool asksServer = Config()->GetValue<bool>("main", "editordownLoad");
  Step("6", ToText(asksServer));
  if (asksServer) {
    Note("request server info");
    const int result = co_await requestServerInfo();
    Note(Format("request server result:{0}", result));
    // requestServerInfo has already put up the dialog that fits the result, so the check just ends
    // and the login is not started.
    if (result < 0) co_return;
    // The update runs as a task of its own and reaches DownloadSuccessful itself, so falling
    // through to the call below would start the login twice.
    if (result == kHotUpdate) co_return StartHotUpdate();
  } else {
    co_await Delay(1);
  }
  co_await DownloadSuccessful(false);
}

Task<int> DownLoadState::requestServerInfo() {
  try {
    // Sent as the minor version here, and given to the helper later as the local version to
    // compare with.
    _localConfig = HotUpdateHelper::GetPersistentVersionConfig();
    protos::GetServerInfo_C request;
    request.osId = Game::Sdk()->GetOSId();
    request.majorAppVersion = kAppVersion;
    request.minorAppVersion = _localConfig.version;
    request.account = Game::Sdk()->GetDeviceID();
    request.language = static_cast<int>(Game::LocalizationService()->GetLanguage());
    const double sentAt = Clock::RealTime();
    if (const auto info = co_await NetManager::Ask(request))
      co_return TakeServerInfo(*info.reply, sentAt);
    // Getting no reply and throwing differ in the code they return and in what is reported; the
    // player sees the same dialog. The exceptions caught below include those from TakeServerInfo.
    ShowGatewayFailure();
    Step("501");
    co_return kRefused;
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    ShowGatewayFailure();
    co_return kNotSent;
  }
}

// The server type and data are stored whatever the state. A forced update or maintenance returns
// before the clock and the update times are set, since the game does not go on from there.
int DownLoadState::TakeServerInfo(const protos::GetServerInfo_S& info, double sentAt) {
  Config()->SetServerType(info.serverType);
  GameServerData() = info.gameServerData;
  if (info.state == kForcedUpdate) {
    TipInPackage::ShowVersionTip("版本不对应", false, "", info.versionUpdateContent,
                                 Game::Localize("launch_update_button"),
                                 &SDKServiceImpl::JumpMarketShop);
    return kOutdated;
  }
  if (info.state == kMaintenance) {
    // Without server data the countdown takes the usual 300 seconds.
    const int seconds =
        info.gameServerData ? info.gameServerData->remainSecond : kUsualMaintenanceSeconds;
    // One of the two callbacks enters this state anew, which runs the whole check again.
    TipInPackage::ShowTimeTip(seconds, "服务器正在维护", false,
                              Game::LocalizationService()->GetRawString("MaintainView_descText"),
                              &NetTips::RestartGame, {this, [this] { onEnter({}); }});
    return kInMaintenance;
  }
  if (info.state == kHotUpdate) {
    // Kept for StartHotUpdate. Missing update data leaves the address empty, and that is treated
    // there as a failure.
    _cdnAssetsUrl = info.hotUpdateData ? info.hotUpdateData->assetsUrl : "";
    _minorAppVersion = info.hotUpdateData ? info.hotUpdateData->minorAppVersion : "";
  }
  CalibrateSdkTime(info.serverTime, sentAt);
  Config()->SetUpdateWeakTime(info.updateWeakTime);
  Config()->SetUpdateMustTime(info.updateMustTime);
  Config()->SetUpdateReward(info.updateReward);
  // A state of 4 comes back as 4 and starts the update, 0 goes on to the login, and -1 becomes 0
  // so that it is not mistaken for one of the negative results.
  return std::max(info.state, 0);
}

// The asset addresses arrive as one string split at the bar character, so a|b gives the helper two
// to work with.
void DownLoadState::CreateHotUpdateHelper(std::vector<std::string> versionAddresses) {
  _hotUpdateHelper = MakeRef<HotUpdateHelper>(std::move(versionAddresses),
                                              Config()->GetValue<int>("cdn", "cdn_timeout"),
                                              Split(_cdnAssetsUrl, '|'));
}

void DownLoadState::StartHotUpdate() {
  Note("return 4 get cdn url");
  if (_cdnAssetsUrl.empty()) {
    Note("Hotupdate url get failed");
    Step("36_1");
    return ShowGatewayFailure();
  }
  // No version addresses are needed, because the gateway's reply already named the remote version,
  // which is set on the next line.
  CreateHotUpdateHelper({});
  _hotUpdateHelper->SetRemoteVersion({_minorAppVersion, {}});
  _hotUpdateHelper->SetLocalVersioni(_localConfig);
  Note("hotfix start");
  // Among the state's own tasks, so that a restart stops it.
  _routines.Start(HotfixTypeInHotfix());
  Note("hotfix end");
}

// A failed or partial update leaves the folder as it was, and the old version plays.
Task<> DownLoadState::HotfixTypeInHotfix() {
  // A reference of its own keeps the helper alive across the waits, even if the member is emptied
  // meanwhile.
  const Ref<HotUpdateHelper> update = _hotUpdateHelper;
  bool isKept = false;
  try {
    Step("13");
    // False skips the download without counting as a failure, so the player gets no notice.
    if (co_await update->PaddingDownloadAsync(0)) {
      Step("14");
      Step("15");
      // What was given up is asked for again at the next start.
      if (co_await update->DownloadAsync()) {
        Step("16");
      } else {
        Log::Error("The update to {0} could not be completed", _minorAppVersion);
        isKept = true;
      }
    }
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    // An exception ends the update but not the start: the login still follows, after the notice.
    isKept = true;
  }
  co_await DownloadSuccessful(isKept);
}

Task<> DownLoadState::ShowDownloadProgress() {
  for (;;) {
    co_await NextFrame();
    const Ref<HotUpdateHelper> update = _hotUpdateHelper;
    // Nothing is sent until the update has made some progress, so the bar keeps what
    // checkIfDownLoad set. The loop has no end of its own and runs until _routines is stopped.
    if (!update || update->Progress() <= 0) continue;
    // The update fills the bar from 0.25 to 0.40: half done gives 0.25 + 0.15 * 0.5 = 0.325. The
    // cap keeps a progress above 1 from passing 0.40.
    LoaderBarUI::SendDownloadParam(0.25f + 0.15f * std::min(update->Progress(), 1.f), "Loading_4",
                                   0, update->AlreadyDownloadSize(), update->TotalSize(),
                                   update->DownloadingFilePath());
  }
}

// A step of the hand-over that fails is reported, and the rest still run: without them the login
// would never start.
Task<> DownLoadState::DownloadSuccessful(bool isUpdateKept) {
  Step("7");
  Log::Guard([] { GameApp::Resolve<IResourcesService>()->DownloadSuccessful(); });
  Log::Guard(LoadHotUpdate);
  Log::Guard(PreLoadAssets);
  Note("PreLoadAssets ItemIcon and icon");
  // A configuration that fails to load brings up the same notice as an update that was given up.
  if (!Log::Guard([] { Config()->LoadConfig("HotConfig.ini"); })) isUpdateKept = true;
  if (isUpdateKept) co_await ConfirmUpdateKept();
  GameApp::Instance()->StartUpWhenDownload();
  Step("17");
  GameApp::Instance()->activeState(ClientState::STATE_LOGIN, true);
}

// Gives null when no reply came. The dialog has been shown by then, so a caller has just to stop.
Task<Ref<protos::GetCdnUrl_S>> DownLoadState::AskContentAddresses() {
  protos::GetCdnUrl_C request;
  request.appVersion = kAppVersion;
  request.account = Game::Sdk()->GetDeviceID();
  const double sentAt = Clock::RealTime();
  const auto addresses = co_await NetManager::Ask(request);
  if (!addresses) {
    ShowGatewayFailure();
    Step("501");
    co_return nullptr;
  }
  CalibrateSdkTime(addresses->serverTime, sentAt);
  PathHelper::SetCdnDownloadFileRootUrl(addresses->fileUrl);
  co_return addresses.reply;
}

// Fills the two address strings from which DownloadLine builds its helper, so it has to succeed
// before DownloadLine runs.
Task<bool> DownLoadState::GetCdnUrlFromLoginServer() {
  const Ref<protos::GetCdnUrl_S> addresses = co_await AskContentAddresses();
  if (!addresses) co_return false;
  _cdnAssetsUrl = addresses->assetsUrl;
  _cdnVersionUrl = addresses->versionUrl;
  co_return true;
}

// Tries both addresses, three times over, before it quits.
Task<HotfixType> DownLoadState::AwaitRemoteVersion() {
  for (int failures = 0;; ++failures) {
    for (const size_t index : {0, 1}) {
      Step("9");
      const HotfixType type = co_await _hotUpdateHelper->CheckRemoteVersionAsync(index);
      // Being unreachable is the one result that moves on to the next address; any other is final
      // and returned at once.
      if (type == HotfixType::NotInternet) continue;
      SDKServiceImpl::TrackInServerActionLog(
          "DownLoadState",
          Format("CheckRemoteVersionAsync _hotfixType  no  NotInternet:{0}", index),
          LogType::Error);
      co_return type;
    }
    // The dialog follows the first and second rounds. After the third, six failed checks in all,
    // the game quits without asking again.
    if (failures == 2) break;
    const CompletionSource<> confirmed;
    TipInPackage::ShowTip("获取远端版本号失败", false,
                          Game::Localize("Exl_ErrorCode_NO_ALLOW_ACCESS"), confirmed.Setter());
    co_await confirmed.task();
  }
  Application::Quit();
  // Lets DownloadLine stop too, since it tests for this value.
  co_return HotfixType::NotInternet;
}

Task<bool> DownLoadState::DownloadLine() {
  LoaderBarUI::SendDownloadParam(0.32f, "Loading_3", 6);
  CreateHotUpdateHelper(Split(_cdnVersionUrl, '|'));
  const HotfixType type = co_await AwaitRemoteVersion();
  if (type == HotfixType::NotInternet) co_return false;
  LoaderBarUI::SendDownloadParam(0.35f, "Loading_3", 0);
  if (type == HotfixType::App) {
    HotfixTypeInApp();
    co_return false;
  }
  // HotfixTypeInHotfix ends in DownloadSuccessful, so the login has been activated by the time
  // true is returned. Where there is no update to take, true comes back without that hand-over.
  if (type == HotfixType::Hotfix) co_await HotfixTypeInHotfix();
  Step("12");
  co_return true;
}

void DownLoadState::IfCanDownload(int type, Callback<> callback) const {
  if (type == 1) {
    return TipInPackage::ShowVersionTip(
        "14", false, "Game resources are being loaded. No data traffic will be consumed.",
        callback);
  }
  // Before a helper exists the size is shown as 0.
  const double size = _hotUpdateHelper ? static_cast<double>(_hotUpdateHelper->TotalSize()) : 0;
  TipInPackage::ShowTip(
      "TIP", false, "New resources are available for download: " + LoaderBarUI::ConvertBytes(size),
      callback, [] {});
}

}  // namespace thornvale
