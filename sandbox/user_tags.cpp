// The player's tags, by which the client picks among its offers: tag type 1 is the player's tier,
// 1 until the first order of the store is paid and 2 from then on.
#include <utility>

#include "protos/player_records.h"
#include "sandbox/purchases.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

constexpr int kTierTag = 1;
constexpr int kNewPlayer = 1;
constexpr int kPayer = 2;

struct UserTags {
  static constexpr char kName[] = "userTags";
  bool paid = false;

  void Fields(auto& visit) { visit("paid", paid); }
};

void ReportTier(Player& player) {
  const auto tag = MakeRef<protos::UserTagBean>();
  tag->type = kTierTag;
  tag->tag = player.Part<UserTags>().paid ? kPayer : kNewPlayer;
  player.updates->userTagBean.push_back(tag);
}

void SendAtLogin(Player& player, Login&) { ReportTier(player); }

void RecordThePayer(Player& player, OrderPaid&) {
  if (std::exchange(player.Part<UserTags>().paid, true)) return;
  ReportTier(player);
}

const Feature kUserTags("user_tags", [](Registry& registry) {
  registry.On(SendAtLogin);
  registry.On(RecordThePayer);
});

}  // namespace
}  // namespace sandbox
