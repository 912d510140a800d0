#include <cmath>

#include "protos/task.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "ui/common/tips/ui_bubble.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr int kPlank = 1503;
constexpr int kCorn = 1002;
constexpr int kWheat = 1001;
// The warehouse can be raised a level with what the barn holds.
constexpr char kUpgradeArrow[] = "Pend/*/arrowIcon";
// The cabin has the food that it asks for.
constexpr char kFoodAtHand[] = "[FeedOrder]/enoughIcon";
constexpr char kBarnFull[] = "FeaturesView/WareHouseBtn/Red_Node__/Full";
constexpr int kVisitWarehouse = 10006;

using RedTipJourney = Journey;

TEST_F(RedTipJourney, BubblesAndRedDotsComeAndGoWithTheStock) {
  player.EnterIsland();
  const int planks = server.Stock(kPlank);
  EXPECT_TRUE(player.Sees(kUpgradeArrow));
  EXPECT_FALSE(player.Sees(kFoodAtHand));
  EXPECT_FALSE(player.Sees(kBarnFull));

  server.Set(sandbox::Items(kPlank, 0));
  server.Give(sandbox::Items(kCorn, 2));
  server.Give(sandbox::Items(kWheat, 50));
  player.Sync();
  player.Wait(1);
  player.Shot("no planks, corn and a full barn");
  EXPECT_FALSE(player.Sees(kUpgradeArrow));
  EXPECT_TRUE(player.Sees(kFoodAtHand));
  EXPECT_EQ(player.Reads("[FeedOrder]/ItemText"), "<color=#96ff00>2</color>/2");
  EXPECT_TRUE(player.Sees(kBarnFull));

  server.Set(sandbox::Items(kPlank, planks));
  server.Set(sandbox::Items(kCorn, 0));
  server.Set(sandbox::Items(kWheat, 0));
  player.Sync();
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kUpgradeArrow));
  EXPECT_FALSE(player.Sees(kFoodAtHand));
  EXPECT_FALSE(player.Sees(kBarnFull));
}

// The task to visit the warehouse points at the bubble over it, and a tap there opens the
// warehouse as a tap on the building does: it counts as that tap.
TEST_F(RedTipJourney, ATapOnTheWarehousesBubbleIsAVisitForTheTasks) {
  player.EnterIsland();
  server.HandOutTask(kVisitWarehouse);
  player.Sync();
  player.Wait(3);
  player.WaitUntilQuiet();
  player.Tap(ScreenPoint{1300, 700});
  player.Wait(1);

  player.Tap(player.Find(kUpgradeArrow)->Parent());
  player.WaitFor("BuildUp");
  player.Back();
  player.WaitUntilGone("BuildUp");
  player.Wait(3);
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::TaskTryFinish_C>(), 1);
  EXPECT_EQ(server.Only<protos::TaskTryFinish_C>()->taskId, kVisitWarehouse);
}

// The bubbles over the island follow the camera's zoom: a sixth smaller, zoomed out to nine,
// and their own size again at five.
TEST_F(RedTipJourney, TheIslandsBubblesShrinkAsTheCameraMovesAway) {
  player.EnterIsland();
  const Handle<UIBubble> bubble = player.Find(kUpgradeArrow)->GetInParents<UIBubble>();
  ASSERT_TRUE(bubble);
  const auto scaleAt = [&](float size) {
    CameraController::Instance()->CamaraZoom4Target(size);
    player.Wait(0.2);
    return bubble->GetNode()->LocalScale().x;
  };
  EXPECT_NEAR(scaleAt(9), 1 - 0.5f * 4 / 17, 1e-3f);
  EXPECT_NEAR(scaleAt(5), 1, 1e-3f);
}

// A turn of the wheel in the editor gives the bubbles their size for the new zoom, but they stay
// out of sight with the layer that holds them until the editor is left.
TEST_F(RedTipJourney, TheIslandsBubblesStayAwayInTheEditorThoughTheCameraZooms) {
  player.EnterIsland();
  const Handle<UIBubble> bubble = player.Find(kUpgradeArrow)->GetInParents<UIBubble>();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  const float before = bubble->GetNode()->LocalScale().x;
  player.Wheel(ScreenPoint{700, 500}, -1);
  player.Wait(0.5);
  EXPECT_GT(std::abs(bubble->GetNode()->LocalScale().x - before), 1e-3f);
  EXPECT_FALSE(player.Sees(kUpgradeArrow));
  player.Tap("dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
  EXPECT_TRUE(player.Sees(kUpgradeArrow));
}

}  // namespace
}  // namespace thornvale
