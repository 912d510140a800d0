#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "engine/widgets/image.h"
#include "instances/instance_data_module.h"
#include "protos/envelope.h"
#include "tests/support/journey.h"
#include "tests/support/willow_isle.h"
#include "world/camera/perspective_camera.h"
#include "world/camera_controller.h"
#include "world/regions/region_data_module.h"
#include "world/regions/views/world_map_view.h"

namespace thornvale {
namespace {

constexpr char kView[] = "WorldMapView";
constexpr int kCottage = 800101;
constexpr int kHomeIsland = 100000;
constexpr int kReedIslet = 1;
constexpr int kReedGround = 10101;
// Where the reed islet's region has its sign.
constexpr Vec3i kReedSign{52, 166, 0};

using WorldMapJourney = Journey;

Handle<PerspectiveCamera> MapCamera() {
  const auto& cameras = PerspectiveCamera::dressObjects();
  return cameras.contains(WorldMapView::kCamera) ? cameras.at(WorldMapView::kCamera) : nullptr;
}

TEST_F(WorldMapJourney, TheMapShowsTheHomeIslandOverTheSeaInPerspectiveWhileItIsOpen) {
  player.EnterIsland();
  player.OpenBy("CommonView/WorldMapBtn", kView);
  player.Shot("the world map");

  EXPECT_TRUE(player.Sees("WorldMapView/Icon/Home"));
  EXPECT_FALSE(player.Sees("WorldMapView/Icon/1"));
  const Handle<PerspectiveCamera> camera = MapCamera();
  ASSERT_TRUE(camera);
  const Ref<Texture> picture = player.Find("WorldMapView/Preview")->Get<RawImage>()->texture;
  ASSERT_EQ(picture, camera->texture());
  // The far sea fills the picture; the nearest island stands in its lower left.
  EXPECT_EQ(picture->Pixels().At(10, 10).a, 255);

  player.Tap("WorldMapView/closeBtn");
  player.WaitUntilGone(kView);
  EXPECT_FALSE(camera->GetNode()->ActiveSelf());
  player.Tap("CommonView/WorldMapBtn");
  player.WaitFor(kView);
  EXPECT_EQ(MapCamera(), camera);
  EXPECT_TRUE(camera->GetNode()->ActiveSelf());
}

// A developer opens the reed islet's big region from the panel: its pin comes on the map under the
// islet's name, stays after a restart, and leads to the islet; the gull islet stays closed.
TEST_F(WorldMapJourney, ABigRegionThatOpensGetsItsNamedPinAndKeepsIt) {
  player.settings = "[main]\ndeveloper = true\n";
  server.ListAsDeveloper();
  player.EnterIsland();
  player.OpenBy("CommonView/WorldMapBtn", kView);
  EXPECT_FALSE(player.Sees("WorldMapView/Icon/1"));
  player.Back();
  player.WaitUntilGone(kView);

  player.Tap("left_up/EmBtn");
  player.OpenBy("TestView/GmBtn", "GmView");
  player.Tap("BigRegionText");
  player.Type("1");
  player.Tap("UnlockBigReigon");
  player.WaitUntilQuiet();
  EXPECT_TRUE(GameApp::Resolve<IBigRegionDataModule>()->IsUnlock(kReedIslet));
  EXPECT_TRUE(GameApp::Resolve<IRegionDataModule>()->IsUnlockRegion(kReedGround));
  player.Back();
  player.WaitUntilGone("GmView");
  player.Back();
  player.WaitUntilGone("TestView");

  for (const bool restarted : {false, true}) {
    if (restarted) player.Restart(60);
    player.WaitUntilQuiet();
    player.OpenBy("CommonView/WorldMapBtn", kView);
    player.Shot(restarted ? "the reed islet's pin after a restart" : "the reed islet's pin");
    EXPECT_TRUE(player.Sees("WorldMapView/Icon/1")) << "restarted " << restarted;
    EXPECT_TRUE(player.SeesText("Reed Shallows"));
    EXPECT_FALSE(player.Sees("WorldMapView/Icon/2"));
    if (restarted) continue;
    player.Back();
    player.WaitUntilGone(kView);
  }

  player.Back();
  player.WaitUntilGone(kView);
  EXPECT_FALSE(player.OnScreen(kReedSign)) << "the islet lies far behind the cottage";
  player.Tap("CommonView/WorldMapBtn");
  player.WaitFor(kView);
  player.Tap("WorldMapView/Icon/1");
  player.WaitUntilGone(kView);
  player.Wait(1);
  player.Shot("the reed islet, open");
  EXPECT_TRUE(player.OnScreen(kReedSign));
}

// A tap on the home island's pin closes the map over the cottage.
TEST_F(WorldMapJourney, ATapOnThePinOfHomeShowsTheCottage) {
  player.EnterIsland();
  const Handle<CameraController> camera = CameraController::Instance();
  camera->GetNode()->SetPosition(camera->GetNode()->Position() + Vec3(12, -8, 0));
  player.OpenBy("CommonView/WorldMapBtn", kView);
  player.Tap("WorldMapView/Icon/Home");
  player.WaitUntilGone(kView);
  player.Wait(1);
  const auto cottage = BuildingDataModule()->GetBuildingByCid(kCottage);
  ASSERT_TRUE(cottage);
  const Vec3 centre = BuildingUtils::GetBuildingCenterWorldPos(cottage->Cell(), kCottage);
  const Vec3 at = camera->GetNode()->Position();
  EXPECT_NEAR(at.x, centre.x, 0.5f);
  EXPECT_NEAR(at.y, centre.y, 0.5f);
}

// Away from home the home island's pin sails there, as the islands' Home does; a quick second tap
// finds the map gone and asks for nothing more.
TEST_F(WorldMapJourney, OnAnotherIslandThePinOfHomeSailsHome) {
  willow_isle::SailThere(player, server, 12);
  const Injected<IInstanceDataModule> islands;
  ASSERT_EQ(islands->InstanceId(), willow_isle::kWillow);
  player.OpenBy("CommonView/WorldMapBtn", kView);
  player.DoubleTap("WorldMapView/Icon/Home");
  player.WaitUntil("home", [&] { return islands->InstanceId() == kHomeIsland; }, 30);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Profile()->instanceId, kHomeIsland);
  EXPECT_TRUE(BuildingDataModule()->GetBuildingByCid(kCottage));
}

}  // namespace
}  // namespace thornvale
