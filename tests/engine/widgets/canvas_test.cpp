#include "engine/input/wheel_cover.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "tests/engine/widgets/widget_test.h"

namespace engine {
namespace {

// Points are canvas units from the centre.
using CanvasTest = WidgetTest;

TEST_F(CanvasTest, KeepsTheReferenceInViewOnEveryScreen) {
  Show("<Node/>");
  for (const auto& [screen, size] :
       {std::pair(Vec2i(1280, 720), Vec2(1920, 1080)), std::pair(Vec2i(960, 720), Vec2(1920, 1440)),
        std::pair(Vec2i(1200, 540), Vec2(2400, 1080))}) {
    Screen::SetSize(screen.x, screen.y);
    runtime.Step();
    EXPECT_EQ(glm::round(canvas->Size()), size);
    EXPECT_EQ(Vec2i(glm::round(ScreenRect(canvas).max())), screen);
  }
}

// As a video's screen is made: the camera comes after the canvas has woken.
TEST_F(CanvasTest, OneGivenACameraLaterFillsItsViewUntilItLosesIt) {
  Show("<Node/>");
  const Handle<Camera> eye = canvas->Parent()->Find<Camera>("Eye");
  const Handle<Canvas> later = SpawnXml(R"(<Canvas size="10 10" pos="500 500">
                                             <Image name="Cover" size="0 0" anchor="stretch"/>
                                           </Canvas>)")
                                   ->Get<Canvas>();
  runtime.Step();
  later->SetCamera(eye);
  EXPECT_EQ(glm::round(ScreenRect(later->GetNode()).max()), Screen::Size());
  eye->GetNode()->SetPosition({45, 3, -10});
  runtime.Step();
  EXPECT_EQ(glm::round(ScreenRect(later->GetNode()).min()), Vec2(0, 0));
  EXPECT_EQ(FrontAt({300, 200}), "Cover");

  later->SetCamera({});
  eye->GetNode()->SetPosition({0, 0, -10});
  runtime.Step();
  EXPECT_EQ(FrontAt({300, 200}), "");
}

TEST_F(CanvasTest, SortingAndClippingApplyToPicturesAndTapsAlike) {
  const auto root = Show(R"(<Node>
      <ClipMask size="200 200">
        <Image name="Clipped" color="#00ff00" size="600 100"/>
        <Image name="Lifted" color="#ff0000" pos="0 200" with="Canvas" overrideSorting="true"
               sortingOrder="1"/>
      </ClipMask>
      <Image name="Later" color="#0000ff" size="300 300" pos="0 250"/>
    </Node>)");
  EXPECT_EQ(FrontAt({90, 0}), "Clipped");
  EXPECT_EQ(PixelAt({90, 0}), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(FrontAt({120, 0}), "");
  EXPECT_EQ(PixelAt({120, 0}), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(FrontAt({0, 200}), "Lifted");
  EXPECT_EQ(PixelAt({0, 200}), (Pixel{255, 0, 0, 255}));

  root->FindDeep<Canvas>("Lifted")->sortingOrder = -1;
  EXPECT_EQ(FrontAt({0, 200}), "Later");
  EXPECT_EQ(PixelAt({0, 200}), (Pixel{0, 0, 255, 255}));
}

// A row's first picture, raised above its siblings, covers the next where they overlap and takes
// its taps there, and stays first in the row.
TEST_F(CanvasTest, OneAboveItsSiblingsIsDrawnAndTappedInFrontWhereItStood) {
  const auto row = Show(R"(<Row gap="-100">
      <Image name="First" color="#ff0000" size="300 100"/>
      <Image name="Second" color="#0000ff" size="300 100"/>
    </Row>)");
  const Handle<Node> first = row->Find("First");
  const Rect placed = Placement(first);
  EXPECT_EQ(FrontAt({0, 0}), "Second");
  EXPECT_EQ(PixelAt({0, 0}), (Pixel{0, 0, 255, 255}));

  first->Add<AboveSiblings>();
  runtime.StepFrames(2);
  EXPECT_EQ(FrontAt({0, 0}), "First");
  EXPECT_EQ(PixelAt({0, 0}), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(Placement(first), placed);

  first->Get<AboveSiblings>()->SetEnabled(false);
  runtime.StepFrames(2);
  EXPECT_EQ(FrontAt({0, 0}), "Second");
  EXPECT_EQ(PixelAt({0, 0}), (Pixel{0, 0, 255, 255}));
}

TEST_F(CanvasTest, WhatLetsTapsThrough) {
  Show(R"(<Image name="Back"/>)");
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Image name="Front" color="clear"/>)", "Front"},
      {R"(<Image name="Front" raycast="false"/>)", "Back"},
      {R"(<Image name="Front" scale="0"/>)", "Back"},
      {R"(<Icon name="Front"/>)", "Back"},
      {R"(<Icon name="Front" with="Button"/>)", "Front"},
      {R"(<CanvasGroup blocksRaycasts="false"><Image name="Front"/></CanvasGroup>)", "Back"},
  };
  for (const auto& [xml, front] : cases) {
    const auto node = Show(xml);
    EXPECT_EQ(FrontAt({0, 0}), front) << xml;
    node->DestroyNow();
  }
}

// Over what shows of the interface the wheel is the interface's, though a label or a bar there
// lets taps through to the world behind; beside a label's letters, in the rest of its rectangle,
// and over what draws nothing, it is the world's.
TEST_F(CanvasTest, TheWheelOverWhatShowsIsKeptFromTheWorld) {
  Show("<Node/>");
  WheelCover::SetTest({kNoOwner, [this](Handle<Node> node) { return node->IsWithin(canvas); }});
  constexpr const char* kLabel = R"(<Label text="0%" size="600 60" align="left" wrap="false"/>)";
  const struct {
    const char* xml;
    Vec2 point;
    bool tapsPass;
    bool kept;
  } cases[] = {
      {kLabel, {-270, 0}, true, true},
      {kLabel, {250, 0}, true, false},
      {R"(<Image raycast="false"/>)", {0, 0}, true, true},
      {R"(<Image raycast="false" fill="left" amount="0"/>)", {0, 0}, true, false},
      {R"(<Image color="clear"/>)", {0, 0}, false, true},
      {R"(<Image color="clear" raycast="false"/>)", {0, 0}, true, false},
      {R"(<CanvasGroup blocksRaycasts="false"><Image/></CanvasGroup>)", {0, 0}, true, true},
      {R"(<CanvasGroup alpha="0" blocksRaycasts="false"><Image/></CanvasGroup>)",
       {0, 0},
       true,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.xml << " at " << c.point.x);
    const auto node = Show(c.xml);
    EXPECT_EQ(FrontAt(c.point).empty(), c.tapsPass);
    Input::InjectMove(LocalToScreen(canvas, c.point));
    Input::InjectWheel(1);
    runtime.Step();
    EXPECT_EQ(Input::Wheel() == 0, c.kept);
    node->DestroyNow();
    runtime.Step();
  }
}

// A tail or a pill hung on a button reaches past it, and takes the taps that the button takes.
TEST_F(CanvasTest, APartOfAPictureTakesTapsAsTheWholeDoes) {
  Show(R"(<Image name="Back"/>)");
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Image name="Whole" size="20 20" with="Button">
            <Icon name="Part" size="100 20" partOfParent="true"/>
          </Image>)",
       "Part"},
      {R"(<Image name="Whole" size="20 20" with="Button">
            <Row size="100 20"><Icon name="Part" size="100 20" partOfParent="true"/></Row>
          </Image>)",
       "Part"},
      {R"(<Image name="Whole" size="20 20" with="Button">
            <Icon name="Part" size="100 20"/>
          </Image>)",
       "Back"},
      {R"(<Icon name="Whole" size="20 20">
            <Icon name="Part" size="100 20" partOfParent="true"/>
          </Icon>)",
       "Back"},
      {R"(<Image name="Whole" size="20 20" raycast="false" with="Button">
            <Icon name="Part" size="100 20" partOfParent="true"/>
          </Image>)",
       "Back"},
  };
  for (const auto& [xml, front] : cases) {
    const auto node = Show(xml);
    EXPECT_EQ(FrontAt({40, 0}), front) << xml;
    node->DestroyNow();
  }
}

// Under a node of bubbles drawn over a map, the tap goes to the bubble that the player sees there
// and that takes taps, and past all the bubbles where that one lets it through.
TEST_F(CanvasTest, TheSeenBubbleKeepsItsTaps) {
  Show(R"(<Image name="Map" size="1000 1000"/>)");
  const struct {
    const char* bubbles;
    const char* front;
  } cases[] = {
      {R"(<Image name="Behind" size="300 300" with="Button"/>
          <Image name="Seen" size="200 200" with="Button"/>)",
       "Seen"},
      // The seen bubble's face lets taps through, and its button stands apart from the point.
      {R"(<Image name="Behind" size="300 300" with="Button"/>
          <Image name="Seen" size="200 200" raycast="false">
            <Image name="SeenButton" size="40 40" pos="300 0" with="Button"/>
          </Image>)",
       "Map"},
      {R"(<Image name="Behind" size="300 300" with="Button"/>
          <CanvasGroup name="Faded" alpha="0">
            <Image name="Gone" size="200 200" with="Button"/>
          </CanvasGroup>)",
       "Behind"},
      {R"(<Image name="Behind" size="300 300" with="Button"/>
          <Label name="Words" text="WWWWWW" size="300 80" fontSize="80"/>)",
       "Behind"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bubbles);
    const Handle<Node> holder = Show(std::string("<Node>") + c.bubbles + "</Node>");
    holder->Add<SeenBubblesKeepTheirTaps>();
    runtime.Step();
    EXPECT_EQ(FrontAt({0, 0}), c.front);
    holder->DestroyNow();
  }
}

// A round plate takes the taps on its circle; at the corners of its square, what lies behind does.
TEST_F(CanvasTest, ARoundPictureTakesTapsOnlyWithinItsCircle) {
  Show(R"(<Image name="Back" size="400 400"/>)");
  Show(R"(<Image name="Plate" size="200 100" round="true" with="Button"/>)");
  const std::pair<Vec2, const char*> cases[] = {
      {{0, 0}, "Plate"},  {{95, 0}, "Plate"},   {{0, 45}, "Plate"},
      {{90, 40}, "Back"}, {{-90, -40}, "Back"}, {{80, 35}, "Back"},
  };
  for (const auto& [point, front] : cases) {
    EXPECT_EQ(FrontAt(point), front) << point.x << ", " << point.y;
  }
}

TEST_F(CanvasTest, GroupsFadeAndImagesFill) {
  const auto group =
      Show(R"(<CanvasGroup alpha="0.5"><Image size="400 400" amount="0.3"/></CanvasGroup>)");
  EXPECT_NEAR(PixelAt({0, 0}).r, 128, 2);
  const std::tuple<ImageFill, Vec2, Vec2> cases[] = {
      {ImageFill::left, {-90, 0}, {-70, 0}},
      {ImageFill::top, {0, 90}, {0, 70}},
      {ImageFill::clockwise, {100, -20}, {100, -50}},
      {ImageFill::counterclockwise, {-190, 190}, {20, 100}},
  };
  for (const auto& [fill, inside, outside] : cases) {
    group->Find<Image>("Image")->fill = fill;
    EXPECT_GT(PixelAt(inside).r, 100) << EnumName(fill);
    EXPECT_EQ(PixelAt(outside).r, 0) << EnumName(fill);
  }
}

// While a price pops up over the prices' sheet, a press where it will stand but off what it has
// grown to so far reaches nothing drawn there with it or behind it. A button drawn in front of the
// prices, of the interface's own sheet or of one sorted after theirs, was never under the price,
// and keeps its click.
TEST_F(CanvasTest, APriceThatGrowsKeepsPressesFromWhatItWillCoverAndNotFromWhatIsOverIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"Bag", "Bag"},
      {"Bubble", "Bubble"},
      {"Neighbour", ""},
      {"", ""},
  };
  for (const auto& [pressed, clicked] : cases) {
    const Handle<Node> island = Show(R"(<Node>
        <Node name="Tags" with="Canvas" overrideSorting="true" sortingOrder="-1">
          <Button name="Neighbour" size="100 100" pos="-150 150"/>
          <Button name="Price" size="200 100"/>
        </Node>
        <Node name="Bubbles" with="Canvas" overrideSorting="true" sortingOrder="-1">
          <Button name="Bubble" size="100 100" pos="0 150"/>
        </Node>
        <Button name="Bag" size="100 100" pos="150 150"/>
      </Node>)");
    std::string heard;
    for (const char* name : {"Neighbour", "Price", "Bubble", "Bag"}) {
      island->FindDeep<Button>(name)->onClick.Add({kNoOwner, [&heard, name] { heard += name; }});
    }
    const Vec2 at = *pressed ? ScreenRect(island->FindDeep(pressed)).center()
                             : LocalToScreen(canvas, {-200, 0});
    PointerDispatcher::Current().NoteGrowingOver(
        island->FindDeep("Price"),
        Rect::FromMinMax(LocalToScreen(canvas, {-250, -50}), LocalToScreen(canvas, {250, 250})));
    TapAt(at);
    EXPECT_EQ(heard, clicked) << (*pressed ? pressed : "nothing");
    island->DestroyNow();
    Wait(1);
  }
}

// The camera sees the world from (31.1, -2) to (48.9, 8).
TEST_F(CanvasTest, OneInTheWorldIsDrawnWhileWhatItDrawsIsInView) {
  Show("<Node/>");
  const Handle<Node> bubble = SpawnXml(R"(
      <Canvas size="0 0" scale="0.01" pos="40 3">
        <Image name="Plate" size="100 100"/>
        <Image name="Far" size="100 100" pos="1500 0" active="false"/>
        <Text name="Label" text="a label far longer than its box" fontSize="60" size="10 10"
              wrap="false" shrink="false"/>
      </Canvas>)");
  const auto seen = [&] {
    runtime.Step();
    DrawScreen(Screen::Width(), Screen::Height());
    return bubble->Get<Canvas>()->IsVisible();
  };
  EXPECT_TRUE(seen());
  // Only the end of the label, which spills over its box, stays in view.
  bubble->SetPosition({29.6f, 3, 0});
  EXPECT_TRUE(seen());
  bubble->SetPosition({60, 3, 0});
  EXPECT_FALSE(seen());
  bubble->Find("Far")->SetActive(true);
  EXPECT_FALSE(seen());
  bubble->Find("Far")->SetAnchoredPosition({-1500, 0});
  EXPECT_TRUE(seen());
}

}  // namespace
}  // namespace engine
