#include "protos/envelope.h"
#include "protos/map_objects.h"
#include "protos/map_records.h"
#include "protos/plant_growth.h"
#include "tests/support/journey.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kWeeds = 860004;
constexpr int kTree = 860001;

using RegrowthJourney = Journey;

int Count(JourneyServer& server, int cid) { return server.Owned(cid); }

TEST_F(RegrowthJourney, WeedsAndTreesGrowBackOnTheirClocks) {
  player.EnterIsland();
  const int weeds = Count(server, kWeeds);
  const int trees = Count(server, kTree);

  player.Wait(11 * 60);
  EXPECT_EQ(server.Count<protos::RefreshResource_C>(), 1);
  EXPECT_EQ(Count(server, kWeeds), weeds + 1);

  player.Wait(5 * 60);
  EXPECT_EQ(Count(server, kTree), trees + 1);
  EXPECT_GE(server.Count<protos::GetPlantGrowthInfo_C>(), 4);
}

TEST_F(RegrowthJourney, APastTimeInTheAnswerIsAskedAboutOnceAndNotInALoop) {
  // The server answers with the same past time again and again.
  server.Rewrite<protos::RefreshResource_C>(
      [](protos::Common_response_S& response) {
        for (const auto& row : response.updates->areaRefresh) row->refreshTime = 1;
      },
      JourneyServer::kAlways);
  player.EnterIsland();
  // Once when the clock runs out, and once more for the time that has passed.
  player.Wait(11 * 60);
  EXPECT_EQ(server.Count<protos::RefreshResource_C>(), 2);
  player.Wait(5 * 60);
  EXPECT_EQ(server.Count<protos::RefreshResource_C>(), 2);
}

TEST_F(RegrowthJourney, APastTimeForAKindOfGrowthIsAskedAboutOnceAndNotInALoop) {
  constexpr int kKinds = 4;
  server.Rewrite<protos::GetPlantGrowthInfo_C>(
      [](protos::Common_response_S& response) {
        auto reply = protos::Parse<protos::GetPlantGrowthInfo_S>(*response.data->info);
        reply->plantData->endTime = 1;
        response.data->info = protos::Serialize(*reply);
      },
      JourneyServer::kAlways);
  player.EnterIsland();
  // Each kind asks when its clock runs out, and once more for the time that has passed.
  player.Wait(16 * 60);
  EXPECT_EQ(server.Count<protos::GetPlantGrowthInfo_C>(), 2 * kKinds);
  player.Wait(5 * 60);
  EXPECT_EQ(server.Count<protos::GetPlantGrowthInfo_C>(), 2 * kKinds);
}

TEST_F(RegrowthJourney, ADroppedCollectableLandsOnAFreeCellThatTheServerPicked) {
  player.EnterIsland();
  player.Wait(20 * 60);
  // The search looks at one cell a frame.
  player.WaitUntil("the drop", [&] { return server.Count<protos::CanSaveCollectionToDB_C>() > 0; });
  player.WaitUntilQuiet();
  const auto offered = server.Only<protos::GetRandomCollectionBuildingXY_C>();
  EXPECT_FALSE(offered->emptyGrids.empty());
  const auto saved = server.Only<protos::CanSaveCollectionToDB_C>();
  EXPECT_TRUE(saved->isSave);
  EXPECT_TRUE(World::Current()->HasBuilding(Vec3i(saved->x, saved->y, 0)));
}

}  // namespace
}  // namespace thornvale
