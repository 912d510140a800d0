#include "protos/gift.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using SettingsJourney = Journey;

TEST_F(SettingsJourney, TheHubsTabsOpenTheirViewsInsideIt) {
  player.EnterIsland();
  player.Tap("hud_main/yuan");
  player.WaitFor("AccountSelectHeadIconView/Root");
  player.Tap("SettingToggleView/EmailToggle");
  player.WaitFor("MailView/NoMail");
  EXPECT_FALSE(player.Sees("AccountSelectHeadIconView"));
  EXPECT_FALSE(player.Sees("MailView/BtnClose"));
  player.Tap("SettingToggleView/SettingToggle");
  player.WaitFor("SettingAllView/BtnSystem");
  player.Shot("settings menu");
  EXPECT_EQ(player.Reads("SettingAllView/DID"), "DID:" + std::to_string(server.Uid()));
  player.Back();
  player.WaitUntilGone("SettingToggleView");
  EXPECT_FALSE(player.Sees("SettingAllView"));
}

TEST_F(SettingsJourney, AnUnhappyRatingSendsItsStarsAndTrimmedTitle) {
  player.EnterIsland();
  player.Tap("hud_main/yuan");
  player.Tap("SettingToggleView/SettingToggle");
  player.Tap("SettingAllView/BtnScore");
  player.WaitFor("CommentView/starsParentNode");
  player.Tap("CommentView/starsParentNode/*[1]");
  player.Tap("CommentView/badBtn");
  player.WaitFor("BadCommentView/title");
  EXPECT_TRUE(player.Sees("BadCommentView/starsParentNode/*[1]/Lit"));
  EXPECT_FALSE(player.Sees("BadCommentView/starsParentNode/*[2]/Lit"));

  player.Tap("BadCommentView/title");
  player.Type("   ");
  player.Tap("BadCommentView/sendBtn");
  EXPECT_TRUE(player.SeesText("Please give it a title"));
  EXPECT_EQ(server.Count<protos::SendBadComment_C>(), 0);

  player.Tap("BadCommentView/title");
  player.Type("  Too slow  ");
  player.Tap("BadCommentView/sendBtn");
  player.WaitUntilQuiet();
  const auto sent = server.Only<protos::SendBadComment_C>();
  EXPECT_EQ(sent->star, 2);
  EXPECT_EQ(sent->title, "Too slow");
  EXPECT_EQ(sent->content, "");
  EXPECT_TRUE(player.SeesText("Thank you for telling us!"));
}

}  // namespace
}  // namespace thornvale
