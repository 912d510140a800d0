#include "buildings/unveiling/building_camera.h"
#include "engine/assets/template.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using BuildingCameraTest = UiTest;

// The scene's template may move an edge of the narrowed limits; the rest keep theirs.
TEST_F(BuildingCameraTest, TheTemplatesLimitsTakePrecedence) {
  const Handle<Node> scene = SpawnXml(R"(<Node active="false" with="BuildingCamera">
                                           <Set.cameraParam EDGE_XMIN="-60" Zoom_Max="12"/>
                                         </Node>)");
  const CameraParam& limits = scene->Get<BuildingCamera>()->cameraParam;
  EXPECT_EQ(limits.EDGE_XMIN, -60);
  EXPECT_EQ(limits.Zoom_Max, 12);
  EXPECT_EQ(limits.EDGE_XMAX, -35);
  EXPECT_FLOAT_EQ(limits.Zoom_Elasticity_Time, 0.3f);
}

}  // namespace
}  // namespace thornvale
