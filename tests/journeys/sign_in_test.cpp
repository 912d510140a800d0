#include "protos/sign_in.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/online_reward/online_reward_data_module.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/game_app.h"
#include "protos/gift.h"
#include "protos/online_reward.h"
#include "sandbox/come_back.h"
#include "sandbox/online_reward.h"
#include "sandbox/sign_in.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kGift[] = "LeaveReturnRewardView";
constexpr char kCalendar[] = "SignTyroView";
constexpr char kCollection[] = "TaskSignCollectionView";
constexpr int kCalendarLevel = 3;
constexpr int kTyroGroup = 1;
constexpr int kGiftRow = 1;
// The gift's row pays 500 coins, 20 energy and 10 wheat; the first day pays 100 coins.
constexpr int kGiftCoins = 500;
constexpr int kDayOneCoins = 100;

class SignInJourney : public Journey {
 protected:
  // A player who has reached the newbie calendar, whose first day waits.
  void ReachTheCalendar(bool withGift) {
    server.SetLevel(kCalendarLevel);
    server.Arrange([withGift](sandbox::Player& farmer) {
      farmer.Part<sandbox::SignIn>().group = kTyroGroup;
      if (withGift) farmer.Part<sandbox::ComeBack>().waiting = kGiftRow;
    });
  }
  // The calendar opens as the player arrives, and is closed, which claims its first day.
  void ArrivePastTheCalendar() {
    ReachTheCalendar(false);
    player.EnterIsland();
    player.WaitFor(kCalendar);
    player.Tap(std::string(kCalendar) + "/closeBtn");
    player.WaitUntilGone(kCalendar);
    player.WaitUntilQuiet();
  }
  // The window is as tall as its days and its track, with no empty band under them: only the
  // frame's foot lies below the track.
  void ExpectTheTrackOnTheFramesFoot(const std::string& view) {
    constexpr float kFramesFoot = 80;
    // The screen's heights count from its foot.
    const float track = ScreenRect(player.Find(view + "/ProgressRoot")).y;
    const float window = ScreenRect(player.Find(view + "/Panel")).y;
    EXPECT_LT(track - window, kFramesFoot) << view;
  }
  // A day after the calendar's first was claimed, a minute before the second opens.
  void ArriveAMinuteBeforeMidnight() {
    constexpr int64_t kDayMs = 86'400'000;
    ArrivePastTheCalendar();
    const int64_t untilMidnight = kDayMs - server.Now() % kDayMs;
    player.Restart(static_cast<double>(untilMidnight) / 1000 - 60);
    player.WaitUntilQuiet();
  }
  // The strip's collection, on the calendar's page.
  void OpenTheCalendarsPage() {
    player.Tap("HudGiftAndActivityView/TaskSignCollectBtn");
    player.WaitFor(std::string(kCollection) + "/SignBtn");
    player.OpenBy(std::string(kCollection) + "/SignBtn",
                  std::string(kCollection) + "/TaskSignViewRoot/" + kCalendar);
  }
  bool ChainRuns() { return GameApp::Resolve<IEnterGamePopupImpl>()->IsPopped(); }
  int DaysClaimed() {
    return server.Look(
        [](sandbox::Player& farmer) { return farmer.Part<sandbox::SignIn>().claimed; });
  }
};

TEST_F(SignInJourney, TheComeBackGiftAndTheNewbieCalendarOpenAfterTheLoginAndEachPaysOnce) {
  ReachTheCalendar(true);
  const int coins = server.Coins();
  player.EnterIsland();
  player.WaitFor(kGift);
  player.Shot("come-back gift");
  EXPECT_TRUE(player.SeesText("Welcome back!"));
  EXPECT_TRUE(ChainRuns());

  player.Tap(std::string(kGift) + "/BuyBtn");
  player.WaitFor(kCalendar);
  // Alone, the calendar is a dialog, which puts the top bar away until it closes.
  EXPECT_FALSE(player.Sees("hud_main/CoText"));
  EXPECT_EQ(server.Count<protos::LeaveReturnGiftGet_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + kGiftCoins);
  EXPECT_EQ(
      server.Look([](sandbox::Player& farmer) { return farmer.Part<sandbox::ComeBack>().waiting; }),
      0);

  // Closing the calendar with a day to claim claims it first.
  player.Tap(std::string(kCalendar) + "/closeBtn");
  player.WaitUntilGone(kCalendar);
  player.WaitUntilQuiet();
  EXPECT_FALSE(ChainRuns());
  EXPECT_EQ(server.Count<protos::TrySendRewardWithSign_C>(), 1);
  EXPECT_EQ(DaysClaimed(), 1);
  EXPECT_EQ(server.Coins(), coins + kGiftCoins + kDayOneCoins);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));

  // Within the cool-down a new login shows neither again.
  player.Restart(10);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kGift));
  EXPECT_FALSE(player.Sees(kCalendar));
  EXPECT_EQ(server.Count<protos::LeaveReturnGiftGet_C>(), 1);
}

TEST_F(SignInJourney, ADayIsClaimedOnceFromItsCell) {
  ReachTheCalendar(false);
  player.EnterIsland();
  player.WaitFor(kCalendar);
  player.Wait(1);
  player.Shot("newbie calendar");
  ExpectTheTrackOnTheFramesFoot(kCalendar);
  const std::string day = std::string(kCalendar) + "/Day1/Content";
  server.Hold<protos::TrySendRewardWithSign_C>();
  player.Tap(day);
  player.Tap(day);
  player.Wait(0.5);
  EXPECT_EQ(server.Count<protos::TrySendRewardWithSign_C>(), 1);
  server.Release();
  player.Wait(4);
  player.Shot("newbie calendar claimed");
  EXPECT_TRUE(player.Sees(std::string(kCalendar) + "/Day1/MaskBg"));
  EXPECT_EQ(DaysClaimed(), 1);

  player.Tap(day);
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::TrySendRewardWithSign_C>(), 1);
  // The next day is locked until the next day of signing in, and says so.
  player.Tap(std::string(kCalendar) + "/Day2/Content");
  player.Wait(0.3);
  EXPECT_TRUE(player.SeesText("This gift opens on your second day of signing in."));
  EXPECT_EQ(server.Count<protos::TrySendRewardWithSign_C>(), 1);

  player.Tap(std::string(kCalendar) + "/closeBtn");
  player.WaitUntilGone(kCalendar);
  player.WaitUntilQuiet();
  EXPECT_FALSE(ChainRuns());
}

// The "i" of a day names its prize while it is held, and lets go of it with the finger: the
// second day's energy in the item tip, the seventh day's hero with its skills.
TEST_F(SignInJourney, ADaysBadgeNamesItsPrizeWhileItIsHeld) {
  ReachTheCalendar(false);
  player.EnterIsland();
  player.WaitFor(kCalendar);
  player.Wait(1);
  const std::string calendar = kCalendar;
  player.Press(calendar + "/Day2/TipBtn");
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText("Energy"));
  player.Shot("the second day's prize");
  player.Lift();
  player.Wait(0.3);
  EXPECT_FALSE(player.SeesText("Energy"));

  player.Press(calendar + "/Day7/TipBtn");
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("TipsSkillPopupIconView"));
  EXPECT_TRUE(player.SeesText("Nettle"));
  player.Shot("the seventh day's hero");
  player.Lift();
  player.WaitUntilGone("TipsSkillPopupIconView", 2);
  EXPECT_EQ(server.Count<protos::TrySendRewardWithSign_C>(), 0);
}

// The calendar's page claims nothing while it stands open. The back key leaves it by claiming the
// waiting day, and the collection stays for the claim's flight before it closes; the back key
// meanwhile asks nothing more.
TEST_F(SignInJourney, TheCalendarsPageClaimsOnlyWhenItIsLeft) {
  ArriveAMinuteBeforeMidnight();
  player.Wait(90);
  player.WaitUntilQuiet();
  server.Forget();

  OpenTheCalendarsPage();
  player.Wait(10);
  EXPECT_EQ(server.Count<protos::TrySendRewardWithSign_C>(), 0);

  player.Back();
  player.Wait(0.3);
  EXPECT_EQ(server.Count<protos::TrySendRewardWithSign_C>(), 1);
  EXPECT_TRUE(player.Sees(kCollection)) << "the claim flies first";
  player.Back();
  player.WaitUntilGone(kCollection, 8);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TrySendRewardWithSign_C>(), 1);
  EXPECT_EQ(DaysClaimed(), 2);
}

// A save that is past the newbie calendar's era without a calendar, as an old one raised in its
// profile is, gets the seven-day calendar at its login; one at that very era, the newbie one.
TEST_F(SignInJourney, ASaveThatHasPassedTheCalendarsEraGetsTheSevenDayCalendarAtItsLogin) {
  constexpr int kSevenDayGroup = 2;
  // Past the login popups' cool-down, so that each login shows its calendar.
  constexpr double kAwaySeconds = 3 * 3600;
  struct Case {
    int era;
    const char* view;
    int group;
  };
  for (const Case& test : {Case{kCalendarLevel + 2, "SignView", kSevenDayGroup},
                           Case{kCalendarLevel, kCalendar, kTyroGroup}}) {
    SCOPED_TRACE(test.view);
    server.SetLevel(test.era);
    server.Arrange([](sandbox::Player& farmer) { farmer.Part<sandbox::SignIn>() = {}; });
    player.Restart(kAwaySeconds);
    player.WaitFor(test.view);
    player.Wait(1);
    EXPECT_EQ(
        server.Look([](sandbox::Player& farmer) { return farmer.Part<sandbox::SignIn>().group; }),
        test.group);
    if (test.group == kSevenDayGroup) player.Shot("seven-day calendar of an old save");
    ExpectTheTrackOnTheFramesFoot(test.view);
    player.Tap(std::string(test.view) + "/closeBtn");
    player.WaitUntilGone(test.view);
    player.WaitUntilQuiet();
    EXPECT_EQ(DaysClaimed(), 1);
  }
}

// Past the last stage the track stands full and names no next prize.
TEST_F(SignInJourney, PastTheLastStageTheTrackSaysEveryPrizeIsWon) {
  constexpr char kSevenDay[] = "SignView";
  server.SetLevel(kCalendarLevel + 3);
  server.Arrange([](sandbox::Player& farmer) {
    farmer.Part<sandbox::SignIn>() = {};
    farmer.Part<sandbox::SignIn>().stageSignDay = 15;
  });
  player.EnterIsland();
  player.WaitFor(kSevenDay);
  player.Wait(2);
  player.Shot("seven-day calendar past its last stage");
  EXPECT_EQ(player.Reads(std::string(kSevenDay) + "/ProgressRoot/RankValue/ValueTxt"),
            "Days signed: 15\nevery prize won");
}

// The seven-day calendar's track counts the day claimed on closing it, there and when it is opened
// again.
TEST_F(SignInJourney, TheSevenDayCalendarsTrackCountsTheDayClaimed) {
  constexpr char kSevenDay[] = "SignView";
  const std::string label = std::string(kSevenDay) + "/ProgressRoot/RankValue/ValueTxt";
  server.SetLevel(kCalendarLevel + 3);
  server.Arrange([](sandbox::Player& farmer) { farmer.Part<sandbox::SignIn>() = {}; });
  player.EnterIsland();
  player.WaitFor(kSevenDay);
  player.Wait(1);
  EXPECT_EQ(player.Reads(label).substr(0, 14), "Days signed: 0");
  player.Tap(std::string(kSevenDay) + "/closeBtn");
  player.WaitUntilGone(kSevenDay);
  player.WaitUntilQuiet();
  ASSERT_EQ(DaysClaimed(), 1);

  OpenView(kCollection, std::string(kSevenDay));
  player.WaitFor(std::string(kCollection) + "/TaskSignViewRoot/" + kSevenDay);
  player.Wait(2);
  player.Shot("seven-day calendar claimed");
  EXPECT_EQ(player.Reads(label).substr(0, 14), "Days signed: 1");
  player.Back();
  player.WaitUntilGone(kCollection);

  // The next day's claim, its animation cut short by the back key.
  player.Restart(86'400);
  player.WaitFor(kSevenDay);
  player.Wait(1);
  player.Tap(std::string(kSevenDay) + "/Day2/Content");
  player.Wait(0.5);
  for (int i = 0; i < 4 && player.Sees(kSevenDay); ++i) {
    player.Back();
    player.Wait(0.3);
  }
  player.WaitUntilQuiet();
  ASSERT_EQ(DaysClaimed(), 2);
  OpenView(kCollection, std::string(kSevenDay));
  player.WaitFor(std::string(kCollection) + "/TaskSignViewRoot/" + kSevenDay);
  player.Wait(2);
  EXPECT_EQ(player.Reads(label).substr(0, 14), "Days signed: 2");
}

// The day turns while the game runs: the calendar is asked for again, and its next day opens.
TEST_F(SignInJourney, TheNextDayOpensAtMidnightWhileTheGameRuns) {
  ArriveAMinuteBeforeMidnight();
  ASSERT_EQ(DaysClaimed(), 1);
  EXPECT_FALSE(player.Sees(kCalendar)) << "day 1 is claimed, day 2 still locked";
  server.Forget();
  player.Wait(90);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetSignWithSevenDayInfo_C>(), 1) << "asked for at midnight";

  OpenTheCalendarsPage();
  // In the collection the calendar leaves the top bar in place, which counts the day's energy.
  EXPECT_TRUE(player.Sees("hud_main/EnText"));
  player.Tap(std::string(kCalendar) + "/Day2/Content");
  player.WaitUntilQuiet();
  player.Wait(4);
  EXPECT_TRUE(player.Sees("hud_main/EnText"));
  EXPECT_EQ(server.Count<protos::TrySendRewardWithSign_C>(), 1);
  EXPECT_EQ(DaysClaimed(), 2);
  EXPECT_EQ(std::stoi(player.Reads("hud_main/EnText")), server.Energy());
}

// The collection stands open over midnight: its tabs count down to the new day's reset, as the
// calendar does, and the day that opens is counted on the track once its claim has flown.
TEST_F(SignInJourney, TheCollectionOpenOverMidnightCountsDownToTheNextDay) {
  ArriveAMinuteBeforeMidnight();
  OpenTheCalendarsPage();
  player.Wait(90);
  player.WaitUntilQuiet();
  player.Shot("the collection past midnight");
  // The tabs write the hours large and their letters small.
  for (const char* tab : {"DailyTaskBtn", "SignBtn"}) {
    EXPECT_EQ(player.Reads(std::string(kCollection) + "/" + tab + "/GiftTime").substr(0, 18),
              "<size=24>23</size>")
        << tab;
  }

  player.Tap(std::string(kCalendar) + "/Day2/Content");
  player.Wait(4);
  EXPECT_EQ(DaysClaimed(), 2);
  EXPECT_EQ(player.Reads(std::string(kCalendar) + "/ProgressRoot/RankValue/ValueTxt").substr(0, 14),
            "Days signed: 2");
}

// The strip's collection shows the newbie calendar and the daily tasks, one page at a time.
TEST_F(SignInJourney, TheStripsCollectionHostsTheCalendarAndTheDailyTasksOneAtATime) {
  constexpr char kDaily[] = "ActivityDailyTaskView";
  ArrivePastTheCalendar();
  ASSERT_FALSE(ChainRuns());

  player.OpenBy("HudGiftAndActivityView/TaskSignCollectBtn", kCollection);
  EXPECT_TRUE(player.Sees(std::string(kCollection) + "/TaskRoot"));
  EXPECT_FALSE(player.Sees(std::string(kCollection) + "/EightDayBtn"));
  player.OpenBy(std::string(kCollection) + "/SignBtn",
                std::string(kCollection) + "/TaskSignViewRoot/" + kCalendar);
  player.Shot("task and sign collection");
  EXPECT_TRUE(player.Sees(std::string(kCollection) + "/SignBtn/selectEffect"));
  EXPECT_TRUE(player.Sees(std::string(kCalendar) + "/Day1/MaskBg"));
  // The day claimed on closing the calendar counts on its track.
  EXPECT_EQ(player.Reads(std::string(kCalendar) + "/ProgressRoot/RankValue/ValueTxt").substr(0, 14),
            "Days signed: 1");

  player.Tap(std::string(kCollection) + "/DailyTaskBtn");
  player.WaitFor(std::string(kCollection) + "/TaskSignViewRoot/" + kDaily);
  EXPECT_FALSE(player.Sees(kCalendar));
  EXPECT_FALSE(player.Sees(std::string(kCollection) + "/SignBtn/selectEffect"));

  player.Tap(std::string(kCollection) + "/CloseBtn");
  player.WaitUntilGone(kCollection);
  EXPECT_FALSE(player.Sees(kDaily));
  EXPECT_EQ(server.Count<protos::TrySendRewardWithSign_C>(), 1);
}

// An argument names the page: a calendar by its view, or an entry of the hub that opens nothing by
// itself.
TEST_F(SignInJourney, TheCollectionOpensOnThePageThatItsArgumentNames) {
  ArrivePastTheCalendar();

  OpenView(kCollection, std::string(kCalendar));
  player.WaitFor(std::string(kCollection) + "/TaskSignViewRoot/" + kCalendar);
  EXPECT_FALSE(player.Sees("ActivityDailyTaskView"));
  player.Back();
  player.WaitUntilGone(kCollection);

  OpenView(kCollection, OperatingItemType::ActivityDailyTask);
  player.WaitFor(std::string(kCollection) + "/DailyTaskBtn");
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kCalendar));
  EXPECT_FALSE(player.Sees("ActivityDailyTaskView"));
  player.Tap(std::string(kCollection) + "/CloseBtn");
  player.WaitUntilGone(kCollection);
}

using OnlineRewardJourney = Journey;

// The first step pays 50 coins after 300 seconds online.
TEST_F(OnlineRewardJourney, TheLadderRefusesAnEarlyClaimWithItsHintAndPaysOnceItsTimeIsReached) {
  constexpr char kClock[] = "CommonView/OnlineReward/mainBtn";
  server.SetLevel(kCalendarLevel);
  player.EnterIsland();
  player.WaitFor(kClock);
  player.Shot("online clock");
  player.Tap(kClock);
  player.Wait(0.3);
  EXPECT_TRUE(player.SeesText("Stay a little longer to collect this gift."));
  EXPECT_EQ(server.Count<protos::GetOnlineReward_C>(), 0);

  const int coins = server.Coins();
  player.Wait(300);
  EXPECT_EQ(player.Reads("CommonView/OnlineReward/timerComponent"), "Collect");
  player.Tap(kClock);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetOnlineReward_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 50);
  player.Wait(3);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  EXPECT_EQ(server.Look(
                [](sandbox::Player& farmer) { return farmer.Part<sandbox::OnlineReward>().step; }),
            2);
  // The next step waits from where the first ended.
  player.Tap(kClock);
  player.Wait(0.3);
  EXPECT_EQ(server.Count<protos::GetOnlineReward_C>(), 1);
}

// The time online adds up over the sessions: a step waits after a restart from where it stood, and
// one that was ready stays ready.
TEST_F(OnlineRewardJourney, TheTimeOnlineAddsUpOverTheSessions) {
  constexpr char kTimer[] = "CommonView/OnlineReward/timerComponent";
  server.SetLevel(kCalendarLevel);
  player.EnterIsland();
  player.WaitFor(kTimer);
  player.Wait(200);
  player.Sync();
  player.Restart(3600);
  player.EnterIsland();
  player.WaitFor(kTimer);
  // A hundred seconds were left at the quit, less the moments between the last request and it.
  const int left = Injected<IOnlineRewardImp>()->OnLineTime();
  EXPECT_GT(left, 60);
  EXPECT_LE(left, 100);

  player.Wait(120);
  EXPECT_EQ(player.Reads(kTimer), "Collect");
  player.Sync();
  player.Restart(60);
  player.EnterIsland();
  player.WaitFor(kTimer);
  player.Wait(1);
  EXPECT_EQ(player.Reads(kTimer), "Collect");
}

}  // namespace
}  // namespace thornvale
