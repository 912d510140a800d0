#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

struct CharacterStatic_Data;

// One character that the player owns: a hero, a pet, an NPC or a feed animal. The server sends each
// as a protos::Hero; the kind comes from the Type of the card's CharacterStatic_Data row.
class BaseCharacterData : public RefCounted {
 public:
  int ID = 0;   // The server's id (sid).
  int CiD = 0;  // The Character_PropertyData row: card × 1000 + level.
  int CardID = 0;

  virtual int Level() const { return _level; }
  virtual void Level(int value) { _level = value; }
  virtual int Exp() const { return _exp; }
  virtual void Exp(int value) { _exp = value; }
  virtual const std::string& FieldState() const { return _fieldState; }
  virtual void FieldState(const std::string& value) { _fieldState = value; }
  virtual int StarLevel() const { return _starLevel; }
  virtual void StarLevel(int value) { _starLevel = value; }
  // Milliseconds since the epoch; 0 for a character that stays.
  virtual int64_t EndTime() const { return _endTime; }
  virtual void EndTime(int64_t value) { _endTime = value; }
  virtual int Num() const { return _num; }
  virtual void Num(int value) { _num = value; }
  virtual CConst::CharacterType CharacterType() const = 0;
  virtual int64_t NextFeedTime() const { return _nextFeedTime; }
  virtual void NextFeedTime(int64_t value) { _nextFeedTime = value; }

  // The card's row, read at each call; null for an unknown card.
  Ref<CharacterStatic_Data> StaticData() const;
  // Throws for an unknown card.
  CConst::RoleBigType RoleBigType() const;
  int Occupation() const;

 private:
  int _level = 0;
  int _exp = 0;
  std::string _fieldState;
  int _starLevel = 0;
  int64_t _endTime = 0;
  int _num = 0;
  int64_t _nextFeedTime = 0;
};

// A pet, an NPC or a feed animal: only the ids and the count follow the record.
template <CConst::CharacterType Kind>
class SimpleCharacterData : public BaseCharacterData {
 public:
  explicit SimpleCharacterData(const protos::Hero& record) { Update(record); }

  CConst::CharacterType CharacterType() const override { return Kind; }
  void Update(const protos::Hero& record);
  void Update(const Ref<protos::Hero>& record) {
    if (record) Update(*record);
  }
};

std::string_view CharacterTypeName(CConst::CharacterType type);

// What a card's heroes do: fight, or work in the buildings' card slots.
enum class CharacterOccupation { Combat = 0, Lift = 1 };
// False for an unknown card.
bool IsFarmWorkerCard(int cardId);

using PetData = SimpleCharacterData<CConst::CharacterType::Pet>;
using NpcData = SimpleCharacterData<CConst::CharacterType::Npc>;
using FeedAnimalData = SimpleCharacterData<CConst::CharacterType::FeedAnimal>;

extern template class SimpleCharacterData<CConst::CharacterType::Pet>;
extern template class SimpleCharacterData<CConst::CharacterType::Npc>;
extern template class SimpleCharacterData<CConst::CharacterType::FeedAnimal>;

}  // namespace thornvale
