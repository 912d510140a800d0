/*
 * Checks the tap answers that the game's own start-up has put into the one shared BuildingTaps
 * registry. The first test looks each listed behaviour up and compares the feedback stored with
 * its answer; the second offers a further answer for behaviours that are taken and expects a
 * throw. No answer is ever run here, so what a tap opens is not covered.
 */
#include <gtest/gtest.h>

#include "activities/wheels/wheel_ids.h"
#include "buildings/building_taps.h"
#include "modes/mine/mine_ids.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using Behaviour = BuildingTaps::Behaviour;
using Feedback = BuildingTaps::Feedback;

using BuildingTapsTest = UiTest;

// The buildings answer some behaviours and the features the others; each building that squashes
// and sounds before it answers does so still.
TEST_F(BuildingTapsTest, EveryBehaviourOfAFeatureIsAnsweredWithItsFeedback) {
  // The mine and wheel ids are held by those features but have the type Behaviour, so one table
  // covers them and the enum's own names. Only the rows listed are checked: a newly answered
  // behaviour needs its own row to be covered.
  constexpr std::pair<Behaviour, Feedback> kAnswered[] = {
      {Behaviour::Incubator, Feedback::None},
      {Behaviour::PhotoAlbum, Feedback::None},
      {Behaviour::OtherFarm, Feedback::First},
      {Behaviour::Mail, Feedback::None},
      {Behaviour::Farm, Feedback::None},
      {Behaviour::Account, Feedback::First},
      {Behaviour::WareHouse, Feedback::First},
      {Behaviour::FarmCow, Feedback::First},
      {Behaviour::Plant, Feedback::None},
      {Behaviour::Order, Feedback::First},
      {Behaviour::Explore, Feedback::None},
      {Behaviour::Airport, Feedback::First},
      {MineIds::kTapBehaviour, Feedback::First},
      {Behaviour::MergeGame, Feedback::First},
      {Behaviour::ShipOrder, Feedback::First},
      {Behaviour::Instance, Feedback::First},
      {Behaviour::Guidepost, Feedback::First},
      {Behaviour::TapToTipWithouCellPos, Feedback::First},
      {Behaviour::Market, Feedback::First},
      {Behaviour::GiftBuilding, Feedback::First},
      {Behaviour::ElvesBegging, Feedback::First},
      {Behaviour::ChangeName, Feedback::None},
      {Behaviour::TransmitScene, Feedback::First},
      {Behaviour::ActivityCenter, Feedback::First},
      {WheelIds::kTurnTableTap, Feedback::First},
      {Behaviour::ElvesBuilding, Feedback::None},
      {Behaviour::HolidayBuilding, Feedback::None},
      {Behaviour::ChristmasBuilding, Feedback::None},
      {Behaviour::MagicPotBuilding, Feedback::None},
      {Behaviour::BusinessShop, Feedback::None},
      {Behaviour::GathererCamp, Feedback::None},
      {Behaviour::TreasureGift, Feedback::None},
      {Behaviour::ElfPalace, Feedback::None},
      {Behaviour::ValentineBuilding, Feedback::None},
      {Behaviour::LuckyOarBuilding, Feedback::None},
      {Behaviour::FrogBuilding, Feedback::None},
      {Behaviour::FrogBuildingNpc, Feedback::None},
      {Behaviour::Adventure, Feedback::None}};
  for (const auto& [behaviour, feedback] : kAnswered) {
    const BuildingTaps::Tap* tap = BuildingTaps::Instance().Find(behaviour);
    // Ends the test at a missing answer, because the next line reads through the pointer. The cast
    // prints the behaviour's number, which tells the failing row.
    ASSERT_TRUE(tap) << static_cast<int>(behaviour);
    EXPECT_EQ(tap->feedback, feedback) << static_cast<int>(behaviour);
  }
  // A monster's building, or one of no behaviour, gets the plain tap.
  EXPECT_FALSE(BuildingTaps::Instance().Find(Behaviour::MonsterBuilding));
  EXPECT_FALSE(BuildingTaps::Instance().Find(Behaviour::Default));
}

TEST_F(BuildingTapsTest, ABehaviourIsAnsweredOnce) {
  // Has the signature of an answer but does nothing, since Add is expected to refuse it before it
  // could be used.
  const BuildingTaps::Answer nothing = [](Handle<BuildingEvent>, const Ground_tile&) {};
  EXPECT_THROW(BuildingTaps::Instance().Add(MineIds::kTapBehaviour, nothing),
               std::invalid_argument);
  // Farm's answer has no feedback and the mine's has First, so a refusal depends on neither.
  EXPECT_THROW(BuildingTaps::Instance().Add(Behaviour::Farm, nothing), std::invalid_argument);
}

}  // namespace
}  // namespace thornvale
