/*
 * Checks how containers size and place their members, and the helpers that search a finished
 * layout for faults. The first tests build a small tree from markup, change a member or a text,
 * and compare placements, which are measured from the lower left corner. A change is taken up by
 * stepping the runtime, or at once through RebuildLayout. The later tests build trees with known
 * faults beside near misses and expect just the faults to be reported.
 */
#include "engine/widgets/layout.h"

#include "engine/widgets/layout_check.h"
#include "engine/widgets/text.h"
#include "tests/engine/widgets/widget_test.h"

namespace engine {
namespace {

using LayoutTest = WidgetTest;
using testing::HasSubstr;

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesUpOverWhatIsHidden) {
  const auto row = Show(R"(<Row size="500 100" gap="10" padding="20 0" align="top">
                             <Box name="A" size="100 40"/>
                             <Box name="B" grow="1"/>
                             <Box name="C" size="0 20" grow="3"/>
                             <Box name="Free" size="10 10" anchor="bottom right"/>
                           </Row>)");
  EXPECT_EQ(Placement(row->Find("A")), (Rect{20, 60, 100, 40}));
  // Of the 500 width, padding leaves 460; A and two gaps take 120, and the other 340 is shared 1
  // to 3, giving B 85 and C 255. B names no height and fills the row.
  EXPECT_EQ(Placement(row->Find("B")), (Rect{130, 0, 85, 100}));
  EXPECT_EQ(Placement(row->Find("C")), (Rect{225, 80, 255, 20}));
  // A member with an anchor of its own stands outside the row's flow and takes no share or gap.
  EXPECT_EQ(Placement(row->Find("Free")), (Rect{490, 0, 10, 10}));

  row->Find("A")->SetActive(false);
  runtime.Step();
  // The gap after A goes with it, so B starts right at the padding.
  EXPECT_EQ(Placement(row->Find("B")).x, 20);
}

TEST_F(LayoutTest, WhatGrowsGivesBackTheRoomOfAMemberThatComesBack) {
  const auto row = Show(R"(<Row size="400 600" align="top">
                             <Card name="Card" tall="true">
                               <Box size="100 200"/>
                               <Spacer name="Spacer"/>
                               <Box name="Foot" size="100 100"/>
                             </Card>
                           </Row>)");
  const Handle<Node> foot = row->Find("Card/Foot");
  const Rect placed = Placement(foot);
  // With the foot away the spacer grows into its 100 units. It must shrink again afterwards, or
  // the foot would not return to its place within the card's 600.
  foot->SetActive(false);
  runtime.Step();
  foot->SetActive(true);
  runtime.Step();
  EXPECT_EQ(Placement(foot), placed);
  EXPECT_EQ(row->Find("Card")->Size().y, 600);
}

TEST_F(LayoutTest, NestedFittedSizesFollowATextAtOnceOnRequest) {
  const auto column =
      Show(R"(<Column size="300 0" padding="10"><Card><Label text="Hi"/></Card></Column>)");
  const float oneLine = column->Size().y;
  const auto text = column->FindDeep<Text>("Label");
  text->SetText("A text that is a good deal too long for one line");
  // No frame is stepped here: the rebuild starts at the text, yet the column two levels up must
  // already have its new height below.
  RebuildLayout(text->GetNode());
  EXPECT_GE(text->Layout().lineCount, 3);
  // The text has wrapped at its full font size and was not shrunk to fit.
  EXPECT_EQ(text->Layout().fontSize, text->FontSize());
  // Each line after the first adds 34 * 1.2 = 40.8, so three lines make the column 81.6 higher.
  EXPECT_NEAR(column->Size().y - oneLine, (text->Layout().lineCount - 1) * 34 * 1.2f, 0.1f);

  // The way back goes without a rebuild request; the next step alone must fit the sizes again.
  text->SetText("Hi");
  runtime.Step();
  EXPECT_EQ(column->Size(), Vec2(300, oneLine));
}

TEST_F(LayoutTest, AGridWraps) {
  const auto grid = Show(R"(<Grid size="250 0" gap="10" cellSize="100 50" align="left">
                              <Node/><Node/><Node name="Third"/>
                            </Grid>)");
  // Two cells and a gap take 210 of the 250, and a third would need 320, so it wraps. Two rows
  // give 50 + 10 + 50 = 110.
  EXPECT_EQ(grid->Size().y, 110);
  EXPECT_EQ(Placement(grid->Find("Third")), (Rect{0, 0, 100, 50}));
}

TEST_F(LayoutTest, AButtonFitsALongLabelAndIgnoresWhatIsPutOnIt) {
  const auto button =
      Show(R"(<Button size="240 88" icon="Kit/Art/coin" text="Harvest everything"/>)");
  // Taken before the icon is put on, to show that the icon does not push the label aside.
  const Rect label = Placement(button->Find("Text"));
  const auto dot = SpawnXml(R"(<Icon size="30 30"/>)", button);
  EXPECT_THAT(FindLayoutFaults(button), testing::IsEmpty());
  EXPECT_EQ(Placement(button->Find("Text")), label);
  EXPECT_EQ(dot->AnchoredPosition(), Vec2(0));
}

TEST_F(LayoutTest, FaultsAreFound) {
  const auto root = Show(R"(<Node>
                              <Label text="Far too long for this" size="40 14"/>
                              <Row size="100 100"><Box size="200 50"/></Row>
                              <Button pos="1000 0"/>
                            </Node>)");
  // The faults come in tree order. The button's centre is 1000 units from the middle of a canvas
  // that reaches 960 to each side.
  EXPECT_THAT(FindLayoutFaults(root),
              testing::ElementsAre(HasSubstr("Label: the text"), HasSubstr("Box: it sticks out"),
                                   HasSubstr("Button: it is off")));
}

// A button's label below it counts with it, its inked part only; a badge in a button is the
// button's own; what is clipped away or off the screen stands over nothing.
TEST_F(LayoutTest, ButtonsThatStandOverOneAnotherAreFound) {
  // A's own box ends at y -50 and Below starts at -80, so only the label, whose rectangle reaches
  // down to -90, joins them. That rectangle also runs to x 150, into Beside, but its ink does not.
  // Clipped would share Clear's place at x 520 if its mask did not end at 450.
  const auto root = Show(R"(<Node>
                              <Button name="A" pos="0 0" size="100 100">
                                <Label text="1d 23h" anchor="bottom" pos="0 -40" size="300 40"/>
                                <Button name="Badge" anchor="top right" pos="20 20" size="40 40"/>
                              </Button>
                              <Button name="Below" pos="0 -130" size="100 100"/>
                              <Button name="Beside" pos="150 -20" size="100 100"/>
                              <Box name="Mask" pos="400 0" size="100 100" with="ClipMask">
                                <Button name="Clipped" pos="120 0" size="100 100"/>
                              </Box>
                              <Button name="Clear" pos="520 0" size="100 100"/>
                              <Button name="Away" pos="2000 0" size="100 100"/>
                              <Button name="AwayToo" pos="2000 0" size="100 100"/>
                            </Node>)");
  EXPECT_THAT(FindOverlappingButtons({root}),
              testing::ElementsAre(HasSubstr("/A and Node/Canvas/Node/Below overlap")));
  // The search reads the active state directly, with no step in between.
  root->Find("Below")->SetActive(false);
  EXPECT_THAT(FindOverlappingButtons({root}), testing::IsEmpty());
}

// A text counts by its inked part: a short word in a wide rectangle stands over nothing beside
// it, nor does what a clip mask hides or what is switched off.
TEST_F(LayoutTest, TextsUnderAnAreaAreFoundByTheirInk) {
  // Area spans x -100 to 100 and y -30 to 30. Beside's rectangle reaches x -50 but its word sits
  // at the far left. Clipped lies at y -40 to 0, over the area, while its mask ends at -60.
  const auto root = Show(R"(<Node>
                              <Box name="Area" pos="0 0" size="200 60"/>
                              <Label name="Under" text="Wheat" pos="0 20" size="200 40"/>
                              <Label name="Beside" text="Hi" align="left" pos="-250 0"
                                     size="400 40"/>
                              <Label name="Above" text="Title" pos="0 100" size="200 40"/>
                              <Box name="Mask" pos="0 -80" size="200 40" with="ClipMask">
                                <Label name="Clipped" text="Hidden" pos="0 60" size="200 40"/>
                              </Box>
                              <Label name="Off" text="Off" pos="0 0" size="200 40" active="false"/>
                            </Node>)");
  const Rect area = ScreenRect(root->Find("Area"));
  const std::vector<Handle<Node>> found = FindTextsUnder(area, {root});
  // Stops the test here if nothing was found, as front() needs an element.
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found.front()->name, "Under");
}

}  // namespace
}  // namespace engine
