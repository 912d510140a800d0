// The notices that the banner of the island scrolls.
#include "sandbox/notices.h"

#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

// Those that have not ended yet.
std::vector<Ref<protos::broadcastData>> Running(Player& player) {
  std::vector<Ref<protos::broadcastData>> running;
  for (const auto& broadcast : player.Part<Notices>().broadcasts) {
    // A notice whose end is exactly now is left out. Ended ones are only filtered here and stay in
    // the stored list.
    if (broadcast->endTime > player.Now()) running.push_back(broadcast);
  }
  return running;
}

void SendBroadcasts(Player& player, const protos::GetBroadcast_C&, protos::GetBroadcast_S& reply) {
  reply.broadcastList = Running(player);
}

void ListAtLogin(Player& player, LoginData& login) {
  // A reference to the field of the login batch, so the assignment below puts the message into the
  // login data itself.
  auto& list = login.batch.baseDataBean->getBroadcast;
  list = MakeRef<protos::GetBroadcast_S>();
  list->broadcastList = Running(player);
}

void TellOfPlayers(Player& player, BeforeReply&) {
  auto& waiting = player.Part<Notices>().aboutPlayers;
  if (waiting.empty()) return;
  for (const auto& notice : waiting) player.updates->userBroadcast.push_back(notice);
  // Emptying the queue makes each notice go out once; otherwise the next reply would repeat it.
  waiting.clear();
}

const Feature kNotices("notices", [](Registry& registry) {
  registry.Route(SendBroadcasts);
  registry.On(ListAtLogin);
  registry.On(TellOfPlayers);
});

}  // namespace
}  // namespace sandbox
