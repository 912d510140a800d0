/*
 * Drives the game through player journeys and checks which island the client and the server take
 * the player to be on, and what is kept for an island that is not being shown. One test swaps in
 * its own island table and questions the instance module directly; another feeds building records
 * to the data cache and reads the merged map back. The last two sail to Willow and home with a
 * server message still outstanding, then compare the module's current island with the one in the
 * server's profile.
 */
#include "core/game_app.h"
#include "instances/instance_data_module_impl.h"
#include "launch/base_farm_state.h"
#include "net/prediction/data_cache_provider.h"
#include "protos/envelope.h"
#include "protos/farm.h"
#include "tables/Instance.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/plots.h"
#include "tests/support/replace_table.h"
#include "tests/support/willow_isle.h"

namespace thornvale {
namespace {

using InstanceJourney = Journey;

constexpr int kHome = 100000;

TEST_F(InstanceJourney, TheMainLineAndTheGroupsComeFromTheTable) {
  player.prepare = [] {
    // Order and id disagree on purpose: 101002 has order 1 and names task 70, while 101001 has
    // order 2 and names no task. The three rows of type 3 form one group, each naming 200001 as
    // its main instance.
    ReplaceTable<Instance_Data>(
        "Id,InstanceType,order,Level,Task,FinishTask,MainInstance,ChildInstance,WorldMap,FarmAudio",
        {"100000,1,0,0,,0,0,,Prefab/Farm/WorldMap/Home,Home", "101001,2,2,1,,71,0,,,",
         "101002,2,1,1,70,72,0,,,", "101003,2,0,999,,73,0,,,",
         "200001,3,0,1,,74,200001,200002|200003,,", "200002,3,0,1,,75,200001,,,",
         "200003,3,0,1,,76,200001,,,"});
  };
  player.EnterIsland();
  const auto islands = GameApp::Resolve<InstanceDataModuleImpl>();

  EXPECT_EQ(islands->MainInstances().size(), 2);
  EXPECT_EQ(islands->GetCurrentInstanceId(CConst::InstanceType::NormalInstance), 0)
      << "its task locks it";
  // Asked about 101001, the module answers with the island ahead of it in order, 101002.
  EXPECT_EQ(islands->GetCurrentInstanceId(101001), 101002);
  EXPECT_FALSE(islands->HasProgressInstance());

  // Any member of the group can be asked about, and the answer is the one now in turn, here
  // 200001.
  EXPECT_TRUE(islands->IsOpenInInstanceGroup(200001));
  EXPECT_FALSE(islands->IsOpenInInstanceGroup(200003));
  EXPECT_EQ(islands->GetCurrentInstanceIdInGroup(200003), 200001);
  EXPECT_EQ(islands->GetCurrentInstanceId(200002), 200001);

  // The question changes the answer: the first call for an island uses up its first opening, so
  // these two lines can't be swapped or merged.
  EXPECT_TRUE(islands->IsFirstOpen(101001));
  EXPECT_FALSE(islands->IsFirstOpen(101001));
  EXPECT_FALSE(islands->IsFirstOpen(100000));
}

TEST_F(InstanceJourney, ACachedIslandFollowsTheServersBuildings) {
  constexpr int kIsland = 101001;
  constexpr int kMapData = 6912;
  player.EnterIsland();
  const auto building = [](const char* sid, int cid, int island) {
    const auto record = MakeRef<protos::Building>();
    record->sid = sid;
    record->cid = cid;
    record->instanceId = island;
    return record;
  };
  DataCacheProvider& cache = DataCacheProvider::Instance();
  protos::Updates map;
  map.building = {building("a", 1, kIsland), building("b", 2, kIsland)};
  cache.SetCacheData(kIsland, kMapData, protos::Serialize(map));

  // The merge goes by sid within an island: "a" is replaced where it stands, so kind 1 becomes 9,
  // "b" is untouched and "c" goes to the end, giving 9, 2, 3.
  BaseFarmState::UpdateToDataCacheProvider(std::vector{
      building("c", 3, kIsland), building("a", 9, kIsland), building("d", 4, kIsland + 1)});
  const auto cached = protos::Parse<protos::Updates>(cache.GetCacheData(kIsland, kMapData).value());
  std::vector<int> kinds;
  for (const auto& one : cached->building) kinds.push_back(one->cid);
  EXPECT_THAT(kinds, testing::ElementsAre(9, 2, 3));
  // "d" belongs to an island with no cached map, and an update alone does not start one.
  EXPECT_FALSE(cache.GetCacheData(kIsland + 1, kMapData));
}

// Home comes back from what the client holds of it, and the server hears of it only once home is
// drawn: the report of a developer's level command, which waits for the client's next reply, does
// not take the player back to the island left while home is drawn.
TEST_F(InstanceJourney, TheLevelCommandLeavesTheWayHomeFromWillowWhole) {
  server.ListAsDeveloper();
  willow_isle::SailThere(player, server, 17);
  // Sent while still on Willow, so that its report is pending when the sail home begins.
  server.Command({"level 18"});
  willow_isle::SailHome(player);

  EXPECT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), kHome);
  EXPECT_EQ(server.Profile()->instanceId, kHome);
}

// A harvest on Willow whose answer comes while home is drawn again from what the client holds.
TEST_F(InstanceJourney, AHarvestOnWillowAnsweredOnTheWayHomeLeavesThePlayerHome) {
  willow_isle::SailThere(player, server, 17);
  plots::SowThree(player);
  player.Wait(60);
  // The hold has to be in place before the sickle is dragged, or the answer would come while the
  // player is still on Willow.
  server.Hold<protos::Plant_Reap_C>();
  player.Tap(island::kPlotA);
  player.WaitFor("dialog_farm_reap", 120);
  player.Drag(plots::kSickle, {island::kPlotA, island::kPlotB, island::kPlotC});
  player.Tap("CommonView/DuplicateShowBtn");
  player.WaitFor("InstanceEntryView/GoHomeButton");
  player.Wait(2);
  player.Tap("InstanceEntryView/GoHomeButton");
  // Released after the tap for home and before the wait for its HUD, which lets the late answer
  // land during the change of islands.
  server.Release();
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  player.Shot("home after the late harvest");

  EXPECT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), kHome);
  EXPECT_EQ(server.Profile()->instanceId, kHome);
  plots::SowThree(player);
  // One request for the sowing on Willow and one for this sowing at home, each covering three
  // plots.
  EXPECT_EQ(server.Count<protos::Plant_Plant_C>(), 2);
}

}  // namespace
}  // namespace thornvale
