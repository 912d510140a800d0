#include "core/game_app.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_check.h"
#include "modes/explore/explore_data_module.h"
#include "protos/explore.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kView[] = "BattleChapterSelectedView";
constexpr char kStart[] = "BattleChapterSelectedView/Btn";
constexpr char kFirstCard[] = "BattleChapterSelectedView/=Whispering Trail";
constexpr char kSecondCard[] = "BattleChapterSelectedView/=Bramble Ridge";

class ChapterSelectionJourney : public Journey {
 protected:
  void OpenTheChapters(int level) {
    player.EnterIsland();
    server.SetLevel(level);
    player.Restart();  // The features button shows what the level opens at the login.
    player.Tap("FeaturesView/ExploreBtn");
    player.WaitFor(kStart);
    player.WaitUntilQuiet();
  }

  static ChapterStreamStatus Status() {
    return GameApp::Resolve<ExploreDataModule>()->ChapterStreamStatus();
  }
};

TEST_F(ChapterSelectionJourney, TheFirstCardIsChosenAndItsStartSetsOutOnTheExpedition) {
  OpenTheChapters(5);
  EXPECT_TRUE(player.Sees(kSecondCard));
  EXPECT_TRUE(player.SeesText("Era 10"));
  player.Shot("opened");

  // A locked chapter may be chosen, but it has no start.
  player.Tap(kSecondCard);
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kStart));
  player.Shot("locked chosen");

  player.Tap(kFirstCard);
  player.WaitFor(kStart);
  player.Tap("BattleChapterSelectedView/RateIconImage[0]");
  player.WaitFor("BattleChapterSelectedView/itemNameText");
  player.Shot("rare tip");
  player.Wait(2);
  EXPECT_FALSE(player.Sees("BattleChapterSelectedView/itemNameText"));

  // The card's energy is a recommendation: setting out takes none.
  EXPECT_TRUE(player.SeesText("Recommended energy: 1"));
  const int energy = server.Energy();
  player.Tap(kStart);
  player.WaitFor("ExploreMainView/Title");
  player.WaitUntilGone(kView);
  EXPECT_EQ(server.Energy(), energy);
  EXPECT_EQ(server.Count<protos::CreateChapterStorage_C>(), 1);
  EXPECT_EQ(Status(), ChapterStreamStatus::Running);
  EXPECT_EQ(player.Reads("ExploreMainView/Title"), "Meadow Path");
  player.Shot("set out");
}

// The start stands clear of the raised card and its shadow, and a tap beside it keeps the card
// chosen instead of dropping it back.
TEST_F(ChapterSelectionJourney, TheStartStandsClearOfTheChosenCard) {
  OpenTheChapters(5);
  const Rect start = player.Find(kStart)->WorldRect();
  EXPECT_FALSE(start.Overlaps(player.Find("BattleChapterSelectedView/Shadow[0]")->WorldRect()));
  EXPECT_FALSE(start.Overlaps(player.Find("BattleChapterSelectedView/Dynamic[0]")->WorldRect()));

  const Handle<Node> card = player.Find("BattleChapterSelectedView/Dynamic[0]");
  const Vec3 raised = card->LocalPosition();
  const Vec2 middle = *player.OnScreen(kStart);
  player.Tap(ScreenPoint{middle.x - 200, middle.y});
  player.Wait(1);
  EXPECT_EQ(card->LocalPosition(), raised);
  EXPECT_TRUE(player.Sees(kStart));
}

TEST_F(ChapterSelectionJourney, AChapterWaitsUntilTheOneBeforeHasBeenExplored) {
  OpenTheChapters(10);
  player.Tap(kSecondCard);
  player.WaitFor(kStart);
  player.Tap(kStart);
  player.WaitUntil("the toast names the first chapter",
                   [&] { return player.SeesText("Explore Whispering Trail first."); });
  player.Shot("first chapter first");
  EXPECT_TRUE(player.Sees(kView));
  EXPECT_EQ(server.Count<protos::CreateChapterStorage_C>(), 0);
}

// A locked chapter's lock stands beside the era that opens it, not across the card from it.
TEST_F(ChapterSelectionJourney, ALockedChaptersLockStandsBesideItsEra) {
  OpenTheChapters(5);
  const Handle<Node> card = player.Find("BattleChapterSelectedView/Dynamic[1]");
  const Handle<Node> era = card->FindDeep("lockText");
  ASSERT_TRUE(era && era->ActiveInTree());
  const Rect lock = engine::ScreenRect(card->FindDeep("lockIcon"));
  const Rect besideTheLock{lock.max().x, lock.y, 30, lock.height};
  EXPECT_EQ(engine::FindTextsUnder(besideTheLock, {era}).size(), 1u) << "nothing of the era by it";
}

// A locked chapter's start answers in the player's language; it shows only where something other
// than a tap on the card has brought it up, as a guide may.
TEST_F(ChapterSelectionJourney, ALockedChaptersStartSaysSoInThePlayersWords) {
  OpenTheChapters(5);
  player.Tap(kSecondCard);
  player.Wait(1);
  const Handle<Node> start =
      player.Find("BattleChapterSelectedView/Dynamic[1]")->Parent()->FindDeep("Btn");
  start->SetActive(true);
  player.Tap(start);
  player.WaitFor("PopUpCommonView/Des");
  player.Shot("a locked chapter's start");
  EXPECT_EQ(player.Reads("PopUpCommonView/titleText"), "Notice");
  EXPECT_EQ(player.Reads("PopUpCommonView/Des"), "This chapter is still locked.");
  player.Tap("PopUpCommonView/GoButton");
  player.WaitUntilGone("PopUpCommonView");
  EXPECT_EQ(server.Count<protos::CreateChapterStorage_C>(), 0);
}

}  // namespace
}  // namespace thornvale
