#include "sandbox/holiday.h"
#include "activities/festival/holiday_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/tips/special_building_bubbles.h"
#include "core/game_app.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "protos/festival.h"
#include "sandbox/activity_calendar.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "tables/HolidayActivity.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/running_activity.h"
#include "tests/support/store_sheet.h"
#include "tests/support/task_window.h"

namespace thornvale {
namespace {

constexpr int kHoliday = 22;
constexpr int kBatch = 2299;
constexpr int kGroup = 2201;
constexpr int kDaySeconds = 86400;
constexpr char kCalendar[] = "ActivityCalendarView";
constexpr char kView[] = "HolidayView";
constexpr int kPavilion = 22010001;
constexpr Vec2i kPavilionCell{34, 138};
// The bubble over the pavilion that offers the ladder's gifts.
constexpr char kPavilionBubble[] = "Pend/*/getParent/../bgButton";

std::string Gift(int cell, const std::string& part) {
  return std::string(kView) + "/centerRoot/Gift" + std::to_string(cell) + "/" + part +
         std::to_string(cell);
}

class HolidayJourney : public Journey {
 protected:
  void HolidayRuns() {
    server.SetLevel(6);
    server.Arrange([](sandbox::Player& farmer) {
      const auto run = RunAlone(farmer, kHoliday, kBatch);
      run->giftGroupId = kGroup;
      farmer.Part<sandbox::ActivityCalendar>().entries.push_back({.activityType = kHoliday,
                                                                  .startTime = run->startTime,
                                                                  .endTime = run->endTime,
                                                                  .giftGroupId = kGroup});
    });
  }
  // The holiday begins that long after the login, while the player looks at the island.
  void HolidayBeginsIn(int seconds) {
    HolidayRuns();
    server.Arrange([=](sandbox::Player& farmer) {
      const auto run = farmer.Part<sandbox::ActivitySchedule>().announced.back();
      run->startTime = farmer.Now() + seconds * 1000;
      farmer.Part<sandbox::ActivityCalendar>().entries.back().startTime = run->startTime;
    });
  }
  // From the calendar of the activity centre, as a player reaches the gifts once the login's
  // offers, the holiday's own ladder among them, are closed.
  void OpenGifts() {
    CloseTheLoginPopups(player);
    PutAnOpenTaskWindowAway(player);
    player.Tap(PictureOf(island::kActivityCentre));
    player.WaitFor(kCalendar, 5);
    player.Wait(0.5);
    player.Tap(std::string(kCalendar) + "/MessageScrollbar/Content/*[0]/Btn");
    player.Wait(0.3);
    player.Tap(std::string(kCalendar) + "/ActivityCalendarTips/JumpBtn");
    player.WaitFor(std::string(kView) + "/uiTileText", 5);
    player.Wait(0.5);
  }
  static bool PavilionStands() {
    return GameApp::Resolve<IBuildingDataModule>()->GetBuildingByCid(kPavilion, false) != nullptr;
  }
  bool PavilionIsSaved() {
    return server.Look([](sandbox::Player& farmer) {
      return !sandbox::BuildingsOfKind(farmer, kPavilion).empty();
    });
  }
  sandbox::HolidayRun Run() {
    return server.Look([](sandbox::Player& farmer) { return farmer.Part<sandbox::HolidayRun>(); });
  }
  static Ref<HolidayDataModule> Module() { return GameApp::Resolve<HolidayDataModule>(); }
  // Whether a countdown bubble of the holiday building, shown by itself, ticks its ring on.
  bool BubbleCountsByItself() {
    const Handle<Node> bubble = Node::CreateRect("RedNode_Holidaybuilding");
    const auto ring = Node::CreateRect("timeCircle", bubble)->Add<Image>();
    Node::CreateRect("timeText", bubble)->Add<Text>();
    const float before = ring->FillAmount();
    bubble->Add<RedNode_Holidaybuilding>();
    player.Wait(2.5);
    const bool ticked = ring->FillAmount() != before;
    bubble->Destroy();
    return ticked;
  }
};

// The data is there before any task is done; today's gift is claimed once, the cells shift, and
// the next gift waits for the daily reset.
TEST_F(HolidayJourney, TodaysGiftIsClaimedOnceAndTheNextWaitsForTheReset) {
  HolidayRuns();
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_TRUE(Module()->holidaySeverData.has_value());
  ASSERT_EQ(Module()->uiRewardsDataList.size(), 3u);
  OpenGifts();
  player.Shot("the holiday's gifts");
  EXPECT_TRUE(player.Sees(Gift(0, "Free")));
  EXPECT_FALSE(player.Sees(Gift(1, "Free")));
  EXPECT_TRUE(player.Sees(Gift(1, "Prepare")));

  const int coins = server.Coins();
  player.DoubleTap(Gift(0, "Free"));
  player.WaitUntilQuiet();
  player.Wait(2.5);
  player.Shot("a gift claimed");
  EXPECT_EQ(server.Count<protos::TryGetHolidayGift_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 300);
  EXPECT_EQ(Run().curGiftId, 220102);
  EXPECT_FALSE(Run().claimable);
  EXPECT_EQ(Module()->uiRewardsDataList.front()->ID, 220102);
  EXPECT_EQ(Module()->uiRewardsDataList.size(), 3u);
  // The cell that showed the claimed gift has moved to the far end with the new third one.
  EXPECT_EQ(player.Reads(std::string(kView) + "/centerRoot/*[0]/*/GiftTitle1"), "Second Day");
  EXPECT_FALSE(player.Sees(std::string(kView) + "/centerRoot/*[0]/*/Free1"));
}

// After the triple purchase, the next day's gift pays three times its count.
TEST_F(HolidayJourney, TheTriplePurchaseTriplesTheNextDaysGift) {
  HolidayRuns();
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenGifts();
  player.Tap(Gift(0, "Free"));
  player.WaitUntilQuiet();
  player.Wait(2.5);
  player.Tap(std::string(kView) + "/tripleButton");
  PayInTheStoreSheet(player);
  player.Wait(0.5);
  EXPECT_EQ(Run().rewardTriple, 3);
  EXPECT_FALSE(player.Sees(std::string(kView) + "/tripleButton"));
  EXPECT_TRUE(player.Sees(std::string(kView) + "/centerRoot/*[0]/*/Triple1"));
  player.Shot("the gifts tripled");

  player.Restart(kDaySeconds);
  player.WaitUntilQuiet();
  ASSERT_TRUE(Module()->IsClaimable());
  constexpr int kBell = 43041200;
  OpenGifts();
  player.Tap(Gift(0, "Free"));
  player.WaitUntilQuiet();
  player.Wait(2.5);
  // The second day's eight jingle bells.
  EXPECT_EQ(server.Stock(kBell), 24);
  EXPECT_EQ(Run().curGiftId, 220103);
}

// The building's countdown to the next gift runs of its own accord only while the gifts on show are
// tripled; before the purchase only the building's refresh starts it.
TEST_F(HolidayJourney, TheBuildingsCountdownRunsByItselfOnceTheGiftsAreTripled) {
  HolidayRuns();
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(BubbleCountsByItself());
  OpenGifts();
  player.Tap(std::string(kView) + "/tripleButton");
  PayInTheStoreSheet(player);
  player.Wait(0.5);
  ASSERT_TRUE(Module()->IsRewardMultiplied());
  EXPECT_TRUE(BubbleCountsByItself());
}

// A gift left unclaimed at the daily reset is lost: the next one is ready at once, and nothing is
// paid for the day missed.
TEST_F(HolidayJourney, AGiftLeftAtTheResetIsLostAndTheNextIsReadyAtOnce) {
  HolidayRuns();
  player.EnterIsland();
  player.WaitUntilQuiet();
  const int coins = server.Coins();
  player.Restart(kDaySeconds);
  player.WaitUntilQuiet();
  EXPECT_EQ(Run().curGiftId, 220102);
  EXPECT_TRUE(Run().claimable);
  EXPECT_EQ(server.Coins(), coins);
  ASSERT_FALSE(Module()->uiRewardsDataList.empty());
  EXPECT_EQ(Module()->uiRewardsDataList.front()->ID, 220102);
  EXPECT_TRUE(Module()->IsClaimable());
}

// While the holiday runs its pavilion stands on the home island, its lanterns lit while the New
// Year ladder has gifts to take; a tap on it, or on its bubble, opens the offers at that ladder.
// Once the holiday is over the pavilion is gone.
TEST_F(HolidayJourney, ThePavilionStandsWhileTheHolidayRunsAndLeadsToTheNewYearLadder) {
  constexpr char kHub[] = "OperatingCenterView";
  constexpr char kLadder[] = "GridGiftView";
  HolidayRuns();
  player.EnterIsland();
  CloseTheLoginPopups(player);
  // The era's task window comes a moment after the login's popups.
  player.WaitFor("MainTaskWindowView", 5);
  player.Back();
  player.WaitUntilGone("MainTaskWindowView");
  ASSERT_TRUE(PavilionStands());
  const Handle<Node> pavilion = BuildingUtils::GetBuildingGoByCellPos(Vec3i(kPavilionCell, 0));
  ASSERT_TRUE(pavilion);
  EXPECT_TRUE(pavilion->Find("sprite/sprite1")->ActiveSelf());
  EXPECT_FALSE(pavilion->Find("sprite/sprite2")->ActiveSelf());
  EXPECT_TRUE(player.Sees(kPavilionBubble));
  player.Shot("the holiday's pavilion");

  player.Tap(PictureOf(kPavilionCell));
  player.WaitFor(kLadder, 5);
  player.Wait(3);
  player.Shot("the pavilion's ladder");
  EXPECT_TRUE(player.Sees(kHub));
  EXPECT_TRUE(player.SeesText("New Year ladder"));
  player.Back();
  player.WaitUntilGone(kHub, 5);
  player.WaitUntilQuiet();

  player.Tap(kPavilionBubble);
  player.WaitFor(kLadder, 5);
  EXPECT_TRUE(player.SeesText("New Year ladder"));
  player.Back();
  player.WaitUntilGone(kHub, 5);

  player.Restart(8 * kDaySeconds);
  player.WaitUntilQuiet();
  EXPECT_FALSE(PavilionStands());
  EXPECT_FALSE(PavilionIsSaved());
}

// The holiday begins in play and the reply that put its pavilion down is lost; the client asks for
// the gifts again before it would have sent the first ask once more, and the repeat's answer shows
// the pavilion that the server already holds.
TEST_F(HolidayJourney, APavilionWhoseWordWasLostStandsOnceTheGiftsAreAskedForAgain) {
  HolidayBeginsIn(30);
  player.EnterIsland();
  CloseTheLoginPopups(player);
  player.WaitUntilQuiet();
  ASSERT_FALSE(PavilionIsSaved());
  server.Drop<protos::TryHolidayGiftDatas_C>();
  player.WaitUntil(
      "the holiday to begin", [&] { return server.Count<protos::TryHolidayGiftDatas_C>() > 0; },
      60);
  ASSERT_TRUE(PavilionIsSaved());
  // As a main task done meanwhile asks.
  Module()->holidayActivityRefresh();
  player.Wait(3);
  player.WaitUntilQuiet();

  EXPECT_TRUE(Module()->holidaySeverData.has_value());
  EXPECT_TRUE(PavilionStands());
  EXPECT_TRUE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(kPavilionCell, 0)));
  player.Shot("the pavilion raised in play");
}

}  // namespace
}  // namespace thornvale
