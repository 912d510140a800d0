#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "core/game_app.h"
#include "engine/scene/node.h"
#include "tests/support/journey.h"
#include "world/scenery/world_effect_manager.h"

namespace thornvale {
namespace {

constexpr int kPlainBed = 850001;
constexpr int kButterflyBed = 43050034;

using ButterflyJourney = Journey;

Handle<BuildingEvent> BedOfKind(int cid) {
  for (const auto& [sid, building] :
       GameApp::Resolve<IBuildingDataModule>()->GetAllBuildingDates()) {
    if (building->cid == cid) return BuildingManager::GetBuildingEventBySid(sid);
  }
  return {};
}

int ButterfliesOver(const Handle<BuildingEvent>& bed) {
  int count = 0;
  for (const Handle<Node>& child : bed->GetNode()->Children())
    count += child->name.find("hudie") != std::string::npos;
  return count;
}

// Of the home island's two flower beds by the cottage, butterflies now and then settle on the one
// of their kind, as its buildings are set up, and never on the other.
TEST_F(ButterflyJourney, ButterfliesSettleOnTheFlowerBedOfTheirKindAlone) {
  player.EnterIsland();
  const Handle<BuildingEvent> butterflyBed = BedOfKind(kButterflyBed);
  const Handle<BuildingEvent> plainBed = BedOfKind(kPlainBed);
  ASSERT_TRUE(butterflyBed);
  ASSERT_TRUE(plainBed);
  for (int setUp = 0; setUp < 40; ++setUp) {
    WorldEffectManager::Instance().AddHudieEff(plainBed);
    WorldEffectManager::Instance().AddHudieEff(butterflyBed);
  }
  player.Step();
  player.Shot("butterflies over the flower bed");
  EXPECT_GT(ButterfliesOver(butterflyBed), 0);
  EXPECT_EQ(ButterfliesOver(plainBed), 0);
  player.Wait(4);
  EXPECT_EQ(ButterfliesOver(butterflyBed), 0) << "they fly off after three seconds";
}

}  // namespace
}  // namespace thornvale
