/*
 * Feeds hand-made building records to the running client's data module and checks that its lookups
 * by cell, tag, idle kind and sid agree afterwards. ServerSends passes entries straight to the
 * module's update handler, with no server reply involved. The footprint test instead arranges the
 * server before the client enters, and reads the drawn cells from World.
 */
#include "sandbox/rules/building_records.h"
#include "buildings/building_data_module_impl.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "protos/building.h"
#include "protos/envelope.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kBench = 850003;
constexpr int kCabin = 830101;
constexpr int kTree = 860001;
constexpr int kWoodTag = 4;

// The module of a running client, with records far from the island's own.
class BuildingRecordsJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
    // Has to follow EnterIsland, or the exact sizes checked below would count the island's own
    // buildings too.
    Module()->ClearAllBuilding();
  }

  static Ref<IBuildingDataModule> Module() { return BuildingDataModule(); }

  static Ref<protos::Building> Entry(std::string sid, int cid, int x, int y) {
    const auto entry = MakeRef<protos::Building>();
    entry->sid = std::move(sid);
    entry->cid = cid;
    entry->x = x;
    entry->y = y;
    entry->level = 1;
    return entry;
  }

  static void ServerSends(std::vector<Ref<protos::Building>> entries) {
    protos::Updates updates;
    updates.building = std::move(entries);
    Injected<BuildingDataModuleImpl>()->ToUpdateData(0, updates, false, nullptr);
  }
};

TEST_F(BuildingRecordsJourney, MovedAndRemovedBuildingsLeaveEveryIndex) {
  const auto stored = Entry("9", kBench, 205, 206);
  // This idle bench names the cell that the tree moves to and follows it in the update, so the
  // lookup there gives "8" only if idle records claim no cell.
  stored->idle = 1;
  ServerSends({Entry("8", kTree, 203, 204)});
  EXPECT_EQ(Module()->GetBuildingsByTag(kWoodTag).size(), 1);

  ServerSends({Entry("8", kTree, 205, 206), stored});
  EXPECT_FALSE(Module()->GetBuilding(Vec3i(203, 204, 0)));
  EXPECT_EQ(Module()->GetBuilding(Vec3i(205, 206, 0))->sid, "8");

  Module()->RemoveData({"unknown", "8", "9"});
  EXPECT_TRUE(Module()->GetAllBuildingDates().empty());
  EXPECT_FALSE(Module()->GetBuilding(Vec3i(205, 206, 0)));
  EXPECT_TRUE(Module()->GetBuildingsByTag(kWoodTag).empty());
  EXPECT_TRUE(Module()->GetIdleBuildings(kBench).empty());
}

TEST_F(BuildingRecordsJourney, ABuildingIsEitherRealOrASimulation) {
  const auto tree = Entry("8", kTree, 203, 204);
  // One sid goes both ways. At state 1 the lists hold one simulation and no real building; by tag,
  // true returns both sorts, hence the constant 1.
  for (const int state : {0, 1, 0}) {
    tree->budilgingState = state;
    ServerSends({tree});
    EXPECT_EQ(Module()->GetAllBuildingDates(true).size(), state);
    EXPECT_EQ(Module()->GetAllBuildingDates(false).size(), 1 - state);
    EXPECT_EQ(Module()->GetBuildingsByTag(kWoodTag, false).size(), 1 - state);
    EXPECT_EQ(Module()->GetBuildingsByTag(kWoodTag, true).size(), 1);
  }
}

TEST_F(BuildingRecordsJourney, RealSidsMayHoldSixNines) {
  // Both sids contain 999999, yet their records decide the cid; cutting at the nines would leave
  // 1. Only 860001999999, which has no record, is read as the cid before its nines.
  ServerSends({Entry("19999992", kBench, 203, 204), Entry("1999999", kCabin, 210, 210)});

  EXPECT_EQ(BuildingUtils::GetBuildingPath("19999992"), "Prefab/Building/850003");
  EXPECT_EQ(BuildingUtils::GetBuildingPath("1999999"), "Prefab/Building/830101");
  EXPECT_EQ(BuildingUtils::GetBuildingPath("860001999999"), "Prefab/Building/860001");
}

TEST_F(BuildingRecordsJourney, APlacedModelTakesTheSidOfTheFirstMatchOnItsCell) {
  const auto model = MakeRef<BuildingModel>("999999", kBench, Vec3i(203, 204, 0), false,
                                            ModelType::BuildingModelType);

  // Neither entry fits: 5 has the cell but another cid, 6 the cid but the next cell.
  ServerSends({Entry("5", kTree, 203, 204), Entry("6", kBench, 203, 205)});
  EXPECT_TRUE(model->IsBeingPlaced());
  ServerSends({Entry("7", kBench, 203, 204), Entry("8", kBench, 203, 204)});
  EXPECT_EQ(model->sid, "7");
}

using BuildingFootprintJourney = Journey;

TEST_F(BuildingFootprintJourney, RedrawingATurnedBuildingSparesTheNeighbourBesideIt) {
  constexpr int kVilla = 831101;  // Two cells along x and three along y, unless turned.
  const Vec2i villa = island::kMeadow;
  const Vec3i neighbour(villa.x - 1, villa.y + 2, 0);  // A cabin, two by two.
  server.Arrange([&](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, kVilla, villa.x, villa.y)->turnFlag = 1;
    sandbox::AddBuilding(farmer, kCabin, neighbour.x, neighbour.y);
  });
  player.EnterIsland();

  // Turned, the villa covers x to x+2 and y to y+1. A redraw that ignored turnFlag would take (x,
  // y+2) from the cabin, which the first check below would catch.
  World::Current()->GetBuildingEvent(Vec3i(villa, 0))->RedrawFootprint();

  EXPECT_EQ(World::Current()->GetBuildingId(Vec3i(villa.x, villa.y + 2, 0)), kCabin);
  EXPECT_EQ(World::Current()->GetBuildingId(Vec3i(villa.x + 2, villa.y + 1, 0)), kVilla);
}

}  // namespace
}  // namespace thornvale
