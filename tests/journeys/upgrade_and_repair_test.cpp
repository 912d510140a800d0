/*
 * Checks the client's upgrade and repair records, mostly by handing server messages straight to
 * the data modules rather than playing through the windows. Each test enters the island first,
 * then sends hand-built entries and reads back what the modules kept, dropped or showed as a tag.
 * Invented sids such as "80" serve the tests of records alone, while the tag tests take the sid of
 * the real warehouse, since a tag needs its building on the island. The first test instead sets
 * level and stock on the server and asks for the resulting upgrade state.
 */
#include "buildings/building_data_module_impl.h"
#include "buildings/building_update_utils.h"
#include "buildings/building_utils.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "protos/envelope.h"
#include "sandbox/rules/assets.h"
#include "tables/BuildUpdate.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using State = BuildingUpdateUtils::BuildingUpdateState;

constexpr int kPlank = 1503;
constexpr int kNail = 1504;
// The warehouse's rows: level 1 needs level 1, two planks, two nails and 50 coins; level 2 needs
// level 3; level 3 is the top.
constexpr int kFirstStep = 8011011;
// A row's ID is the building's cid followed by the level it starts from: 801101 and 2 give
// 8011012.
constexpr int kSecondStep = 8011012;
constexpr int kTop = 8011013;

class UpgradeAndRepairJourney : public Journey {
 protected:
  static Ref<BuildingUpdataDataModuleImp> Upgrades() {
    return GameApp::Resolve<BuildingUpdataDataModuleImp>();
  }
  static Ref<RepairBuildingDataModuleImpl> Repairs() {
    return GameApp::Resolve<RepairBuildingDataModuleImpl>();
  }

  // The times are left unset, which is enough for tests of records; a test that wants a running
  // countdown fills in both time fields itself.
  static Ref<protos::BuildingUpdate> Upgrade(std::string sid, int state) {
    auto entry = MakeRef<protos::BuildingUpdate>();
    entry->sid = std::move(sid);
    entry->cid = 801101;
    entry->buildingState = state;
    return entry;
  }
  // An end of 0 makes a repairing entry count as already finished.
  static Ref<protos::TBuildingRepairNewBean> Repair(std::string sid, int state, int64_t end) {
    auto entry = MakeRef<protos::TBuildingRepairNewBean>();
    entry->sid = std::move(sid);
    entry->buildingState = state;
    entry->timestamp = end;
    return entry;
  }
  // Both modules get the same message, as each picks out its own list. A list left empty must
  // leave that module's records as they are.
  static void ServerSends(std::vector<Ref<protos::BuildingUpdate>> upgrades,
                          std::vector<Ref<protos::TBuildingRepairNewBean>> repairs = {}) {
    protos::Updates updates;
    updates.buildingUp = std::move(upgrades);
    updates.repairNewBean = std::move(repairs);
    Upgrades()->ToUpdateData(0, updates, false, nullptr);
    Repairs()->ToUpdateData(0, updates, false, nullptr);
  }
};

TEST_F(UpgradeAndRepairJourney, AnUpgradeIsAllowedByTopLevelThenPlayerLevelThenMaterials) {
  struct Case {
    int row;
    int level;
    int planks;
    State expected;
  };
  // Each case passes the checks before the one it tests: at level 2 the second step fails on level
  // despite 9 planks, and at level 3 with none it fails on materials. The first step needs two
  // planks, so 1 and 2 stand on either side of that limit.
  const Case cases[] = {
      {kTop, 10, 9, State::Max},
      {kSecondStep, 2, 9, State::LevelLimit},  // whatever is held
      {kSecondStep, 3, 0, State::StuffLimit},
      {kFirstStep, 1, 1, State::StuffLimit},
      {kFirstStep, 1, 2, State::Updata},
  };
  player.EnterIsland();
  // Nails and coins stay plentiful throughout, so planks alone decide between StuffLimit and
  // Updata.
  server.Set(sandbox::Items(kNail, 9));
  server.Set(sandbox::Coins(500));
  for (const Case& one : cases) {
    server.SetLevel(one.level);
    server.Set(sandbox::Items(kPlank, one.planks));
    // The state is asked for by row alone, so the level and planks must have reached the client
    // before the question.
    player.Sync();
    EXPECT_EQ(BuildingUpdateUtils::GetBuildingUpdateState(one.row).state, one.expected)
        << one.row << " at level " << one.level << " with " << one.planks << " planks";
  }
  // Level 3 of 801101 is prefab 801103, two past the first level's, whereas 850003 keeps its own
  // number at level 2.
  EXPECT_EQ(BuildingUpdateUtils::GetPrefabFromCidAndLevel(801101, 3), 801103);
  EXPECT_EQ(BuildingUpdateUtils::GetPrefabFromCidAndLevel(850003, 2), 850003);
}

TEST_F(UpgradeAndRepairJourney, OnlyUpgradingAndWaitingRecordsAreKept) {
  player.EnterIsland();
  ServerSends({Upgrade("70", BuildingUpdata::kWaiting)});
  // State 1 is neither upgrading nor waiting: it creates no record for "71", and it neither
  // overwrites nor removes the one that "70" already has.
  ServerSends({Upgrade("70", 1), Upgrade("71", 1)});
  EXPECT_EQ(Upgrades()->Get("70")->BuildState, BuildingUpdata::kWaiting);
  EXPECT_FALSE(Upgrades()->Get("71"));
  EXPECT_FALSE(Upgrades()->IsInUpgrade("70"));
  EXPECT_EQ(BuildingUpdataDataModuleImp::GetBuildingUpdateConfigByCidAndLevel(801101, 2)->ID,
            kSecondStep);
}

TEST_F(UpgradeAndRepairJourney, AFinishedRepairWaitsForItsRuinAndNeverStaysAsARecord) {
  player.EnterIsland();
  const int64_t later = TimeUtil::GetServerSeconds() + 60'000;
  // "80" comes twice to show that the finished list keeps duplicates. "81" also ends at 0 but is
  // still handing in, so it stays a record, as does "82", whose end lies ahead.
  ServerSends({}, {Repair("80", IRepairBuildingDataModule::kRepairing, 0),
                   Repair("80", IRepairBuildingDataModule::kRepairing, 0),
                   Repair("81", IRepairBuildingDataModule::kHandingIn, 0),
                   Repair("82", IRepairBuildingDataModule::kRepairing, later)});
  EXPECT_FALSE(Repairs()->Get("80"));
  EXPECT_EQ(Repairs()->GetFinishData(), (std::vector<std::string>{"80", "80"}));
  EXPECT_TRUE(Repairs()->Get("81"));
  EXPECT_TRUE(Repairs()->Get("82"));
  // Their ruins are not on the island, so no tag is shown and nothing is completed.
  Repairs()->RefreshRepairBuildingTag(false);
  EXPECT_FALSE(Repairs()->IsShowRepairTag("82"));
  EXPECT_EQ(Repairs()->GetFinishData().size(), 2);

  // One call clears both entries of "80", and an unknown sid changes nothing; the records of "81"
  // and "82" remain.
  Repairs()->RemoveBuildingData("80");
  Repairs()->RemoveBuildingData("nothing");
  EXPECT_TRUE(Repairs()->GetFinishData().empty());
  EXPECT_EQ(Repairs()->GetAll().size(), 2);
}

TEST_F(UpgradeAndRepairJourney, ABuildingThatTheServerRemovesTakesItsUpgradeAndRepairAlong) {
  player.EnterIsland();
  const int64_t later = TimeUtil::GetServerSeconds() + 60'000;
  // The repair must end later: a finished one would never become a record, and its absence after
  // the removal would prove nothing.
  ServerSends({Upgrade("90", BuildingUpdata::kUpgrading)},
              {Repair("90", IRepairBuildingDataModule::kRepairing, later)});
  protos::Removes removes;
  removes.building = {"90"};
  // Only the building module is told of the removal, so the other two lose their records through
  // it.
  Injected<BuildingDataModuleImpl>()->ToRemoveData(0, removes);
  EXPECT_FALSE(Upgrades()->Get("90"));
  EXPECT_FALSE(Repairs()->Get("90"));
}

TEST_F(UpgradeAndRepairJourney, AnUpgradeWhoseTimerStartsAgainKeepsASingleTag) {
  player.EnterIsland();
  auto upgrade = Upgrade(BuildingUtils::GetSidByCellpos(Vec3i(island::kWarehouse, 0)),
                         BuildingUpdata::kUpgrading);
  upgrade->builidngTime = 300;
  upgrade->buildingUpEndTime = TimeUtil::GetServerSeconds() + 300'000;
  ServerSends({upgrade});
  Upgrades()->SetBuildUpdatesInit();
  // The second call starts the timer of the same upgrade again, and must reuse the tag of the
  // first.
  Upgrades()->SetBuildUpdatesInit();
  player.Step();
  EXPECT_EQ(player.Count("BuildingUpdateTag"), 1);
}

// A finished upgrade's tag goes back to the pool while its fallback for an ending that never
// plays still waits. The fallback must leave the tag's next showing alone.
TEST_F(UpgradeAndRepairJourney, APooledUpgradeTagForgetsTheDelaysOfItsLastShowing) {
  player.EnterIsland();
  const std::string sid = BuildingUtils::GetSidByCellpos(Vec3i(island::kWarehouse, 0));
  const auto start = [&sid] {
    auto upgrade = Upgrade(sid, BuildingUpdata::kUpgrading);
    upgrade->builidngTime = 300;
    upgrade->buildingUpEndTime = TimeUtil::GetServerSeconds() + 300'000;
    ServerSends({upgrade});
    Upgrades()->SetBuildUpdatesInit();
  };
  // Announces the end by a local event that carries just the sid, so the tag plays its ending
  // without a finish being asked of the server.
  const auto end = [&sid] {
    protos::BuildingUpdate ended;
    ended.sid = sid;
    Game::Event().Dispatch(LocalMessageType::BuildingUpdateEnd, ended);
  };
  start();
  end();
  player.Wait(2);
  EXPECT_EQ(player.Count("BuildingUpdateTag"), 0);

  // Counted from the first end, this showing starts at 2 seconds and ends at 4. At 5.1 the old
  // fallback has come due, yet the tag must still be there; by 6.1 its own completion has put it
  // away.
  start();
  player.Wait(2);
  end();
  // The first showing's fallback is due now, its second's completion a moment later.
  player.Wait(1.1);
  EXPECT_EQ(player.Count("BuildingUpdateTag"), 1);
  player.Wait(1);
  EXPECT_EQ(player.Count("BuildingUpdateTag"), 0);
}

}  // namespace
}  // namespace thornvale
