#include "tests/engine/sample/sample_scene.h"

#include "engine/assets/content.h"
#include "engine/scene/screen.h"
#include "engine/widgets/layout_check.h"
#include "engine/widgets/text.h"
#include "tests/engine/widgets/widget_test.h"

namespace engine {
namespace {

using SampleScene = WidgetTest;

// The pictures are left in pictures/ beside the test program.
TEST_F(SampleScene, FitsEveryShapeOfScreen) {
  const Handle<Node> widgets = ShowSampleScene();
  const auto folder = Content::DefaultRoots().back().parent_path() / "pictures";
  std::filesystem::create_directories(folder);
  for (const Vec2i size : {Vec2i(1920, 1080), Vec2i(1280, 720), Vec2i(1024, 768)}) {
    Screen::SetSize(size.x, size.y);
    runtime.StepFrames(3);
    EXPECT_THAT(FindLayoutFaults(widgets), testing::IsEmpty());
    const std::string name = "sample-" + std::to_string(size.x) + "x" + std::to_string(size.y);
    EXPECT_TRUE(runtime.Picture().SavePng(folder / (name + ".png")));
  }
}

TEST_F(SampleScene, AnswersATapThroughBothCameras) {
  const Handle<Node> widgets = ShowSampleScene();
  runtime.StepFrames(2);
  Tap(widgets->FindDeep("Sell"));
  EXPECT_EQ(widgets->FindDeep<Text>("Sold")->GetText(), "1");
}

}  // namespace
}  // namespace engine
