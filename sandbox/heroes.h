#pragma once

#include <map>

#include "protos/hero_records.h"
#include "sandbox/server/player.h"

// The characters that a player owns, heroes among them, as the client's hero module gets them.
namespace sandbox {

struct Characters {
  static constexpr char kName[] = "characters";
  std::map<int, Ref<protos::Hero>> bySid;
  int lastSid = 0;

  void Fields(auto& visit) {
    visit("bySid", bySid);
    visit("lastSid", lastSid);
  }
};

// Gives the player a new character of that card, at the level's row of Character_PropertyData, and
// tells the client.
Ref<protos::Hero> AddCharacter(Player& player, int cardId, int level = 1);
// Null, or a refusal when `required`, for a sid that the player lacks.
Ref<protos::Hero> FindCharacter(Player& player, int sid, bool required = true);
// Tells the client about a character that has changed.
void ReportCharacter(Player& player, const Ref<protos::Hero>& character);

}  // namespace sandbox
