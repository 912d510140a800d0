/*
 * Builds several kinds of character from one and the same record, so that a difference between
 * them comes from their class and not from the data.
 */
#include <gtest/gtest.h>

#include "heroes/base_character_data.h"
#include "protos/hero_records.h"

namespace thornvale {
namespace {

protos::Hero Record() {
  protos::Hero record;
  record.sid = 7;
  record.cid = 27001001;
  record.cardId = 27001;
  record.num = 2;
  // This value needs more than 32 bits, so a narrower field on the way would fail the comparison
  // below.
  record.nextFeedTime = 1'700'000'000'000;
  return record;
}

TEST(CharacterRecords, OnlyAFeedAnimalKeepsItsNextFeedingAndEachKeepsItsIds) {
  const PetData pet(Record());
  const FeedAnimalData animal(Record());
  // The record does hold a time, but the pet reports 0.
  EXPECT_EQ(pet.NextFeedTime(), 0);
  EXPECT_EQ(animal.NextFeedTime(), 1'700'000'000'000);
  // The casts give both pointers one type, without which the braced list could not be deduced.
  for (const BaseCharacterData* character : {static_cast<const BaseCharacterData*>(&pet),
                                             static_cast<const BaseCharacterData*>(&animal)}) {
    EXPECT_EQ(character->ID, 7);
    EXPECT_EQ(character->CiD, 27001001);
    EXPECT_EQ(character->CardID, 27001);
    EXPECT_EQ(character->Num(), 2);
  }
  EXPECT_EQ(pet.CharacterType(), CConst::CharacterType::Pet);
  EXPECT_EQ(animal.CharacterType(), CConst::CharacterType::FeedAnimal);
}

TEST(CharacterRecords, NoRecordChangesNothing) {
  NpcData npc(Record());
  // An empty reference is accepted, and the values taken from the first record stay.
  npc.Update(Ref<protos::Hero>());
  EXPECT_EQ(npc.ID, 7);
  EXPECT_EQ(npc.Num(), 2);
}

}  // namespace
}  // namespace thornvale
