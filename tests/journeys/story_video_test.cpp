#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "protos/login.h"
#include "tests/support/journey.h"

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
};

TEST_F(StoryVideoJourney, ANewPlayerWatchesTheStoryChoosesAndNeverMeetsItAgainOnceClosed) {
  ArriveAtTheFilm();
  player.Shot("the storm, waiting for a tap");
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

}  // namespace
}  // namespace thornvale
