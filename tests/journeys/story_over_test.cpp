/*
 * Drives the view of the story's closing words as a player would: the text types itself out, a tap
 * completes it, and a tap on the whole text closes the view and runs the callback given to
 * OpenView. The first test cuts the typing short, the second lets it run to its end.
 */
#include "core/game.h"
#include "core/storage_service.h"
#include "guide/views/story_over_view.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kText[] = "StoryOverView/Content";

class StoryOverJourney : public Journey {};

TEST_F(StoryOverJourney, TheClosingWordsTypeOnATapShowsThemWholeAndTheNextGoesOn) {
  player.EnterIsland();
  // Stored as false first, so the true read back below has to come from opening the view, before
  // any tap.
  Game::Storage()->UserSave(StorageTag::StoryOverView, false);
  int wentOn = 0;
  OpenView(StoryOverView::kKey, Callback<>(kNoOwner, [&wentOn] { ++wentOn; }));
  player.WaitFor(kText);
  player.Wait(0.5);
  const std::string typed = player.Reads(kText);
  EXPECT_LT(typed.size(), 20u);
  EXPECT_FALSE(player.Sees("StoryOverView/GoOn/Hand"));
  EXPECT_TRUE(Game::Storage()->UserLoad<bool>(StorageTag::StoryOverView));

  player.Tap("StoryOverView/Btn");
  // Forty bytes is twice the limit checked above, so half-typed words cannot pass here.
  EXPECT_TRUE(player.SeesText(Game::Localize(StoryOverView::kText).substr(0, 40)));
  EXPECT_TRUE(player.Sees("StoryOverView/GoOn/Hand"));
  player.Shot("whole");
  EXPECT_EQ(wentOn, 0);

  player.Tap("StoryOverView/Btn");
  player.WaitUntilGone("StoryOverView");
  EXPECT_EQ(wentOn, 1);
}

TEST_F(StoryOverJourney, WordsTypedToTheEndNeedATapToShowAgainAndAnotherToGoOn) {
  player.EnterIsland();
  OpenView(StoryOverView::kKey);
  player.WaitFor("StoryOverView/GoOn/Hand", 30);
  player.Shot("typed");
  player.Tap("StoryOverView/Btn");
  EXPECT_TRUE(player.Sees("StoryOverView"));
  player.Tap("StoryOverView/Btn");
  player.WaitUntilGone("StoryOverView");
}

}  // namespace
}  // namespace thornvale
