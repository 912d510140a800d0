/*
 * Runs single guide steps by hand, without a flow around them. A row is built in memory and put in
 * the step's data, the step is started, and the test asks it for its status as time passes while
 * measuring the view that it opened. The last test opens its view directly with a row.
 */
#include "guide/nodes/tip_nodes.h"

#include "guide/views/work_node_view_story_tip_view2.h"
#include "tables/Guide2.h"
#include "tables/GuideCharacterTip.h"
#include "tests/support/fake_guide.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class TipNodesTest : public UiTest {
 protected:
  // The step comes back started but never ticked, so the caller decides when to call OnUpdate. The
  // row goes in before OnStart so that the step has its data from the beginning. Inside this
  // method Node means the step's class, not the scene node.
  template <class Node>
  Ref<Node> Started(float seconds, int tip = 0) {
    auto row = MakeRef<Guide2_GuideData>();
    row->ID = 7001;
    row->SwitchMaskDuration = seconds;
    row->StoryDialogID = tip;
    auto node = MakeRef<Node>();
    node->Data.push_back(Payload(row));
    node->OnStart();
    return node;
  }
  // The mask must be open, since the view found is used at once.
  float MaskAlpha() {
    return FindOpenView<WorkNodeView_SwitchMask2>()->gameobject->Get<Image>()->color.a;
  }

  Ref<FakeGuide> guide = FakeGuide::Install();
};

TEST_F(TipNodesTest, TheSwitchMaskFadesToBlackAndBackOnTheRealClock) {
  const auto open = Started<WorkNode_Action_SwitchMask2Open>(0.5f);
  // Half of the 0.5 s has passed, so the alpha is near 0.25 / 0.5 = 0.5; the next wait brings the
  // total to 0.55 s, just past the end.
  Wait(0.25f);
  EXPECT_EQ(open->OnUpdate(), WorkFlowStatus::Running);
  EXPECT_NEAR(MaskAlpha(), 0.5f, 0.05f);
  Wait(0.3f);
  EXPECT_EQ(open->OnUpdate(), WorkFlowStatus::Success);
  EXPECT_FLOAT_EQ(MaskAlpha(), 1);

  // The closing step works on the mask that the opening one left at full alpha, and passes 0.5 on
  // its way down.
  const auto close = Started<WorkNode_Action_SwitchMask2Close>(0.5f);
  Wait(0.25f);
  EXPECT_EQ(close->OnUpdate(), WorkFlowStatus::Running);
  EXPECT_NEAR(MaskAlpha(), 0.5f, 0.05f);
  Wait(0.3f);
  EXPECT_EQ(close->OnUpdate(), WorkFlowStatus::Success);
  // The closed view is looked for only after two more frames, not right after the success.
  Frames(2);
  EXPECT_FALSE(FindOpenView<WorkNodeView_SwitchMask2>());
}

TEST_F(TipNodesTest, AFadeOfNoLengthEndsOnceAnyTimeHasPassed) {
  const auto open = Started<WorkNode_Action_SwitchMask2Open>(0);
  Frames();
  EXPECT_EQ(open->OnUpdate(), WorkFlowStatus::Success);
}

TEST_F(TipNodesTest, ATipOnTheLeftMirrorsItsBubbleButNotItsText) {
  ReplaceTable<GuideCharacterTip_Data>(
      "Id,CharacterID,Dialog,TargetUiName,TargetUiId,RootPos,LeftOrRight",
      {"5,1001,guide_tip_orders,hud_main,0,30|-40,0", "6,1002,guide_tip_orders,,0,0|0,1"});
  Started<WorkNode_Action_StoryTip2Open>(0, 5);
  const auto tip = FindOpenView<WorkNodeView_StoryTipView2>();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->Find("DialogRoot")->AnchoredPosition().x, -11);
  EXPECT_LT(tip->Find("DialogRoot")->LocalScale().x, 0);
  // The root's negative scale times the text's own -1 is positive again.
  EXPECT_EQ(tip->Find("Text")->LocalScale().x, -1) << "mirrored back, so that it reads";
  EXPECT_EQ(tip->RootPos(), Vec2(30, -40));
  EXPECT_THROW(tip->SetTipId(5), std::logic_error);
  // The open view takes another row in place: row 6 has 1 in LeftOrRight, and the root's scale
  // turns positive.
  tip->SetTipId(6);
  EXPECT_GT(tip->Find("DialogRoot")->LocalScale().x, 0);
  EXPECT_EQ(Started<WorkNode_Action_StoryTip2Close>(0)->OnUpdate(), WorkFlowStatus::Success);
}

TEST_F(TipNodesTest, ATaskTipTakesItsHeightFromTheRowsOffset) {
  // Only the part after the bar counts as the height. A lone "15" is not taken for either
  // coordinate, and an empty offset gives zero.
  for (const auto& [offset, y] :
       {std::pair("0|-120", -120.f), std::pair("15", 0.f), std::pair("", 0.f)}) {
    auto row = MakeRef<Guide2_GuideData>();
    row->ArrowOffset = offset;
    row->TaskCompleteTip = "guide_tip_orders";
    const auto view = OpenView("WorkNodeView_TaskTipView", Payload(row));
    EXPECT_EQ(view->Find("TextContent")->AnchoredPosition(), Vec2(0, y)) << offset;
    view->CloseView();
    Frames(2);
  }
}

}  // namespace
}  // namespace thornvale
