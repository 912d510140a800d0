/*
 * Plays the guide's story dialog as a player would, tapping lines away and choosing replies. A
 * dialog id starts a chain of table rows; a tap moves to the row's next id, a row with two next
 * ids offers both as buttons, and -1 closes the dialog and calls back. Other tests play a single
 * line as a guide step, caption the buttons directly and watch the text being typed. Some replace
 * the dialogue table first, so they must do so before starting the chain.
 */
#include "guide/views/work_node_view_story_dialog_view2.h"

#include "core/event_system.h"
#include "engine/input/pointer_dispatcher.h"
#include "guide/nodes/story_dialog_nodes.h"
#include "guide/work_flow_service.h"
#include "tables/Guide2.h"
#include "tables/StoryDialogue.h"
#include "tests/support/fake_guide.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class StoryDialogTest : public UiTest {
 protected:
  // Looked up afresh at each call, so it is null once the dialog has closed. Line and Speaker
  // dereference it and need an open dialog.
  Ref<WorkNodeView_StoryDialogView2> Dialog() {
    return FindOpenView<WorkNodeView_StoryDialogView2>();
  }
  std::string Line() { return Dialog()->Find<Text>("TextContent")->GetText(); }
  Handle<Node> Speaker(const char* side) { return Dialog()->Find(side); }
  // A player reads each line before tapping it away: a quicker tap is a double click's second.
  void TapDialog() {
    Wait(engine::PointerDispatcher::kRepeatClickSeconds);
    Tap(Dialog()->Find("FullScreenBtn"));
    Frames(2);
  }
  // Starts the chain at this id; the callback counts how often a chain has come to its end.
  void Fork(int dialogId) {
    Injected<IWorkFlowService>()->ForkDialog(dialogId, {kNoOwner, [this] { ++ended; }});
    Frames(2);
  }

  Ref<FakeGuide> guide = FakeGuide::Install();
  int ended = 0;
};

TEST_F(StoryDialogTest, ALineAdvancesOnATapAndTheChainClosesTheDialogAtItsEnd) {
  Fork(1001);
  ASSERT_TRUE(Dialog());
  EXPECT_EQ(Line(), "Welcome to Thornvale! I'm Hazel, and this little island is all yours now.");
  EXPECT_TRUE(Speaker("LeftParent")->ActiveSelf());
  EXPECT_FALSE(Speaker("RightParent")->ActiveSelf());
  Picture("story dialog");
  const Ref<Sprite> first = Dialog()->Find<Image>("LeftImage")->sprite;

  TapDialog();
  EXPECT_EQ(Line(), "Fields feed everything here. Let's plant your very first wheat.");
  EXPECT_NE(Dialog()->Find<Image>("LeftImage")->sprite, first) << "the speaker points now";
  TapDialog();
  EXPECT_TRUE(Speaker("RightParent")->ActiveSelf()) << "the fisherman speaks from the right";
  EXPECT_FALSE(Speaker("LeftParent")->ActiveSelf());
  TapDialog();
  // The third tap has brought up the fourth and last line, so the end is not reported until that
  // line is tapped away as well.
  EXPECT_EQ(ended, 0);
  TapDialog();
  EXPECT_FALSE(Dialog());
  EXPECT_EQ(ended, 1);
}

TEST_F(StoryDialogTest, ASpeakerWhoGoesOnInTheSamePoseKeepsThePicture) {
  // Rows 1 and 2 share speaker and pose, so the picture must stay the same. Row 3 is a chain of
  // its own whose speaker 77 has no picture.
  ReplaceTable<StoryDialogue_Data>(
      "ID,nextId,characterID,speaklimbsAnimation,msg",
      {"1,2,1001,idle,guide_story_1001", "2,-1,1001,idle,guide_story_1002",
       "3,-1,77,idle,guide_story_1003"});
  Fork(1);
  const Ref<Sprite> first = Dialog()->Find<Image>("LeftImage")->sprite;
  TapDialog();
  EXPECT_EQ(Dialog()->Find<Image>("LeftImage")->sprite, first);
  TapDialog();
  Fork(3);
  EXPECT_TRUE(Dialog()->Find<Image>("LeftImage")->sprite) << "a missing speaker shows a stand-in";
  // The picture's path is made of the speaker's id and the pose.
  EXPECT_EQ(errors, std::vector<std::string>{"Missing asset: texture/storyroleicon/77/idle"});
  errors.clear();
}

TEST_F(StoryDialogTest, AChoiceOffersTheRepliesAndTheChosenOneGoesOn) {
  // "501|502" makes row 10 a choice. Each button shows the message of its own row, and the chosen
  // row has then been said: picking 502 goes straight on to its next row, 610.
  ReplaceTable<StoryDialogue_Data>(
      "ID,nextId,characterID,speaklimbsAnimation,msg",
      {"10,501|502,1001,idle,guide_story_1001", "501,-1,1001,happy,guide_story_1002",
       "502,610,1001,idle,guide_story_1003", "610,-1,1002,idle,guide_story_1004"});
  Fork(10);
  const Handle<Node> one = Dialog()->Find("TalkOne");
  const Handle<Node> two = Dialog()->Find("TalkTwo");
  ASSERT_TRUE(one->ActiveSelf() && two->ActiveSelf());
  EXPECT_EQ(two->GetInChildren<Text>()->GetText(),
            "Harr, a new farmer! Fill the orders on the board and the coins will roll in.");
  Tap(two);
  Frames(3);
  ASSERT_TRUE(Dialog());
  EXPECT_EQ(Line(), "That's the way of it: plant, reap, fill an order. You'll do just fine!");
  TapDialog();
  EXPECT_FALSE(Dialog());
}

TEST_F(StoryDialogTest, TheButtonsOfALineAreCaptionedAsWritten) {
  // An empty caption hides its button, so the second case leaves one button and the third none.
  for (const auto& [config, left, right] : {std::tuple("Yes_1|No_2", "Yes", "No"),
                                            std::tuple("Go_1", "Go", ""), std::tuple("", "", "")}) {
    const auto view = OpenView<WorkNodeView_StoryDialogView2>();
    view->SetButtonLeft(left, {});
    view->SetButtonRight(right, {});
    EXPECT_EQ(view->Find("TalkOne")->ActiveSelf(), *left != '\0') << config;
    EXPECT_EQ(view->Find("TalkTwo")->ActiveSelf(), *right != '\0') << config;
  }
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

// A line played on its own, as a guide's row of the first kind plays it.
TEST_F(StoryDialogTest, ALineOnItsOwnEndsOnATapAndOnTheEndOfItsScene) {
  auto row = MakeRef<Guide2_GuideData>();
  row->ID = 8001;
  row->nextId = -1;
  // Row 1001 begins a longer chain in the table, yet as a single step one tap ends it.
  row->StoryDialogID = 1001;
  const auto line = MakeRef<WorkNode_Action_StoryDialog2Open>();
  line->Data.push_back(Payload(row));
  line->OnStart();
  Frames(2);
  EXPECT_EQ(line->OnUpdate(), WorkFlowStatus::Running);
  TapDialog();
  EXPECT_EQ(line->OnUpdate(), WorkFlowStatus::Success);
  line->OnEnd();

  // The same node is started again and must wait anew, forgetting its earlier success. This time
  // no tap comes; the event alone ends it.
  line->OnStart();
  Frames(2);
  EventSystem::Instance().Dispatch(LocalMessageType::EVENT_FLOWCHART_END);
  EXPECT_EQ(line->OnUpdate(), WorkFlowStatus::Success);
  line->OnEnd();
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

TEST_F(StoryDialogTest, TypingShowsARichTextSpanInOneStep) {
  const auto view = OpenView<WorkNodeView_StoryDialogView2>();
  const auto text = view->Find<Text>("TextContent");
  // The first letter shows at once. The coloured "bc" then arrives whole with both its tags, so no
  // half-written tag is ever on screen, and "d" follows as a step of its own.
  view->SetTextSlowly("a<color=#ff0000>bc</color>d", {});
  EXPECT_EQ(text->GetText(), "a");
  Wait(0.06f);
  EXPECT_EQ(text->GetText(), "a<color=#ff0000>bc</color>");
  Wait(0.05f);
  EXPECT_EQ(text->GetText(), "a<color=#ff0000>bc</color>d");
}

}  // namespace
}  // namespace thornvale
