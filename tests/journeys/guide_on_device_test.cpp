#include <gmock/gmock.h>

#include "buildings/building_data_module.h"
#include "core/config_service.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/assets/sprite.h"
#include "engine/widgets/image.h"
#include "farm/crops/plant_data_module.h"
#include "guide/guide_data_manager.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "protos/building.h"
#include "protos/farm.h"
#include "protos/guide.h"
#include "protos/task.h"
#include "sandbox/crops.h"
#include "sandbox/guide.h"
#include "sandbox/rules/building_records.h"
#include "services/guide/guide_service.h"
#include "services/resources/resource_service_extension.h"
#include "tables/Guide2.h"
#include "tables/MainTask.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "world/world.h"

namespace thornvale {
namespace {

using namespace island;

constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";
constexpr char kCornSeed[] = "DialogFarmCropsPlant/Seed2";
constexpr char kSickle[] = "dialog_farm_reap/Scroll View/*[0]";
constexpr int kWheat = 1001;
constexpr int kCorn = 1002;
constexpr char kWheatPicture[] = "Atlas/ItemIcon%ItemIcon.wheat";
constexpr char kFirstCard[] = "MainTaskView/Content/*[0]";
const std::vector<Place> kPlots{kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF};

// A new account whose server leaves the beginner guide to the device. The guide takes its first
// task and lets the player farm: planting, then reaping, each a task of the device's own.
class GuideOnDeviceJourney : public Journey {
 protected:
  GuideOnDeviceJourney() {
    player.prepare = [] {
      ReplaceTable<Guide2_GuideData>(
          "ID,nextId,returnId,Group,TriggerScene,type,TaskID",
          {"901,902,0,initguide,-1,38,50010001", "902,-1,0,initguide,-1,102,"});
    };
    server.Arrange(sandbox::MeetBeginnerGuideOnDevice);
  }
  static bool GuideRuns() { return Game::Guide()->HasGoingGuide(); }
  static bool OnDevice() { return !GuideDataManager::Instance().CheckLocalTaskInfo(); }
  static int ClientCoins() { return Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co); }
  static int ClientWheat() { return Game::DataItem()->getItemNumById(kWheat); }
  // The crop that the client holds on each of the six plots, 0 for none.
  static std::vector<int> CropsOnPlots() {
    std::vector<int> crops;
    const auto plots = GameApp::Resolve<IBuildingDataModule>()->GetBuildingsByCid(kCropPlotCid);
    for (const Vec2i place : {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF}) {
      const auto plot = std::ranges::find_if(
          plots, [&](const auto& plot) { return plot->x == place.x && plot->y == place.y; });
      const auto crop = plot == plots.end()
                            ? nullptr
                            : GameApp::Resolve<IPlantDataModule>()->GetData((*plot)->sid);
      crops.push_back(crop ? crop->cropCid : 0);
    }
    return crops;
  }
  std::string FirstCard() { return player.Find(kFirstCard)->name; }
  Ref<Sprite> FirstCardPicture() {
    return player.Find(std::string(kFirstCard) + "/Mask/Icon")->Get<Image>()->sprite;
  }

  void PlayTheGuide() {
    player.EnterIsland();
    player.WaitUntil("the guide's tap", [] { return GuideRuns(); });
    player.Wait(1);
    player.Tap(ScreenPoint{960, 540});
    player.WaitUntil("the guide's end", [] { return !GuideRuns(); });
  }
  void Plant(const char* seed = kSeed, const std::vector<Place>& plots = kPlots) {
    player.Tap(plots.front());
    player.WaitFor("DialogFarmCropsPlant");
    player.Drag(seed, plots);
    player.WaitUntilQuiet();
  }
  // The device's crops ripen in a minute.
  void Reap(const std::vector<Place>& plots = kPlots) {
    player.Wait(70);
    player.Tap(plots.front());
    player.WaitFor("dialog_farm_reap");
    player.Drag(kSickle, plots);
    player.WaitUntilQuiet();
  }
};

TEST_F(GuideOnDeviceJourney, TheFirstFarmingStaysOnTheDeviceUntilOneSummaryMakesTheServerAgree) {
  PlayTheGuide();
  EXPECT_TRUE(OnDevice());
  EXPECT_EQ(server.Count<protos::TaskTryGet_C>(), 0) << "the device takes the guide's task";
  EXPECT_EQ(server.Count<protos::GuideFinish_C>(), 0);
  EXPECT_EQ(player.Reads("hud_main/CoText"), "1450") << "the device's own opening coins";
  EXPECT_EQ(ClientCoins(), 1450);
  EXPECT_EQ(GuideDataManager::Instance().currTaskId, 50010001);
  // The device counts its tasks itself: the strip shows each by its picture, without a count.
  EXPECT_EQ(player.Count("MainTaskView/Content/*"), 1);
  EXPECT_EQ(FirstCardPicture(), ResourceServiceExtension::LoadSprite(kWheatPicture));
  EXPECT_FALSE(player.Sees(std::string(kFirstCard) + "/CountTmp"));

  Plant();
  player.Shot("planted on the device");
  EXPECT_EQ(server.Count<protos::Plant_Plant_C>(), 0);
  EXPECT_EQ(FirstCardPicture(), ResourceServiceExtension::LoadSprite(kWheatPicture))
      << "the reaping task";

  // Quitting keeps the device's crops; reaping ends the device's tasks and sends the summary.
  player.Restart();
  EXPECT_TRUE(OnDevice());
  Reap();
  EXPECT_EQ(server.Count<protos::Plant_Reap_C>(), 0);
  ASSERT_EQ(server.Count<protos::GuideFinish_C>(), 1);
  EXPECT_FALSE(OnDevice());
  EXPECT_EQ(ClientWheat(), 6);
  EXPECT_EQ(server.Stock(kWheat), ClientWheat());
  EXPECT_EQ(server.Coins(), ClientCoins());
  EXPECT_EQ(server.Energy(), Game::DataCurrency()->GetCurrencyNum(CurrencyType::Vi));
  EXPECT_EQ(server.Diamonds(), Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di));
  // The server's first task takes the place of the device's last one at once, not at the next
  // start.
  player.Wait(3);
  EXPECT_EQ(player.Count("MainTaskView/Content/*"), 1);
  EXPECT_THAT(FirstCard(), testing::HasSubstr("10001"));

  // From here on the server keeps the farm, and the summary is never sent again.
  player.Restart();
  EXPECT_FALSE(OnDevice());
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  Plant();
  EXPECT_EQ(server.Count<protos::Plant_Plant_C>(), 1);
  EXPECT_EQ(server.Count<protos::GuideFinish_C>(), 1);
}

// The device's island holds the buildings the server made for the account, under the same sids,
// so the farm goes on at once after the summary.
// Weeds cleared while the device keeps the farm take their energy from the device's own count and
// are gone at once, the server hearing nothing of them.
TEST_F(GuideOnDeviceJourney, WeedsClearedOnTheDeviceTakeTheirEnergyThere) {
  PlayTheGuide();
  const int energy = Game::DataCurrency()->GetCurrencyNum(CurrencyType::Vi);
  player.Tap(kWeeds);
  player.WaitFor("BuildingUnLockTag/repair");
  player.Tap("BuildingUnLockTag/repair");
  player.Wait(4);
  player.WaitUntilQuiet();
  EXPECT_TRUE(OnDevice());
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Vi), energy - 1);
  EXPECT_EQ(player.Reads("hud_main/EnText"), std::to_string(energy - 1) + "/60");
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 0);
  EXPECT_FALSE(World::Current()->HasBuilding(Vec3i(kWeeds, 0)));
}

TEST_F(GuideOnDeviceJourney, PlantingRightAfterTheSummaryGoesToTheServer) {
  PlayTheGuide();
  Plant();
  Reap();
  ASSERT_EQ(server.Count<protos::GuideFinish_C>(), 1);
  ASSERT_FALSE(OnDevice());
  for (const auto& building : GameApp::Resolve<IBuildingDataModule>()->GetAllIslandBuilding()) {
    const auto kind = server.Look([&](sandbox::Player& farmer) {
      const auto found = sandbox::FindBuilding(farmer, building->sid);
      return found ? found->cid : 0;
    });
    EXPECT_EQ(kind, building->cid) << "building " << building->sid;
  }
  Plant();
  ASSERT_EQ(server.Count<protos::Plant_Plant_C>(), 1);
  EXPECT_EQ(server.Only<protos::Plant_Plant_C>()->plants.size(), kPlots.size());
  EXPECT_EQ(server.Look([](sandbox::Player& farmer) {
    return farmer.Part<sandbox::Plots>().growing.size();
  }),
            kPlots.size());
}

// The device records the plots that were sown with what was sown on them, and a reaping takes
// only the plots reaped.
TEST_F(GuideOnDeviceJourney, TheDeviceKeepsEachPlotAsItWasSown) {
  PlayTheGuide();
  Plant(kCornSeed, {kPlotA, kPlotB});
  EXPECT_EQ(CropsOnPlots(), (std::vector{kCorn, kCorn, 0, 0, 0, 0}));
  player.Wait(30);
  Plant(kSeed, {kPlotC});
  player.Restart();
  ASSERT_TRUE(OnDevice());
  EXPECT_EQ(CropsOnPlots(), (std::vector{kCorn, kCorn, kWheat, 0, 0, 0}));

  Reap({kPlotA, kPlotB});
  EXPECT_EQ(CropsOnPlots(), (std::vector{0, 0, kWheat, 0, 0, 0}));
  EXPECT_EQ(Game::DataItem()->getItemNumById(kCorn), 2);
  player.Restart();
  EXPECT_EQ(CropsOnPlots(), (std::vector{0, 0, kWheat, 0, 0, 0}));
}

// A planting that ends the device's tasks is counted in the summary that this sends.
TEST_F(GuideOnDeviceJourney, TheSummarySentByAPlantingCountsThatPlanting) {
  player.prepare = [guide = player.prepare] {
    guide();
    ReplaceTable<MainTask_Data>(
        "id,TaskLimt,Origin,TaskType,TargetId,TargetCount,Title,Describe,ImageUrl",
        {"50010001,,1,1,1001,1,task_plant,task_plant_desc,Atlas/ItemIcon%ItemIcon.wheat",
         "50010003,50010001,1,1,1002,1,task_plant,task_plant_desc,Atlas/ItemIcon%ItemIcon.corn",
         "50010008,50010003,1,11,0,1,task_order_one,task_order_desc,",
         "10001,,0,1,1001,3,task_plant,task_plant_desc,"});
  };
  PlayTheGuide();
  Plant(kSeed, {kPlotA});
  Plant(kCornSeed, {kPlotB});
  ASSERT_EQ(server.Count<protos::GuideFinish_C>(), 1);
  EXPECT_TRUE(server.Only<protos::GuideFinish_C>()->plantWheatAgain);
}

TEST_F(GuideOnDeviceJourney, ASummaryThatTheServerDidNotTakeIsSentAgainAtTheNextLogin) {
  PlayTheGuide();
  Plant();
  server.Refuse<protos::GuideFinish_C>();
  Reap();
  EXPECT_TRUE(OnDevice()) << "the device keeps its data while the server has not taken it";
  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GuideFinish_C>(), 2);
  EXPECT_FALSE(OnDevice());
  EXPECT_EQ(server.Stock(kWheat), ClientWheat());
}

}  // namespace
}  // namespace thornvale
