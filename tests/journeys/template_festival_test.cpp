#include "protos/template_activity.h"
#include "sandbox/rules/assets.h"
#include "sandbox/template_festivals.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr int kValentine = 100;
constexpr int kEaster = 101;
constexpr int kBatch = 10001;
constexpr int kHeart = 43041100;
constexpr int kEgg = 43041101;
constexpr char kView[] = "TemplateActivityView";
constexpr char kRows[] = "TemplateActivityView/TaskItemRoot/Content";

std::string In(const std::string& path) { return std::string(kView) + "/" + path; }

class TemplateFestivalJourney : public Journey {
 protected:
  // The festival runs with these slots (slot: task, progress), its first group open.
  void FestivalRuns(int type, std::map<int, sandbox::FestivalSlot> slots) {
    server.SetLevel(6);
    server.Arrange([type, slots](sandbox::Player& farmer) {
      RunAlone(farmer, type, kBatch);
      auto& festival = farmer.Part<sandbox::TemplateFestivals>().festivals[type];
      festival = {.term = kBatch, .slots = slots, .groups = {{1, {}}}};
    });
  }
  // The four slots of a day, holding the festival's four tasks from `firstTask` on, none begun.
  static std::map<int, sandbox::FestivalSlot> AFullDay(int firstTask) {
    std::map<int, sandbox::FestivalSlot> slots;
    for (int slot = 1; slot <= 4; ++slot)
      slots[slot] = {.taskId = firstTask + slot - 1, .amount = 0};
    return slots;
  }
  // The first station's prize is taken, so the second station of two prizes is open, and the
  // player holds this many of the festival's tokens.
  void SecondStationOpens(int type, int firstAward, int token, int count) {
    FestivalRuns(type, {{1, {.taskId = type == kEaster ? 10101 : 10001, .amount = 0}}});
    server.Arrange([=](sandbox::Player& farmer) {
      auto& festival = farmer.Part<sandbox::TemplateFestivals>().festivals[type];
      festival.groups = {{1, {firstAward}}, {2, {}}};
      Grant(farmer, sandbox::Items(token, count));
    });
  }
  void OpenFestival(const std::string& button) {
    player.WaitFor("HudGiftAndActivityView/" + button, 10);
    player.Tap("HudGiftAndActivityView/" + button);
    player.WaitFor(kView, 5);
    player.WaitUntilQuiet();
    player.Wait(1.5);
  }
  int Rows() { return player.Count(std::string(kRows) + "/*"); }
  // Valentine's icon opens its window on a board of tasks dealt by the server.
  void OpenValentinesBoard() {
    OpenFestival("ValentinesDayBtn");
    EXPECT_TRUE(player.Sees(In("TaskLeftRoot")));
    EXPECT_GT(Rows(), 0);
  }
  int Stock(int item) {
    return server.Look([item](sandbox::Player& farmer) { return sandbox::Stock(farmer, item); });
  }
  sandbox::TemplateFestival Festival(int type) {
    return server.Look([type](sandbox::Player& farmer) {
      return farmer.Part<sandbox::TemplateFestivals>().festivals[type];
    });
  }
};

// Opening the window claims the finished task: its score flies into the bar and its row leaves,
// while the task under way stays. The first station then takes its price in hearts as the server
// charges it, and its claim opens the next station.
TEST_F(TemplateFestivalJourney, AFinishedTaskPaysItsScoreAndAStationTakesItsPrice) {
  FestivalRuns(kValentine,
               {{1, {.taskId = 10001, .amount = 3}}, {2, {.taskId = 10002, .amount = 1}}});
  player.EnterIsland();
  player.WaitFor("HudGiftAndActivityView/ValentinesDayBtn", 10);
  EXPECT_TRUE(player.Sees("HudGiftAndActivityView/ValentinesDayBtn/RedRoot/TaskRed"));
  EXPECT_TRUE(player.Sees("HudGiftAndActivityView/ValentinesDayBtn/RedRoot/NewRed"));
  player.Shot("the festival's icon");
  OpenFestival("ValentinesDayBtn");
  player.Shot("the festival's tasks");

  EXPECT_EQ(server.Count<protos::TryFinishedTasks_C>(), 1);
  EXPECT_EQ(Stock(kHeart), 20);
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(player.Reads(In("HpValueText")), "20");
  EXPECT_EQ(player.Reads(std::string(kRows) + "/*[0]/progress"), "1/5");
  EXPECT_FALSE(Festival(kValentine).slots.contains(1));
  EXPECT_TRUE(player.Sees(In("RefreshNextTaskBtn")));
  EXPECT_FALSE(player.Sees(In("FullRoot")));

  player.Tap(In("PrizeToggle"));
  player.WaitFor(In("PrizeRoot/*/Stations/Station1"), 5);
  player.Shot("the festival's prizes");
  EXPECT_TRUE(player.Sees(In("PrizeRoot/*/Points/Point2/Locks/*[0]")));
  const int diamonds = server.Diamonds();
  player.Tap(In("PrizeRoot/*/Stations/Station1/Awards/Award1"));
  player.WaitUntilQuiet();
  player.Wait(1);
  player.Shot("a prize taken");

  EXPECT_EQ(server.Count<protos::TryGetAward_C>(), 1);
  EXPECT_EQ(Stock(kHeart), 0);
  EXPECT_EQ(server.Diamonds(), diamonds + 20);
  EXPECT_EQ(player.Reads(In("PrizeRoot/*/PrizeBarText")), "0/100");
  EXPECT_TRUE(player.Sees(In("PrizeRoot/*/Stations/Station1/Stars/*[0]")));
  EXPECT_FALSE(player.Sees(In("PrizeRoot/*/Points/Point2/Locks/*[0]")));
  EXPECT_EQ(Festival(kValentine).groups.at(1), std::vector<int>{1001});
  EXPECT_TRUE(Festival(kValentine).groups.contains(2));

  // Taken once: a second tap finds the award claimed and sends nothing.
  player.Tap(In("PrizeRoot/*/Stations/Station1/Awards/Award1"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetAward_C>(), 1);
}

// A station of two prizes offers the choice; the one chosen is claimed and the popup closes.
TEST_F(TemplateFestivalJourney, AStationOfTwoPrizesLetsThePlayerChooseOne) {
  SecondStationOpens(kValentine, 1001, kHeart, 50);
  player.EnterIsland();
  OpenFestival("ValentinesDayBtn");
  EXPECT_EQ(server.Count<protos::TryFinishedTasks_C>(), 0);
  player.Tap(In("PrizeToggle"));
  player.WaitFor(In("PrizeRoot/*/Stations/Station2"), 5);
  player.Tap(In("PrizeRoot/*/Stations/Station2/Awards/Award1"));
  player.WaitFor("TemplateActivitySelectItemView", 5);
  player.Wait(1);
  player.Shot("the choice of a prize");
  const std::string rows = "TemplateActivitySelectItemView/ItemRoot";
  EXPECT_TRUE(player.Sees(rows + "/*[0]/pay"));
  EXPECT_FALSE(player.Sees(rows + "/*[1]/pay"));
  EXPECT_EQ(player.Reads(rows + "/*[1]/payText"), "Not enough yet");

  const int coins = server.Coins();
  player.Tap(rows + "/*[0]/pay");
  player.WaitUntilGone("TemplateActivitySelectItemView", 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 500);
  EXPECT_EQ(Stock(kHeart), 10);
  EXPECT_EQ(Festival(kValentine).groups.at(2), std::vector<int>{1002});
}

// A station of two prizes shows the price of the cheaper one, the price its choice opens with.
TEST_F(TemplateFestivalJourney, AStationOfTwoPrizesShowsThePriceOfItsCheaperPrize) {
  SecondStationOpens(kEaster, 1101, kEgg, 45);
  player.EnterIsland();
  OpenFestival("EasterDayBtn");
  player.Tap(In("PrizeToggle"));
  const std::string station = "PrizeRoot/*/Stations/Station2/";
  player.WaitFor(In(station + "SourceRoot"), 5);
  EXPECT_EQ(player.Reads(In(station + "SourceRoot/Text")), "40");
  EXPECT_EQ(player.Reads(In(station + "Open")), "Station open");
  player.Tap(In(station + "Awards/Award1"));
  player.WaitFor("TemplateActivitySelectItemView", 5);
  player.Wait(1);
  const std::string rows = "TemplateActivitySelectItemView/ItemRoot";
  EXPECT_EQ(player.Reads(rows + "/*[0]/price"), "40");
  EXPECT_TRUE(player.Sees(rows + "/*[0]/pay"));
  EXPECT_EQ(player.Reads(rows + "/*[1]/price"), "60");
  EXPECT_EQ(player.Reads(rows + "/*[1]/payText"), "Not enough yet");
}

// Valentine's task under way can be deleted; its slot comes back after the countdown, or at once
// for the diamonds that the countdown still asks.
TEST_F(TemplateFestivalJourney, ADeletedTaskComesBackForTheDiamondsItsCountdownAsks) {
  std::map<int, sandbox::FestivalSlot> day = AFullDay(10001);
  day[1].amount = 1;
  FestivalRuns(kValentine, day);
  player.EnterIsland();
  OpenFestival("ValentinesDayBtn");
  EXPECT_EQ(Rows(), 4);
  EXPECT_TRUE(player.Sees(In("FullRoot")));
  EXPECT_FALSE(player.Sees(In("RefreshNextTaskBtn")));

  player.Tap(std::string(kRows) + "/*[0]/delBtn");
  player.WaitFor("Popup_tip_twoBtnOneX", 5);
  player.Tap("Popup_tip_twoBtnOneX/ConfirmBtn");
  player.WaitUntilQuiet();
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::TryDelTask_C>(), 1);
  EXPECT_EQ(Rows(), 3);
  EXPECT_TRUE(player.Sees(In("RefreshNextTaskBtn")));
  EXPECT_EQ(player.Reads(In("Number")), "10");
  player.Shot("a task deleted");

  const int diamonds = server.Diamonds();
  player.Tap(In("RefreshNextTaskBtn"));
  player.WaitFor("PopupTipPriceAssets", 5);
  player.Wait(1);
  player.Tap("PopupTipPriceAssets/ConfirmBtn");
  player.WaitUntilQuiet();
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::TryAppendTask_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds - 10);
  EXPECT_EQ(Rows(), 4);
  EXPECT_EQ(Festival(kValentine).slots.size(), 4u);
  EXPECT_TRUE(player.Sees(In("FullRoot")));
}

// Easter shows its eggs, the countdown to the day's new tasks and go buttons, and its icon's
// marker of a window not opened today goes out once it is.
TEST_F(TemplateFestivalJourney, EasterShowsItsOwnSideAndItsTodayMarkerGoesOutOnceOpened) {
  FestivalRuns(kEaster, {{1, {.taskId = 10101, .amount = 3}}, {2, {.taskId = 10102, .amount = 0}}});
  player.EnterIsland();
  player.WaitFor("HudGiftAndActivityView/EasterDayBtn", 10);
  EXPECT_TRUE(player.Sees("HudGiftAndActivityView/EasterDayBtn/RedRoot/NewRed"));
  OpenFestival("EasterDayBtn");
  player.Shot("Easter's tasks");
  EXPECT_EQ(Stock(kEgg), 20);
  EXPECT_EQ(player.Reads(In("EasterDayHpValueText")), "20/100");
  EXPECT_TRUE(player.Sees(In("EasterDayTaskLeftRoot")));
  EXPECT_FALSE(player.Sees(In("TaskLeftRoot")));
  EXPECT_TRUE(player.Sees(In("DayTimer")));
  EXPECT_FALSE(player.Sees(In("RefreshNextTaskBtn")));
  EXPECT_TRUE(player.Sees(std::string(kRows) + "/*[0]/goBtn"));
  EXPECT_FALSE(player.Sees(std::string(kRows) + "/*[0]/delBtn"));
  // Easter's stations show their prices.
  player.Tap(In("PrizeToggle"));
  player.WaitFor(In("PrizeRoot/*/Stations/Station1/SourceRoot"), 5);
  EXPECT_EQ(player.Reads(In("PrizeRoot/*/Stations/Station1/SourceRoot/Text")), "20");
  EXPECT_EQ(player.Reads(In("PrizeRoot/*/PrizeBarText")), "20/100");
  player.Shot("Easter's prizes");
  // The star of a prize taken leaves the station's price where it stood, clear of its word.
  const std::string station = "PrizeRoot/*/Stations/Station1/";
  const std::optional<Vec2> price = player.OnScreen(In(station + "SourceRoot"));
  player.Tap(In(station + "Awards/Award1"));
  player.WaitUntilQuiet();
  player.Wait(1);
  ASSERT_TRUE(player.Sees(In(station + "Stars/*[0]")));
  ASSERT_TRUE(price.has_value());
  EXPECT_EQ(player.OnScreen(In(station + "SourceRoot")), price);
  // The star is worn by the prize taken, not set beside the station where it read as an ornament.
  const std::optional<Vec2> star = player.OnScreen(In(station + "Stars/*[0]"));
  const std::optional<Vec2> prize = player.OnScreen(In(station + "Awards/Award1"));
  ASSERT_TRUE(star && prize);
  EXPECT_NEAR(star->x, prize->x, 1);
  EXPECT_NEAR(star->y, prize->y, 1);
  EXPECT_EQ(player.Reads(In(station + "Open")), "Station open");
  player.Shot("Easter's first prize taken");
  // The help leads to Easter's own gift tab.
  player.Tap(In("Tip"));
  player.WaitFor("TemplateActivityJumpView/RightBtn", 5);
  player.Wait(1);
  player.Shot("the festival's help");
  player.Tap("TemplateActivityJumpView/RightBtn");
  player.WaitUntilGone("TemplateActivityJumpView", 5);
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees(In("GiftRoot")));
  EXPECT_EQ(player.Reads(In("GiftLimit")), "Bought 0/3");
  // The basket lists what it holds before its price: the eggs, then the diamonds.
  EXPECT_EQ(player.Reads(In("GiftSpots/*[0]/Count")), "x60");
  EXPECT_EQ(player.Reads(In("GiftSpots/*[1]/Count")), "x30");
  player.Shot("Easter's gift");
  player.Tap(In("closeBtn"));
  player.WaitUntilGone(kView, 5);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/EasterDayBtn/RedRoot/NewRed"));
}

// Easter's emptied slots are dealt again once its window's countdown to the daily reset runs out,
// while the player plays, and the task under way stays with its progress.
TEST_F(TemplateFestivalJourney, EastersEmptiedSlotsFillAtTheDailyResetThatItsWindowCountsDownTo) {
  FestivalRuns(kEaster, {{1, {.taskId = 10101, .amount = 2}}});
  player.EnterIsland();
  const int64_t untilReset =
      server.Look([](sandbox::Player& farmer) { return farmer.NextDayMs() - farmer.Now(); });
  player.Wait(static_cast<double>(untilReset) / 1000 + 60);
  OpenFestival("EasterDayBtn");
  player.Shot("Easter's new day");
  EXPECT_EQ(Rows(), 4);
  const auto festival = Festival(kEaster);
  ASSERT_EQ(festival.slots.size(), 4U);
  EXPECT_EQ(festival.slots.at(1).taskId, 10101);
  EXPECT_EQ(festival.slots.at(1).amount, 2);
}

// Every task of Easter's day is in sight whole: the list scrolls only beyond six rows, so six fit.
TEST_F(TemplateFestivalJourney, EveryTaskOfTheDayStandsWholeInTheList) {
  FestivalRuns(kEaster, AFullDay(10101));
  player.EnterIsland();
  OpenFestival("EasterDayBtn");
  ASSERT_EQ(Rows(), 4);
  const Rect list = ScreenRect(player.Find(In("TaskItemRoot")));
  for (int row = 0; row < Rows(); ++row) {
    const Rect task =
        ScreenRect(player.Find(std::string(kRows) + "/*[" + std::to_string(row) + "]"));
    EXPECT_GE(task.y, list.y - 1) << "row " << row;
    EXPECT_LE(task.y + task.height, list.y + list.height + 1) << "row " << row;
  }
  player.Shot("a day of four tasks");
}

// Fifty-three days after the first login the sample schedule opens Valentine's festival: its icon
// on the strip opens its window on a board of tasks.
TEST_F(TemplateFestivalJourney, TheSampleScheduleOpensValentinesOnTheFiftyThirdDay) {
  server.SetLevel(6);
  server.Arrange([](sandbox::Player& farmer) { BeginTheScheduleDaysAgo(farmer, 53); });
  player.EnterIsland();
  CloseTheLoginPopups(player);
  OpenValentinesBoard();
  player.Shot("Valentine's from the schedule");
}

// A festival that begins while the player is on the island sends its tasks with the reply to the
// start's request for the list: its icon then opens on a board of tasks.
TEST_F(TemplateFestivalJourney, AFestivalBegunOnTheIslandOpensOnItsTasks) {
  constexpr int64_t kStartsInMs = 20'000;
  server.SetLevel(6);
  server.Arrange([](sandbox::Player& farmer) {
    RunAlone(farmer, kValentine, kBatch)->startTime = farmer.Now() + kStartsInMs;
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/ValentinesDayBtn"));
  player.Wait(kStartsInMs / 1000 + 5);
  player.WaitUntilQuiet();
  OpenValentinesBoard();
}

// Through the festival's closing delay its icon stays on the strip while the festival no longer
// runs and the player holds no record of it: a tap opens no window and breaks nothing.
TEST_F(TemplateFestivalJourney, TheIconOfAFestivalThatNoLongerRunsOpensNoWindow) {
  constexpr int64_t kDayMs = 86'400'000;
  server.SetLevel(6);
  server.Arrange([](sandbox::Player& farmer) {
    const auto run = RunAlone(farmer, kValentine, kBatch);
    run->startTime = farmer.Now() - 2 * kDayMs;
    run->endTime = farmer.Now() - 1000;
    run->delayEndTime = farmer.Now() + kDayMs;
  });
  player.EnterIsland();
  player.WaitFor("HudGiftAndActivityView/ValentinesDayBtn", 10);
  player.Tap("HudGiftAndActivityView/ValentinesDayBtn");
  player.WaitUntilQuiet();
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kView));
  EXPECT_TRUE(player.Sees("HudGiftAndActivityView/ValentinesDayBtn"));
  EXPECT_EQ(server.Count<protos::TemplateActivityGiftInfo_C>(), 0);
}

}  // namespace
}  // namespace thornvale
