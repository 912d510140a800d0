#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "core/prelude.h"
#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "heroes/base_character_data.h"

namespace thornvale {

class PlayerData;
struct Character_PropertyData;

// Every character that the player owns, by server id, as the server last sent them; and the
// requests that change heroes.
class ICharacterDataModule {
 public:
  // Run once, after a successful reply.
  using AddExpCallBack = Callback<void()>;
  using UpgradeCallBack = Callback<void()>;

  virtual ~ICharacterDataModule() = default;

  // Null for an unknown sid.
  virtual Ref<BaseCharacterData> GetCharacterData(int sid) const = 0;
  // Null for an unknown sid; throws for a character of another kind.
  template <class T>
  Ref<T> GetCharacterData(int sid) const;
  virtual OrderedMap<int, Ref<BaseCharacterData>> GetAllCharacters() const = 0;
  // A new map of those of kind T, in the module's order.
  template <class T>
  OrderedMap<int, Ref<T>> GetAllCharacters() const;

  // 2 when a hero can be raised a star now, 1 when one has its card pieces, else 0.
  virtual int ShowRedType() const = 0;
  virtual void ClearNewHero() = 0;

  virtual void UpGradeStar(const Ref<PlayerData>& playerData, bool isUpgrade,
                           const std::string& fieldState, UpgradeCallBack callBack) = 0;
  // Experience to add, by sid; an empty map sends nothing.
  virtual void AddExp(const OrderedMap<int, int>& exps, AddExpCallBack callBack) = 0;
  // `refused` when the server turns the experience down.
  virtual void AddExp(int sid, int number, AddExpCallBack callBack, Callback<> refused = {}) = 0;
  virtual void AddHero(int cid) = 0;
  virtual void DelHero(int sid) = 0;

  // The first hero of this exact card and level, or null.
  virtual Ref<PlayerData> GetPlayerDataByCid(int cid) const = 0;
  // The first hero of this card at any level, or null.
  virtual Ref<PlayerData> GetPlayerDataByCidNotLevel(int cardId) const = 0;
  virtual Ref<BaseCharacterData> GetPetDataByCid(int cid) const = 0;
  // The rows of a card by their ids; empty, with an error logged, when the card has none.
  virtual std::map<int, Ref<Character_PropertyData>> GetPropertyDataDict(int cardId) const = 0;
  // True when some farm worker sits in no card slot.
  virtual bool HasNotDispatchedHero() const = 0;
};

template <class T>
Ref<T> ICharacterDataModule::GetCharacterData(int sid) const {
  const Ref<BaseCharacterData> found = GetCharacterData(sid);
  if (!found) return nullptr;
  Ref<T> typed = RefCast<T>(found);
  if (!typed)
    throw std::runtime_error(
        Format("Get hero data type error. '{0}' ", CharacterTypeName(found->CharacterType())));
  return typed;
}

template <class T>
OrderedMap<int, Ref<T>> ICharacterDataModule::GetAllCharacters() const {
  OrderedMap<int, Ref<T>> typed;
  for (const auto& [sid, character] : GetAllCharacters()) {
    if (Ref<T> one = RefCast<T>(character)) typed.emplace(sid, std::move(one));
  }
  return typed;
}

}  // namespace thornvale
