#include "config/character_cfg.h"

#include "core/constants/c_path.h"
#include "tables/CharacterStatic.h"

namespace thornvale {

int CharacterCfg::GetQuality(int id) const {
  const auto character = Get(id);
  const auto card = character ? CharacterStatic_Data::Get(character->CardID) : nullptr;
  return card ? card->QualityLevel : -1;
}

Ref<Character_PropertyData> CharacterCfg::OfCard(int cardId) const {
  constexpr int kLevelsPerCard = 1000;  // A row's id is its card's times this, plus its level.
  if (!CharacterStatic_Data::Get(cardId)) return nullptr;
  return Get(cardId * kLevelsPerCard + 1);
}

std::string CharacterCfg::GetIconPath(int id) const { return CPath::CardIconPath + Get(id)->Icon; }

}  // namespace thornvale
