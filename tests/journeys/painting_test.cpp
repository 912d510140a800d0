#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "edit/edit_mode_manager.h"
#include "engine/render/camera.h"
#include "protos/building.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

using namespace island;
using Layer = World::Layer;

constexpr int kPathCid = 3001;
constexpr int kSandCid = 1002;
constexpr int kGrassCid = 1003;
constexpr char kList[] = "dialog_edit/road_edit_panel/roadList/Viewport/Content";
// Sand, grass and the pond come before the path.
constexpr char kSandCell[] = "dialog_edit/road_edit_panel/roadList/Viewport/Content/*[0]/btn";
constexpr char kPathCell[] = "dialog_edit/road_edit_panel/roadList/Viewport/Content/*[3]/btn";
constexpr Vec2i kRoad[] = {{33, 133}, {34, 133}, {35, 133}};
constexpr Vec2i kRoadOn{36, 133};
constexpr Vec2i kSandSpot{34, 135};
constexpr char kHint[] = "dialog_edit/titlePanel/hint";

class PaintingJourney : public Journey {
 protected:
  static int RoadAt(Vec2i cell) {
    return World::Current()->GetTileId(World::Layer::Road, Vec3i(cell.x, cell.y, 0));
  }
  static int GrassAt(Vec2i cell) {
    return World::Current()->GetTileId(World::Layer::GroundGrass, Vec3i(cell.x, cell.y, 0));
  }

  void OpenTheGroundTool() {
    player.EnterIsland();
    player.Tap("CommonView/ChangedModeBtn");
    player.WaitFor("dialog_edit/ModeBtns/changeRoadModeBtn");
    player.Tap("dialog_edit/ModeBtns/changeRoadModeBtn");
    player.WaitFor(kPathCell);
    player.Wait(0.6);
  }

  void PaintARoad() {
    player.Tap(kPathCell);
    player.WaitFor("dialog_edit/Road_SelectOne_Panel/chooseTile");
    for (const Vec2i cell : kRoad) {
      player.Tap(cell);
      player.Wait(0.2);
    }
  }
};

TEST_F(PaintingJourney, APaintedRoadGoesInOneBatchAndOutlivesARestart) {
  OpenTheGroundTool();
  player.Shot("ground-tool");
  EXPECT_EQ(player.Count(std::string(kList) + "/*"), 4);
  PaintARoad();
  player.Shot("painting");
  EXPECT_EQ(player.Reads(kHint), Game::Localize("edit_hint_paint"));
  EXPECT_FALSE(player.Sees("dialog_edit/ModeBtns"));
  EXPECT_FALSE(player.Sees("dialog_edit/normalBackBtn"));
  EXPECT_TRUE(player.Sees("dialog_edit/roadBtnPanel/roadConfirm"));
  EXPECT_EQ(server.Count<protos::BuildMore_C>(), 0);

  // Dragged on, an end of the road holds the camera: it follows the finger for a step at most,
  // where a free drag would take it the whole way.
  const Vec3 camera = engine::Camera::Main()->GetNode()->Position();
  player.Drag(kRoad[2], {kRoadOn});
  player.Wait(0.3);
  EXPECT_LT(glm::distance(engine::Camera::Main()->GetNode()->Position(), camera), 0.5f);
  EXPECT_EQ(RoadAt(kRoadOn), kPathCid);

  player.Tap("dialog_edit/roadBtnPanel/roadConfirm");
  player.WaitUntilQuiet();
  player.Shot("saved");
  const auto batch = server.Only<protos::BuildMore_C>();
  EXPECT_EQ(batch->infos.size(), std::size(kRoad) + 1);
  for (const auto& info : batch->infos) EXPECT_EQ(info->cid, kPathCid);
  EXPECT_TRUE(player.Sees("dialog_edit/roadBtnPanel/roadConfirm_gray"));
  EXPECT_TRUE(player.Sees("dialog_edit/normalBackBtn"));
  // An end that leaves the map under the pointer holds the camera no longer.
  EXPECT_FALSE(WorldController::Instance()->isRoadMove);

  player.Restart();
  for (const Vec2i cell : kRoad) EXPECT_EQ(RoadAt(cell), kPathCid);
}

TEST_F(PaintingJourney, UndoDrawsTheIslandAgainAndBackAsksAboutPaintedGround) {
  OpenTheGroundTool();
  PaintARoad();
  player.Tap("dialog_edit/roadBtnPanel/roadCancel");
  player.Wait(0.5);
  for (const Vec2i cell : kRoad) EXPECT_EQ(RoadAt(cell), -1);
  EXPECT_TRUE(player.Sees("dialog_edit/ModeBtns"));

  // Ground is painted with the list in sight, sand taking the grass away; back asks before it
  // leaves.
  EXPECT_EQ(GrassAt(kSandSpot), kGrassCid);
  player.Tap(kSandCell);
  player.Wait(0.3);
  player.Tap(kSandSpot);
  player.Wait(0.3);
  EXPECT_EQ(GrassAt(kSandSpot), -1);
  // Pressed again, the ground tool would start afresh and drop the sand.
  EXPECT_FALSE(player.Sees("dialog_edit/ModeBtns"));
  player.Tap("dialog_edit/normalBackBtn");
  player.WaitFor("Popup_tip_twoBtnOneX/ConfirmBtn");
  player.Shot("leaving");
  player.Tap("Popup_tip_twoBtnOneX/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::BuildMore_C>()->infos.front()->cid, kSandCid);
  player.Tap("dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
  player.Restart();
  EXPECT_EQ(GrassAt(kSandSpot), -1);
}

// Undo puts back every layer that the painting changed, on the map and after a restart.
TEST_F(PaintingJourney, UndoPutsBackTheGroundThatSandCovered) {
  constexpr Vec2i kSpots[] = {{34, 135}, {35, 135}};
  constexpr Layer kLayers[] = {Layer::GroundSand,  Layer::GroundStone, Layer::GroundSnow,
                               Layer::GroundGrass, Layer::Auto,        Layer::Water,
                               Layer::Road,        Layer::SimGrid};
  OpenTheGroundTool();
  // Each tile around the spots, as "x,y layer=id".
  const auto tiles = [&] {
    std::vector<std::string> ids;
    for (int x = 32; x <= 37; ++x) {
      for (int y = 133; y <= 137; ++y) {
        for (const Layer layer : kLayers) {
          const int id = World::Current()->GetTileId(layer, Vec3i(x, y, 0));
          ids.push_back(Format("{0},{1} {2}={3}", x, y, static_cast<int>(layer), id));
        }
      }
    }
    return ids;
  };
  const std::vector<std::string> before = tiles();
  player.Tap(kSandCell);
  player.Wait(0.3);
  for (const Vec2i spot : kSpots) {
    player.Tap(spot);
    player.Wait(0.3);
  }
  ASSERT_NE(tiles(), before);
  player.Shot("sand painted");
  player.Tap("dialog_edit/roadBtnPanel/roadCancel");
  player.Wait(0.5);
  player.Shot("sand undone");
  EXPECT_THAT(tiles(), testing::ElementsAreArray(before));
  // Out of the ground tool, then out of the editor.
  player.Tap("dialog_edit/normalBackBtn");
  player.Wait(0.6);
  player.Tap("dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
  EXPECT_THAT(tiles(), testing::ElementsAreArray(before));
  EXPECT_EQ(server.Count<protos::BuildMore_C>(), 0);
}

// Back puts a road brush away with the tool, though nothing was painted with it.
// The capture goes with the tools.
TEST_F(PaintingJourney, BackPutsAnUnusedBrushAway) {
  OpenTheGroundTool();
  const auto capture = player.Find("dialog_edit/capture");
  ASSERT_TRUE(capture);
  EXPECT_TRUE(capture->ActiveSelf());
  player.Tap(kPathCell);
  player.WaitFor("dialog_edit/Road_SelectOne_Panel/chooseTile");
  EXPECT_FALSE(capture->ActiveSelf());
  player.Back();
  player.Wait(0.6);
  player.Shot("brush-put-away");
  EXPECT_FALSE(player.Sees("dialog_edit/Road_SelectOne_Panel"));
  EXPECT_TRUE(player.Sees("dialog_edit/ModeBtns/changeRoadModeBtn"));
  EXPECT_TRUE(capture->ActiveSelf());
  EXPECT_EQ(EditModeManager::Instance().CurrentMode(), CConst::EditMode::ReadyEdit);
  EXPECT_EQ(player.Reads(kHint), Game::Localize("edit_hint"));
  player.Tap(kRoad[0]);
  player.Wait(0.3);
  EXPECT_EQ(RoadAt(kRoad[0]), -1);
}

// The refused road is still on the map, so it waits to be saved again or undone.
TEST_F(PaintingJourney, ARefusedSaveKeepsThePaintedRoadToBeSavedAgainOrUndone) {
  server.Refuse<protos::BuildMore_C>(sandbox::kBadRequest, 2);
  OpenTheGroundTool();
  PaintARoad();
  for (int save = 1; save <= 2; ++save) {
    player.Tap("dialog_edit/roadBtnPanel/roadConfirm");
    player.WaitUntilQuiet();
    ASSERT_EQ(server.Count<protos::BuildMore_C>(), save);
    EXPECT_EQ(server.All<protos::BuildMore_C>().back()->infos.size(), std::size(kRoad));
    EXPECT_TRUE(player.Sees("dialog_edit/roadBtnPanel/roadConfirm"));
    EXPECT_FALSE(player.Sees("dialog_edit/ModeBtns"));
  }
  player.Shot("refused");
  player.Tap("dialog_edit/roadBtnPanel/roadCancel");
  player.Wait(0.5);
  for (const Vec2i cell : kRoad) EXPECT_EQ(RoadAt(cell), -1);
  EXPECT_TRUE(player.Sees("dialog_edit/ModeBtns"));
  EXPECT_TRUE(player.Sees("dialog_edit/roadBtnPanel/roadConfirm_gray"));
}

}  // namespace
}  // namespace thornvale
