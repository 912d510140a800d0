/*
 * Reads a character's traits from its card's static row and copies server records into the simple
 * kinds. Nothing from the row is cached, so a changed CardID takes effect at the next call.
 */
#include "heroes/base_character_data.h"

#include "protos/hero_records.h"
#include "tables/CharacterStatic.h"

namespace thornvale {

Ref<CharacterStatic_Data> BaseCharacterData::StaticData() const {
  return CharacterStatic_Data::Get(CardID);
}

CConst::RoleBigType BaseCharacterData::RoleBigType() const {
  // The number is cast without a range check, so the row must hold a valid RoleBigType.
  return static_cast<CConst::RoleBigType>(StaticData()->OccupationType);
}

int BaseCharacterData::Occupation() const { return StaticData()->BelongOccupation; }

std::string_view CharacterTypeName(CConst::CharacterType type) {
  switch (type) {
    case CConst::CharacterType::Hero:
      return "Hero";
    case CConst::CharacterType::Pet:
      return "Pet";
    case CConst::CharacterType::Npc:
      return "Npc";
    case CConst::CharacterType::FeedAnimal:
      return "FeedAnimal";
  }
  // Reached only by a value outside the enumerators, such as one cast from a number.
  return "Unknown";
}

bool IsFarmWorkerCard(int cardId) {
  const auto card = CharacterStatic_Data::Get(cardId);
  return card && card->OccupationType == static_cast<int>(CharacterOccupation::Lift);
}

template <CConst::CharacterType Kind>
void SimpleCharacterData<Kind>::Update(const protos::Hero& record) {
  ID = record.sid;
  CiD = record.cid;
  CardID = record.cardId;
  Num(record.num);
  // Other kinds keep their next feed time as it was, 0 unless set elsewhere.
  if constexpr (Kind == CConst::CharacterType::FeedAnimal) NextFeedTime(record.nextFeedTime);
}

// Update is defined here, not in the header, so a new kind needs its own line here and a matching
// extern one there.
template class SimpleCharacterData<CConst::CharacterType::Pet>;
template class SimpleCharacterData<CConst::CharacterType::Npc>;
template class SimpleCharacterData<CConst::CharacterType::FeedAnimal>;

}  // namespace thornvale
