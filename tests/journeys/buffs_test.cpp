#include <gmock/gmock.h>

#include "farm/factory/factory_build_data.h"
#include "farm/factory/factory_data_module.h"
#include "protos/building.h"
#include "protos/factory.h"
#include "protos/map_records.h"
#include "sandbox/buffs.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using ::testing::HasSubstr;

constexpr int kDairy = 809101;
constexpr int kMilk = 1102;
constexpr int kBusyDay = 1002;  // Mills, dairies and bakeries work 25 % faster.
constexpr int kBusyDaySeconds = 120;
constexpr ScreenPoint kIsland{960, 640};

class BuffJourney : public Journey {
 protected:
  void OpenDairy() {
    server.Arrange([](sandbox::Player& farmer) {
      sandbox::AddBuilding(farmer, kDairy, island::kMeadow.x, island::kMeadow.y);
    });
    server.Set(sandbox::Items(kMilk, 12));
    player.EnterIsland();
    player.Tap(island::kMeadow);
    player.WaitFor("PlantView2/Recipe1");
    player.Tap("PlantView2/Recipe1/ImageIcon");
  }

  void Make() {
    player.Drag("PlantView2/Recipe1/ImageIcon", {kIsland});
    player.WaitUntilQuiet();
  }

  // Of the cheese being made, in seconds, as the server's record of the dairy says.
  static int64_t ServersMakingTime() {
    const auto dairy = Injected<IFactoryDataModule>()->GetFactoryBuildDataById(kDairy);
    for (const auto& slot : dairy->fieldList) {
      if (slot->State() == BakeryBoxState::ProductState)
        return (slot->gridData->end_date - slot->gridData->start_date) / 1000;
    }
    return 0;
  }

  size_t BuffsHeld() {
    return server.Look(
        [](sandbox::Player& farmer) { return farmer.Part<sandbox::Buffs>().bySid.size(); });
  }
};

TEST_F(BuffJourney, ATwoMinuteBuffShortensTheDairysTimeUntilItsEndIsAskedForAndComes) {
  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::GrantBuff(farmer, kBusyDay, kBusyDaySeconds); });
  OpenDairy();
  player.Shot("buffed");
  // 45 s less a quarter, rounded up.
  EXPECT_THAT(player.Reads("PlantView2/TextTimeLeft"), HasSubstr(">34<"));

  // The first cheese of all is ready at once; the next one takes the buffed time.
  Make();
  player.Tap("PlantView2/ImageBottomItem0/ImageNick");
  player.WaitUntilQuiet();
  Make();
  EXPECT_EQ(ServersMakingTime(), 34);

  player.Wait(kBusyDaySeconds);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::DelBuff_C>(), 1);
  EXPECT_EQ(server.Only<protos::DelBuff_C>()->buffId, 1);
  EXPECT_EQ(BuffsHeld(), 0);
  player.Tap("PlantView2/Recipe2/ImageIcon");
  player.Tap("PlantView2/Recipe1/ImageIcon");
  EXPECT_THAT(player.Reads("PlantView2/TextTimeLeft"), HasSubstr(">45<"));
}

}  // namespace
}  // namespace thornvale
