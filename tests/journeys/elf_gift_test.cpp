#include "protos/elf_gift.h"
#include "sandbox/activities.h"
#include "sandbox/rules/assets.h"
#include "tests/support/activity_list.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr int kElfGift = 40;
constexpr int kRun = 4000;
constexpr int kLevelTrack = 400002;
constexpr int kStars = 43040011;
constexpr char kIcon[] = "HudGiftAndActivityView/ElfGiftBtn/OpenBtn";
constexpr char kView[] = "ElfGiftView";

class ElfGiftJourney : public Journey {
 protected:
  void EnterWithStars(int stars) {
    server.Arrange([](sandbox::Player& farmer) {
      const auto run = RunAlone(farmer, kElfGift, kRun);
      run->giftGroupId = kLevelTrack;
      run->scoreID = kStars;
      run->termIds = "4000211|4000212";
    });
    server.Give(sandbox::Items(kStars, stars));
    server.SetLevel(3);
    player.EnterIsland();
    player.WaitUntilQuiet();
  }
};

// A run whose group climbs a level track is the elves' gift's, not the genie's: its icon shows
// alone, and the stars held fill the bar past the first level, whose coins the server hands over.
TEST_F(ElfGiftJourney, TheStarsHeldClimbPastALevelAndItsRewardIsHandedOver) {
  EnterWithStars(150);
  player.Shot("the elves' gift on the HUD");
  EXPECT_TRUE(player.Sees(kIcon));
  EXPECT_FALSE(player.Sees("CommonView/GenieWishBtn_0")) << "the genie has no wishes to grant";
  const int coins = server.Coins();
  player.Tap(kIcon);
  player.WaitFor("ElfGiftView/ExpSlider", 3);
  player.Shot("the level track");
  EXPECT_EQ(player.Reads("ElfGiftView/Function_name"), "Elves' Gift");
  player.WaitFor("RewardView/confirmBtn", 5);
  player.Wait(1);
  player.Shot("the first level's reward");
  EXPECT_EQ(server.Count<protos::TryGetElvesGiftReward_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 200);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 3);
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("ElfGiftView/ExpText"), "50/200");

  player.Tap("ElfGiftView/ShowTaskBtn");
  player.Wait(0.5);
  player.Shot("the ways to earn stars");
  EXPECT_TRUE(player.SeesText("Spend 1 energy: 1 star"));
  EXPECT_TRUE(player.SeesText("Plant 5 wheat: 20 stars"));
  player.Back();
  player.WaitUntilGone(kView, 3);
}

// The genie stays away from the elves' gift's run when a new list of the activities comes, as one
// of them ends, and a task is done after it: it showed with a bare "0", and a tap led nowhere.
TEST_F(ElfGiftJourney, TheGenieStaysAwayFromTheElvesGiftAfterANewListOfActivities) {
  EnterWithStars(0);
  HearANewListOfActivitiesAndATaskDone(player);
  EXPECT_TRUE(player.Sees(kIcon));
  EXPECT_FALSE(player.Sees("CommonView/GenieWishBtn_0"));
}

// The sample schedule runs activity 40 twice: first the elves' gift, then the genie's wishes, and
// each run shows its own entrance alone.
TEST_F(ElfGiftJourney, EachRunOfTheSampleScheduleShowsItsOwnEntrance) {
  constexpr int64_t kDayMs = 86'400'000;
  server.SetLevel(6);
  bool entered = false;
  for (const auto [day, elves] : {std::pair{6, true}, std::pair{13, false}}) {
    server.Arrange([day](sandbox::Player& farmer) {
      auto& schedule = farmer.Part<sandbox::ActivitySchedule>();
      schedule.announced.clear();
      schedule.from = farmer.Now() - day * kDayMs;
    });
    entered ? player.Restart() : player.EnterIsland();
    entered = true;
    player.WaitUntilQuiet();
    player.Shot("day " + std::to_string(day));
    EXPECT_EQ(player.Sees(kIcon), elves) << "day " << day;
    EXPECT_EQ(player.Sees("CommonView/GenieWishBtn_0"), !elves) << "day " << day;
  }
}

}  // namespace
}  // namespace thornvale
