// Going from one island to another. The home island is the only one a player holds here.
#include "protos/instance.h"
#include "protos/login_data.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

constexpr int kHomeIsland = 100000;

void SwitchIsland(Player& player, const protos::SwitchInstanceReqData_C& request,
                  protos::SwitchInstanceReqData_S& reply) {
  Require(request.instanceId == kHomeIsland, kNotFound, "no such island");
  Profile(player).instanceId = request.instanceId;
  ReportProfile(player);
  player.Raise(IslandData{request.instanceId});
  reply.instanceId = request.instanceId;
}

const Feature kIslandSwitch("island_switch", [](Registry& registry) {
  registry.Route(SwitchIsland);
  registry.Acknowledge<protos::EnterInstance_C>();
});

}  // namespace
}  // namespace sandbox
