/*
 * Connects the game with the phone's native modules through one bridge object, which SetUp creates
 * and most of the forwarding methods then use without a null check, so SetUp must have run first.
 * Requests go out through the bridge, and the On... methods take the answers, usually as JSON, and
 * turn them into callbacks, broadcasts or UI changes. A third-party login is matched to its answer
 * by a tag kept in thirdLoginDataDic. Game events arrive in handleEvent, which starts property
 * reports, billing refreshes and the clearing of old purchases.
 */
#include "sdk/sdk_service_impl.h"

#include "core/app_version.h"
#include "core/config_service.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/global_property.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/device/device.h"
#include "launch/download_service.h"
#include "sdk/native/sdk_call.h"
#include "sdk/native/sdk_interface_server.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/json.h"

namespace thornvale {
namespace {

constexpr char kLoginErrorPopup[] = "Popup_tip_twoBtnOneX";
// How long after the review prompt opened its answer still leads to the comment page.
constexpr int64_t kReviewAnswerMs = 1999;

// Extends LoginResultInfo with the visitor that JSON::Decode needs, so a decoded answer can be
// handed straight to ThirdLoginSuccess as its base type.
struct LoginAnswer : LoginResultInfo {
  void Fields(auto& visit) {
    visit("success", success);
    visit("platform", platform);
    visit("tag", tag);
    visit("id", id);
    visit("displayName", displayName);
    visit("idToken", idToken);
    visit("email", email);
    visit("familyName", familyName);
    visit("givenName", givenName);
    visit("serverAuthCode", serverAuthCode);
  }
};

struct AE_DownloadFailuer {
  std::string Tag, DownloadPath, DownloadUri, ErrorMessage;

  void Fields(auto& visit) {
    visit("Tag", Tag);
    visit("DownloadPath", DownloadPath);
    visit("DownloadUri", DownloadUri);
    visit("ErrorMessage", ErrorMessage);
  }
};

// A link written without its scheme is taken for a web page.
std::string AsWebAddress(const std::string& link) {
  return link.find("://") == std::string::npos ? "https://" + link : link;
}

std::string Setting(std::string_view section, std::string_view key) {
  return Injected<IConfigService>()->GetValue<std::string>(section, key);
}

}  // namespace

// Stays false until GetNotchInfoResult has run, so earlier readers see a screen without a cut-out.
bool SDKServiceImpl::isNotouchScreen = false;

void SDKServiceImpl::SetUp() {
  _sdkCall = MakeRef<SdkCall>();
  _sdkCall->Init();
  InitSDK();
  // The listener is registered under this object's address, the key by which ShutDown removes it.
  // The lambda captures this, so it must not outlive the service.
  engine::LogListeners().Add({this, [this](engine::LogKind kind, std::string_view condition) {
                                OnLogCallBack(kind, condition);
                              }});
}

void SDKServiceImpl::InitSDK() { SDKInterfaceServer::Init(); }

void SDKServiceImpl::Loaded() { _sdkCall->GetNotchInfo(); }

void SDKServiceImpl::subscribeEvents(EventSystem&) {
  for (const auto id :
       {LocalMessageType::SignalChanged, LocalMessageType::DownloadFailure,
        LocalMessageType::AnalysisModuleInitComplete, LocalMessageType::LoginSuccessful,
        LocalMessageType::OnComplateLoginState}) {
    BindEvent(id);
  }
}

void SDKServiceImpl::Update(float, float) {
  // The check lets a frame pass before SetUp has made the bridge.
  if (_sdkCall) _sdkCall->Update();
}

// Logins and purchases still waiting are dropped without running their callbacks. The log listener
// goes first, so no log line reaches a service that is half torn down.
void SDKServiceImpl::ShutDown() {
  engine::LogListeners().RemoveAll(this);
  thirdLoginDataDic.clear();
  thidPayDataDict.clear();
  if (_sdkCall) _sdkCall->Clear();
}

void SDKServiceImpl::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::LoginSuccessful)) {
    Log::Debug("{0} handleEvent: AnalysisModuleInitComplete - LoginSuccessful", getName());
    // Properties are reported at login as well as when the analytics module is ready, because the
    // player's part can change with the login.
    ReportProperties();
    RefreshBilling();
  } else if (event.Is(LocalMessageType::AnalysisModuleInitComplete)) {
    Log::Debug("{0} handleEvent: AnalysisModuleInitComplete", getName());
    ReportProperties();
  } else if (event.Is(LocalMessageType::OnComplateLoginState)) {
    ForgetPurchasesOfTheLastLogin();
  } else if (event.Is(LocalMessageType::DownloadFailure) &&
             event.m_eventData.Is<DownloadFailureEventArgs>()) {
    // The condition has already tested the payload's type, so an event that carries something else
    // is ignored instead of being reported with empty fields.
    const auto failure = event.m_eventData.GetOr<DownloadFailureEventArgs>();
    AnalyticsTrigger(AE_DownloadFailuer{failure.Tag, failure.DownloadPath, failure.DownloadUri,
                                        failure.ErrorMessage});
  }
}

// The engine's own id stands in both when there is no bridge yet and when the bridge answers with
// an empty id.
std::string SDKServiceImpl::GetDeviceID() const {
  std::string id = _sdkCall ? _sdkCall->GetDeviceId() : std::string();
  return id.empty() ? Device::UniqueId() : id;
}

std::string SDKServiceImpl::GetCountry() const { return _sdkCall->GetCountry(); }
int SDKServiceImpl::GetOSId() const { return _sdkCall ? _sdkCall->GetOSId() : 1; }
int SDKServiceImpl::GetObbFileSize() const { return _sdkCall->GetObbFileSize(); }

void SDKServiceImpl::RestartGame() {
  // Quitting to the login is the fallback for when the bridge reports that it did not restart the
  // application.
  if (!_sdkCall->RestartApplication()) GameApp::Instance()->QuitGameToLogin(false);
}

void SDKServiceImpl::CalibrateSdkTime(int64_t serverTime) {
  // Zero counts as "no server time known" and must not reach the bridge as a real time.
  if (serverTime != 0) _sdkCall->CalibrateSdkTime(serverTime);
}

void SDKServiceImpl::OpenUrl(const std::string& url) { _sdkCall->OpenUrl(url); }

void SDKServiceImpl::SendEmail(const std::string& recipient, const std::string& subject,
                               const std::string& body) {
  Device::OpenUrl("mailto:" + recipient + "?subject=" + subject + "&body=" + body);
}

// Arms a one-shot timer and keeps its id, so that ClearLoginErrorToMail can stop it once loading
// gets through.
void SDKServiceImpl::CheckLoginErrorToMail() {
  errorTimeID = Timer::OpenOneTimerWithSecond(
      static_cast<float>(CConst::LoginErrorCheckTime()),
      {this, [this](const Payload&) {
         // Loading may have ended while the timer ran; the popup is then no longer wanted.
         if (!GlobalProperty::IsInFirstLoadingProgress()) return;
         const std::string support = Setting("web", "support_mail");
         Tip::P3(Game::Localize("Loading_GMMail_Desc"),
                 {this, [this, support] { SendEmail(support, {}, {}); }},
                 {this, &SDKServiceImpl::RestartGame}, Game::Localize("Loading_GMMail_Btn_Contact"),
                 Game::Localize("UI_Server_Retry"));
       }});
}

// Covers both states of the offer: a timer that has not fired yet is closed, and a popup that is
// already up is taken down. Calling it when neither exists does nothing.
void SDKServiceImpl::ClearLoginErrorToMail() {
  if (Timer::IsTimerOpen(errorTimeID)) Timer::CloseOneTimer(errorTimeID);
  if (Game::UI()->IsOpened(kLoginErrorPopup)) Game::UI()->CloseView(kLoginErrorPopup);
}

void SDKServiceImpl::OpenReview() { _sdkCall->OpenReview(); }

void SDKServiceImpl::OnSetClickTime(int64_t setTime) {
  Log::Debug("on click OnReviewResult {0}", setTime);
  mLastOpenTime = setTime;
}

// The content of the answer is only logged. Whether the comment page opens depends on the time
// stored by OnSetClickTime, where a value below 1 means that no prompt was recorded, and on a
// configured page address.
void SDKServiceImpl::OnReviewResult(const std::string& jsonData) {
  Log::Debug("OnReviewResult {0}", jsonData);
  if (mLastOpenTime < 1 || TimeUtil::GetServerSeconds() - mLastOpenTime > kReviewAnswerMs) return;
  const std::string page = Setting("google", "googleplay_comment");
  if (!page.empty()) Device::OpenUrl(AsWebAddress(page));
}

void SDKServiceImpl::PlayCustomVibe() { _sdkCall->PlayCustomVibe(); }

void SDKServiceImpl::FaceBookEvent(const std::string& eventName, const std::string& args1,
                                   const std::string& srgs2) {
  _sdkCall->FaceBookEvent(eventName, args1, srgs2);
}

void SDKServiceImpl::ThirdLogin(ThirdLoginData loginData) {
  Log::Debug("{0} ThirdLogin Platform = {1}", getName(),
             loginData.Platform ? EnumName(*loginData.Platform) : "");
  // A rejected request ends silently, with neither callback run. When the tag is already waiting,
  // the first request keeps its place and the new one is dropped.
  if (!loginData.IsValid || loginData.Tag.empty() || thirdLoginDataDic.contains(loginData.Tag)) {
    return;
  }
  // Platform and tag are copied out now because loginData is moved from below. A valid request
  // must carry a platform, since value() throws on an empty optional.
  const ThirdPlatform platform = loginData.Platform.value();
  const std::string tag = loginData.Tag;
  // Stored before the bridge is called, so that even an answer given during the call finds its
  // request.
  thirdLoginDataDic[tag] = std::move(loginData);
  _sdkCall->Login(platform, tag);
}

void SDKServiceImpl::OnLoginResult(const std::string& jsonData) {
  const LoginAnswer result = JSON::Decode<LoginAnswer>(jsonData);
  // Only the tag goes on to the failure path, so onFail learns no reason.
  if (!result.success) return ThirdLoginFail(result.tag);
  ThirdLoginSuccess(result.tag, result);
  Log::Warning("{0} OnLoginResult result.tag = {1}", getName(), result.tag);
}

void SDKServiceImpl::ThirdLoginSuccess(const std::string& tag, const LoginResultInfo& info) {
  // The token and the server's code are secrets and stay out of the log.
  Log::Debug("loginResultInfo.tag={0}", info.tag);
  Log::Debug("loginResultInfo.platform={0}", info.platform);
  Log::Debug("loginResultInfo.displayName={0}", info.displayName);
  Log::Debug("loginResultInfo.email={0}", info.email);
  Log::Debug("loginResultInfo.id={0}", info.id);
  Log::Debug("loginResultInfo.success={0}", info.success);
  Log::Debug("loginResultInfo.familyName={0}", info.familyName);
  Log::Debug("loginResultInfo.givenName={0}", info.givenName);
  const auto pending = thirdLoginDataDic.find(tag);
  if (pending == thirdLoginDataDic.end()) return;
  // The request leaves the map before its callback runs. The callback can therefore start another
  // login with the same tag, and a repeated answer finds nothing and is ignored.
  const ThirdLoginData request = std::move(pending->second);
  thirdLoginDataDic.erase(tag);
  if (request.onSuccess) request.onSuccess(info);
}

// Follows the same order as ThirdLoginSuccess: take the request out, erase it, then call back. An
// unknown tag, such as one cleared by ShutDown, does nothing.
void SDKServiceImpl::ThirdLoginFail(const std::string& tag) {
  const auto pending = thirdLoginDataDic.find(tag);
  if (pending == thirdLoginDataDic.end()) return;
  const ThirdLoginData request = std::move(pending->second);
  thirdLoginDataDic.erase(tag);
  if (request.onFail) request.onFail();
}

void SDKServiceImpl::Logout() { _sdkCall->Logout(); }

bool SDKServiceImpl::HasUserAuthorizedPermission(PermissionType permissionType) {
  return _sdkCall->HasUserAuthorizedPermission(permissionType);
}

void SDKServiceImpl::RequestUserPermission(PermissionType permissionType) {
  _sdkCall->RequestUserPermission(permissionType);
}

void SDKServiceImpl::OnIsChild(const std::string& data) {
  mChildStatus = data;
  // Every status other than this exact text counts as a child, an empty one included.
  mIsChild = data != "CHILD_STATUS_NOTCHILD";
}

void SDKServiceImpl::OnGetNotchInfoResult(const std::string& json) {
  GetNotchInfoResult(JSON::Decode<NotchInfo>(json));
}

void SDKServiceImpl::GetNotchInfoResult(const NotchInfo& notch) {
  isNotouchScreen = notch.hasNotch;
  if (!notch.hasNotch) return Log::Warning("水滴屏 NO");
  Log::Warning("水滴屏 YES");
  // Edges become an origin with a size, measured upwards from the bottom. With left 40, right
  // 1000, bottom 0 and top 700, the width is 1000 + 35 - 40 = 995 and the height 700. Without a
  // cut-out the canvas is left untouched.
  Game::UI()->CalibrationCanvas({static_cast<float>(notch.left), static_cast<float>(notch.bottom),
                                 static_cast<float>(notch.right + 35 - notch.left),
                                 static_cast<float>(notch.top - notch.bottom)});
}

void SDKServiceImpl::OnShareSuccess(const std::string& jsonData) {
  // The JSON is passed on undecoded, so listeners must parse it themselves.
  Broadcast(LocalMessageType::SHAREFEED, jsonData);
}

void SDKServiceImpl::OnShareError(const std::string& jsonData) {
  Broadcast(LocalMessageType::SHAREERROR, jsonData);
}

void SDKServiceImpl::SharePlantForm(ThirdPlatform platform, const std::string& shareId,
                                    const std::string& content) {
  _sdkCall->SharePlantForm(platform, shareId, content);
}

void SDKServiceImpl::ShareToNativePlantForm(const std::string& content) {
  _sdkCall->ShareToNativePlantForm(content);
}

void SDKServiceImpl::SaveImage(const std::vector<uint8_t>& data, const std::string& filename) {
  _sdkCall->SaveImage(data, filename);
}

void ISdkService::JumpMarketShop() {
  Log::Warning("SdkCallStatic JumpMarketShop");
  SdkCallStatic::JumpMarketShop(Setting("sdk", "package_name"));
}

// Needs no service instance, so it can be called before SetUp.
void SDKServiceImpl::HideSplash() { SdkCallStatic::HideSplash(); }

std::string SDKServiceImpl::LoadedSuccessfulKey() {
  // The version is part of the key, so an updated game starts without the mark of the earlier one.
  return std::string("SdkLoadedSuccessful-") + kAppVersion;
}

}  // namespace thornvale
