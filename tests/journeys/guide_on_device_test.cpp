#include "buildings/building_data_module.h"
#include "core/config_service.h"
#include "core/game.h"
#include "core/game_app.h"
#include "guide/guide_data_manager.h"
#include "guide/guide_service.h"
#include "player/currency_data_module.h"
#include "protos/guide.h"
#include "protos/task.h"
#include "sandbox/guide.h"
#include "tables/Guide2.h"
#include "tests/config/replace_table.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

// A new account whose server leaves the beginner guide to the device. The guide takes its first
// task, a task of the device's own.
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

  void PlayTheGuide() {
    player.EnterIsland();
    player.WaitUntil("the guide's tap", [] { return GuideRuns(); });
    player.Wait(1);
    player.Tap(ScreenPoint{960, 540});
    player.WaitUntil("the guide's end", [] { return !GuideRuns(); });
  }
};

TEST_F(GuideOnDeviceJourney, TheDeviceKeepsItsOwnBalancesAndTasksWhileTheGuideRunsOnIt) {
  PlayTheGuide();
  EXPECT_TRUE(OnDevice());
  EXPECT_EQ(server.Count<protos::TaskTryGet_C>(), 0) << "the device takes the guide's task";
  EXPECT_EQ(server.Count<protos::GuideFinish_C>(), 0);
  EXPECT_EQ(player.Reads("hud_main/CoText"), "1450") << "the device's own opening coins";
  EXPECT_EQ(ClientCoins(), 1450);
  EXPECT_EQ(GuideDataManager::Instance().currTaskId, 50010001);

  // Quitting keeps the device's data.
  player.Restart();
  EXPECT_TRUE(OnDevice());
  EXPECT_EQ(ClientCoins(), 1450);
}

}  // namespace
}  // namespace thornvale
