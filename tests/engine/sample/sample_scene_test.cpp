/*
 * Shows the sample scene at several screen sizes, checks its layout for faults and saves a picture
 * of each size, then checks that a tap reaches a button and changes the text beside it. The tests
 * drive the runtime by hand, stepping frames after a change before they judge the result.
 */
#include "tests/engine/sample/sample_scene.h"

#include <fmt/format.h>

#include "engine/assets/content.h"
#include "engine/scene/screen.h"
#include "engine/widgets/layout_check.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/text.h"
#include "tests/engine/widgets/widget_test.h"

namespace engine {
namespace {

class SampleScene : public WidgetTest {
 protected:
  // The pictures are left in pictures/ beside the test program.
  void ExpectToFitEveryScreen(Handle<Node> widgets, const std::string& name) {
    // Files are named after the name and size, such as sample-1280x720.png, so the two callers
    // must pass different names.
    const auto folder = Content::DefaultRoots().back().parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    for (const Vec2i size : {Vec2i(1920, 1080), Vec2i(1280, 720), Vec2i(1024, 768)}) {
      Screen::SetSize(size.x, size.y);
      // The new size needs frames to pass before the layout is checked and drawn.
      runtime.StepFrames(3);
      EXPECT_THAT(FindLayoutFaults(widgets), testing::IsEmpty());
      const std::string file = fmt::format("{}-{}x{}.png", name, size.x, size.y);
      EXPECT_TRUE(runtime.Picture().SavePng(folder / file));
    }
  }
};

TEST_F(SampleScene, FitsEveryShapeOfScreen) { ExpectToFitEveryScreen(ShowSampleScene(), "sample"); }

TEST_F(SampleScene, SoDoesTheRestOfTheKit) {
  // The argument is evaluated first, so the sample content is already added when "Sample/More" is
  // looked up. Only the part under this node is checked for faults.
  const Handle<Node> more = Spawn("Sample/More", ShowSampleScene());
  more->FindDeep<RecyclingList>("Tasks")->Show(9, {});
  Tap(more->FindDeep("Order"));
  ExpectToFitEveryScreen(more, "kit");
}

TEST_F(SampleScene, AnswersATapThroughBothCameras) {
  const Handle<Node> widgets = ShowSampleScene();
  runtime.StepFrames(2);
  Tap(widgets->FindDeep("Sell"));
  EXPECT_EQ(widgets->FindDeep<Text>("Sold")->GetText(), "1");
}

}  // namespace
}  // namespace engine
