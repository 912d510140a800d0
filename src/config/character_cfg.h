#pragma once

#include "core/singleton.h"
#include "tables/Character.h"

namespace thornvale {

// Characters by the id of their Character_PropertyData row.
class CharacterCfg : public Singleton<CharacterCfg> {
 public:
  Ref<Character_PropertyData> Get(int id) const { return Character_PropertyData::Get(id); }
  // A card at its first level, as a reward that names the card shows it; null for an unknown one.
  Ref<Character_PropertyData> OfCard(int cardId) const;
  // -1 if the character or its card is unknown.
  int GetQuality(int id) const;
  // Throws for an unknown character.
  std::string GetIconPath(int id) const;
};

}  // namespace thornvale
