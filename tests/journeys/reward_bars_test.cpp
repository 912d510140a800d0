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
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Tap(Vec2i{sandbox::kFestivalBuildingX, sandbox::kFestivalBuildingY});
  player.WaitFor("FestivalActivityView/titleText", 3);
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

// Brings an open bar to a score: the player's standing arrives, and the bar shows it, by itself or
// once the player opens it again.
using ReachScore = void (*)(JourneyPlayer&, JourneyServer&, int score);

// The wheel's and the order champion's bars follow each standing that arrives.
void StandingArrivesAtTheWheel(JourneyPlayer& player, JourneyServer&, int score) {
  StandingArrives(ActivityType::TurnTable, score);
  player.WaitUntilQuiet();
}

void ScuraScoreIs(JourneyServer& server, int score) {
  server.Arrange([score](sandbox::Player& farmer) {
    auto& board = farmer.Part<sandbox::ScuraBoard>();
    board.total = board.stagesPaidUpTo = score;
  });
  StandingArrives(ActivityType::QuenloLibrary, score);
}

// The Scura bars show the score as their view opens, after the count from the last one shown.
void ReopenTheScurasBoardAt(JourneyPlayer& player, JourneyServer& server, int score) {
  ScuraScoreIs(server, score);
  player.Tap("ScuraActivityView/CloseBtn");
  player.WaitUntilGone("ScuraActivityView");
  player.Tap("CommonView/TimeLimitActivityBtn");
  player.WaitFor("ScuraActivityView/CloseBtn", 3);
  player.WaitUntilQuiet();
  player.Wait(4);
}

void ReopenTheScurasWindowAt(JourneyPlayer& player, JourneyServer& server, int score) {
  ScuraScoreIs(server, score);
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
  // The steps' needs are those of the activity's rows in the group.
  ActivityType type = ActivityType::Unknow;
  int group = 0;
  // Null for a bar that no standing drives here, whose steps are held against their shares.
  ReachScore reach = nullptr;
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
  const auto steps = screen_search::FindAll(shown.steps);
  ASSERT_GE(steps.size(), 3u);
  if (!shown.reach) {
    EXPECT_THAT(StepsOffTheirShares(player.Find(shown.bar), steps), testing::IsEmpty());
    return;
  }
  const auto needs = Injected<IRankingCenterModule>()->QueryChampion_TimeLimits(
      static_cast<int>(shown.type), shown.group);
  ASSERT_EQ(needs.size(), steps.size());
  const auto reach = [&](size_t step) {
    shown.reach(player, server, needs[step]->Experience);
    player.Shot(Format("step {0} reached", step));
    return BarAndSteps{player.Find(shown.bar), screen_search::FindAll(shown.steps)};
  };
  EXPECT_THAT(StepsOffTheirFill(needs.size(), reach), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Each, RewardBarJourney,
    testing::Values(RewardBar{"RankingSeason", OpenTheSeason, "RankingActivityView/ExpSlider",
                              "RankingActivityView/RewardGroup/*"},
                    RewardBar{"OrderChampion", OpenTheOrderChampion, "ChampionView/ExpSlider",
                              "ChampionView/DailyTaskBtn0/../*"},
                    RewardBar{"SevenDayCalendar", OpenTheSevenDayCalendar, "SignView/ExpSlider",
                              "SignView/RewardGroup/*"},
                    RewardBar{"WheelRanking", OpenTheWheel, "TurnTableView2/ExpSlider",
                              "TurnTableView2/RewardGroup/*", ActivityType::TurnTable,
                              kTurnTableGroup, StandingArrivesAtTheWheel},
                    RewardBar{"FestivalTower", OpenTheFestivalTower,
                              "FestivalActivityView/ExpSlider",
                              "FestivalActivityView/RewardGroup/*"},
                    RewardBar{"ScuraBoard", OpenTheScurasBoard, "ScuraActivityView/ExpSlider",
                              "ScuraActivityView/RewardGroup/*", ActivityType::QuenloLibrary, 0,
                              ReopenTheScurasBoardAt},
                    RewardBar{"ScuraWindow", OpenTheScurasWindow, "TimeLimitActivityView/ExpSlider",
                              "TimeLimitActivityView/RewardGroup/*", ActivityType::QuenloLibrary, 0,
                              ReopenTheScurasWindowAt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornvale
