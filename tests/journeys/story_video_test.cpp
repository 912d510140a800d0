#include <set>

#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_check.h"
#include "guide/views/story_video_view.h"
#include "protos/login.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

class StoryVideoJourney : public Journey {
 protected:
  // The film is for a new account.
  StoryVideoJourney() {
    player.storyVideoSeen = false;
    const auto asNew = [](protos::Common_response_S& response) {
      const auto login = protos::Parse<protos::Login_S>(*response.data->info);
      login->isNewAccount = true;
      response.data->info = protos::Serialize(*login);
    };
    server.Rewrite<protos::LoginByAuth_C>(asNew);
    server.Rewrite<protos::LoginByToken_C>(asNew);
  }

  void ArriveAtTheFilm() {
    player.Launch();
    player.WaitUntil("the film", [this] {
      return player.Sees("UserAgreementView") || player.Sees("StoryVideoView");
    });
    if (player.Sees("UserAgreementView")) player.Tap("UserAgreementView/Confirm");
    player.WaitFor("StoryVideoView/firstRoot/continueButton");
  }

  // Watches a stop's pointing hand go round its choices; gives the places it took and the words
  // it covered on the way.
  std::pair<size_t, std::set<std::string>> WatchTheHand(const std::string& hand,
                                                        const std::string& root) {
    std::set<int> places;
    std::set<std::string> covered;
    const Handle<Node> node = player.Find(hand);
    for (int step = 0; step < 36 && player.Sees(root); ++step) {
      if (node->ActiveInTree()) {
        places.insert(static_cast<int>(node->Position().x));
        for (const Handle<Node>& text :
             engine::FindTextsUnder(engine::ScreenRect(node), {player.Find(root)}))
          covered.insert(text->Path());
      }
      player.Wait(0.25);
    }
    return {places.size(), covered};
  }
};

TEST_F(StoryVideoJourney, ANewPlayerWatchesTheStoryChoosesAndNeverMeetsItAgainOnceClosed) {
  ArriveAtTheFilm();
  player.Shot("the storm, waiting for a tap");
  // The first stop tells the story's start in words of its own.
  EXPECT_TRUE(player.SeesText("One night a storm swept in over Thornvale from the sea."));
  EXPECT_FALSE(JourneyPlayer::IslandIsPlayable());
  player.Tap("StoryVideoView/firstRoot/continueButton");
  player.WaitFor("StoryVideoView/secondRoot/selectParent/repairButton2");
  player.Shot("a repair to choose");
  player.Tap("StoryVideoView/secondRoot/selectParent/repairButton2");
  player.WaitFor("StoryVideoView/thirdRoot/endSelectParent/liesButton", 30);
  player.Shot("the truth or a lie");
  EXPECT_TRUE(player.Sees("StoryVideoView/Corner/closeButton"));
  player.Tap("StoryVideoView/thirdRoot/endSelectParent/truthButton");
  player.WaitUntilGone("StoryVideoView", 30);
  player.EnterIsland();
  EXPECT_FALSE(Game::Storage()->UserLoad(CConst::IS_PLAY_VIDEO_KEY, true));

  player.Restart();
  player.EnterIsland();
  EXPECT_FALSE(player.Sees("StoryVideoView"));
}

// The hand that goes round a stop's choices points at each one and hides the words of none.
TEST_F(StoryVideoJourney, TheHandOverTheChoicesLeavesTheirWordsToRead) {
  ArriveAtTheFilm();
  player.Tap("StoryVideoView/firstRoot/continueButton");
  player.WaitFor("StoryVideoView/secondRoot/selectParent/handmove");
  player.Shot("the hand on a repair");
  const auto [repairs, repairWords] =
      WatchTheHand("StoryVideoView/secondRoot/selectParent/handmove", "StoryVideoView/secondRoot");
  EXPECT_EQ(repairs, 3u);
  EXPECT_THAT(repairWords, testing::IsEmpty());
  player.WaitFor("StoryVideoView/thirdRoot/endSelectParent/handmove", 30);
  player.Shot("the hand on an answer");
  const auto [answers, answerWords] =
      WatchTheHand("StoryVideoView/thirdRoot/endSelectParent/handmove", "StoryVideoView/thirdRoot");
  EXPECT_EQ(answers, 2u);
  EXPECT_THAT(answerWords, testing::IsEmpty());
}

// Left alone, a stop acts by itself: the repair is picked at random, the question answered.
TEST_F(StoryVideoJourney, ReplayAtTheEndStartsTheFilmOverAndAStopLeftAloneGoesOnByItself) {
  ArriveAtTheFilm();
  player.Tap("StoryVideoView/firstRoot/continueButton");
  player.WaitFor("StoryVideoView/secondRoot/selectParent/repairButton1");
  player.WaitFor("StoryVideoView/thirdRoot/endSelectParent/truthButton", 30);
  player.Tap("StoryVideoView/Corner/replayButton");
  player.WaitFor("StoryVideoView/firstRoot/continueButton");
  EXPECT_FALSE(player.Sees("StoryVideoView/thirdRoot"));
  player.WaitFor("StoryVideoView/secondRoot/selectParent/repairButton3", 30);
  player.Tap("StoryVideoView/Corner/closeButton");
  player.EnterIsland();
  EXPECT_FALSE(player.Sees("StoryVideoView"));
}

// A film runs on under its stops, so it must not end while a stop still waits for its answer.
TEST_F(StoryVideoJourney, AFilmLeftAloneKeepsEachStopForItsWholeWait) {
  constexpr float kStopWait = 10;
  ArriveAtTheFilm();
  player.WaitFor("StoryVideoView/secondRoot/selectParent/repairButton1", 30);
  player.Wait(kStopWait - 1);
  EXPECT_TRUE(player.Sees("StoryVideoView/secondRoot/selectParent/repairButton1"));
  player.WaitFor("StoryVideoView/thirdRoot/endSelectParent/truthButton", 30);
  player.Wait(kStopWait - 1);
  EXPECT_TRUE(player.Sees("StoryVideoView/thirdRoot/endSelectParent/truthButton"));
  player.WaitUntilGone("StoryVideoView", 30);
}

// A fast-forward leaves the stop that waits for its tap for the next one, which then keeps its own
// wait: the stop left behind does not act on it. At the last stop there is nowhere to go.
TEST_F(StoryVideoJourney, AFastForwardGoesOnToTheNextStopAndNoFurtherThanTheLast) {
  ArriveAtTheFilm();
  const auto film = FindOpenView<StoryVideoView>();
  ASSERT_TRUE(film);
  film->FastForward();
  player.Wait(0.1);
  EXPECT_FALSE(player.Sees("StoryVideoView/firstRoot"));
  player.WaitFor("StoryVideoView/secondRoot/selectParent/repairButton1", 10);
  film->FastForward();
  player.Wait(2);
  EXPECT_TRUE(player.Sees("StoryVideoView/secondRoot/selectParent/repairButton1"));
  EXPECT_FALSE(player.Sees("StoryVideoView/thirdRoot"));
}

// Upright or upside down the picture covers the screen; on its side it is the screen's height wide
// and its width high, so that turned it covers the screen too.
TEST_F(StoryVideoJourney, AFilmsPictureTurnedAnyWayRoundFitsTheScreen) {
  ArriveAtTheFilm();
  const Handle<Node> image = player.Find("StoryVideoView/vieoRawImage");
  const Vec2 screen = UIUtil::GetCanvasSize();
  const struct {
    int angle;
    Vec2 size;
  } cases[] = {{0, screen},
               {180, screen},
               {90, {screen.y, screen.x}},
               {-90, {screen.y, screen.x}},
               {270, {screen.y, screen.x}}};
  for (const auto& c : cases) {
    StoryVideoView::StretchImageFullScreen(image, c.angle);
    EXPECT_NEAR(image->Size().x, c.size.x, 1) << c.angle;
    EXPECT_NEAR(image->Size().y, c.size.y, 1) << c.angle;
    EXPECT_NEAR(image->Angles().z, c.angle, 0.01) << c.angle;
    EXPECT_EQ(image->Pivot(), Vec2(0.5f, 0.5f));
    EXPECT_NEAR(image->AnchoredPosition().x, 0, 0.01);
  }
}

// Many players tap twice out of habit. The first tap of two answers a stop, and the second
// reaches nothing: not the repair opening under it as the storm is tapped on, the film having run
// past the repairs' place while the storm waited, nor another repair. Each repair plays its own
// scene.
TEST_F(StoryVideoJourney, ADoubleTapAnswersAStopOnceAndEachRepairPlaysItsOwnScene) {
  enum class Twice { QuickClicks, SlowClicks, InOneFrame };
  const struct {
    const char* repair;
    const char* scene;
    Twice twice;
  } cases[] = {{"repairButton1", "StoryVideoView_Repair1", Twice::QuickClicks},
               {"repairButton2", "StoryVideoView_Repair2", Twice::InOneFrame},
               {"repairButton3", "StoryVideoView_Repair3", Twice::SlowClicks}};
  const auto tapTwice = [this](const Place& place, Twice twice) {
    if (twice == Twice::InOneFrame)
      player.DoubleTap(place);
    else
      player.DoubleClick(place, twice == Twice::QuickClicks ? 0.08 : 0.25);
  };
  const std::string repairs = "StoryVideoView/secondRoot/selectParent/";
  ArriveAtTheFilm();
  player.Tap("StoryVideoView/firstRoot/continueButton");
  const Vec2 field = ScreenRect(player.Find(repairs + "repairButton2")).center();
  for (const auto& c : cases) {
    player.WaitFor(repairs + c.repair);
    tapTwice(repairs + c.repair, c.twice);
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("StoryVideoView/secondRoot")) << c.repair;
    for (const auto& other : cases)
      EXPECT_EQ(player.Count(other.scene), other.scene == c.scene ? 1 : 0) << c.repair;
    player.Tap("StoryVideoView/Corner/replayButton");
    player.WaitFor("StoryVideoView/firstRoot/continueButton");
    player.Wait(4);
    tapTwice(ScreenPoint{field.x, field.y}, c.twice);
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees(repairs + "repairButton2")) << c.repair;
  }
}

}  // namespace
}  // namespace thornvale
