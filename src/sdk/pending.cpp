#include "core/class_registry.h"
#include "sdk/ads/ad_gift_info_bean_module.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/attribution.h"
#include "sdk/push_messaging.h"
#include "sdk/sdk_service_impl.h"

namespace thornvale {

void SDKServiceImpl::TrackInServerLog(int, const std::string&, const std::string&,
                                      const std::string&, SendLogToServerType, LogType) {}
void SDKServiceImpl::TrackInServerActionLog(const std::string&, const std::string&, LogType) {}

void AdGiftInfoBeanModule::RequestAllInfo() {}

void RegisterPendingSdk(ClassRegistry& registry) { registry.AddNeutral<AdGiftInfoBeanModule>(); }

void SDKServiceImpl::TrackInBeforeServerInitialize(const std::string&, const std::string&) {}

Task<std::string> PushMessaging::CheckDependencies() { return {}; }
Task<std::string> PushMessaging::RequestToken() { co_return "none"; }
void PushMessaging::Subscribe(const std::string&) {}

void SDKServiceImpl::TrackInLoginWithAdjust() {}
void SDKServiceImpl::TrackInBeforeServerInitializeWithAdjust() {}

void Attribution::Start() {}
std::string Attribution::InviteId() { return {}; }
std::string Attribution::StorePageName() { return {}; }
std::string Attribution::ListingVersion() { return {}; }

}  // namespace thornvale
