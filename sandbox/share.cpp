// The rewards for sharing a picture: each share pays its row's reward once a day.
#include <set>

#include "protos/farm.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "tables/ShareConfig.h"

namespace sandbox {
namespace {

// The ids in rewarded count only for the day stored beside them.
struct Shares {
  static constexpr char kName[] = "shares";
  int64_t day = 0;
  std::set<int> rewarded;

  void Fields(auto& visit) {
    visit("day", day);
    visit("rewarded", rewarded);
  }
};

void Reward(Player& player, const protos::GetShareReward_C& request,
            protos::GetShareReward_S& reply) {
  const auto row = player.Row<thornvale::ShareConfig_Data>(request.shareId);
  Require(row->IsOpen != 0, kBadRequest, "not offered");
  Shares& shares = player.Part<Shares>();
  const int64_t today = player.Today();
  // A new day starts with an empty set, so yesterday's ids do not block today's rewards.
  if (shares.day != today) shares = {.day = today};
  // The insert tells whether the id is new today. A repeated share grants nothing but is still
  // answered normally.
  if (shares.rewarded.insert(request.shareId).second) Grant(player, ParseAssets(row->Reward));
  reply.shareId = request.shareId;
}

const Feature kShares("shares", [](Registry& registry) { registry.Route(Reward); });

}  // namespace
}  // namespace sandbox
