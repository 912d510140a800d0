// What the player's own island has been given by its visitors.
#include "sandbox/likes_received.h"

#include "protos/visit.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

void TellOwnVisits(Player& player, const protos::getMyVisitUserData_C&,
                   protos::getMyVisitUserData_S& reply) {
  reply.likeCount = player.Part<LikesReceived>().likes;
}

const Feature kLikesReceived("likes_received",
                             [](Registry& registry) { registry.Route(TellOwnVisits); });

}  // namespace
}  // namespace sandbox
