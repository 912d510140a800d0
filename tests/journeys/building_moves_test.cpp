#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "protos/building.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/building_editor.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kCabin = 830101;
constexpr int kPowderKeg = 870001;
// Beside the weeds, which its blast clears.
constexpr Vec2i kKeg{33, 134};
constexpr char kOrderBubble[] = "[FeedOrder]";
constexpr char kKegTag[] = "BombCountDownTag";

// What the server moves or removes, the island forgets where it was.
class BuildingMoveJourney : public Journey {
 protected:
  static int DrawnAt(Vec2i cell) { return World::Current()->GetBuildingId({cell.x, cell.y, 0}); }
  static bool RecordedAt(Vec2i cell) {
    return static_cast<bool>(BuildingDataModule()->GetBuilding(Vec3i(cell, 0)));
  }
  static Vec2 CellOnScreen(Vec2i cell) {
    return screen_search::ScreenCentre(BuildingUtils::GetBuildingGoByCellPos(Vec3i(cell, 0)));
  }

  void MoveInTheEditor(Vec2i from, Vec2i to) {
    EnterBuildingEditor(player);
    player.Tap(from);
    player.WaitFor("Cur_Btns/confirmBtn");
    player.Tap(to);
    player.Wait(0.3);
    player.Tap("Cur_Btns/confirmBtn");
    player.WaitUntilQuiet();
    // Out of the storage mode, and out of the editor.
    player.Tap("dialog_edit/normalBackBtn");
    player.Wait(0.5);
    player.Tap("dialog_edit/normalBackBtn");
    player.WaitUntilGone("dialog_edit");
    player.Wait(1);
  }
};

TEST_F(BuildingMoveJourney, AMovedHouseTakesItsOrderAlongAndLeavesItsOldCellsEmpty) {
  player.EnterIsland();
  MoveInTheEditor(island::kCabin, island::kMeadow);
  player.Shot("the cabin on the meadow");

  EXPECT_EQ(server.Only<protos::BuildMoreBuilding_C>()->infos.size(), 1);
  EXPECT_EQ(DrawnAt(island::kMeadow), kCabin);
  for (const Vec2i cell : {island::kCabin, island::kCabin + Vec2i(1, 1)}) {
    EXPECT_EQ(DrawnAt(cell), -1);
    EXPECT_FALSE(RecordedAt(cell));
  }
  // One order bubble, over the cabin where it stands now.
  ASSERT_EQ(player.Count(kOrderBubble), 1);
  EXPECT_NEAR(screen_search::ScreenCentre(player.Find(kOrderBubble)).x,
              CellOnScreen(island::kMeadow).x, 60);
}

// It leaves a spent keg, which diamonds mend into a keg again.
TEST_F(BuildingMoveJourney, AKegThatGoesOffLeavesASpentKegAndNothingOfTheWeeds) {
  constexpr int kSpentKeg = 870002;
  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::AddBuilding(farmer, kPowderKeg, kKeg.x, kKeg.y); });
  player.EnterIsland();
  player.WaitFor(kKegTag);
  EXPECT_EQ(DrawnAt(island::kWeeds), 860004);

  player.WaitUntilGone(kKegTag, 10);
  player.WaitUntilQuiet();
  // Long after, nothing of it is asked again.
  player.Wait(10);
  player.Shot("cleared");
  EXPECT_EQ(DrawnAt(island::kWeeds), -1);
  EXPECT_FALSE(RecordedAt(island::kWeeds));
  EXPECT_EQ(DrawnAt(kKeg), kSpentKeg);
  EXPECT_TRUE(RecordedAt(kKeg));
  EXPECT_EQ(server.Count<protos::TryBomb_C>(), 1);
  EXPECT_EQ(player.Count(kKegTag), 0);
}

}  // namespace
}  // namespace thornvale
