/*
 * Walks the pushed tokens in their order and reports each one to the attribution service. A token
 * found in the table below is also announced to analytics and to the social network, each behind
 * its own server switch. The tracking-prompt token is the exception: it opens the prompt and
 * reports nothing.
 */
#include "sdk/analytics/event_module.h"

#include <string_view>

#include "core/game_app.h"
#include "core/log.h"
#include "core/system_config_info.h"
#include "core/time_util.h"
#include "player/user_data_module.h"
#include "protos/player_records.h"
#include "sdk/sdk_service_impl.h"
#include "util/json.h"

namespace thornvale {
namespace {

// The token that asks for the platform's tracking-permission prompt rather than for an event.
constexpr char kTrackingPrompt[] = "ATT";

struct NamedEvent {
  std::string_view token;
  const char* analyticsEvent;
  const char* socialEvent;
};

// Pairs a token with the names that the other two services know it by. A token missing here still
// reaches attribution, so a row is needed only for the named events.
constexpr NamedEvent kNamedEvents[] = {
    {"zjfhwa", "event_completed_turorial", "fb_mobile_tutorial_completion"},
    {"q4hv8e", "purchase_total_3_20", "purchase_total_3_20"},
    {"gtrluo", "event_level_up", "fb_mobile_level_achieved"},
    {"b6xw1n", "unlock_achievement", "fb_mobile_achievement_unlocked"},
    {"n9wmfk", "purchase_total_100", "purchase_total_100"},
    {"c2yv5j", "purchase_total_50", "purchase_total_50"},
    {"x7ugbr", "purchase_total_200", "purchase_total_200"},
    {"f5jtn3", "purchase_total_3_5", "purchase_total_3_5"},
    {"o1qzk6", "purchase_total_3_5_10", "purchase_total_3_5_10"},
};

// Null is the normal answer for a token without names. A found pointer leads into the constant
// table and stays valid.
const NamedEvent* FindNamedEvent(std::string_view token) {
  for (const NamedEvent& named : kNamedEvents) {
    if (named.token == token) return &named;
  }
  return nullptr;
}

bool SwitchOn(SystemInfoType type) {
  return GameApp::Resolve<SystemConfigInfo>()->QuerySystemIsOpen(type);
}

void AnnounceNamed(ISdkService& sdk, const NamedEvent& named, int64_t uid, int64_t time) {
  if (SwitchOn(SystemInfoType::switch_open_custom_firebase_event)) {
    sdk.SetFireBaseData(named.analyticsEvent);
  }
  if (SwitchOn(SystemInfoType::switch_open_fb_event)) {
    sdk.FaceBookEvent(named.socialEvent, std::to_string(uid), std::to_string(time));
  }
}

}  // namespace

// The SDK service and the user module must be registered before a list with tokens arrives; a null
// or empty one returns before either is used.
void EventModule::UpdateData(const Ref<protos::EventTokenBean>& tokenBean, bool) {
  Log::Debug("FirebaseAnalytics UpdateData report ");
  if (!tokenBean || tokenBean->tokenList.empty()) return;
  const Ref<ISdkService> sdk = GameApp::Resolve<ISdkService>();
  const int64_t uid = GameApp::Resolve<IUserDataModule>()->UiD;
  for (const std::string& token : tokenBean->tokenList) {
    // Read once for each token, so its attribution and social events carry the same second.
    const int64_t time = TimeUtil::GetServerSeconds();
    if (token == kTrackingPrompt) {
      sdk->OpenAppleATT();
      continue;
    }
    SDKServiceImpl::TrackServerEventWithAdjust(token,
                                               JsonValue{{"uid", uid}, {"time", time}}.dump());
    if (const NamedEvent* named = FindNamedEvent(token)) AnnounceNamed(*sdk, *named, uid, time);
  }
}

}  // namespace thornvale
