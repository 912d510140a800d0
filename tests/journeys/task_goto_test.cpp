#include <set>

#include "core/class_registry.h"
#include "core/game_app.h"
#include "engine/render/camera.h"
#include "sandbox/rules/building_records.h"
#include "tasks/main_task_module.h"
#include "tasks/task_handler.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kArrow[] = "WorkNodeView_ArrowGuide2";
constexpr int kCoins = 1;
constexpr int kCabinOffer = 830101;
const std::set<int> kHouseCids = {830101, 831101};

class TaskGoToJourney : public Journey {
 protected:
  // A go-to as the era track asks it of a handler that no task is bound to: a true answer leaves
  // the handler's hint for the view that opens next.
  static bool GoTo(TaskType kind, int target) {
    const Ref<BaseTaskHandler> handler = Class::Create<BaseTaskHandler>(EnumName(kind) + "Handler");
    if (!handler->GotoTip(target)) return false;
    handler->CacheGuideParam(target);
    return true;
  }
};

// Each go-to says whether it took the player somewhere, and its pointer goes again after a while.
TEST_F(TaskGoToJourney, AGoToSaysWhetherItLedSomewhereAndItsPointerGoesAgain) {
  struct Case {
    TaskType kind;
    int target;
    bool led;
    int hint;  // The id the next view points at; -1 for none.
  };
  const Case cases[] = {
      {TaskType::BuildRoad, 0, true, -1},
      // The order board stands, so the arrow points at it.
      {TaskType::CurrencyAdd, kCoins, true, -1},
  };
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto module = GameApp::Resolve<IMainTaskModule>();
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.kind));
    module->architectureId = -1;
    EXPECT_EQ(GoTo(c.kind, c.target), c.led);
    player.Wait(1);
    player.Shot("go-to of " + EnumName(c.kind));
    EXPECT_TRUE(player.Sees(kArrow));
    EXPECT_EQ(module->architectureId, c.hint);
    player.Wait(4);
    EXPECT_FALSE(player.Sees(kArrow));
  }
}

// A task for more people leads to a house when one stands; without one it points at the build
// button and only then leaves the store the house to offer.
TEST_F(TaskGoToJourney, MorePeopleLeadToAHouseElseToTheBuildButtonWithTheHouseToBuild) {
  for (const bool withHouses : {true, false}) {
    SCOPED_TRACE(withHouses);
    if (!withHouses) {
      server.Arrange([](sandbox::Player& farmer) {
        for (const auto& building : sandbox::Buildings(farmer)) {
          if (kHouseCids.contains(building->cid)) sandbox::RemoveBuilding(farmer, building->sid);
        }
      });
    }
    player.EnterIsland();
    player.WaitUntilQuiet();
    const auto module = GameApp::Resolve<IMainTaskModule>();
    module->architectureId = -1;
    EXPECT_EQ(GoTo(TaskType::Population, 0), !withHouses);
    player.Wait(1);
    player.Shot(withHouses ? "more people: the house" : "more people: the build button");
    EXPECT_TRUE(player.Sees(kArrow));
    EXPECT_EQ(module->architectureId, withHouses ? -1 : kCabinOffer);
    player.Quit();
  }
}

}  // namespace
}  // namespace thornvale
