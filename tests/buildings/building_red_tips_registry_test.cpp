#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "activities/wheels/wheel_ids.h"
#include "buildings/tips/building_red_tips.h"
#include "modes/mine/mine_ids.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using Behaviour = BuildingRedTips::Behaviour;

using BuildingRedTipsTest = UiTest;

std::vector<std::string> PathsOf(Behaviour behaviour) {
  const BuildingRedTips::Tips* tips = BuildingRedTips::Instance().Find(behaviour);
  if (!tips) return {};
  std::vector<std::string> paths;
  for (const RedTipWatch& watch : tips->watches) paths.emplace_back(watch.path);
  return paths;
}

// The buildings list some behaviours' bubbles and the features the others, each in the order in
// which they bind: the bubble keeps the last as its binding.
TEST_F(BuildingRedTipsTest, EveryBehaviourWithBubblesBindsThemInItsOrder) {
  const std::pair<Behaviour, std::vector<std::string>> kBubbles[] = {
      {Behaviour::Mail, {"Main.maill.buildings"}},
      {Behaviour::Account, {"Main.Farm.Achievement", "Main.Farm.PlantUPLev"}},
      {Behaviour::WareHouse, {"Main.Farm.wareHouse", "Main.Farm.PlantUPLev"}},
      {Behaviour::FarmCow, {"Main.Farm.Cow"}},
      {Behaviour::Plant,
       {"Main.Farm.Plant", "Main.Farm.TipLock", "Main.Farm.PlantUPLev", "Main.Farm.ElvesMutual"}},
      {Behaviour::Order, {"Main.Farm.Order"}},
      {Behaviour::Airport, {"Main.Farm.BallonDuplicate"}},
      {MineIds::kTapBehaviour, {"Main.Farm.Mine"}},
      {Behaviour::MergeGame, {"Main.Farm.MergeGame", "Main.Farm.PlantUPLev"}},
      {Behaviour::ShipOrder, {"Main.Farm.ShipOrder"}},
      {Behaviour::Instance, {"Main.Farm.DeleteTime"}},
      {Behaviour::OtherFarm,
       {"Main.Farm.farm_AirportMutualReward", "Main.Farm.farm_AirportMutualRemainNum"}},
      {Behaviour::Market, {"Main.Farm.Market"}},
      {Behaviour::ActivityCenter, {"Main.Farm.ActivityCenter"}},
      {WheelIds::kTurnTableTap, {"Main.Farm.TurnTable"}},
      {Behaviour::ElvesBegging, {"Main.Farm.ElvesBegging"}},
      {Behaviour::TransmitScene, {"Main.Farm.TransmitScene"}},
      {Behaviour::ElvesBuilding, {"Main.elves.buildings"}},
      {Behaviour::HolidayBuilding, {"Main.Farm.holidayBuilding"}},
      {Behaviour::ChristmasBuilding, {"Main.christmas.buildings"}},
      {Behaviour::MagicPotBuilding, {"Main.magicPot.buildings"}},
      {Behaviour::GathererCamp, {"Main.Building.GathererCamp"}},
      {Behaviour::TreasureGift, {"Main.treasure.buildings"}},
      {Behaviour::ValentineBuilding, {"Main.valentine.buildings"}},
      {Behaviour::LuckyOarBuilding, {"Main.luckyOar.buildings"}},
      {Behaviour::FrogBuilding, {"Main.npc.tip"}},
      {Behaviour::FrogBuildingNpc, {"Main.npc.tip"}},
      {Behaviour::Adventure, {"Main.npc.tip"}},
      {WheelIds::kMonsterTap, {"Main.Farm.battleTurntable"}},
  };
  for (const auto& [behaviour, paths] : kBubbles) {
    EXPECT_EQ(PathsOf(behaviour), paths) << static_cast<int>(behaviour);
  }
  // A plot, or a building of no behaviour, shows a ruin's bubble at most.
  EXPECT_FALSE(BuildingRedTips::Instance().Find(Behaviour::Farm));
  EXPECT_FALSE(BuildingRedTips::Instance().Find(Behaviour::Default));
  EXPECT_EQ(std::ssize(BuildingRedTips::Instance().All()), std::ssize(kBubbles));
}

// The merge game's own bubble learns its building before the watches bind; the mine's bubble is
// the one that a change of the buildings asks again.
TEST_F(BuildingRedTipsTest, TheFeaturesKeepTheirStepsAroundTheBinding) {
  EXPECT_TRUE(BuildingRedTips::Instance().Find(Behaviour::MergeGame)->prepare);
  EXPECT_FALSE(BuildingRedTips::Instance().Find(Behaviour::Plant)->prepare);
  // The monster wheel draws the face of its monsters' bubble itself.
  EXPECT_TRUE(BuildingRedTips::Instance().Find(WheelIds::kMonsterTap)->watches.front().face);
  EXPECT_FALSE(BuildingRedTips::Instance().Find(MineIds::kTapBehaviour)->watches.front().face);
  const auto& following = BuildingRedTips::Instance().PathsFollowingBuildings();
  EXPECT_EQ(std::vector<std::string>(following.begin(), following.end()),
            std::vector<std::string>{"Main.Farm.Mine"});
}

TEST_F(BuildingRedTipsTest, ABehaviourListsItsBubblesOnce) {
  EXPECT_THROW(BuildingRedTips::Instance().Add(MineIds::kTapBehaviour, {}), std::invalid_argument);
  EXPECT_THROW(BuildingRedTips::Instance().Add(Behaviour::Plant, {}), std::invalid_argument);
}

}  // namespace
}  // namespace thornvale
