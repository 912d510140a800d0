/*
 * Checks how a building's card slots are laid out from a table cell, how putting heroes into them
 * is announced, and how the extra drops of the same table are rolled. Each test replaces the table
 * first and only then creates the container or rolls, since both read it.
 */
#include <gtest/gtest.h>

#include "buildings/card_slots/building_card_slot.h"
#include "buildings/card_slots/extra_drop_util.h"
#include "core/event_system.h"
#include "engine/base/random.h"
#include "tables/BuildingCardSlot.h"
#include "tests/support/replace_table.h"

namespace thornvale {
namespace {

constexpr int kFarm = 43050004;

// The farm counts as level 1, so a layout given to the farm's row shows the locks of level 1.
Ref<BuildingCardSlotContainer> FarmWithSlots(std::string_view layout) {
  // The layout goes in unquoted, so it must hold no comma; groups are parted by a bar instead.
  const std::string line = std::to_string(kFarm) + "," + std::string(layout);
  ReplaceTable<BuildingCardSlot_buliding>("id,CardSlot", {line});
  return BuildingCardSlotContainer::Create("", kFarm);
}

struct SlotDiary : RefCounted {
  std::vector<std::pair<bool, int>> heard;  // Filled or emptied, and the slot's sid then.
  void Filled(const EventObject& event) { Note(true, event); }
  void Emptied(const EventObject& event) { Note(false, event); }
  // Reads the sid while the event is being sent, so the diary shows what the slot held at that
  // moment and not what it holds afterwards.
  void Note(bool filled, const EventObject& event) {
    heard.emplace_back(filled, event.m_eventData.Get<Ref<IBuildingCardSlot>>()->Sid());
  }
};

struct Layout {
  std::string_view cell;
  std::vector<int> unlockLevels;
  std::vector<bool> locks;
};

// The tables are read once in a test, so each layout has a test of its own.
class CardSlotLayout : public testing::TestWithParam<Layout> {};

// A group is an unlock level and the slot count reached at its end, not a count of its own. With
// "1:2|5:3" the first group makes two slots of level 1, and the second only one more of level 5,
// up to three. In "2:2|1:1" the second group ends at 1, which is already passed, and adds none.
TEST_P(CardSlotLayout, EachGroupAddsSlotsUpToItsRunningEnd) {
  const auto farm = FarmWithSlots(GetParam().cell);
  std::vector<int> levels;
  std::vector<bool> locked;
  for (const auto& slot : farm->AllBuildingCardSlot()) {
    levels.push_back(slot->UnlockLevel());
    locked.push_back(slot->IsLock());
  }
  EXPECT_EQ(levels, GetParam().unlockLevels);
  EXPECT_EQ(locked, GetParam().locks);
  farm->Dispose();
}

INSTANTIATE_TEST_SUITE_P(Cells, CardSlotLayout,
                         testing::Values(Layout{"1:2|5:3", {1, 1, 5}, {false, false, true}},
                                         Layout{"3:1", {3}, {true}},
                                         Layout{"2:2|1:1", {2, 2}, {true, true}}));

// The cell has a number but no colon and no end after it.
TEST(CardSlotLayouts, AGroupWithoutItsEndIsRefused) {
  EXPECT_THROW(FarmWithSlots("12"), std::exception);
}

TEST(CardSlotLayouts, ARowWithoutSlotsIsRefused) {
  EXPECT_THROW(FarmWithSlots("1:0"), std::runtime_error);
}

TEST(CardSlots, AHeroReplacedIsTakenOutFirstAndTheSameHeroChangesNothing) {
  const auto farm = FarmWithSlots("1:1");
  const auto diary = MakeRef<SlotDiary>();
  EventSystem::Instance().Listen(LocalMessageType::CardSlotAddOrReplace,
                                 {diary.get(), &SlotDiary::Filled});
  EventSystem::Instance().Listen(LocalMessageType::CardSlotRm, {diary.get(), &SlotDiary::Emptied});

  // The result tells whether the slot changed. Hero 0 empties it, and with a single slot the
  // indexes 1 and -1 are out of range and are refused without an event.
  EXPECT_TRUE(farm->UpdateCardSlot(0, 7));
  EXPECT_FALSE(farm->UpdateCardSlot(0, 7));
  EXPECT_TRUE(farm->UpdateCardSlot(0, 8));
  EXPECT_TRUE(farm->UpdateCardSlot(0, 0));
  EXPECT_FALSE(farm->UpdateCardSlot(1, 7));
  EXPECT_FALSE(farm->UpdateCardSlot(-1, 7));

  // Replacing 7 by 8 gives two entries: the emptying, heard while the slot still holds 7, and then
  // the filling with 8.
  const std::vector<std::pair<bool, int>> expected = {{true, 7}, {false, 7}, {true, 8}, {false, 8}};
  EXPECT_EQ(diary->heard, expected);
  EXPECT_TRUE(farm->GetCardSlot(0)->IsEmptyCardSlot());
  // The listeners were added under the diary's raw pointer, so they are taken off while it still
  // lives.
  EventSystem::Instance().UnsubscribeAll(diary.get());
  farm->Dispose();
}

TEST(ExtraDrops, AChanceOfNoneNeverDropsAndAWholeOneAlways) {
  // Each entry is an item and its chance out of 100; a negative chance counts as none.
  ReplaceTable<BuildingCardSlot_buliding>("id,CardSlot,BuildingExtraDrop",
                                          {"807101,1:1,11:0|12:100|13:-5"});
  Random::Seed(7);
  for (int roll = 0; roll < 200; ++roll) {
    const auto drops = ExtraDropUtil::MathExtraDrop(807101, nullptr);
    EXPECT_FALSE(drops.contains(11));
    EXPECT_EQ(drops.at(12), 1);
    EXPECT_FALSE(drops.contains(13));
  }
  // The replaced table has no row 999, which gives no drops instead of an error.
  EXPECT_TRUE(ExtraDropUtil::MathExtraDrop(999, nullptr).empty());
}

}  // namespace
}  // namespace thornvale
