// The story triggers that each player has played.
#include <set>

#include "protos/story.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

// Each of the two requests adds the id it carries to its own set in the player's part and answers
// with that same id.
struct PlayedStories {
  static constexpr char kName[] = "stories";

  std::set<int> triggers;
  std::set<int> dialogues;

  void Fields(auto& visit) {
    visit("triggers", triggers);
    visit("dialogues", dialogues);
  }
};

void SaveTrigger(Player& player, const protos::SaveTrigger_C& request,
                 protos::SaveTrigger_S& reply) {
  // Insertion into a set makes a repeat harmless: a trigger sent twice is kept once, and both
  // requests get the same reply.
  player.Part<PlayedStories>().triggers.insert(request.cid);
  reply.cid = request.cid;
}

void SaveStory(Player& player, const protos::SaveStory_C& request, protos::SaveStory_S& reply) {
  player.Part<PlayedStories>().dialogues.insert(request.cid);
  reply.cid = request.cid;
}

const Feature kStory("story", [](Registry& registry) {
  registry.Route(SaveTrigger);
  registry.Route(SaveStory);
});

}  // namespace
}  // namespace sandbox
