/*
 * Gives PushMessaging fixed answers: the token is always "none", and Subscribe ignores its topic.
 */
#include "sdk/ads/ad_manager.h"
#include "sdk/push_messaging.h"
#include "sdk/sdk_service_impl.h"

namespace thornvale {

Task<std::string> PushMessaging::CheckDependencies() { return {}; }
Task<std::string> PushMessaging::RequestToken() { co_return "none"; }
void PushMessaging::Subscribe(const std::string&) {}

}  // namespace thornvale
