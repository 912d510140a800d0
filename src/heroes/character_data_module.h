#pragma once

#include <map>

#include "core/prelude.h"

namespace thornvale {

class CharacterData;
class PlayerData;
struct Character_PropertyData;

// The player's heroes.
class ICharacterDataModule {
 public:
  virtual ~ICharacterDataModule() = default;

  // None for a hero that the player lacks.
  virtual Ref<CharacterData> GetPlayerDataByCidNotLevel(int cardId) const = 0;
  virtual Ref<PlayerData> GetPlayerDataByCid(int cid) const = 0;
  // The rows of a card by their ids; empty when the card has none.
  virtual std::map<int, Ref<Character_PropertyData>> GetPropertyDataDict(int cardId) const = 0;
  // 2 when a hero can be raised now, 1 when one nearly can, else 0.
  virtual int ShowRedType() const = 0;
};

}  // namespace thornvale
