// However far the player pans or zooms out, the camera comes to rest over the island, not out at
// sea, on the home island and on the islands the player sails to.
#include <algorithm>
#include <cmath>

#include "edit/cursor_building.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "tests/support/farm_store.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kIslandsButton[] = "CommonView/DuplicateShowBtn";
constexpr char kIslandCards[] =
    "InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent/*";

// A stroke across most of the screen, from one side of its middle to the other.
struct Pan {
  const char* finger;
  ScreenPoint from;
  ScreenPoint to;
};
constexpr Pan kPans[] = {
    {"right", {700, 540}, {1300, 540}},        {"left", {1300, 540}, {700, 540}},
    {"down", {960, 320}, {960, 780}},          {"up", {960, 780}, {960, 320}},
    {"up and left", {1300, 780}, {700, 320}},  {"down and right", {700, 320}, {1300, 780}},
    {"up and right", {700, 780}, {1300, 320}}, {"down and left", {1300, 320}, {700, 780}},
};

// A corner of the camera's range, and the strokes that take the camera there.
struct Corner {
  const char* name;
  Pan across;
  Pan along;
};
const Corner kCorners[] = {{"front left", kPans[0], kPans[2]},
                           {"back left", kPans[0], kPans[3]},
                           {"front right", kPans[1], kPans[2]},
                           {"back right", kPans[1], kPans[3]}};

class CameraBoundsJourney : public Journey {
 protected:
  void PanTo(const Corner& corner) {
    for (const Pan& pan : {corner.across, corner.along}) {
      for (int stroke = 0; stroke < 4; ++stroke) player.Drag(pan.from, {pan.to});
    }
    player.Wait(3);
  }

  // How much of the screen shows land, sand or grass, by a grid of points over it.
  static float LandOnTheScreen() {
    constexpr int kPoints = 6;
    const Handle<Camera> camera = CameraController::Instance()->MainCamera();
    const Handle<World> world = World::Current();
    int land = 0;
    for (int column = 0; column < kPoints; ++column) {
      for (int row = 0; row < kPoints; ++row) {
        const Vec2 point((column + 0.5f) * Screen::Width() / kPoints,
                         (row + 0.5f) * Screen::Height() / kPoints);
        const Vec3i cell = WorldUtil::WorldPos2CellPos(UIUtil::ScreenPos2WorldPos(point, camera));
        if (world->GetTileId(World::Layer::GroundSand, cell) > 0 ||
            world->GetTileId(World::Layer::GroundGrass, cell) > 0)
          ++land;
      }
    }
    return static_cast<float>(land) / (kPoints * kPoints);
  }

  void SailTo(int card) {
    player.Tap(kIslandsButton);
    player.WaitFor("InstanceEntryView");
    player.Wait(2);
    player.Tap(std::string(kIslandCards) + Format("[{0}]/Btn", card));
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
  }

  // Four strokes one way, the rebound given time, at the usual zoom, zoomed all the way in and
  // then all the way out.
  void ExpectTheIslandAfterEveryPan(const char* island) {
    for (const float notches : {0.f, 20.f, -40.f}) {
      if (notches != 0) player.Wheel(ScreenPoint{960, 540}, notches);
      for (const Pan& pan : kPans) {
        for (int stroke = 0; stroke < 4; ++stroke) player.Drag(pan.from, {pan.to});
        player.Wait(2);
        const std::string where = Format("strokes {0} on {1}{2}", pan.finger, island,
                                         notches > 0   ? ", zoomed in"
                                         : notches < 0 ? ", zoomed out"
                                                       : "");
        EXPECT_GE(LandOnTheScreen(), 0.5f) << where;
        Vec3 back;
        EXPECT_FALSE(CameraController::Instance()->IsOutRange(back)) << where;
        // A pan begun over land for sale offers no price: only a tap asks for one.
        EXPECT_FALSE(player.Sees("FarmUnLockView")) << where;
      }
    }
  }
};

// The island is a diamond in the rectangle of its edges: at the usual zoom, the view at each
// corner of the camera's range still shows more land than sea.
TEST_F(CameraBoundsJourney, EachCornerOfTheHomeIslandShowsMoreLandThanSea) {
  player.EnterIsland();
  const Handle<CameraController> camera = CameraController::Instance();
  float xmin, xmax, ymin, ymax;
  camera->GetCamaraRange(xmin, xmax, ymin, ymax);
  for (const Corner& corner : kCorners) {
    PanTo(corner);
    const Vec3 at = camera->GetNode()->Position();
    EXPECT_LT(std::min(std::abs(at.x - xmin), std::abs(at.x - xmax)), 0.01f) << corner.name;
    EXPECT_LT(std::min(std::abs(at.y - ymin), std::abs(at.y - ymax)), 0.01f) << corner.name;
    EXPECT_GT(LandOnTheScreen(), 0.5f) << corner.name;
  }
  player.Shot("the back right corner");
}

// A building bought from the store appears near the middle of the view, on free land that it may
// be put down on, wherever the camera has been taken.
TEST_F(CameraBoundsJourney, ABuildingBoughtAtEachCornerAppearsWhereItMayBePutDown) {
  player.EnterIsland();
  for (const Corner& corner : kCorners) {
    PanTo(corner);
    OpenView("FarmStoreView");
    BuyTheFirstDecoration(player);
    const Handle<CursorBuilding> cursor = CursorBuilding::Current();
    ASSERT_TRUE(cursor) << corner.name;
    const Vec3i cell = WorldUtil::WorldPos2CellPos(cursor->GetCurrentData().pos);
    const Handle<World> world = World::Current();
    EXPECT_TRUE(cursor->CanBuilding()) << corner.name;
    EXPECT_TRUE(world->GetTileId(World::Layer::GroundSand, cell) > 0 ||
                world->GetTileId(World::Layer::GroundGrass, cell) > 0)
        << corner.name;
    player.Tap("Cur_Btns/recoveBtn");
    player.WaitUntilGone("Cur_Btns");
    player.WaitUntilQuiet();
  }
}

// A building in hand, bought in the store or picked up in the editor, dragged out over the sea to
// the screen's corner takes the camera along to the edge of its range and no farther, and stays
// where that camera can still show its buttons: let go there, its tick, turn and cancel come into
// view, and the cancel takes it away.
TEST_F(CameraBoundsJourney, ABuildingDraggedOutOverTheSeaKeepsItsButtonsInView) {
  constexpr ScreenPoint kCorner{12, 12};
  constexpr ScreenPoint kBesideTheCorner{30, 24};
  constexpr const char* kButtons[] = {"Cur_Btns/confirmBtn", "Cur_Btns/turnBtn",
                                      "Cur_Btns/recoveBtn"};
  player.EnterIsland();
  const Handle<CameraController> camera = CameraController::Instance();
  for (const bool bought : {true, false}) {
    SCOPED_TRACE(bought ? "bought in the store" : "moved in the editor");
    if (bought) {
      OpenView("FarmStoreView");
      BuyTheFirstDecoration(player);
    } else {
      player.Tap("CommonView/ChangedModeBtn");
      player.WaitFor("dialog_edit/normalBackBtn");
      player.Tap(island::kCabin);
      player.WaitFor("Cur_Btns/confirmBtn");
    }
    player.Wait(0.5);  // Until it has been lifted.
    const Vec3 building =
        Camera::Main()->WorldToScreen(CursorBuilding::Current()->GetNode()->Position());
    player.Press(ScreenPoint{building.x, building.y});
    player.MoveTo(kCorner, 0.5);
    // A hand that stirs at the corner has the camera follow it to the edge.
    for (int stir = 0; stir < 20; ++stir) {
      player.MoveTo(kBesideTheCorner, 0.2);
      player.MoveTo(kCorner, 0.2);
    }
    float xmin, xmax, ymin, ymax;
    camera->GetCamaraRange(xmin, xmax, ymin, ymax);
    EXPECT_NEAR(camera->GetNode()->Position().x, xmin, 0.05f);
    player.Lift();
    player.Wait(1);
    player.Shot(bought ? "a bought building let go at sea" : "a moved building let go at sea");
    for (const char* button : kButtons) EXPECT_TRUE(player.OnScreen(button)) << button;
    Vec3 back;
    EXPECT_FALSE(camera->IsOutRange(back));
    player.Tap("Cur_Btns/recoveBtn");
    player.WaitUntilGone("Cur_Btns");
    if (!bought) {
      EXPECT_EQ(World::Current()->GetBuildingRealPos(Vec3i(island::kCabin.x, island::kCabin.y, 0)),
                Vec3i(island::kCabin.x, island::kCabin.y, 0));
      player.Back();
      player.WaitUntilGone("dialog_edit");
    }
    player.WaitUntilQuiet();
  }
}

TEST_F(CameraBoundsJourney, ThePlayerCannotPanOutToSeaOnAnyIsland) {
  player.EnterIsland();
  ExpectTheIslandAfterEveryPan("the home island");

  server.SetLevel(3);
  player.Sync();
  player.WaitUntilQuiet();
  SailTo(0);
  ExpectTheIslandAfterEveryPan("Willow Isle");
  player.Shot("willow isle after the pans");
}

// The edges that a building's close-up sets are narrower than the view at the island's zoom: the
// camera rests at their lower ends, where every clamp puts it, and does not swing between them.
TEST_F(CameraBoundsJourney, EdgesNarrowerThanTheViewHoldTheCameraStill) {
  player.EnterIsland();
  const Handle<CameraController> camera = CameraController::Instance();
  camera->SetCamaraParam({.DAMPING_DISTANCE_LEFT = 3,
                          .DAMPING_DISTANCE_RIGHT = 3,
                          .DAMPING_DISTANCE_UP = 2,
                          .DAMPING_DISTANCE_DOWN = 2,
                          .EDGE_XMIN = -60,
                          .EDGE_XMAX = -45,
                          .EDGE_YMIN = 40,
                          .EDGE_YMAX = 48,
                          .Zoom_Min = 3,
                          .Zoom_Max = 9.5f,
                          .Zoom_Elasticity_Min = 3.5f,
                          .Zoom_Elasticity_Max = 9});
  player.Drag(ScreenPoint{700, 540}, {ScreenPoint{1300, 540}});
  player.Wait(3);
  const float size = camera->MainCamera()->orthographicSize;
  const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  const Vec3 rest = camera->GetNode()->Position();
  EXPECT_NEAR(rest.x, -60 + size * aspect, 0.01f);
  EXPECT_NEAR(rest.y, 40 + size, 0.01f);
  Vec3 back;
  EXPECT_FALSE(camera->IsOutRange(back));
  player.Wait(1);
  EXPECT_EQ(camera->GetNode()->Position(), rest);
}

}  // namespace
}  // namespace thornvale
