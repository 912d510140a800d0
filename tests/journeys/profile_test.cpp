/*
 * Plays three things around the farmer's profile: the account page, the popup for a new
 * satisfaction star, and the share icon with the island view it opens. The tests put the state
 * they need on the server first and then enter the island or restart, so that the client starts
 * from it. What they check is read from the screen by node paths.
 */
#include <tuple>

#include "core/game.h"
#include "sandbox/likes_received.h"
#include "sandbox/rules/profile.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using ProfileJourney = Journey;

TEST_F(ProfileJourney, TheProfileShowsTheLevelsExperienceAndTheLikesOfTheIsland) {
  server.Arrange([](sandbox::Player& farmer) {
    farmer.Part<sandbox::LikesReceived>().likes = 7;
    sandbox::Profile(farmer).name = "Mira";
  });
  player.EnterIsland();
  OpenView("AccountInfoView");
  player.WaitFor("AccountInfoView/RewardScroll");
  player.WaitUntilQuiet();
  player.Shot("profile");
  EXPECT_EQ(player.Reads("AccountInfoView/NameText"), "Mira");
  // The visitors' seven and the neighbour's like.
  EXPECT_EQ(player.Reads("AccountInfoView/praisedText"), "8");
  EXPECT_EQ(player.Reads("AccountInfoView/UID"), std::to_string(server.Uid()));
  EXPECT_TRUE(player.Sees("AccountInfoView/RewardRoot"));
  EXPECT_FALSE(player.Sees("AccountInfoView/AchievementRoot"));

  player.Tap("AccountInfoView/Rename");
  player.WaitFor("SettingView/InputField");
}

TEST_F(ProfileJourney, ANewSatisfactionStarLightsAndOnlyThenATapBesideItCloses) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).satisfactionLevel = 2; });
  player.EnterIsland();
  OpenView("SatisfactionUpView", std::tuple(0, 50, 2));
  player.WaitFor("SatisfactionUpView/StarRoot");
  EXPECT_TRUE(player.Sees("SatisfactionUpView/StarRoot/*[1]"));
  EXPECT_FALSE(player.Sees("SatisfactionUpView/StarRoot/*[3]"));
  // This tap comes before the popup accepts a closing tap and must leave it open. The same point
  // closes it after the wait of 1.5 seconds.
  player.Tap(ScreenPoint{100, 100});
  EXPECT_TRUE(player.Sees("SatisfactionUpView"));
  player.Wait(1.5);
  player.Shot("second star");
  player.Tap(ScreenPoint{100, 100});
  player.WaitUntilGone("SatisfactionUpView");
}

TEST_F(ProfileJourney, TheShareIconOpensWithItsLevelAndLosesItsMarkAtTheFirstTap) {
  server.SetLevel(4);
  player.EnterIsland();
  // Level 4 is the last without the icon, so the pair of levels pins the exact step at which it
  // opens.
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/ShareBtn"));
  server.SetLevel(5);
  player.Restart();
  player.WaitFor("HudGiftAndActivityView/ShareBtn");
  player.Shot("share icon");
  EXPECT_TRUE(player.Sees("HudGiftAndActivityView/ShareRed"));
  player.Tap("HudGiftAndActivityView/ShareBtn");
  player.WaitFor("dialog_edit");
  player.Back();
  player.WaitUntilGone("dialog_edit");
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/ShareRed"));
}

// The share's view of the island slides its panels away as it closes, and their shades go once
// the slide ends; given up with the other closed views before that, as a return to the login does,
// it leaves the shades alone.
TEST_F(ProfileJourney, TheShareViewGivenUpAsItClosesLeavesItsShadesBehind) {
  server.SetLevel(5);
  player.EnterIsland();
  player.OpenBy("HudGiftAndActivityView/ShareBtn", "dialog_edit/normalBackBtn");
  player.Tap("dialog_edit/normalBackBtn");
  ASSERT_FALSE(Game::UI()->IsOpened("dialog_edit"));
  Game::UI()->ReleaseClosedViews();
  // Gives the slide time to end after the release. No expectation follows: the test passes if this
  // second goes by without a failure.
  player.Wait(1);
}

}  // namespace
}  // namespace thornvale
