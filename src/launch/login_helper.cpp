/*
 * Logs the player in on the game server, moving down a chain of ways until one succeeds. AutoLogin
 * reads the saved login and enters the chain at the token, the platform's sign-in or the device
 * id. The asynchronous steps pass the saved login and the callback along by value, and a device
 * login that fails ends in OnFail. AuthRequest fills in the common part of a request, which the
 * account, device and developer logins complete, while the token login builds its own message. The
 * platform id given to the callback tells which way succeeded.
 */
#include "launch/login_helper.h"

#include "core/app_version.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/device/protected_store.h"
#include "net/net_manager.h"
#include "net/net_tips.h"
#include "protos/login.h"
#include "sdk/analytics/attribution.h"
#include "sdk/firebase_message_service.h"
#include "sdk/sdk_service_impl.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "tables/ErrorCode.h"
#include "ui/common/confirm/confirm_popups.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kGoogle = static_cast<int>(ThirdPlatform::Google);
constexpr int kAccountPlatform = static_cast<int>(ThirdPlatform::Test);
constexpr int kVisitor = AutoUserInfo::kVisitorPlatform;

std::string PushToken(const std::string& caller) {
  const std::string& token = FirebaseMessageService::Instance().firebaseToken;
  // A missing push token is logged, but the empty string is still returned, so the login goes
  // ahead without it.
  if (token.empty()) Log::Error("FirebaseMessaging " + caller + " firebaseToken is null");
  return token;
}

// The device zone's whole hours outside summer time, the same all year round.
int UtcHours() { return Clock::StandardUtcOffsetSeconds(Clock::UnixMilliseconds()) / 3600; }

int LanguageNumber() { return static_cast<int>(Game::LocalizationService()->GetLanguage()); }

// The preference is read only when the value at hand is empty, so fresh attribution data wins over
// what was stored.
std::string OrPreference(const std::string& value, const char* key) {
  return value.empty() ? Preferences::GetString(key) : value;
}

// The store listing through which the player came may fix the A/B version.
void AddStoreListing(protos::LoginByAuth_C& request, int otherwise) {
  const std::string listing = OrPreference(Attribution::ListingVersion(), "listing");
  // Only the exact texts "0" and "1" decide the version. With a listing of "2", or none at all,
  // and an `otherwise` of -1, the request carries -1.
  request.selectAbVersion = listing == "0" ? 0 : listing == "1" ? 1 : otherwise;
  request.appStorePageName = Attribution::StorePageName();
  request.deviceNumber = Game::Sdk()->GetAnalyticsDeviceID();
}

// Compares names without regard to case. A platform that is not in this list gives nullopt, and
// LoginByAccount then logs in by device id, so a new platform has to be added here too.
std::optional<ThirdPlatform> PlatformNamed(const std::string& name) {
  for (const ThirdPlatform platform :
       {ThirdPlatform::Test, ThirdPlatform::Google, ThirdPlatform::Facebook, ThirdPlatform::Apple,
        ThirdPlatform::AppleGameCenter, ThirdPlatform::Visitor}) {
    if (EqualsIgnoreCase(EnumName(platform), name)) return platform;
  }
  return std::nullopt;
}

// The account is taken by value because the coroutine outlives the sign-in callback that supplies
// it. An unknown platform name and a refused request both fall through to the device login at the
// end.
Task<> LoginByAccount(LoginResultInfo account, LoginHelper::LoggedIn callBack) {
  if (const std::optional<ThirdPlatform> platform = PlatformNamed(account.platform)) {
    const auto request = LoginHelper::AuthRequest(
        static_cast<int>(*platform), Game::Sdk()->GetDeviceID(), "OnRandomIdLoginBtnClick");
    request->token = account.idToken;
    request->name = account.displayName;
    request->mail = account.email;
    request->avatar = account.id;
    // Here the device number repeats the device id passed to AuthRequest; AddStoreListing, which
    // is not used on this path, would put the analytics id there.
    request->deviceNumber = request->id;
    request->UTCHours = UtcHours();
    if (const auto login = co_await NetManager::Ask(request))
      co_return callBack(login.reply, request->platformId);
    Log::Debug("95 failed  ");
  }
  LoginHelper::LoginByDeviceID(callBack);
}

// All three conditions are needed: a saved login with a token but a UID of 0 does not qualify for
// the token login.
bool HasToken(const AutoUserInfo& info) {
  return info.isValid && info.UID > 0 && !info.Token.empty();
}

}  // namespace

// Leaves the A/B version, the UTC hours and the account's details unset; callers add those they
// need before sending. The request is a new object each time, so they may change it freely.
Ref<protos::LoginByAuth_C> LoginHelper::AuthRequest(int platformId, const std::string& id,
                                                    const std::string& caller) {
  const Ref<ISdkService> sdk = Game::Sdk();
  const auto request = MakeRef<protos::LoginByAuth_C>();
  request->platformId = platformId;
  request->id = id;
  request->isValid = true;
  request->osId = sdk->GetOSId();
  request->country = sdk->GetCountry();
  request->version = kAppVersion;
  request->thinkingDataDistinct = sdk->GetDistinctId();
  request->firebaseToken = PushToken(caller);
  request->adid = sdk->GetAdjustID();
  request->language = LanguageNumber();
  request->inviteCode = OrPreference(Attribution::InviteId(), "adj_uid");
  request->deviceGm = "0";  // The desktop does not tell its graphics memory.
  request->deviceSm = std::to_string(Device::MemoryMegabytes());
  request->deviceOs = Device::OperatingSystem();
  Log::Info(Format("{0}: distinct id {1}, attribution id {2}", caller,
                   request->thinkingDataDistinct, request->adid));
  return request;
}

void LoginHelper::AutoLogin(LoggedIn callBack) {
  AutoUserInfo info = AutoUserInfo::Load();
  Log::Debug("The saved login: uid {0}, valid {1}, platform {2}", info.UID, info.isValid,
             info.PlatformId);
  // Without a valid saved login HasToken is false, whatever token is stored, so the platform alone
  // decides the way. Setting it to Google gives the choice below a definite platform to try.
  if (!info.isValid) info.PlatformId = kGoogle;
  if (HasToken(info)) {
    LoginByToken(info, callBack);
  } else if (info.NotVisitor()) {
    LoginByThird(info, callBack);
  } else {
    LoginByDeviceID(callBack);
  }
}

Task<> LoginHelper::LoginByToken(AutoUserInfo info, LoggedIn callBack) {
  Log::FirebaseSetUserId(std::to_string(info.UID));
  protos::LoginByToken_C request;
  request.uid = info.UID;
  request.token = info.Token;
  request.version = kAppVersion;
  request.thinkingDataDistinct = Game::Sdk()->GetDistinctId();
  request.UTCHours = UtcHours();
  request.firebaseToken = PushToken("LoginHelper LoginByToken");
  request.adid = Game::Sdk()->GetAdjustID();
  request.language = LanguageNumber();
  Log::Info(Format("Logging in {0} by token: distinct id {1}, attribution id {2}", info.UID,
                   request.thinkingDataDistinct, request.adid));
  // Ask is called before the analytics data is set, and its answer is awaited only afterwards.
  const auto answer = NetManager::Ask(request);
  Game::Sdk()->SetFireBaseData("login");
  if (const auto login = co_await answer) co_return callBack(login.reply, info.PlatformId);
  Log::Debug("The token was refused");
  // The info still holds the refused token, and the failure handler in LoginByThird sends a
  // visitor with a token back to this method. Changing the platform to Google breaks that circle,
  // so that a failed sign-in leads on to the device id.
  info.PlatformId = kGoogle;
  LoginByThird(info, callBack);
}

void LoginHelper::LoginByThird(const AutoUserInfo& info, LoggedIn callBack) {
  Log::Debug("Signing in on platform {0}", info.PlatformId);
  ThirdLoginData signIn;
  signIn.Platform = static_cast<ThirdPlatform>(info.PlatformId);
  signIn.Tag = EnumName(ThirdLoginTag::FirstLogin);
  signIn.IsValid = true;
  signIn.onSuccess = {
      kNoOwner, [callBack](const LoginResultInfo& account) { LoginByAccount(account, callBack); }};
  // Both handlers capture copies, since they may run after this method has returned and `info` is
  // only a reference.
  signIn.onFail = {kNoOwner, [info, callBack] {
                     if (HasToken(info) && !info.NotVisitor()) {
                       LoginByToken(info, callBack);
                     } else {
                       LoginByDeviceID(callBack);
                     }
                   }};
  Game::Sdk()->ThirdLogin(signIn);
}

Task<> LoginHelper::LoginByDeviceID(LoggedIn callBack) {
  const auto request = AuthRequest(kVisitor, Game::Sdk()->GetDeviceID(), "OnRandomIdLoginBtnClick");
  // The -1 is sent when the store listing does not fix a version.
  AddStoreListing(*request, -1);
  request->UTCHours = UtcHours();
  if (const auto login = co_await NetManager::Ask(request))
    co_return callBack(login.reply, kVisitor);
  // This is the last way in the chain, so a failure goes to the player instead of to another
  // login.
  OnFail(0);
}

Task<> LoginHelper::Login(std::string loginId, int selectAbVersion, LoggedIn callBack) {
  Log::Debug("Logging in as {0}", loginId);
  const auto request = AuthRequest(kAccountPlatform, loginId, "LoginHelper Login");
  AddStoreListing(*request, selectAbVersion);
  const auto login = co_await NetManager::Ask(request);
  // The developers' login has no fallback: on failure it ends here, without running the callback
  // or calling OnFail.
  if (!login) co_return;
  Log::FirebaseSetUserId(std::to_string(login->uid));
  // The token and the uid are saved before the callback runs, so whatever it starts can already
  // read them.
  ProtectedStore::Set("LoginToken", login->token);
  Game::Storage()->ConfigureSave("loginUid", login->uid);
  callBack(login.reply, kAccountPlatform);
}

void LoginHelper::OnFail(int code) {
  Log::Debug("OnFail code:{0}", code);
  const auto error = ErrorCode_Data::Get(code);
  // A code without a row in the error table is shown as a number, so code 0 without a row reads
  // "未知问题 ErrorCode = 0".
  Tip::T(error ? Game::Localize(error->Describe) : Format("未知问题 ErrorCode = {0}", code));
  SDKServiceImpl::TrackInBeforeServerInitialize("1901");
  OfferRestart();
}

// The only way on from the loading screen, so a tap beside it does not put it away. It takes the
// place of the failed request's note.
void LoginHelper::OfferRestart() {
  if (FindOpenView<PopupTipOneBtn>()) Game::UI()->CloseView("PopupTipOneBtn");
  NetTips::OfferRestart("登录失败", Game::Localize("Exl_ErrorCode_NO_ALLOW_ACCESS"));
}

void LoginCore::Start() { OpenView("LoginView"); }

}  // namespace thornvale
