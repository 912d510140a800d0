/*
 * Plays a small scripted beginner guide from start to end and checks what the player sees and what
 * reaches the server. The fixture swaps in its own guide table and arranges an account that has
 * yet to meet the guide, so the script starts once the island is entered. The test then follows
 * the table's chain of steps, and each wait must see one step's view come or go before the next
 * tap is made.
 */
#include "engine/widgets/canvas.h"
#include "protos/farm.h"
#include "sandbox/guide.h"
#include "tables/Guide2.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"

namespace thornvale {
namespace {

using namespace island;

constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";
constexpr char kDialog[] = "WorkNodeView_StoryDialogView2";
constexpr char kHole[] = "WorkNodeView_HoleMask2";
constexpr char kArrow[] = "WorkNodeView_ArrowGuide2";
constexpr char kWarehouseButton[] = "FeaturesView/WareHouseBtn";

// A new player's first guide in small: two lines, the hand and the hole on the warehouse's
// button, a hole on a plot, the seed drag over the field and a last line.
class GuidePointersJourney : public Journey {
 protected:
  GuidePointersJourney() {
    // Rows are chained by nextId, not by their place in the list or the size of their ID: 9008
    // leads to 9012, which leads back to 9009, then 9013, 9010 and 9011, whose -1 ends the guide.
    // A step put in between needs the nextId of the row before it changed too.
    ReplaceTable<Guide2_GuideData>(
        "ID,nextId,Group,type,StoryDialogID,InteractionID_UIName,InteractionID_UI,"
        "ArrowGuideUIName,ArrowGuideToID_UI,HoleMaskUIName,HoleMaskID,HoleMaskType,HoleMaskAlpha,"
        "MapMoveToBuilding,UIName,WaitTime,AvailableBuildingID",
        {"9001,9002,initguide,34,1001,,,,0,,0,0,0,0,,0,0",
         "9002,9003,initguide,34,1002,,,,0,,0,0,0,0,,0,0",
         "9003,9004,initguide,35,0,,,,0,,0,0,0,0,,0,0",
         "9004,9005,initguide,36,0,FeaturesView,-1,,0,,0,0,0,0,,0,0",
         "9005,9006,initguide,8,0,,,FeaturesView,-1,,0,0,0,0,,0,0",
         "9006,9007,initguide,6,0,,,,0,FeaturesView,-1,0,180,0,,0,0",
         "9007,9008,initguide,9,0,,,,0,,0,0,0,0,,0,0",
         "9008,9012,initguide,25,0,,,,0,,0,0,0,0,,2,0",
         "9012,9009,initguide,11,0,,,,0,,0,0,0,0,WareHouseView,0,0",
         "9009,9013,initguide,6,0,,,,0,,43050004,1,180,0,,0,43050004",
         "9013,9010,initguide,7,0,,,,0,,0,0,0,0,,0,0",
         "9010,9011,initguide,29,0,,,,0,,0,0,0,43050004,,0,43050004",
         "9011,-1,initguide,34,1004,,,,0,,0,0,0,0,,0,0"});
    server.Arrange(sandbox::MeetBeginnerGuide);
  }

  std::string Line() { return player.Reads(std::string(kDialog) + "/TextContent"); }
  // Where the player sees the lit place.
  ScreenPoint HoleMiddle() {
    // Read from the hole on the screen, because the table gives a building's id and not which of
    // the six plots is lit. The hole must already be showing.
    const Vec2 middle =
        engine::ScreenRect(player.Find(std::string(kHole) + "/MaskAniHole")).center();
    return {middle.x, middle.y};
  }
};

TEST_F(GuidePointersJourney, TheFirstGuideSpeaksPointsAndTeachesTheSeedDrag) {
  player.EnterIsland();
  player.WaitFor(kDialog);
  EXPECT_EQ(Line(), "Welcome to Thornvale! I'm Hazel, and this little island is all yours now.");
  player.Shot("the first line");
  player.Tap(std::string(kDialog) + "/FullScreenBtn");
  // The same dialog stays up for the second line, so there is no view to wait for, only time for
  // the text to change.
  player.Wait(0.5);
  EXPECT_EQ(Line(), "Fields feed everything here. Let's plant your very first wheat.");
  player.Tap(std::string(kDialog) + "/FullScreenBtn");
  // Unless the dialog is seen to go here, the later wait for it could not tell the closing line
  // from this one.
  player.WaitUntilGone(kDialog);

  player.WaitFor(kHole);
  EXPECT_TRUE(player.Sees(kArrow));
  player.Shot("the hand on the warehouse");
  // A stray tap beside the hole does nothing and the mask stays.
  player.Tap(ScreenPoint{960, 540});
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("DialogFarmCropsPlant"));
  EXPECT_TRUE(player.Sees(kHole));
  player.Tap(kWarehouseButton);
  player.WaitFor("WareHouseView");
  // The test taps nothing to close the warehouse; the guide has to do it, at the step that names
  // WareHouseView.
  player.WaitUntilGone("WareHouseView");

  player.WaitFor(kHole);
  player.Shot("the hole on a plot");
  player.OpenBy(HoleMiddle(), "DialogFarmCropsPlant");
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  player.WaitFor(kDialog);
  // One drag over six plots must reach the server as one message holding six plants, not six
  // messages.
  EXPECT_EQ(server.Count<protos::Plant_Plant_C>(), 1);
  EXPECT_EQ(server.Only<protos::Plant_Plant_C>()->plants.size(), 6u);
  EXPECT_EQ(Line(), "That's the way of it: plant, reap, fill an order. You'll do just fine!");
  player.Tap(std::string(kDialog) + "/FullScreenBtn");
  player.WaitUntilGone(kDialog);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kHole));
  EXPECT_FALSE(player.Sees(kArrow));
}

}  // namespace
}  // namespace thornvale
