#include "protos/guide.h"
#include "core/game.h"
#include "guide/guide_service.h"
#include "guide/service/guide_service_impl.h"
#include "sandbox/guide.h"
#include "tables/Guide2.h"
#include "tests/config/replace_table.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using Progress = std::map<std::string, int>;

class GuideJourney : public Journey {
 protected:
  // A player who has yet to meet the beginner guide, as a new account has.
  void BeNew() { server.Arrange(sandbox::MeetBeginnerGuide); }

  Progress ServerProgress() {
    return server.Look(
        [](sandbox::Player& player) { return player.Part<sandbox::GuideProgress>().groups; });
  }
  static Progress ClientProgress() {
    Progress progress;
    const auto guides = RefCast<GuideServiceImpl>(GameApp::Resolve<IGuideService>());
    for (const auto& [group, index] : guides->Progress()) progress[group] = index;
    return progress;
  }
  static bool GuideRuns() { return Game::Guide()->HasGoingGuide(); }
  static int CurrentStep() {
    const auto step = Game::Guide()->GetCurRunningGuideData();
    return step ? step->ID : 0;
  }
  void WaitForStep(int id) {
    player.WaitUntil("the guide's step " + std::to_string(id),
                     [id] { return CurrentStep() == id; });
  }
};

// Three steps that each wait for a tap anywhere. The second is the point to come back to.
class TappedGuideJourney : public GuideJourney {
 protected:
  TappedGuideJourney() {
    player.prepare = [] {
      ReplaceTable<Guide2_GuideData>("ID,nextId,returnId,Group,TriggerScene,type",
                                     {"901,902,0,initguide,-1,102", "902,903,902,initguide,-1,102",
                                      "903,-1,0,initguide,-1,102"});
    };
  }
  void TapAnywhere() {
    player.Tap(ScreenPoint{960, 540});
    player.Wait(0.2);
  }
};

TEST_F(TappedGuideJourney, AGuideComesBackAtItsSavedStepAndOnceOverNeverRunsAgain) {
  BeNew();
  player.EnterIsland();
  WaitForStep(901);
  EXPECT_TRUE(GuideRuns());
  EXPECT_EQ(server.Count<protos::GuideBeginner_C>(), 0) << "a step that neither ends nor returns";

  TapAnywhere();
  WaitForStep(902);
  EXPECT_EQ(ServerProgress(), (Progress{{"initguide", 902}}));

  // Quitting here comes back at the step saved.
  player.Restart();
  WaitForStep(902);
  TapAnywhere();
  WaitForStep(903);
  EXPECT_EQ(ServerProgress(), (Progress{{"initguide", -1}}));
  TapAnywhere();
  player.WaitUntil("the guide's end", [] { return !GuideRuns(); });
  EXPECT_EQ(ClientProgress()["initguide"], -1);

  player.Restart();
  player.Wait(2);
  EXPECT_FALSE(GuideRuns());
  EXPECT_EQ(ClientProgress()["initguide"], ServerProgress()["initguide"]);
}

TEST_F(TappedGuideJourney, APlayerPastTheBeginnerGuideNeverMeetsIt) {
  player.EnterIsland();
  player.Wait(2);
  EXPECT_FALSE(GuideRuns());
  EXPECT_EQ(ClientProgress()["initguide"], -1);
  EXPECT_EQ(server.Count<protos::GuideBeginner_C>(), 0);
}

}  // namespace
}  // namespace thornvale
