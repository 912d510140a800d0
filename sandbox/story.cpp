// The story triggers that each player has played.
#include <set>

#include "protos/story.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

struct PlayedStories {
  static constexpr char kName[] = "stories";

  std::set<int> triggers;

  void Fields(auto& visit) { visit("triggers", triggers); }
};

void SaveTrigger(Player& player, const protos::SaveTrigger_C& request,
                 protos::SaveTrigger_S& reply) {
  player.Part<PlayedStories>().triggers.insert(request.cid);
  reply.cid = request.cid;
}

const Feature kStory("story", [](Registry& registry) { registry.Route(SaveTrigger); });

}  // namespace
}  // namespace sandbox
