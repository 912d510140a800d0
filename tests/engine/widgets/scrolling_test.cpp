#include <functional>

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
  // A row 120 high pinned along the list's top edge (1) or its bottom edge (0).
  static Handle<Node> PinARow(const Handle<RecyclingList>& list, float edge) {
    const Handle<Node> row = Node::CreateRect("Cover", list->GetNode());
    row->SetAnchors({0, edge}, {1, edge});
    row->SetPivot({0.5f, edge});
    row->SetSize({0, 120});
    row->SetAnchoredPosition({0, 0});
    return row;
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

// A list that lets taps through between its cells, to what lies behind, still takes the wheel
// there: turned over the list to scroll it, the wheel meets the gaps as the cells pass under it.
// Below the last cell of a short list, and beside the list, it is left for what lies behind.
TEST_F(ScrollingTest, TheWheelBetweenTheCellsOfAClearListIsTheLists) {
  const auto cells = [](int count) {
    std::string xml;
    for (int cell = 0; cell < count; ++cell) xml += "<Button size='300 100'/>";
    return xml;
  };
  const struct {
    const char* where;
    int cells;
    std::function<Vec2(Rect view, Rect first)> point;
    bool scrolls;
    bool listTakesIt;
  } cases[] = {
      {"between two cells", 6, [](Rect, Rect first) { return first.center() - Vec2(0, 40); }, true,
       true},
      {"between two cells of a short list", 2,
       [](Rect, Rect first) { return first.center() - Vec2(0, 40); }, false, true},
      {"below the last cell", 2, [](Rect view, Rect) { return view.center() - Vec2(0, 80); }, false,
       false},
      {"beside the list", 6, [](Rect view, Rect) { return view.center() + Vec2(300, 0); }, false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const auto node = Show(R"(<Scroll size="400 400" style="none" gap="60" padding="0">
                                <With.Image raycast="false"/>)" +
                           cells(c.cells) + "</Scroll>");
    const auto scroll = node->Get<ScrollView>();
    const Vec2 point = c.point(ScreenRect(scroll->Viewport()),
                               ScreenRect(node->FindDeep<Button>("Button")->GetNode()));
    ASSERT_TRUE(PointerDispatcher::Current().HitTest(point).empty()) << "a tap passes through";

    Input::InjectMove(point);
    Input::InjectWheel(-1);
    runtime.Step();
    EXPECT_EQ(Input::Wheel() == 0, c.listTakesIt);
    runtime.StepFrames(2);
    EXPECT_EQ(scroll->Offset().y > 0, c.scrolls);
    node->DestroyNow();
  }
}

// A row of two boxes in a wide view: centred, it stands in the middle from the first frame, comes
// back there from a pull or a move to the start, and starts at the start once it outgrows the view.
TEST_F(ScrollingTest, ShortContentOfACentredViewRestsInItsMiddle) {
  for (const bool centred : {false, true}) {
    SCOPED_TRACE(centred);
    const auto node = Show(std::string(R"(<Scroll direction="horizontal" size="800 200" padding="0"
                                                   gap="0" centred=")") +
                           (centred ? "true" : "false") +
                           R"("><Box size="100 100"/><Box size="100 100"/></Scroll>)");
    const auto scroll = node->Get<ScrollView>();
    const auto gap = [&] {
      const Rect view = ScreenRect(scroll->Viewport()), content = ScreenRect(scroll->content);
      return Vec2(content.min().x - view.min().x, view.max().x - content.max().x);
    };
    const Vec2 room = gap();
    EXPECT_NEAR(room.x, centred ? room.y : 0, 0.5f);

    Drag(node, {-150, 0});
    runtime.StepFrames(90);
    EXPECT_NEAR(gap().x, room.x, 0.5f);
    scroll->SetOffset({0, 0});
    EXPECT_NEAR(gap().x, room.x, 0.5f);
    EXPECT_NEAR(scroll->NormalizedPosition().x, 0, 0.001f);

    for (int box = 0; box < 8; ++box) SpawnXml("<Box size='100 100'/>", scroll->content);
    runtime.StepFrames(1);
    EXPECT_NEAR(scroll->Offset().x, 0, 0.1f);
    EXPECT_GT(scroll->MaxOffset().x, 0);
    node->DestroyNow();
  }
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

// Let go at rest or flung, a snapping list comes to rest with a line at its start; one that does
// not snap stays where it was let go. A snap can be stopped where it stands.
TEST_F(ScrollingTest, ASnappingListComesToRestOnALineStart) {
  const auto offsetAfter = [&](bool snapping, int holdFrames) {
    const auto list = ShowList("", 50);
    list->snapping = snapping;
    list->snapVelocityThreshold = 100;
    Drag(list->GetNode(), {0, 150}, holdFrames);
    Wait(5);
    const float offset = list->Scroll()->Offset().y;
    list->GetNode()->DestroyNow();
    return offset;
  };
  EXPECT_NEAR(offsetAfter(false, 40), 270, 1);
  EXPECT_NEAR(offsetAfter(true, 40), 300, 0.1f);
  const float flung = offsetAfter(true, 0);
  EXPECT_GT(flung, 400);
  EXPECT_NEAR(std::remainder(flung, 100.f), 0, 0.1f);

  const auto list = ShowList("", 50);
  list->snapping = true;
  list->snapVelocityThreshold = 100;
  list->snapSeconds = 2;
  Drag(list->GetNode(), {0, 150}, 40);
  Wait(0.5f);
  ASSERT_TRUE(list->IsSnapping());
  list->StopSnap();
  const float stopped = list->Scroll()->Offset().y;
  Wait(1);
  EXPECT_FALSE(list->IsSnapping());
  EXPECT_EQ(list->Scroll()->Offset().y, stopped);
  EXPECT_GT(stopped, 270);
  EXPECT_LT(stopped, 300);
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

// A row pinned over the top of a list while it is dragged: the view starts past the row and later
// gives the room back, the cells staying where the drag alone puts them.
TEST_F(ScrollingTest, AViewStartsPastWhatCoversItsStartAndKeepsItsContentInPlace) {
  const auto list = ShowList("", 50);
  const Handle<ScrollView> scroll = list->Scroll();
  list->JumpTo(10);
  const Handle<Node> cover = PinARow(list, 1);
  runtime.StepFrames(1);
  const float cellTop = ScreenRect(list->CellAt(11)).max().y;
  const Rect view = ScreenRect(scroll->Viewport());
  const auto cellMoved = [&] { return ScreenRect(list->CellAt(11)).max().y - cellTop; };

  const Vec2 from = ScreenRect(list->GetNode()).center();
  Input::InjectDown(from);
  for (const float travel : {-10.f, -20.f, -40.f}) {
    runtime.Step();
    Input::InjectMove(from + Vec2(0, travel));
  }
  runtime.Step();
  const float dragged = cellMoved();
  const int firstInView = list->FirstIndex();
  scroll->StartPast(cover);
  EXPECT_NEAR(ScreenRect(scroll->Viewport()).max().y, ScreenRect(cover).min().y, 0.1f);
  EXPECT_NEAR(ScreenRect(scroll->Viewport()).min().y, view.min().y, 0.1f);
  EXPECT_NEAR(cellMoved(), dragged, 0.1f);
  scroll->StartPast(cover);
  EXPECT_NEAR(cellMoved(), dragged, 0.1f) << "once only";
  runtime.Step();
  EXPECT_GT(list->FirstIndex(), firstInView) << "what lies under the cover is out of view";
  EXPECT_EQ(list->FirstIndexBeneathCover(), firstInView);

  Input::InjectMove(from + Vec2(0, -60));
  runtime.Step();
  EXPECT_NEAR(cellMoved(), dragged - 20, 0.5f) << "the drag goes on from where it was";
  Input::InjectUp(from + Vec2(0, -60));
  runtime.StepFrames(1);
  scroll->StopMovement();
  const float released = cellMoved();
  scroll->StartPast({});
  runtime.StepFrames(1);
  EXPECT_NEAR(ScreenRect(scroll->Viewport()).max().y, view.max().y, 0.1f);
  EXPECT_NEAR(cellMoved(), released, 0.1f);
}

// A row pinned over the bottom of a list: the view ends before it, with the cells in place and
// none under the row, and reaches the bottom again once the row is put away.
TEST_F(ScrollingTest, AViewEndsBeforeWhatCoversItsEndAndGivesTheRoomBack) {
  const auto list = ShowList("", 50);
  const Handle<ScrollView> scroll = list->Scroll();
  list->JumpTo(10);
  const Handle<Node> cover = PinARow(list, 0);
  runtime.StepFrames(1);
  const Rect view = ScreenRect(scroll->Viewport());
  const float cellTop = ScreenRect(list->CellAt(11)).max().y;
  const int lastInView = list->LastIndex();

  scroll->EndPast(cover);
  scroll->EndPast(cover);
  runtime.StepFrames(1);
  EXPECT_NEAR(ScreenRect(scroll->Viewport()).min().y, ScreenRect(cover).max().y, 0.1f);
  EXPECT_NEAR(ScreenRect(scroll->Viewport()).max().y, view.max().y, 0.1f);
  EXPECT_NEAR(ScreenRect(list->CellAt(11)).max().y, cellTop, 0.1f);
  EXPECT_LT(list->LastIndex(), lastInView) << "what lies under the cover is out of view";

  scroll->EndPast({});
  runtime.StepFrames(1);
  EXPECT_NEAR(ScreenRect(scroll->Viewport()).min().y, view.min().y, 0.1f);
  EXPECT_GE(list->LastIndex(), lastInView);
}

}  // namespace
}  // namespace engine
