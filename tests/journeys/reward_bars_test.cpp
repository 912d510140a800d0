#include <gmock/gmock.h>

#include "activities/ranking/ranking_center_module.h"
#include "core/container.h"
#include "navigation/skip.h"
#include "sandbox/festival_buildings.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/assets.h"
#include "sandbox/scura.h"
#include "sandbox/sign_in.h"
#include "services/activities/activity_type.h"
#include "tables/Champion.h"
#include "tables/DaySign.h"
#include "tests/support/bar_steps.h"
#include "tests/support/journey.h"
#include "tests/support/order_board.h"
#include "tests/support/running_activity.h"
#include "tests/support/screen_search.h"

namespace thornvale {
namespace {

constexpr int kSeasonLevel = 3;
constexpr int kSevenDayCalendarLevel = 6;
constexpr int kWheat = 1001;
constexpr int kTurnTable = 24;
constexpr int kTurnTableBatch = 2499;
constexpr int kTurnTableGroup = 2401;
constexpr int kScura = 1;
constexpr int kScuraBatch = 199;
constexpr int kScuraGroup = 101;
constexpr int kScuraLevel = 4;
constexpr int kFestival = 44;
constexpr int kFestivalBatch = 4499;
constexpr int kFestivalGroup = 4401;
// The lanterns that raise each of the tower's three stages.
constexpr int kFestivalLanterns = 44019001;
constexpr int kLanternsOfAllStages = 5 + 8 + 12;
constexpr int kFirstSeasonDay = 701;
// The ranking lists are asked for at most once in ten seconds.
constexpr double kListThrottleSeconds = 10.5;

void EnterTheSeason(JourneyPlayer& player, JourneyServer& server) {
  server.Arrange(sandbox::OpenRankingSeasons);
  server.SetLevel(kSeasonLevel);
  player.EnterIsland();
  player.WaitFor("HudGiftAndActivityView/RankingActivityBtn", 3);
}

// The season's first opening shows its rules, which are put away.
void OpenTheSeason(JourneyPlayer& player, JourneyServer& server) {
  EnterTheSeason(player, server);
  player.Tap("HudGiftAndActivityView/RankingActivityBtn");
  player.WaitFor("RankingActivityDescTips/close", 3);
  player.Wait(1);
  player.Tap("RankingActivityDescTips/close");
  player.WaitFor("RankingActivityView/GroupRoot/*/RankBg", 3);
}

// The order champion opens once a board order has earned its points; their step pays at once.
void OpenTheOrderChampion(JourneyPlayer& player, JourneyServer& server) {
  EnterTheSeason(player, server);
  server.Give(sandbox::Items(kWheat, 2));
  player.Sync();
  OpenOrderBoard(player);
  player.Tap("OrderView/CompletedBtn");
  player.WaitUntilQuiet();
  player.Tap("HudGiftAndActivityView/BoatChampionBtn");
  player.WaitFor("ChampionView/GroupRoot1/*/RankBg", 3);
  player.WaitFor("RewardView", 3);
  player.Back();
  player.WaitUntilGone("RewardView", 3);
}

void OpenTheSevenDayCalendar(JourneyPlayer& player, JourneyServer& server) {
  server.SetLevel(kSevenDayCalendarLevel);
  server.Arrange([](sandbox::Player& farmer) { farmer.Part<sandbox::SignIn>() = {}; });
  player.EnterIsland();
  player.WaitFor("SignView");
}

// The wheel's first opening shows its store over it, which the player closes.
void OpenTheWheel(JourneyPlayer& player, JourneyServer& server) {
  server.Arrange([](sandbox::Player& farmer) {
    RunAlone(farmer, kTurnTable, kTurnTableBatch)->giftGroupId = kTurnTableGroup;
  });
  server.SetLevel(kSeasonLevel);
  player.EnterIsland();
  player.Tap("HudGiftAndActivityView/turnTableBtn");
  player.WaitFor("TurnTableView2/StartBtn", 5);
  player.Wait(1);
  if (!player.Sees("GridGiftView")) return;
  player.Back();
  player.WaitUntilGone("GridGiftView");
}

void OpenTheFestivalTower(JourneyPlayer& player, JourneyServer& server) {
  server.Arrange([](sandbox::Player& farmer) {
    RunAlone(farmer, kFestival, kFestivalBatch)->tbGroupId = kFestivalGroup;
  });
  server.Give(sandbox::Items(kFestivalLanterns, kLanternsOfAllStages));
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Tap(Vec2i{sandbox::kFestivalBuildingX, sandbox::kFestivalBuildingY});
  player.WaitFor("FestivalActivityView/titleText", 3);
  // Its first opening shows the rules.
  player.Wait(1);
  player.Tap("FestivalActivityView/closeBtn2");
  player.WaitUntilQuiet();
}

// The first opening of the activity shows its rules, which are put away.
void EnterTheScura(JourneyPlayer& player, JourneyServer& server) {
  server.Arrange([](sandbox::Player& farmer) {
    RunAlone(farmer, kScura, kScuraBatch)->giftGroupId = kScuraGroup;
  });
  server.SetLevel(kScuraLevel);
  player.EnterIsland();
  player.WaitFor("CommonView/TimeLimitActivityBtn", 3);
}

void PutTheScurasRulesAway(JourneyPlayer& player) {
  player.WaitFor("TimeLimitActivityTipsView/CloseBtn", 3);
  player.Wait(1);
  player.Tap("TimeLimitActivityTipsView/CloseBtn");
  player.WaitUntilGone("TimeLimitActivityTipsView");
}

void OpenTheScurasBoard(JourneyPlayer& player, JourneyServer& server) {
  EnterTheScura(player, server);
  player.Tap("CommonView/TimeLimitActivityBtn");
  PutTheScurasRulesAway(player);
  player.WaitFor("ScuraActivityView/CloseBtn", 3);
}

// Where a jump names it, as the activity centre's does.
void OpenTheScurasWindow(JourneyPlayer& player, JourneyServer& server) {
  EnterTheScura(player, server);
  Skip::ByActivity(ActivityType::QuenloLibrary, 0, false, false);
  PutTheScurasRulesAway(player);
  player.WaitFor("TimeLimitActivityView/CloseBtn", 3);
}

// Brings an open bar to the score of one of its steps, as the player meets it: the standing
// arrives, or the player earns it, and the bar shows it by itself or once it is opened again.
using ReachStep = void (*)(JourneyPlayer&, JourneyServer&, size_t step);

// The points at which a scored activity's step pays.
int StepNeed(ActivityType type, int group, size_t step) {
  return Injected<IRankingCenterModule>()
      ->QueryChampion_TimeLimits(static_cast<int>(type), group)
      .at(step)
      ->Experience;
}

// The season's first day counts the player's points from the group list that its views ask for,
// at most once in ten seconds.
void SeasonPointsAre(JourneyPlayer& player, JourneyServer& server, size_t step) {
  const int points = StepNeed(ActivityType::BoatChampion, 0, step);
  server.Arrange([points](sandbox::Player& farmer) {
    auto& season = farmer.Part<sandbox::Rankings>();
    season.scores[kFirstSeasonDay] = season.paidUpTo[kFirstSeasonDay] = points;
  });
  player.Wait(kListThrottleSeconds);
}

// Closed, brought to the step's points and opened again from its entrance, once the list shows.
void ReopenAtTheSeasonsPoints(JourneyPlayer& player, JourneyServer& server, size_t step,
                              const std::string& view, const std::string& entrance,
                              const std::string& list) {
  player.Tap(view + "/CloseBtn");
  player.WaitUntilGone(view);
  SeasonPointsAre(player, server, step);
  player.Tap(entrance);
  player.WaitFor(view + "/" + list, 3);
  player.WaitUntilQuiet();
  player.Wait(1.5);
}

void ReopenTheSeasonAt(JourneyPlayer& player, JourneyServer& server, size_t step) {
  ReopenAtTheSeasonsPoints(player, server, step, "RankingActivityView",
                           "HudGiftAndActivityView/RankingActivityBtn", "GroupRoot/*/RankBg");
}

void ReopenTheOrderChampionAt(JourneyPlayer& player, JourneyServer& server, size_t step) {
  ReopenAtTheSeasonsPoints(player, server, step, "ChampionView",
                           "HudGiftAndActivityView/BoatChampionBtn", "GroupRoot1/*/RankBg");
}

// The calendar's track shows the days signed in all calendars that the login brings, on the
// calendar's page among the tasks and sign-ins.
void SignedDaysReachTheStage(JourneyPlayer& player, JourneyServer& server, size_t step) {
  const int days = DaySign_Stage::All().at(step)->Days;
  server.Arrange(
      [days](sandbox::Player& farmer) { farmer.Part<sandbox::SignIn>().stageSignDay = days; });
  player.Restart();
  player.WaitUntilQuiet();
  player.Tap("HudGiftAndActivityView/TaskSignCollectBtn");
  player.WaitFor("TaskSignCollectionView/SignBtn");
  player.OpenBy("TaskSignCollectionView/SignBtn",
                "TaskSignCollectionView/TaskSignViewRoot/SignView");
  player.WaitUntilQuiet();
  player.Wait(1.5);
}

// Each stage raised fills the tower's strip by one chest; the last plays the final reward first.
void RaiseTheTowersStage(JourneyPlayer& player, JourneyServer&, size_t step) {
  const std::string card = Format("FestivalActivityView/ItemRoot/*[{0}]/", step);
  const std::string buy = player.Sees(card + "specialCard1/buyButton")
                              ? card + "specialCard1/buyButton"
                              : card + "normalCard1/buyButton";
  player.Tap(buy);
  player.Wait(3);
  if (player.Sees("FestivalActivityView/spineBtn")) player.Tap("FestivalActivityView/spineBtn");
  player.WaitUntilQuiet();
  player.Wait(1);
}

// The wheel's bar follows each standing that arrives.
void StandingArrivesAtTheWheel(JourneyPlayer& player, JourneyServer&, size_t step) {
  StandingArrives(ActivityType::TurnTable,
                  StepNeed(ActivityType::TurnTable, kTurnTableGroup, step));
  player.WaitUntilQuiet();
}

void ScuraScoreIs(JourneyServer& server, size_t step) {
  const int score = StepNeed(ActivityType::QuenloLibrary, 0, step);
  server.Arrange([score](sandbox::Player& farmer) {
    auto& board = farmer.Part<sandbox::ScuraBoard>();
    board.total = board.stagesPaidUpTo = score;
  });
  StandingArrives(ActivityType::QuenloLibrary, score);
}

// The Scura bars show the score as their view opens, after the count from the last one shown.
void ReopenTheScurasBoardAt(JourneyPlayer& player, JourneyServer& server, size_t step) {
  ScuraScoreIs(server, step);
  player.Tap("ScuraActivityView/CloseBtn");
  player.WaitUntilGone("ScuraActivityView");
  player.Tap("CommonView/TimeLimitActivityBtn");
  player.WaitFor("ScuraActivityView/CloseBtn", 3);
  player.WaitUntilQuiet();
  player.Wait(4);
}

void ReopenTheScurasWindowAt(JourneyPlayer& player, JourneyServer& server, size_t step) {
  ScuraScoreIs(server, step);
  player.Tap("TimeLimitActivityView/CloseBtn");
  player.WaitUntilGone("TimeLimitActivityView");
  Skip::ByActivity(ActivityType::QuenloLibrary, 0, false, false);
  player.WaitFor("TimeLimitActivityView/CloseBtn", 3);
  player.WaitUntilQuiet();
  player.Wait(4);
}

struct RewardBar {
  const char* name;
  void (*open)(JourneyPlayer&, JourneyServer&);
  const char* bar;
  const char* steps;
  ReachStep reach;
};

void PrintTo(const RewardBar& bar, std::ostream* out) { *out << bar.name; }

class RewardBarJourney : public Journey, public testing::WithParamInterface<RewardBar> {};

// Each step of a reward bar stands where the fill stops once the step is reached, so that no step
// looks reached before it is.
TEST_P(RewardBarJourney, EachStepStandsWhereTheFillReachesIt) {
  const RewardBar& shown = GetParam();
  shown.open(player, server);
  player.WaitUntilQuiet();
  player.Shot("steps along the bar");
  const size_t count = screen_search::FindAll(shown.steps).size();
  ASSERT_GE(count, 3u);
  const auto reach = [&](size_t step) {
    shown.reach(player, server, step);
    player.Shot(Format("step {0} reached", step));
    return BarAndSteps{player.Find(shown.bar), screen_search::FindAll(shown.steps)};
  };
  EXPECT_THAT(StepsOffTheirFill(count, reach), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Each, RewardBarJourney,
    testing::Values(RewardBar{"RankingSeason", OpenTheSeason, "RankingActivityView/ExpSlider",
                              "RankingActivityView/RewardGroup/*", ReopenTheSeasonAt},
                    RewardBar{"OrderChampion", OpenTheOrderChampion, "ChampionView/ExpSlider",
                              "ChampionView/DailyTaskBtn0/../*", ReopenTheOrderChampionAt},
                    RewardBar{"SevenDayCalendar", OpenTheSevenDayCalendar, "SignView/ExpSlider",
                              "SignView/RewardGroup/*", SignedDaysReachTheStage},
                    RewardBar{"WheelRanking", OpenTheWheel, "TurnTableView2/ExpSlider",
                              "TurnTableView2/RewardGroup/*", StandingArrivesAtTheWheel},
                    RewardBar{"FestivalTower", OpenTheFestivalTower,
                              "FestivalActivityView/ExpSlider",
                              "FestivalActivityView/RewardGroup/*", RaiseTheTowersStage},
                    RewardBar{"ScuraBoard", OpenTheScurasBoard, "ScuraActivityView/ExpSlider",
                              "ScuraActivityView/RewardGroup/*", ReopenTheScurasBoardAt},
                    RewardBar{"ScuraWindow", OpenTheScurasWindow, "TimeLimitActivityView/ExpSlider",
                              "TimeLimitActivityView/RewardGroup/*", ReopenTheScurasWindowAt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornvale
