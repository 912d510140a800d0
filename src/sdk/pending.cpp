#include "core/class_registry.h"
#include "sdk/firebase_message_service.h"
#include "sdk/push_messaging.h"
#include "sdk/sdk_service.h"
#include "sdk/sdk_service_impl.h"

namespace thornvale {
namespace {

struct PendingSdk : RefCounted, ISdkService {
  std::string GetDeviceID() const override { return {}; }
  std::string GetCountry() const override { return {}; }
  void RestartGame() override {}
  void AnalyticsTrigger(const AnalyticsEvent&) override {}
  void OnUpdateLocalPrice(const std::string&) override {}
};

}  // namespace

void SDKServiceImpl::TrackInServerLog(int, const std::string&, const std::string&,
                                      const std::string&, SendLogToServerType, LogType) {}
void SDKServiceImpl::TrackInServerActionLog(const std::string&, const std::string&, LogType) {}
void SDKServiceImpl::JumpMarketShop() {}

void RegisterPendingSdk(ClassRegistry& registry) { registry.AddNeutral<PendingSdk, ISdkService>(); }

void SDKServiceImpl::TrackInBeforeServerInitialize(const std::string&, const std::string&) {}

Task<std::string> PushMessaging::CheckDependencies() { return {}; }
Task<std::string> PushMessaging::RequestToken() { return {}; }
void PushMessaging::Subscribe(const std::string&) {}

void FirebaseMessageService::OnMessageReceived(const PushMessage&) {}
void FirebaseMessageService::RequestFirebaseMessagingNoticePermission() {}

}  // namespace thornvale
