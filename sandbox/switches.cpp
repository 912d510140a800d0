// The system switches, which the client asks for after each login.
#include "protos/system.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

// Answers the config request from one constant table, so the reply is the same for every player
// and whatever the request holds.
constexpr std::pair<const char*, const char*> kSwitches[] = {
    {"switch_share_reward", "1"},
    {"switch_open_adjust_event", "1"},
    {"switch_open_custom_firebase_event", "1"},
    {"switch_open_fb_event", "1"},
    {"switch_broadcast", "1"},
    {"popup_time_cd", "30"},
    {"popup_clear_cd", "60"},
};

void SendSwitches(Player&, const protos::SystemConfig_C&, protos::SystemConfig_S& reply) {
  for (const auto& [key, value] : kSwitches) {
    // The list holds references, so this copy still points at the entry just added, and the two
    // assignments below fill that entry.
    const auto config = reply.configList.emplace_back(MakeRef<protos::SystemConfig>());
    config->key = key;
    config->value = value;
  }
}

const Feature kSystemSwitches("switches", [](Registry& registry) { registry.Route(SendSwitches); });

}  // namespace
}  // namespace sandbox
