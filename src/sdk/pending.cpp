#include "core/class_registry.h"
#include "sdk/ads/ad_gift_info_bean_module.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/push_messaging.h"
#include "sdk/sdk_service_impl.h"

namespace thornvale {

void AdGiftInfoBeanModule::RequestAllInfo() {}
void AdGiftInfoBeanModule::RequestAd() {}
bool AdGiftInfoBeanModule::IsCanShowAdGift() const { return false; }
bool AdGiftInfoBeanModule::HasRedNum() const { return false; }
void AdGiftInfoBeanModule::OpenAdView() {}

void RegisterPendingSdk(ClassRegistry& registry) { registry.AddNeutral<AdGiftInfoBeanModule>(); }

Task<std::string> PushMessaging::CheckDependencies() { return {}; }
Task<std::string> PushMessaging::RequestToken() { co_return "none"; }
void PushMessaging::Subscribe(const std::string&) {}

}  // namespace thornvale
