#include "core/game.h"
#include "guide/arrow_helper.h"
#include "sandbox/rules/assets.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr char kArrow[] = "WorkNodeView_ArrowGuide2";
constexpr int kWheat = 1001;
constexpr int kPlank = 1503;
const std::vector<Vec2i> kPlots{island::kPlotA, island::kPlotB, island::kPlotC,
                                island::kPlotD, island::kPlotE, island::kPlotF};

// Every Go of the island that a new player can reach, tapped in turn: each leads to a view, to a
// place with the arrow, or says in a tip why there is no way yet.
class GoButtonsJourney : public Journey {
 protected:
  // The camera comes to one of the cells and the arrow shows; it goes before the next Go.
  void PointsAt(const std::vector<Vec2i>& cells, const std::string& shot) {
    player.Wait(1);
    player.Shot(shot);
    EXPECT_TRUE(player.Sees(kArrow)) << shot;
    float nearest = 1e9f;
    for (const Vec2i cell : cells) nearest = std::min(nearest, player.FromMiddle(cell));
    EXPECT_LT(nearest, 300) << shot;
    player.Wait(5);
  }
  void Opens(const std::string& view, const std::string& shot) {
    player.WaitFor(view);
    player.Wait(0.5);
    player.Shot(shot);
    player.Back();
    player.WaitUntilGone(view);
  }
  void OpenBoard() {
    player.Tap("FeaturesView/OrderBtn");
    player.WaitFor("OrderView/CompletedBtn");
    player.Wait(0.5);
  }
};

// The magnifier drawn over the first task's picture leads to the plots, as the window's Find does.
TEST_F(GoButtonsJourney, TheMagnifierOverATasksPictureLeadsWhereItsFindDoes) {
  server.SetLevel(5);
  player.EnterIsland();
  player.WaitFor("MainTaskWindowView/Find");
  player.Wait(0.5);
  player.Tap("MainTaskWindowView/TargetNode2/fangdajing_image");
  PointsAt(kPlots, "the magnifier of the first task");
}

TEST_F(GoButtonsJourney, EveryGoOfTheIslandLeadsSomewhereOrSaysWhyNot) {
  server.SetLevel(5);
  server.Set(sandbox::Items(kWheat, 0));
  player.EnterIsland();

  // The first task's window: planting leads to the plots.
  player.WaitFor("MainTaskWindowView/Find");
  player.Wait(0.5);
  player.Tap("MainTaskWindowView/Find");
  PointsAt(kPlots, "go of the first task");

  // An order lacking wheat leads to a plot where wheat grows.
  OpenBoard();
  player.Tap("OrderView/ConsumablesRoot/*[0]/Root");
  player.WaitUntilGone("OrderView");
  PointsAt(kPlots, "go of an order");

  // A task of the daily board: planting, at the plots.
  player.OpenBy("FeaturesView/DailyTaskBtn",
                "DailyTaskView/DailyTask_ItemContent/*[0]/jupmToButton");
  player.Tap("DailyTaskView/DailyTask_ItemContent/*[0]/jupmToButton");
  player.WaitUntilGone("DailyTaskView");
  PointsAt(kPlots, "go of a daily task");

  // A material of the warehouse's next level that is lacking: planks are sold at the market.
  server.Set(sandbox::Items(kPlank, 0));
  player.Sync();
  player.OpenBy("FeaturesView/WareHouseBtn", "WareHouseView/skipButton");
  player.Tap("WareHouseView/skipButton");
  player.WaitFor("WareHouseView/=Upgrade the warehouse");
  player.OpenBy("WareHouseView/=Upgrade the warehouse", "BuildUp/=Plank");
  player.Shot("the warehouse's next level");
  player.Tap("BuildUp/=Plank");
  player.WaitUntilGone("BuildUp");
  PointsAt({island::kMarket}, "go of a warehouse material");

  // A good of an order that is held still leads to where it is got.
  server.Set(sandbox::Items(kWheat, 10));
  player.Sync();
  OpenBoard();
  player.Tap("OrderView/ConsumablesRoot/*[0]/Root");
  player.WaitUntilGone("OrderView");
  PointsAt(kPlots, "go of a held good");
}

}  // namespace
}  // namespace thornvale
