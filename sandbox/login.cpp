// What follows a login: the batch of the player's data, and the notices of coming and going.
#include "protos/system.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

// Writes into the login's own data, while SendNextReset gives the same time to a client that asks
// for it later.
void TellNextReset(Player& player, Login& login) {
  login.data.zeroRefreshTime = player.NextDayMs();
}

void SendNextReset(Player& player, const protos::getRefreshTimestamp_C&,
                   protos::getRefreshTimestamp_S& reply) {
  reply.refreshTime = player.NextDayMs();
}

// The sections are made before the events are raised, because handlers write straight into them:
// the lottery ticket's, for one, follows activityDataBean without a check. A section that a
// handler fills has to be created here first.
void SendLoginData(Player& player, const protos::LoginReqData_C&, protos::LoginReqData_S& batch) {
  batch.baseDataBean = MakeRef<protos::BaseDataBean>();
  batch.signDataBean = MakeRef<protos::SignDataBean>();
  batch.activityDataBean = MakeRef<protos::ActivityDataBean>();
  batch.buildingDataBean = MakeRef<protos::BuildingDataBean>();
  batch.timeDataBean = MakeRef<protos::TimeDataBean>();
  batch.adDataBean = MakeRef<protos::AdDataBean>();
  batch.giftPackDataBean = MakeRef<protos::GiftPackDataBean>();
  player.Raise(IslandData{Profile(player).instanceId});
  player.Raise(LoginData{batch});
}

const Feature kLogin("login", [](Registry& registry) {
  registry.On(TellNextReset);
  registry.Route(SendNextReset);
  registry.Route(SendLoginData);
  // These two messages have no handler function here; they are only acknowledged.
  registry.Acknowledge<protos::LoginLog_C>();
  registry.Acknowledge<protos::SendOffLineInfo_C>();
});

}  // namespace
}  // namespace sandbox
