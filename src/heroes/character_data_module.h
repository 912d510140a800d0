#pragma once

#include "core/prelude.h"

namespace thornvale {

class CharacterData;
class PlayerData;

// The player's heroes.
class ICharacterDataModule {
 public:
  virtual ~ICharacterDataModule() = default;

  // None for a hero that the player lacks.
  virtual Ref<CharacterData> GetPlayerDataByCidNotLevel(int cardId) const = 0;
  virtual Ref<PlayerData> GetPlayerDataByCid(int cid) const = 0;
};

}  // namespace thornvale
