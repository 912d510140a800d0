// The milestones that the attribution service hears of through the client: the server names each
// by its event token.
#include "protos/envelope.h"
#include "protos/player_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

constexpr char kLevelUpToken[] = "gtrluo";

void AnnounceLevel(Player& player, LevelReached&) {
  auto& tokens = player.updates->eventTokenBean;
  if (!tokens) tokens = MakeRef<protos::EventTokenBean>();
  tokens->tokenList.push_back(kLevelUpToken);
}

const Feature kAttribution("attribution", [](Registry& registry) { registry.On(AnnounceLevel); });

}  // namespace
}  // namespace sandbox
