#include "engine/widgets/button.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/text.h"
#include "tests/engine/widgets/widget_test.h"

namespace engine {
namespace {

class ScrollingTest : public WidgetTest {
 protected:
  // Each cell shows its index.
  Handle<RecyclingList> ShowList(std::string_view attributes, int count) {
    const auto list = Show("<List size='408 412' padding='0' gap='0' cell='Cell' " +
                           std::string(attributes) + "><Label name='Cell' size='100 100'/></List>")
                          ->Get<RecyclingList>();
    list->Show(count, [](Handle<Node> cell, int index) {
      cell->Get<Text>()->SetText(std::to_string(index));
    });
    return list;
  }
};

TEST_F(ScrollingTest, ADragScrollsGlidesAndClicksNothing) {
  const auto node = Show(R"(<Scroll size="400 400"><Button size="300 3000"/></Scroll>)");
  const auto scroll = node->Get<ScrollView>();
  node->FindDeep<Button>("Button")->onClick.Add([] { ADD_FAILURE(); });

  Drag(node, {0, 150}, 40);
  runtime.StepFrames(30);
  const float held = scroll->Offset().y;
  EXPECT_NEAR(held, 270, 1);  // The first 15 pixels only start the drag.

  Drag(node, {0, 150});
  runtime.StepFrames(300);
  EXPECT_GT(scroll->Offset().y, 2 * held + 200);
  EXPECT_FALSE(scroll->IsScrolling());
}

TEST_F(ScrollingTest, SpringsBackFromItsEndsAndObeysTheWheel) {
  const auto node = Show(R"(<Scroll size="400 400"><Box size="300 1000"/></Scroll>)");
  const auto scroll = node->Get<ScrollView>();
  Drag(node, {0, -150});
  EXPECT_LT(scroll->Offset().y, -20);
  runtime.StepFrames(90);
  EXPECT_NEAR(scroll->Offset().y, 0, 0.1f);

  Input::InjectMove(ScreenRect(node).center());
  Input::InjectWheel(-50);
  runtime.StepFrames(2);
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 0.001f);
  EXPECT_NEAR(scroll->scrollbar->Value(), 0, 0.001f);
}

TEST_F(ScrollingTest, ADragAcrossGoesToTheOuterView) {
  const auto outer = Show(R"(<Scroll size="400 400">
                               <Scroll direction="horizontal" size="300 1000"/>
                             </Scroll>)");
  Drag(outer, {0, 150}, 40);
  EXPECT_GT(outer->Get<ScrollView>()->Offset().y, 200);
}

TEST_F(ScrollingTest, AListHasCellsOnlyForWhatIsInView) {
  const auto list = ShowList("columns='0'", 10000);
  EXPECT_EQ(list->LastIndex(), 15);
  list->JumpTo(5002);
  EXPECT_EQ(list->FirstIndex(), 5000);
  EXPECT_EQ(list->CellAt(5002)->Get<Text>()->GetText(), "5002");
  EXPECT_NEAR(ScreenRect(list->CellAt(5002)).max().y,
              ScreenRect(list->Scroll()->Viewport()).max().y, 0.1f);
  Drag(list->GetNode(), {0, 150}, 40);
  EXPECT_EQ(list->FirstIndex(), 5008);
  EXPECT_LE(list->Scroll()->content->ChildCount(), 21);

  list->Reload(18);
  EXPECT_EQ(list->FirstIndex(), 4);
  EXPECT_EQ(list->LastIndex(), 17);
  list->Clear();
  EXPECT_TRUE(list->Cells().empty());
}

TEST_F(ScrollingTest, AListOfUnequalItemsGlidesToOneAndSaysSo) {
  const auto list = ShowList("direction='horizontal'", 0);
  list->lengthOf = [](int index) { return index % 2 ? 150.f : 50.f; };
  list->Reload(100);
  int lastOnArrival = -1;
  list->JumpTo(41, 1, 0.5f, {kNoOwner, [&] { lastOnArrival = list->LastIndex(); }});
  runtime.StepFrames(20);
  EXPECT_EQ(lastOnArrival, -1);
  runtime.StepFrames(20);
  EXPECT_EQ(lastOnArrival, 41);
  EXPECT_EQ(list->CellAt(41)->Size(), Vec2(150, 400));
}

TEST_F(ScrollingTest, AHiddenCellGivesUpItsRoomUntilItShowsAgain) {
  const auto list = ShowList("direction='horizontal' gap='8'", 6);
  const auto fromSecond = [&](int index) {
    return ScreenRect(list->CellAt(index)).min().x - ScreenRect(list->CellAt(1)).min().x;
  };
  const float twoPitches = fromSecond(3);
  list->CellAt(2)->SetActive(false);
  list->Relayout();
  runtime.StepFrames(1);
  EXPECT_NEAR(fromSecond(3), twoPitches / 2, 0.1f);
  EXPECT_NEAR(list->Scroll()->content->Size().x, 6 * 108 - 8 - 108, 0.1f);

  list->CellAt(2)->SetActive(true);
  list->Relayout();
  runtime.StepFrames(1);
  EXPECT_NEAR(fromSecond(3), twoPitches, 0.1f);
}

}  // namespace
}  // namespace engine
