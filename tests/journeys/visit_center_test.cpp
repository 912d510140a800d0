/*
 * Plays the visit center as a player would, by taps, typing and waits, then compares what the
 * screen reads with the messages and stock the server holds. One fixture opens the center directly
 * with OpenView; the other reaches it from the building editor's message button. The tests lean on
 * the same starting data: two comments on the board with Mira's first, two visitors, and one like.
 * Steps that send something are followed by a wait before the result is read, and Hold and Release
 * on the server set the moment an answer arrives.
 */
#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "player/user_side_modules.h"
#include "protos/visit.h"
#include "sandbox/likes_received.h"
#include "sandbox/rules/assets.h"
#include "tests/support/building_editor.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "ui/text/emoji_text.h"
#include "ui/text/tag_parser.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kVisitLevel = 6;
// Used both to give the item in SetUp and to read the server's stock back after the red packets
// are paid.
constexpr int kLuckMoney = 55555555;
// Serves as the view's name for OpenView and as the root of its node paths. It is a char array, so
// it must be wrapped in std::string before a literal can be added to it.
constexpr char kCenter[] = "OtherFarmMessageView";

// Rows count from 0 by their present place, so Board(0) names another comment once the first row
// is gone.
std::string Board(int row) {
  return std::string(kCenter) + "/MessageBoardScrollbar/Content/*[" + std::to_string(row) + "]";
}

// By the board's pencil, the input popup and its Sure.
void SaveWelcomeWords(JourneyPlayer& player, const std::string& words) {
  player.Tap(std::string(kCenter) + "/reText");
  player.WaitFor("OtherFarmInputView/InputField");
  player.Tap("OtherFarmInputView/InputField");
  player.Type(words);
  player.Tap("OtherFarmInputView/Sure");
  // Waits for the popup alone and not for quiet, since one caller holds the comments' answer back
  // while the words are saved.
  player.WaitUntilGone("OtherFarmInputView");
}

// Each test starts with the center open on its message board, at the visit level and with 100
// lucky money.
class VisitCenterJourney : public Journey {
 protected:
  void SetUp() override {
    player.EnterIsland();
    // Level and money are set on the server before the restart, so the session that opens the
    // center begins with them.
    server.SetLevel(kVisitLevel);
    server.Give(sandbox::Items(kLuckMoney, 100));
    player.Restart();
    player.WaitUntilQuiet();
    OpenView(kCenter);
    player.WaitFor(std::string(kCenter) + "/MessageBoardScrollbar");
    player.WaitUntilQuiet();
  }
};

// The second row is deleted first, so Mira's comment stays at Board(0) for the block step; the
// count runs 2, 1, 0.
TEST_F(VisitCenterJourney, TheBoardListsTheNeighboursCommentsAndABlockedAuthorMovesToTheBlackList) {
  EXPECT_EQ(player.Count(std::string(kCenter) + "/MessageBoardScrollbar/Content/*"), 2);
  EXPECT_EQ(player.Reads(Board(0) + "/myText"), "Your orchard is coming along nicely!");
  player.Shot("board");

  player.OpenBy(Board(1) + "/deleteBtn", "OtherFarmConfirm/Delete");
  player.Tap("OtherFarmConfirm/Delete");
  player.WaitUntilQuiet();
  // Deleting and reporting share this message: type 0 goes out here, type 1 in the report test.
  EXPECT_EQ(server.Only<protos::OperationComment_C>()->type, 0);
  EXPECT_EQ(player.Count(std::string(kCenter) + "/MessageBoardScrollbar/Content/*"), 1);

  player.OpenBy(Board(0) + "/blackBtn", "OtherFarmBlackReport/Sure");
  player.Tap("OtherFarmBlackReport/ToogleRoot1/Toggle");
  player.Tap("OtherFarmBlackReport/Sure");
  player.WaitUntilQuiet();
  // The number of the ticked ToogleRoot is sent with a comma after it, even when there is only
  // one.
  EXPECT_EQ(server.Only<protos::OperationBlack_C>()->reportType, "1,");
  EXPECT_EQ(player.Count(std::string(kCenter) + "/MessageBoardScrollbar/Content/*"), 0);

  player.Tap(std::string(kCenter) + "/OtherFrameToggle4");
  player.WaitFor(std::string(kCenter) + "/BlackListScrollbar/Content/*[0]/contentText");
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/BlackListScrollbar/Content/*[0]/myText"), "Mira");
  // The reason sent as "1," is shown here in words.
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/BlackListScrollbar/Content/*[0]/contentText"),
            "Rude");
  player.Shot("blocked");
  player.Tap(std::string(kCenter) + "/BlackListScrollbar/Content/*[0]/goBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Count(std::string(kCenter) + "/BlackListScrollbar/Content/*"), 0);
}

// The player's own greeting and likes may come once the centre is closed and its copy freed; they
// wait for its next opening.
TEST_F(VisitCenterJourney, AProfileThatComesOnceTheCentreIsFreedWaitsForItsNextOpening) {
  // Read while the profile has already come, to have a count to compare with at the end.
  const std::string likes = player.Reads(std::string(kCenter) + "/praisedText");
  player.Tap(std::string(kCenter) + "/Close");
  player.WaitUntilGone(kCenter);
  // Must come before the view opens again, or the profile could be answered while the center is
  // still there.
  server.Hold<protos::getMyVisitUserData_C>();
  OpenView(kCenter);
  player.WaitFor(std::string(kCenter) + "/MessageBoardScrollbar");
  // The handle is taken while the center is open and turns false once its node is destroyed, which
  // is how the test knows the copy is gone.
  const Handle<Node> shown = player.Find(std::string(kCenter) + "/praisedText");
  player.Tap(std::string(kCenter) + "/Close");
  player.WaitUntilGone(kCenter);
  // Closing alone is not relied on to destroy the view; the release is asked for outright, and the
  // short wait lets it take effect.
  Game::UI()->ReleaseClosedViews();
  player.Wait(0.1);
  ASSERT_FALSE(shown) << "the centre's copy is freed";
  // The held profile arrives only now, with no center to show it.
  server.Release();
  player.WaitUntilQuiet();

  OpenView(kCenter);
  player.WaitFor(std::string(kCenter) + "/MessageBoardScrollbar");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/praisedText"), likes);
}

// A reported comment leaves the board with the reasons and words sent, and stays gone next time.
TEST_F(VisitCenterJourney, AReportedCommentLeavesTheBoardWithItsReasonsSent) {
  player.OpenBy(Board(0) + "/warnBtn", "OtherFarmReport/Sure");
  EXPECT_EQ(player.Reads("OtherFarmReport/WarningTitle"), "Report the comment of Mira");
  player.Tap("OtherFarmReport/ToogleRoot2/Toggle");
  player.Tap("OtherFarmReport/ToogleRoot5/Toggle");
  player.Tap("OtherFarmReport/InputField");
  player.Type("Spam");
  player.Shot("report");
  player.Tap("OtherFarmReport/Sure");
  player.WaitUntilGone("OtherFarmReport");
  player.WaitUntilQuiet();

  const auto report = server.Only<protos::OperationComment_C>();
  EXPECT_EQ(report->type, 1);
  // Two ticked reasons, 2 and 5, are joined in one string with a comma after each.
  EXPECT_EQ(report->reportType, "2,5,");
  EXPECT_EQ(report->reportContent, "Spam");
  EXPECT_TRUE(player.SeesText("Thank you, the comment is reported."));
  EXPECT_EQ(player.Count(std::string(kCenter) + "/MessageBoardScrollbar/Content/*"), 1);
  // The other comment has moved up into row 0, so a different text there shows that the right row
  // left.
  EXPECT_NE(player.Reads(Board(0) + "/myText"), "Your orchard is coming along nicely!");

  player.Tap(std::string(kCenter) + "/Close");
  player.WaitUntilGone(kCenter);
  OpenView(kCenter);
  player.WaitFor(Board(0) + "/myText");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Count(std::string(kCenter) + "/MessageBoardScrollbar/Content/*"), 1)
      << "the server keeps the report";
}

TEST_F(VisitCenterJourney, RedPacketsArePaidFromTheLuckyMoneyAndAWelcomeTextIsSaved) {
  player.Tap(std::string(kCenter) + "/package1Field");
  player.Type("10");
  player.Tap(std::string(kCenter) + "/package2Field");
  player.Type("3");
  player.OpenBy(std::string(kCenter) + "/Send", "OtherFarmRedLuckyMoney/Sure");
  // 10 in each of 3 packets makes 30, which leaves 70 of the 100 given in SetUp.
  EXPECT_EQ(player.Reads("OtherFarmRedLuckyMoney/luckText2"), "30 lucky money in all");
  player.Tap("OtherFarmRedLuckyMoney/Sure");
  player.WaitUntilGone("OtherFarmRedLuckyMoney");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kLuckMoney), 70);
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/luckyMoneyText"), "70");

  player.Tap(std::string(kCenter) + "/package1Field");
  player.Type("0");
  // Zero lies just below the allowed range, so a notice is expected here and not the confirming
  // popup.
  player.Tap(std::string(kCenter) + "/Send");
  EXPECT_TRUE(player.SeesText("A red packet holds 1 to 9999."));

  SaveWelcomeWords(player, "Come and see the bees");
  EXPECT_EQ(server.Only<protos::UpdateWelcomeMsg_C>()->welcomeMsg, "Come and see the bees");
  // The center's own myText holds the welcome words, while each row has a myText of its own; the
  // next check shows that the first comment was not overwritten.
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/myText"), "Come and see the bees");
  EXPECT_EQ(player.Reads(Board(0) + "/myText"), "Your orchard is coming along nicely!");

  player.Tap(std::string(kCenter) + "/ForbiddenBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::OperationCommentSwitch_C>()->type, 1);
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/ForbiddenText"), "Comments closed");
}

// However many of a row's marks are shown, its name starts where its words below it start.
TEST_F(VisitCenterJourney, EveryRowsNameStandsAboveItsWords) {
  const auto left = [this](const std::string& path) {
    // Left edges are compared exactly, in screen coordinates, so nodes under different parents can
    // be measured against each other.
    return ScreenRect(player.Find(path)).min().x;
  };
  for (const std::string& row : {Board(0), Board(1)}) {
    EXPECT_EQ(left(row + "/name"), left(row + "/myText")) << row;
  }
  player.Tap(std::string(kCenter) + "/OtherFrameToggle3");
  const std::string visitors = std::string(kCenter) + "/VisitRecordScrollbar/Content/*";
  player.WaitFor(visitors + "[1]/name");
  player.Shot("visitors");
  // Exactly one of the two rows must bear the seal; otherwise the loop below would not cover a
  // name both with and without it.
  ASSERT_NE(player.Sees(visitors + "[0]/likeSeal"), player.Sees(visitors + "[1]/likeSeal"));
  for (const std::string& row : {visitors + "[0]", visitors + "[1]"}) {
    EXPECT_EQ(left(row + "/name"), left(row + "/myText")) << row;
  }
}

// The count of likes is that of the visitors who liked the island, as their list and the likes'
// names show them.
TEST_F(VisitCenterJourney, TheCountOfLikesAgreesWithTheVisitorsWhoLiked) {
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/praisedText"), "1");
  player.Tap(std::string(kCenter) + "/OtherFrameToggle3");
  const std::string visitors = std::string(kCenter) + "/VisitRecordScrollbar/Content/*";
  player.WaitFor(visitors + "[1]/name");
  // Each bool adds as 0 or 1, so a sum of 1 means one liker among the two visitors, in whichever
  // row.
  EXPECT_EQ(player.Sees(visitors + "[0]/likeSeal") + player.Sees(visitors + "[1]/likeSeal"), 1);
  player.Tap(std::string(kCenter) + "/PraiseBtn");
  player.WaitFor("Popup_tip_Emoji/EmojiText");
  EXPECT_EQ(player.Reads("Popup_tip_Emoji/EmojiText"),
            "<quad size=40 /> Liked by Mira. Tap a name to visit.");
}

// The likes on the island are a list of names, each a way to the liker's island.
TEST_F(VisitCenterJourney, TheLikesListTheirPlayersAndANameVisitsThatIsland) {
  constexpr char kList[] = "Popup_tip_Emoji";
  server.Arrange([](sandbox::Player& farmer) {
    auto& likes = farmer.Part<sandbox::LikesReceived>();
    // The likers and their count are separate fields and are set together so that they agree.
    likes.likers = {{2000001, "Mira"}, {2000002, "Tobias"}};
    likes.likes = 2;
  });
  player.OpenBy(std::string(kCenter) + "/PraiseBtn", std::string(kList) + "/EmojiText");
  player.Shot("likes");
  // The names are asked for when the button is tapped, so likers arranged after the center opened
  // still show.
  EXPECT_EQ(server.Count<protos::GetPraiseData_C>(), 1);
  EXPECT_EQ(player.Reads(std::string(kList) + "/EmojiText"),
            "<quad size=40 /> Liked by Mira, Tobias. Tap a name to visit.");

  const auto text = player.Find(std::string(kList) + "/EmojiText")->Get<EmojiText>();
  ASSERT_TRUE(text->EmojiAtlas);
  EXPECT_TRUE(text->EmojiAtlas->GetSprite("emoji_heart")) << "the heart before the names";
  // The raw text keeps the link tags that the text read above does not show; parsing it gives one
  // link for each name.
  const TaggedText tagged = ParseTags(text->RawText());
  ASSERT_EQ(tagged.HrefInfos.size(), 2u);
  // Link 1 is the second name, Tobias. The middle of its first click rectangle is turned from the
  // text's local space into the screen point that Tap needs.
  const Vec2 tobias =
      engine::LocalToScreen(text->GetNode(), text->ClickRects(tagged.HrefInfos[1]).at(0).center());
  player.Tap(ScreenPoint{tobias.x, tobias.y});
  player.WaitFor("OtherFarmBuildingMainView/closeButton", 30);
  // This is the id arranged for Tobias; 2000001 would mean that Mira's link was hit.
  EXPECT_EQ(server.Only<protos::GetFriendMap_C>()->otherUid, 2000002);
}

// Has no SetUp of its own: a test calls the helper first, and the center stays unopened until the
// button is clicked.
class VisitNewsJourney : public Journey {
 protected:
  // The message button comes out with the first answer after the editor opened: the cabin's move.
  void BringOutTheEditorsMessageButton() {
    player.EnterIsland();
    server.SetLevel(kVisitLevel);
    player.Restart();
    player.WaitUntilQuiet();
    EnterBuildingEditor(player);
    EXPECT_FALSE(player.Sees("dialog_edit/OtherFarmIcon")) << "no answer has come since it opened";
    // Picks up the cabin, puts it on the meadow and confirms, which makes the request whose answer
    // brings the button out.
    player.Tap(island::kCabin);
    player.WaitFor("Cur_Btns/confirmBtn");
    player.Tap(island::kMeadow);
    player.Wait(0.3);
    player.Tap("Cur_Btns/confirmBtn");
    player.WaitFor("dialog_edit/OtherFarmIcon");
  }
};

// News from visitors brings the edit dialog's message button out with the next answer, and a quick
// click on the button is the way to the visit center; the board once read, only the likes are news.
TEST_F(VisitNewsJourney, NewsFromVisitorsLeadsFromTheEditorToTheVisitCenter) {
  BringOutTheEditorsMessageButton();
  player.Shot("news from visitors");
  // The moved cabin waits to be saved: Save and Undo stand clear below the button.
  ASSERT_TRUE(player.Sees("dialog_edit/batchBtnPanel"));
  EXPECT_FALSE(ScreenRect(player.Find("dialog_edit/OtherFarmIcon"))
                   .Overlaps(ScreenRect(player.Find("dialog_edit/batchBtnPanel"))));
  player.Click("dialog_edit/OtherFarmIcon");
  // Waiting for the second row means both comments have come before the test goes on.
  player.WaitFor(std::string(kCenter) + "/MessageBoardScrollbar/Content/*[1]");
  EXPECT_TRUE(player.Sees(std::string(kCenter) + "/OtherFrameToggle3/IconRed")) << "likes unseen";

  player.Restart();
  player.WaitUntilQuiet();
  // The board was shown, so no message is new; the visitors' tab was never opened, so its one like
  // still counts after the restart.
  EXPECT_EQ(Injected<UserVisitDataModuleImpl>()->NewMsgNum, 0);
  EXPECT_EQ(Injected<UserVisitDataModuleImpl>()->NewLikeCount, 1);
}

// The welcome words stand at the top of the center, apart from the visitors' comments: saved while
// the comments are still on their way, they show there, and the comments come as they were written.
TEST_F(VisitNewsJourney, WelcomeWordsSavedBeforeTheCommentsCameShowAboveThem) {
  BringOutTheEditorsMessageButton();
  // Set before the click, because opening the center is what asks for the comments.
  server.Hold<protos::getComment_C>();
  player.Click("dialog_edit/OtherFarmIcon");
  player.WaitFor(std::string(kCenter) + "/reText");
  SaveWelcomeWords(player, "Come and see the bees");
  // Checked before the release, so the words must show without help from the comments' answer.
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/myText"), "Come and see the bees");

  server.Release();
  player.WaitFor(Board(0) + "/myText");
  EXPECT_EQ(player.Reads(Board(0) + "/myText"), "Your orchard is coming along nicely!");
  // Read again after the comments came, to show that the late answer did not replace the welcome
  // words.
  EXPECT_EQ(player.Reads(std::string(kCenter) + "/myText"), "Come and see the bees");
}

}  // namespace
}  // namespace thornvale
