// The farm characters of a new island: three elves, the miser, the pineapple elf, a goat and the
// farm dog, kept in the character list.
#include "sandbox/characters.h"

#include "sandbox/heroes.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

constexpr int kStartingFarmCharacters[] = {18020, 18021, 18022, 18024, 18025, 27001, 29001};

bool IsFarmCharacter(int cardId) { return std::ranges::count(kStartingFarmCharacters, cardId) > 0; }

void GiveFarmCharacters(Player& player, NewPlayer&) { GiveStartingFarmCharacters(player); }

const Feature kCharacters("characters",
                          [](Registry& registry) { registry.On(GiveFarmCharacters); });

}  // namespace

void GiveStartingFarmCharacters(Player& player) {
  for (const int card : kStartingFarmCharacters) {
    const auto& owned = player.Part<Characters>().bySid;
    const bool has = std::ranges::any_of(
        owned, [card](const auto& entry) { return entry.second->cardId == card; });
    if (!has) AddCharacter(player, card);
  }
}

void SendFarmCharactersAway(Player& player) {
  std::erase_if(player.Part<Characters>().bySid,
                [](const auto& entry) { return IsFarmCharacter(entry.second->cardId); });
}

}  // namespace sandbox
