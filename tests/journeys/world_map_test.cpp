#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "engine/widgets/image.h"
#include "protos/envelope.h"
#include "tests/support/journey.h"
#include "world/camera/perspective_camera.h"
#include "world/camera_controller.h"
#include "world/regions/views/world_map_view.h"

namespace thornvale {
namespace {

constexpr char kView[] = "WorldMapView";
constexpr int kCottage = 800101;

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

TEST_F(WorldMapJourney, ABigRegionThatOpensGetsItsPin) {
  player.EnterIsland();
  server.Rewrite<protos::LoginLog_C>([](protos::Common_response_S& response) {
    if (!response.updates) response.updates = MakeRef<protos::Updates>();
    response.updates->bigRegionUnlock = MakeRef<protos::BigRegionUnlock>();
    response.updates->bigRegionUnlock->cids = {1};
  });
  player.Sync();
  player.Tap("CommonView/WorldMapBtn");
  player.WaitFor(kView);

  EXPECT_TRUE(player.Sees("WorldMapView/Icon/1"));
  EXPECT_FALSE(player.Sees("WorldMapView/Icon/2"));
  EXPECT_TRUE(player.Sees("WorldMapView/Icon/Home"));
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

}  // namespace
}  // namespace thornvale
