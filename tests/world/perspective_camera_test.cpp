/*
 * Checks the cameras that draw one layer into a texture of their own, by their settings and by the
 * pixels they produce. Each kind keeps a map from node name to camera, where the newest of a name
 * wins. Users call addAUse and clearAUse in pairs, and the camera's node is active while uses
 * remain.
 */
#include "world/camera/perspective_camera.h"

#include <fmt/format.h>

#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using PerspectiveCameraTest = UiTest;

// The node is switched off at once, so that a camera found active later was switched on by its
// uses.
Handle<PerspectiveCamera> Make(const std::string& name) {
  const auto camera = Node::Create(name)->Add<PerspectiveCamera>();
  camera->GetNode()->SetActive(false);
  return camera;
}

TEST_F(PerspectiveCameraTest, DrawsTheNinthLayerInPerspectiveIntoItsTexture) {
  for (const auto [name, colour] : {std::pair{"red", "#ff0000"}, {"blue", "#0000ff"}}) {
    Content::AddFile(fmt::format("Test/{}.svg", name),
                     fmt::format(R"(<svg width="100" height="100"><rect width="100" height="100"
                                 fill="{}"/></svg>)",
                                 colour));
  }
  const auto dress = Node::Create("Dress")->Add<PerspectiveCamera>();
  // The Camera component is looked up only after a frame has run.
  Frames(1);
  const Handle<Camera> camera = dress->Get<Camera>();
  ASSERT_TRUE(camera);
  EXPECT_FALSE(camera->orthographic);
  EXPECT_EQ(camera->cullingMask, LayerBit(PerspectiveCamera::kLayer));
  EXPECT_EQ(dress->GetNode()->LocalPosition(), PerspectiveCamera::kPlace);
  EXPECT_EQ(camera->target, dress->texture());
  EXPECT_EQ(dress->texture()->Size(), Vec2(300, 300));

  // A red unit square on the ninth layer two units ahead, and a blue one on another layer nearer.
  const Vec3 ahead = PerspectiveCamera::kPlace + Vec3(0, 0, 2);
  SpawnXml(R"(<SpriteRenderer sprite="Test/red" layer="Tarrain"/>)")->SetPosition(ahead);
  // Nearer to the camera and in line with the red square, the blue one would cover it if the
  // culling mask let it through.
  SpawnXml(R"(<SpriteRenderer sprite="Test/blue"/>)")->SetPosition(ahead - Vec3(0, 0, 1));
  Frames(1);
  const Bitmap& picture = dress->texture()->Pixels();
  EXPECT_EQ(picture.At(150, 150), (Pixel{255, 0, 0, 255}));
  // At 60 degrees the texture is 2.31 units high two units ahead: the square is 130 pixels wide.
  EXPECT_EQ(picture.At(150 + 60, 150), (Pixel{255, 0, 0, 255}));
  // Half of 130 is 65, so the pixel 60 from the centre is red and the one 70 from it is empty.
  EXPECT_EQ(picture.At(150 + 70, 150).a, 0);
}

TEST_F(PerspectiveCameraTest, IsOnWhileAnythingUsesItAndKnownByTheLatestOfItsName) {
  const auto first = Make("Dress");
  const auto second = Make("Dress");
  EXPECT_EQ(PerspectiveCamera::dressObjects().at("Dress"), second);
  first->GetNode()->DestroyNow();
  // The older camera must not take the entry with it when it goes, since the name now belongs to
  // the second.
  EXPECT_EQ(PerspectiveCamera::dressObjects().at("Dress"), second);

  second->addAUse();
  second->addAUse();
  // Two uses less one leaves one, so the node stays on; the next release brings the count to 0 and
  // turns it off.
  second->clearAUse();
  EXPECT_TRUE(second->GetNode()->ActiveSelf());
  second->clearAUse();
  EXPECT_FALSE(second->GetNode()->ActiveSelf());
  second->clearAUse();
  EXPECT_FALSE(second->GetNode()->ActiveSelf());

  // This camera does own the entry, so here the name goes with it.
  second->GetNode()->DestroyNow();
  EXPECT_FALSE(PerspectiveCamera::dressObjects().contains("Dress"));
}

// The close-up of a figure: flat, and known apart from the perspective cameras of the same name.
TEST_F(PerspectiveCameraTest, TheExclusiveCameraDrawsTheNinthLayerFlat) {
  const auto perspective = Node::Create("Dress")->Add<PerspectiveCamera>();
  const auto flat = Node::Create("Dress")->Add<ExclusiveCamera>();
  Frames(1);
  const Handle<Camera> camera = flat->Get<Camera>();
  ASSERT_TRUE(camera);
  EXPECT_TRUE(camera->orthographic);
  EXPECT_EQ(camera->orthographicSize, flat->size);
  EXPECT_EQ(camera->nearClipPlane, ExclusiveCamera::kNearClipPlane);
  EXPECT_EQ(camera->cullingMask, LayerBit(DressCamera::kLayer));
  EXPECT_EQ(camera->target, flat->texture());
  EXPECT_EQ(flat->GetNode()->LocalPosition(), ExclusiveCamera::kPlace);
  EXPECT_EQ(ExclusiveCamera::dressObjects().at("Dress"), flat);
  // Both nodes are called Dress, yet neither camera replaces the other, because each kind has its
  // own map.
  EXPECT_EQ(PerspectiveCamera::dressObjects().at("Dress"), perspective);

  // A later user switches it on again after more releases than uses.
  flat->clearAUse();
  flat->clearAUse();
  EXPECT_EQ(flat->countUse, -2);
  EXPECT_FALSE(flat->GetNode()->ActiveSelf());
  // The count only rises from -2 to -1 here, so switching on cannot depend on its being positive.
  flat->addAUse();
  EXPECT_TRUE(flat->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace thornvale
