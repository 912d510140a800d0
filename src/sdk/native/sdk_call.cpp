// The desktop's stand-ins for the phone's modules. They answer as the phone does, on
// SDKInterfaceServer, and keep what the phone would have sent in the data folder.
#include "sdk/native/sdk_call.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "core/config_service.h"
#include "core/game.h"
#include "core/log.h"
#include "core/time_util.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/protected_store.h"
#include "net/net_loading.h"
#include "protos/purchase.h"
#include "sdk/native/phone_records.h"
#include "sdk/native/sdk_interface_server.h"
#include "sdk/sdk_service_impl.h"
#include "sdk/store/desktop_store.h"
#include "tables/ShopMall.h"
#include "ui/common/tip.h"
#include "util/json.h"

#include <openssl/rand.h>

namespace thornvale {
namespace {

// Texts for the analysis module, kept until it has started.
std::deque<std::string>& TrackCaches() {
  static std::deque<std::string> caches;
  return caches;
}

void SendQueuedTracks(const std::string& data) {
  if (!SDKServiceImpl::isAnalysisModuleInit()) {
    TrackCaches().push_back(data);
    return;
  }
  while (!TrackCaches().empty()) {
    WritePhoneRecord("analytics", "Track", TrackCaches().front());
    TrackCaches().pop_front();
  }
  WritePhoneRecord("analytics", "Track", data);
}

constexpr int kSecretBytes = 24;
constexpr size_t kAccountIdLength = 12;

std::string RandomHex(int bytes) {
  std::vector<unsigned char> random(bytes);
  if (RAND_bytes(random.data(), bytes) != 1) throw std::runtime_error("no randomness");
  std::string hex;
  for (const unsigned char byte : random) hex += fmt::format("{:02x}", byte);
  return hex;
}

// The desktop keeps one account of each platform, made at its first sign-in to bind or switch; a
// login on start only finds the one made before. Its secret stays in the protected store.
std::optional<LoginResultInfo> DesktopAccount(ThirdPlatform platform, bool makeOne) {
  const std::string key = "DesktopSignIn_" + EnumName(platform);
  std::optional<std::string> secret = engine::ProtectedStore::Get(key);
  if (!secret && !makeOne) return std::nullopt;
  if (!secret) {
    secret = RandomHex(kSecretBytes);
    engine::ProtectedStore::Set(key, *secret);
  }
  LoginResultInfo account;
  account.success = true;
  account.platform = EnumName(platform);
  account.id = "desktop-" + secret->substr(0, kAccountIdLength);
  account.idToken = secret->substr(kAccountIdLength);
  account.displayName = "Thornvale Desktop";
  return account;
}

}  // namespace

void SdkCall::Login(ThirdPlatform platform, const std::string& tag) {
  const bool signsInAnew = tag != EnumName(ThirdLoginTag::FirstLogin);
  std::optional<LoginResultInfo> account = DesktopAccount(platform, signsInAnew);
  if (!account) {
    // No platform account has signed in here yet, so the game goes on as a guest.
    const JsonValue answer = {{"success", false}, {"platform", EnumName(platform)}, {"tag", tag}};
    SDKInterfaceServer::Send("OnLoginResult", answer.dump());
    return;
  }
  account->tag = tag;
  const JsonValue answer = {
      {"success", true},   {"platform", account->platform},       {"tag", tag},
      {"id", account->id}, {"displayName", account->displayName}, {"idToken", account->idToken},
      {"email", ""}};
  SDKInterfaceServer::Send("OnLoginResult", answer.dump());
}

void SdkCall::Login(const std::string& id) {
  WritePhoneRecord("analytics", "Login", JsonValue{{"id", id}}.dump());
}

void SdkCall::Logout() { WritePhoneRecord("analytics", "Logout", "{}"); }

std::string SdkCall::GetDeviceId() {
  Log::Debug("SdkCall Android GetDeviceId call deviceUniqueIdentifierId!");
  return Device::UniqueId();
}

std::string SdkCall::GetAnalyticsDeviceID() { return Device::UniqueId(); }
std::string SdkCall::GetCountry() { return Device::Country(); }
int SdkCall::GetObbFileSize() { return 0; }
std::string SdkCall::GetDistinctId() { return Device::UniqueId(); }
bool SdkCall::RestartApplication() { return false; }

bool SdkCall::HasUserAuthorizedPermission(PermissionType type) {
  return _granted.contains(GetPermissionKey(type));
}

void SdkCall::RequestUserPermission(PermissionType type) {
  const std::string permission = GetPermissionKey(type);
  Log::Warning("Android SDKCall RequestUserPermission permissionStr = {0}", permission);
  // The desktop has no one to ask; it grants what is asked for.
  _granted.insert(permission);
}

void SdkCall::CalibrateSdkTime(int64_t serverTime) {
  WritePhoneRecord("analytics", "calibrateTime", JsonValue{{"time", serverTime}}.dump());
}

void SdkCall::GetNotchInfo() {
  const JsonValue answer = {
      {"hasNotch", false}, {"left", 0}, {"right", 0}, {"top", 0}, {"bottom", 0}};
  SDKInterfaceServer::Send("OnGetNotchInfoResult", answer.dump());
}

// The desktop has no social network to post the picture to: the share is answered as one that
// could not be made, so the view says so and pays nothing, where it reported a share that went
// nowhere as made and paid for it.
void SdkCall::SharePlantForm(ThirdPlatform platform, const std::string& shareId,
                             const std::string& content) {
  const JsonValue share = {{"platform", EnumName(platform)},
                           {"shareId", shareId},
                           {"content", content},
                           {"url", ShareUrl()}};
  WritePhoneRecord("shares", "SharePlantForm", share.dump());
  SDKInterfaceServer::Send("OnShareError", shareId);
}

// The desktop has no share sheet: the text goes to the clipboard, to be pasted wherever the player
// meets friends, and a toast says so, where nothing showed that anything had gone out.
void SdkCall::ShareToNativePlantForm(const std::string& content) {
  WritePhoneRecord("shares", "ShareToNativePlantForm", JsonValue{{"content", content}}.dump());
  Device::SetClipboard(content);
  Tip::T(Game::Localize("share_copied"));
}

void SdkCall::SaveImage(const std::vector<uint8_t>& data, const std::string& filename) {
  // The picture stays in the camera folder, whatever folders the name tries to reach.
  const auto folder = engine::DataFolder() / "DCIM" / "Camera";
  const auto name = std::filesystem::path(filename).filename();
  try {
    if (name.empty() || name == "." || name == "..") throw std::invalid_argument("no file name");
    engine::WriteFileAtomically(folder / name,
                                {reinterpret_cast<const char*>(data.data()), data.size()});
    Tip::T(Game::Localize("tip_farm_edit_saveSuccess"));
  } catch (const std::exception& error) {
    Log::Error("SaveImage {0}", error.what());
  }
}

void SdkCall::JumpMarketShop(const std::string& packageName) {
  SdkCallStatic::JumpMarketShop(packageName);
}

// The desktop has no store to rate the game in: a toast stands for the phone's review sheet, where
// the rating's button closed its prompt and nothing else showed.
void SdkCall::OpenReview() {
  Game::Sdk()->OnSetClickTime(TimeUtil::GetServerSeconds());
  WritePhoneRecord("review", "OnReview", "{}");
  Tip::T(Game::Localize("sdk_review_desktop"));
  SDKInterfaceServer::Send("OnReviewResult", R"({"result":"shown"})");
}

void SdkCall::PlayCustomVibe() {
  const JsonValue wave = {{"pattern", {0, 30, 40, 30, 40, 30}},
                          {"amplitude", {0, 150, 0, 150, 0, 150}},
                          {"repeat", -1}};
  WritePhoneRecord("vibration", "vibrate", wave.dump());
}

void SdkCall::Pay(const protos::CreateOrder_S& order, const ShopMall_Purchase& purchase) {
  // The desktop window is always landscape, so nothing is locked.
  NetLoading::Show();
  const JsonValue payment = {{"insideOrderId", order.insideOrderId},
                             {"insideSid", order.insideSid},
                             {"productID", purchase.android},
                             {"paytype", purchase.PayType}};
  DesktopStore::Pay(payment.dump());
}

void SdkCall::QuerySkuDetails() {
  std::vector<std::string> inapp, subs;
  for (const auto& row : ShopMall_Purchase::All()) {
    if (row->PayType == SKUTYPE_SUBS) subs.push_back(row->android);
    if (row->PayType == SKUTYPE_INAPP) inapp.push_back(row->android);
  }
  DesktopStore::QuerySkuDetails(inapp, SKUTYPE_INAPP);
  DesktopStore::QuerySkuDetails(subs, SKUTYPE_SUBS);
}

std::string SdkCall::GetSubData(const ShopMall_Purchase& purchase) {
  return DesktopStore::GetSkuData(purchase.android);
}

void SdkCall::SetFbReportStatus(int status) {
  WritePhoneRecord("attribution", "SetFbReportStatus", JsonValue{{"status", status}}.dump());
}

void SdkCall::ReportFBPurchaseEvent(const std::string& data) {
  WritePhoneRecord("attribution", "ReportFBPurchaseEvent", data);
}

void SdkCall::Track(const std::string& data) { SendQueuedTracks(data); }
void SdkCall::TrackAdd(const std::string& data) { WritePhoneRecord("analytics", "TrackAdd", data); }
void SdkCall::TrackOnce(const std::string& data) {
  WritePhoneRecord("analytics", "TrackOnce", data);
}
void SdkCall::TrackSet(const std::string& data) { WritePhoneRecord("analytics", "TrackSet", data); }
void SdkCall::TrackSuperProperties(const std::string& data) {
  WritePhoneRecord("analytics", "TrackSuperProperties", data);
}
void SdkCall::TrackUmeng(const std::string& data) { WritePhoneRecord("umeng", "Track", data); }
void SdkCall::TrackFacebook(const std::string& data) {
  WritePhoneRecord("facebook", "Track", data);
}

void SdkCall::FaceBookEvent(const std::string& eventName, const std::string& args1,
                            const std::string& srgs2) {
  const JsonValue event = {{"eventName", eventName}, {"args1", args1}, {"args2", srgs2}};
  WritePhoneRecord("facebook", "LogEvent", event.dump());
}

std::string SdkCall::ShareUrl() {
  return Injected<IConfigService>()->GetValue<std::string>("sdk", "share_url");
}

void SdkCallStatic::InitAnalysisModule() {
  Log::Guard([] {
    WritePhoneRecord("analytics", "initAnalysisModule", "{}");
    SDKInterfaceServer::Send("onAnalysisInitSuccess", Device::UniqueId());
  });
}

void SdkCallStatic::Upload(const std::string& jsonData) {
  for (const char* channel : {"analytics", "umeng", "facebook", "google"}) {
    WritePhoneRecord(channel, "Track", jsonData);
  }
}

void SdkCallStatic::JumpMarketShop(const std::string& packageName) {
  WritePhoneRecord("store", "ACTION_VIEW",
                   JsonValue{{"uri", "market://details?id=" + packageName}}.dump());
}

void SdkCallStatic::HideSplash() {}

std::string SdkCallStatic::GetAnalyticsDeviceID() { return Device::UniqueId(); }

}  // namespace thornvale
