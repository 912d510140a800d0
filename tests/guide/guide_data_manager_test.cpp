/*
 * Checks the progress that the guide keeps on the device for a player: changed and removed
 * buildings, the wheat count, sown crops and the flags that choose between local and server tasks.
 * Values are written through the manager and read back as merged lists, stored text or the plant
 * module's plots. The manager is one shared instance, so its flags outlive a test.
 */
#include "guide/guide_data_manager.h"

#include "core/game_app.h"
#include "farm/crops/plant_data_module.h"
#include "guide/service/guide_local_store.h"
#include "protos/farm.h"
#include "protos/map_records.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using Sids = std::vector<std::string>;

Ref<protos::Building> Building(const std::string& sid, int cid) {
  auto building = MakeRef<protos::Building>();
  building->sid = sid;
  building->cid = cid;
  return building;
}

class GuideDataManagerTest : public UiTest {
 protected:
  // Stored values belong to the current player, so the id is set before a test reads or writes
  // any.
  GuideDataManagerTest() { guide.SetUId(77); }
  // Flattens each merged building to "sid:cid", so one comparison checks content, order and
  // duplicates.
  Sids Merged(const std::vector<Ref<protos::Building>>& base) const {
    Sids sids;
    for (const auto& building : guide.GetLocalBuildingList(base))
      sids.push_back(building->sid + ":" + std::to_string(building->cid));
    return sids;
  }
  GuideDataManager& guide = GuideDataManager::Instance();
};

TEST_F(GuideDataManagerTest, TheDeviceIslandIsTheBaseLessWhatWentThenWhatChangedOnceEach) {
  const std::vector base{Building("1", 10), Building("2", 20), Building("3", 30)};
  EXPECT_EQ(Merged(base), (Sids{"1:10", "2:20", "3:30"}));

  guide.SaveUpdateBuildingData2Local({Building("2", 21)});
  guide.SaveUpdateBuildingData2Local({Building("9", 90)});
  // The second change moves building 2 behind 9 as well as replacing its cid, hence "9:90" before
  // "2:22" below.
  guide.SaveUpdateBuildingData2Local({Building("2", 22)});
  guide.SaveRemoveBuildingData2Local({"3"});
  guide.SaveUpdateBuildingData2Local({Building("3", 31)});
  // A building changed twice is there once, as last changed; one removed stays removed.
  EXPECT_EQ(Merged(base), (Sids{"1:10", "9:90", "2:22"}));
}

TEST_F(GuideDataManagerTest, TheStoreKeepsEachPlayersValuesApartAndReadsBadTextAsNothing) {
  // Empties the count first, so that the two plantings below take it from nothing to "1" and then
  // to the point where the question is answered yes.
  guide.Save2Local(GuideDataManager::PlantWheatNumKey, "");
  EXPECT_FALSE(guide.GetBPlantWheatAgain());
  guide.SavePlantNum2Local();
  EXPECT_EQ(guide.GetLocalData(GuideDataManager::PlantWheatNumKey), "1");
  guide.SavePlantNum2Local();
  EXPECT_TRUE(guide.GetBPlantWheatAgain());
  guide.SetUId(78);
  EXPECT_EQ(guide.GetLocalData(GuideDataManager::PlantWheatNumKey), "");

  EXPECT_TRUE(local_store::DecodeList<protos::Building>("{not json").empty());
  // A number where the sid's text belongs spoils the list, while the number list below drops just
  // its bad entry and keeps 1 and 3.
  EXPECT_TRUE(local_store::DecodeList<protos::Building>(R"([{"sid":5}])").empty());
  EXPECT_EQ(local_store::DecodeNumbers("[1,\"x\",3]"), (std::vector<int>{1, 3}));
}

// The guide's free ripening ripens what was sown, as it was sown, and sows nothing; once all is
// reaped the device is no longer farming.
TEST_F(GuideDataManagerTest, RipeningOnTheDeviceKeepsEachCropAndLeavesEmptyPlotsEmpty) {
  StartDataModules();
  auto corn = MakeRef<protos::PlantCrop>();
  corn->sid = "plotA";
  corn->CropCid = 1002;
  guide.CreateFarm({corn});
  // plotB was never sown, so ripening it must not create a crop.
  guide.UpdateFarmState({"plotA", "plotB"});

  const auto plots = GameApp::Resolve<IPlantDataModule>();
  ASSERT_TRUE(plots->GetData("plotA"));
  EXPECT_EQ(plots->GetData("plotA")->cropCid, 1002);
  EXPECT_EQ(plots->GetData("plotA")->endTime, 0);
  EXPECT_FALSE(plots->GetData("plotB"));
  // The stored copy has to ripen along with the module's plot: both end times become 0 and the
  // crop id stays 1002.
  const auto stored =
      local_store::DecodeList<protos::PlantCrop>(guide.GetLocalData(GuideDataManager::FarmDataKey));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]->CropCid, 1002);
  EXPECT_EQ(stored[0]->et, 0);

  guide.RemoveFarm({"plotA"});
  EXPECT_FALSE(plots->GetData("plotA"));
  EXPECT_FALSE(guide.IsExitFarming());
}

TEST_F(GuideDataManagerTest, TheModeFollowsRecordTheSummaryStillToSendAndTheServersKnowledge) {
  struct Case {
    bool record, waiting, server;
    bool onServer;
  };
  // Recording wins over the other flags; otherwise a summary still waiting means local, even when
  // the server's data is in use; with neither, the server flag decides.
  for (const Case& c : {Case{true, true, false, true}, Case{false, true, true, false},
                        Case{false, false, true, true}, Case{false, false, false, false}}) {
    guide.IsRecordGuide = c.record;
    guide.NeedWaitSyn = c.waiting;
    guide.useServerData = c.server;
    EXPECT_EQ(guide.CheckLocalTaskInfo(), c.onServer) << c.record << c.waiting << c.server;
  }
  // Puts the shared instance's flags back for the tests that run after this one.
  guide.IsRecordGuide = guide.NeedWaitSyn = false;
  guide.useServerData = true;
}

}  // namespace
}  // namespace thornvale
