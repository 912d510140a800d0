/*
 * Runs the guide's steps for arrows, hole masks and plain masks against a real panel, each step
 * fed by a table row built in the test. A step gets its row as payload, is started, opens its view
 * over a few frames and then reports running or success. The tests look up the opened views and
 * compare their place, size and alpha with the row, and count the button's clicks and the messages
 * that stop the camera. Rows that cannot be placed are checked through the logged errors.
 */
#include "core/game.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "guide/arrow_helper.h"
#include "guide/nodes/arrow_nodes.h"
#include "guide/nodes/mask_nodes.h"
#include "guide/views/work_node_view_arrow_guide2.h"
#include "guide/views/work_node_view_hole_mask2.h"
#include "tables/Guide2.h"
#include "tests/support/fake_guide.h"
#include "tests/support/ui_test.h"
#include "ui/ui_data_binder.h"

namespace thornvale {
namespace {

// Steps of the guide over a panel whose button is bound under id 7.
class PointerNodesTest : public UiTest {
 protected:
  static constexpr char kPanel[] = "GameplayTips";

  PointerNodesTest() {
    panel = OpenView(kPanel)->gameobject;
    const Handle<Node> go =
        SpawnXml(R"(<Image name="Go" size="200 80" pos="-400 300" with="Button"/>)", panel);
    // Id 7 is how the rows find the button; without this binding a row that names the panel and 7
    // has no widget to point at.
    UIDataBinder::DynamicBindProxy(7, panel, go);
    go->Get<Button>()->onClick.Add({kNoOwner, [this] { ++clicks; }});
    // The listener object serves as the owner of this subscription, and the count shows which
    // steps send the message.
    EventSystem::Instance().Listen(LocalMessageType::CC_GUIDE_STOP_CAMERA,
                                   {listener.get(), [this] { ++cameraStops; }});
    Frames();
  }

  // A row with an id and no next step. It names no target, so a test sets just the columns that it
  // is about.
  Ref<Guide2_GuideData> Row() {
    auto row = MakeRef<Guide2_GuideData>();
    row->ID = 5001;
    row->nextId = -1;
    return row;
  }
  // Gives the node its row before OnStart, which reads it, then lets frames pass so that its view
  // can open. OnUpdate is left to the test.
  template <class Node>
  Ref<Node> Started(const Ref<Guide2_GuideData>& row) {
    auto node = MakeRef<Node>();
    node->Data.push_back(Payload(row));
    node->OnStart();
    Frames();
    return node;
  }
  // A hole over the button, with the mask's alpha at its full 255.
  Ref<Guide2_GuideData> HoleRow() {
    auto row = Row();
    row->HoleMaskUIName = kPanel;
    row->HoleMaskID = 7;
    row->HoleMaskAlpha = 255;
    return row;
  }
  Handle<Node> Go() const { return panel->Find("Go"); }
  Vec2 Beside() const { return ScreenRect(Go()).center() + Vec2(0, 300); }

  struct Listener : RefCounted {};
  Ref<Listener> listener = MakeRef<Listener>();
  Ref<FakeGuide> guide = FakeGuide::Install();
  Handle<Node> panel;
  int clicks = 0;
  int cameraStops = 0;
};

TEST_F(PointerNodesTest, TheArrowPointsAtTheBoundWidgetAndCutsTheHoleOverIt) {
  auto row = Row();
  row->ArrowGuideUIName = kPanel;
  row->ArrowGuideToID_UI = 7;
  row->ArrowGuideDirection = static_cast<int>(ArrowAnchors::DirUp);
  const auto node = Started<WorkNode_Action_ArrowGuide2Open>(row);
  EXPECT_EQ(node->OnUpdate(), WorkFlowStatus::Success);
  Frames(2);
  const auto arrow = FindOpenView<WorkNodeView_ArrowGuide2>();
  const auto mask = FindOpenView<WorkNodeView_HoleMask2>();
  ASSERT_TRUE(arrow && mask);
  const Rect target = ScreenRect(Go());
  const Vec2 tip = ScreenRect(arrow->Pointer()).center();
  EXPECT_NEAR(tip.x, target.center().x, 2);
  // The y axis points up, so a larger y means that the pointer stands above the button.
  EXPECT_GT(ScreenRect(arrow->Pointer()).y, target.center().y) << "above, as the row asks";
  // The button is 200 by 80 and the hole is square, so it takes the longer side.
  EXPECT_EQ(mask->Find("MaskAniHole")->Size(), Vec2(200));
  EXPECT_EQ(cameraStops, 1);
  Picture("guide arrow over its hole");

  Tap(Go());
  EXPECT_EQ(clicks, 1);
  // One close step has to take down both the arrow and the mask that came with it.
  const auto close = Started<WorkNode_Action_ArrowGuide2Close>(row);
  EXPECT_EQ(close->OnUpdate(), WorkFlowStatus::Success);
  Frames(2);
  EXPECT_FALSE(arrow->IsOpen());
  EXPECT_FALSE(mask->IsOpen());
}

TEST_F(PointerNodesTest, WhatTheArrowDoesWithRowsItCannotPlace) {
  auto none = Row();
  Started<WorkNode_Action_ArrowGuide2Open>(none);
  EXPECT_FALSE(FindOpenView<WorkNodeView_ArrowGuide2>());
  EXPECT_EQ(cameraStops, 1) << "a row of no case still lets the camera go";

  // Neither this row, whose panel is not open, nor the next, whose ground id is -5, sends the
  // camera message: the count stays at the 1 of the empty row, and each logs one error instead.
  auto closed = Row();
  closed->ArrowGuideUIName = "WareHouseView";
  closed->ArrowGuideToID_UI = 3;
  Started<WorkNode_Action_ArrowGuide2Open>(closed);
  auto ground = Row();
  ground->ArrowGuideToID_3D = -5;
  Started<WorkNode_Action_ArrowGuide2Open>(ground);
  EXPECT_EQ(cameraStops, 1);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "新手引导 UI面板没有打开 TableData = WareHouseView",
                        "新手引导 Is_To_Ground_Only 配置错误 ArrowGuideToID_3D = -5"}));
  errors.clear();
}

// A figure that lacks the pointing clip is logged, and the pointer slides on and stands as before.
TEST_F(PointerNodesTest, AFigurePointerWithoutItsClipIsLoggedAndPointsOn) {
  OpenView("WorkNodeView_ArrowGuide2");
  Frames();
  const auto arrow = FindOpenView<WorkNodeView_ArrowGuide2>();
  ASSERT_TRUE(arrow);
  // A bare skeleton with no clips, so looking up the pointing clip must fail.
  arrow->Find("Root/Hand")->Add<engine::Skeleton>();
  arrow->SetArrowType(ArrowType::Hand, ArrowDir::Center, false, false);
  arrow->StartArrowAnimation_Any(Vec3(0), Vec3(0, 50, 0));
  arrow->StartArrowAnimation_Fixed(Vec3(0), Vec3(0), ArrowAnchors::DirUp);
  Frames(2);
  EXPECT_TRUE(arrow->IsOpen());
  // Two animations were started and one message is expected. The exchange empties the list as it
  // compares.
  EXPECT_EQ(std::exchange(errors, {}), std::vector<std::string>{"Animation 'tap' not found."});
}

TEST_F(PointerNodesTest, TheArrowReadsItsOffsetAndCellFromTheRow) {
  // An offset needs exactly two parts. One part, three parts or empty text give zero instead of a
  // partly read value.
  for (const auto& [text, offset] :
       {std::pair("12.5|-30", Vec2(12.5f, -30)), std::pair("12", Vec2(0)),
        std::pair("1|2|3", Vec2(0)), std::pair("", Vec2(0))}) {
    auto row = Row();
    row->ArrowOffset = text;
    WorkNode_Action_ArrowGuide2Open node;
    node.Data.push_back(Payload(row));
    EXPECT_EQ(node.GetOffsetFromTableData(), offset) << text;
  }
  // Fractions are cut toward zero: 3.9 becomes 3 and -2.7 becomes -2, where rounding down would
  // give -3.
  EXPECT_EQ(WorkNode_Action_ArrowGuide2Open::ParseCellVector3("3.9,0,-2.7"), Vec3i(3, 0, -2));
}

TEST_F(PointerNodesTest, TheHoleStepEndsOnlyOnATapInsideItsHole) {
  const auto node = Started<WorkNode_Action_HoleMask2Open>(HoleRow());
  EXPECT_EQ(node->OnUpdate(), WorkFlowStatus::Running);
  const auto mask = FindOpenView<WorkNodeView_HoleMask2>();
  EXPECT_FLOAT_EQ(mask->Alpha(), 1);

  // A tap outside must neither click the button nor end the step.
  Tap(Beside());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(node->OnUpdate(), WorkFlowStatus::Running);
  EXPECT_TRUE(mask->IsOpen()) << "a stray tap does not lift the guide's mask";

  bool ended = false;
  Frames();
  Input::InjectDown(ScreenRect(Go()).center());
  Input::InjectUp(ScreenRect(Go()).center());
  // Success may come on any of the next three frames, so the step is asked after each one and the
  // loop stops at the first yes.
  for (int frame = 0; frame < 3 && !ended; ++frame) {
    Frames();
    ended = node->OnUpdate() == WorkFlowStatus::Success;
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerNodesTest, TheCommonMaskTakesTheRowsAlpha) {
  // Table alpha runs from 0 to 255 and the view's from 0 to 1. At 0 the mask is invisible but
  // still open, and the close step must remove it just the same.
  for (const auto& [alpha, shown] : {std::pair(255.f, 1.f), std::pair(0.f, 0.f)}) {
    auto row = Row();
    row->CommonMaskAlpha = alpha;
    Started<WorkNode_Action_CommonMask2Open>(row);
    EXPECT_FLOAT_EQ(FindOpenView<WorkNodeView_CommonMask2>()->Alpha(), shown);
    EXPECT_EQ(Started<WorkNode_Action_CommonMask2Close>(row)->OnUpdate(), WorkFlowStatus::Success);
    Frames(2);
    EXPECT_FALSE(FindOpenView<WorkNodeView_CommonMask2>());
  }
}

// A tag among the map's tags moves with the map, so a pointer on it follows it.
TEST_F(PointerNodesTest, APointerOnATagFollowsTheTagAsTheMapMoves) {
  const Handle<Node> tag =
      SpawnXml(R"(<Image name="CoopTag" size="80 80" pos="0 0"/>)", Game::UI()->TagsNode());
  Frames();
  // The pointer is asked for by the tag's name alone, so the node has to exist before this call.
  ArrowHelper::Handle_To_GameObject3D_Only("CoopTag");
  Frames(2);
  const auto arrow = FindOpenView<WorkNodeView_ArrowGuide2>();
  ASSERT_TRUE(arrow);
  const Vec2 before = ScreenRect(arrow->Pointer()).center();
  tag->SetLocalPosition(tag->LocalPosition() + Vec3(300, 0, 0));
  Frames(2);
  // Compares the distance moved, not a fixed place, so the pointer's own offset from the tag does
  // not matter.
  EXPECT_NEAR(ScreenRect(arrow->Pointer()).center().x - before.x, 300, 2);
}

}  // namespace
}  // namespace thornvale
