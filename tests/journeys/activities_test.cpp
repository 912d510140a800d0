#include "sandbox/activities.h"

#include <regex>

#include "activities/limit_time_activity.h"
#include "core/container.h"
#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "protos/all.h"
#include "sandbox/festival_buildings.h"
#include "sandbox/rankings.h"
#include "tables/LimitTimeActivity.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr char kEntrance[] = "HudGiftAndActivityView/ActivityCenterBtn";
constexpr ActivityType kFestival = ActivityType::FestivalActivity;
std::string Card(const char* part) {
  return std::string("ActivityCenterView/Content/*[0]/") + part;
}

using ActivityJourney = Journey;

bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

ActivityState StateOf(ActivityType type) {
  return Injected<ILimitTimeActivityImp>()->GetActivityState(type, 0);
}

// The sample festival opens a minute after the first login and lasts ten.
TEST_F(ActivityJourney, AnActivityThatOpensAfterTheLoginShowsItsEntranceAndCountdownUntilItEnds) {
  player.EnterIsland();
  EXPECT_EQ(StateOf(kFestival), ActivityState::Close);
  EXPECT_FALSE(player.Sees(kEntrance));

  player.WaitFor(kEntrance, 70);
  EXPECT_EQ(StateOf(kFestival), ActivityState::Starting);
  player.Sync();
  player.Shot("entrance");
  ASSERT_EQ(server.Count<protos::RefreshActivity_C>(), 1);
  const auto refreshed = server.Only<protos::RefreshActivity_C>()->param.at(0);
  EXPECT_EQ(refreshed->activityType, static_cast<int>(kFestival));
  EXPECT_EQ(refreshed->batch, 101);

  player.Tap(kEntrance);
  player.WaitFor(Card("timeText"));
  EXPECT_EQ(player.Reads(Card("activityNameText")), "Lantern Festival");
  EXPECT_EQ(player.Reads(Card("unlockBtnText")), "Go");
  const std::string countdown = player.Reads(Card("timeText"));
  player.Wait(2);
  EXPECT_NE(player.Reads(Card("timeText")), countdown);
  player.Shot("center");
  player.Tap(Card("fangButton"));
  player.WaitFor(Card("suoButton"), 2);
  player.Shot("card unfolded");
  player.Tap(Card("suoButton"));
  player.WaitFor(Card("fangButton"), 2);
  player.Back();
  player.WaitUntilGone("ActivityCenterView", 2);

  server.Forget();
  player.WaitUntilGone(kEntrance, 610);
  player.Sync();
  EXPECT_EQ(StateOf(kFestival), ActivityState::Close);
  EXPECT_EQ(server.Only<protos::delActivityTasks_C>()->batch, 101);
  EXPECT_GE(server.Count<protos::GetAllActivity_C>(), 1);
}

// Folded, a card's body shows the pictures of what its activity is about, between its countdown
// and its go; their words wait beyond the fold and come out beside them when the card unfolds.
TEST_F(ActivityJourney, AFoldedCardShowsThePicturesOfItsLinesAndUnfoldedTheirWords) {
  player.EnterIsland();
  player.WaitFor(kEntrance, 70);
  player.WaitUntilQuiet();
  player.OpenBy(kEntrance, Card("unlockButton"));
  player.Shot("folded");
  const Rect fold = ScreenRect(player.Find(Card("Activityscrollview")));
  const Rect countdown = ScreenRect(player.Find(Card("TimePill")));
  const Rect go = ScreenRect(player.Find(Card("unlockButton")));
  const Handle<Node> lines = player.Find(Card("twoContent"));
  ASSERT_TRUE(lines->ActiveSelf()) << "the festival tells of itself in two lines";
  for (const Handle<Node>& line : lines->Children()) {
    SCOPED_TRACE(line->Path());
    const Rect picture = ScreenRect(line->FindDeep("descIcon"));
    EXPECT_TRUE(Encloses(fold, picture));
    // The screen's y grows upward: the countdown stands above the pictures, the go below them.
    EXPECT_LE(picture.y + picture.height, countdown.y);
    EXPECT_GE(picture.y, go.y + go.height);
    EXPECT_GE(ScreenRect(line->FindDeep("descText")).x, fold.x + fold.width);
  }
  player.Tap(Card("fangButton"));
  player.WaitFor(Card("suoButton"), 2);
  player.Shot("unfolded");
  const Rect unfolded = ScreenRect(player.Find(Card("Activityscrollview")));
  for (const Handle<Node>& line : lines->Children()) {
    EXPECT_TRUE(Encloses(unfolded, ScreenRect(line->FindDeep("descText")))) << line->Path();
  }
}

// The festival raises its lantern tower while it runs, and its card's go leads there: the camera
// comes to the tower and points at it, and the tower opens the festival's stages.
TEST_F(ActivityJourney, TheFestivalsGoInTheCenterLeadsToItsTower) {
  constexpr Vec2i kTower{sandbox::kFestivalBuildingX, sandbox::kFestivalBuildingY};
  player.EnterIsland();
  player.WaitFor(kEntrance, 70);
  player.WaitUntilQuiet();
  player.Tap(kEntrance);
  player.WaitFor(Card("unlockButton"));
  EXPECT_NE(player.Find(Card("unlockButton"))->Get<Image>()->material, Material::Grey());
  player.Tap(Card("unlockButton"));
  player.WaitUntilGone("ActivityCenterView", 2);
  player.Wait(1);
  player.Shot("at the tower");
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
  EXPECT_LT(player.FromMiddle(kTower), 300);
  player.Wait(4);
  player.Tap(kTower);
  player.WaitFor("FestivalActivityView/titleText", 3);
}

// Until the festival has opened, the center lists it as what comes first, and then the visiting
// week and lucky day, the days of ranking seasons.
TEST_F(ActivityJourney, TheCenterListsWhatRunsAndOnlyTheFirstOfWhatIsToCome) {
  server.Arrange(sandbox::OpenRankingSeasons);
  player.EnterIsland();
  const auto names = [&] {
    std::vector<std::string> listed;
    for (const auto& activity : Injected<ILimitTimeActivityImp>()->GetActivityInfoList()) {
      listed.push_back(activity->localActivityData->name);
    }
    return listed;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"act_festival_name"}));
  player.Wait(65);
  EXPECT_EQ(names(), (std::vector<std::string>{"act_festival_name", "act_home_like_name",
                                               "act_luckyday_name"}));
  // What is to come counts down to its start in the game's own letters, spaced as the running
  // ones are.
  player.OpenBy(kEntrance, "ActivityCenterView");
  EXPECT_TRUE(player.SeesText("02D 00H"));
  // Its word says that the countdown runs to the opening, where "Not open yet" left it unclear
  // whether the time was that of the opening or of the end.
  const std::string luckyDay = "ActivityCenterView/Content/*[2]/";
  ASSERT_EQ(player.Reads(luckyDay + "activityNameText"), "Lucky Day");
  EXPECT_TRUE(player.Sees(luckyDay + "lockText"));
  EXPECT_EQ(player.Reads(luckyDay + "lockText"), "Opens in");
  EXPECT_FALSE(player.Sees(Card("lockText")));
  player.Shot("what is to come");
}

// A card that is not open to the player still counts down its activity's own time, where its
// pill showed a bare "0": a ranking day stays listed for an hour after it ends, for its prizes,
// and the visiting week runs on for players who have yet to reach its era.
struct ShutCardCase {
  const char* name;
  int level;
  int64_t intoScheduleMs;
  ActivityType type;
  ActivityState state;
  const char* counts;  // How its time reads.
  double tick;         // Long enough for that reading to change.
};

constexpr int64_t kRankingsStartMs = 176'400 * 1000LL;
constexpr int64_t kTenMinutesMs = 10 * 60 * 1000;
constexpr ShutCardCase kShutCards[] = {
    {"Lucky Day", 30, kRankingsStartMs + 86'400'000 + kTenMinutesMs, ActivityType::LuckyDay,
     ActivityState::Showing, "[0-9]{2}M [0-9]{2}S", 2},
    {"Visiting week", 5, kRankingsStartMs + kTenMinutesMs, ActivityType::HomeLike,
     ActivityState::Close, "[0-9]{2}D [0-9]{2}H", 3600},
};

class ShutCardJourney : public Journey, public testing::WithParamInterface<ShutCardCase> {};

TEST_P(ShutCardJourney, ItsCardStillCountsDownItsActivitysTime) {
  const ShutCardCase& shut = GetParam();
  server.SetLevel(shut.level);
  server.Arrange(sandbox::OpenRankingSeasons);
  server.Arrange([&](sandbox::Player& farmer) {
    farmer.Part<sandbox::ActivitySchedule>().from = farmer.Now() - shut.intoScheduleMs;
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  ASSERT_EQ(StateOf(shut.type), shut.state);
  player.OpenBy(kEntrance, "ActivityCenterView/Content/*[0]/activityNameText");
  std::string card;
  for (int at = 0; at < 6 && card.empty(); ++at) {
    const std::string path = "ActivityCenterView/Content/*[" + std::to_string(at) + "]/";
    if (player.Reads(path + "activityNameText") == shut.name) card = path;
  }
  ASSERT_FALSE(card.empty());
  const auto shown = [&] {
    return std::regex_replace(player.Reads(card + "timeText"), std::regex("<[^>]*>"), "");
  };
  EXPECT_THAT(shown(), testing::MatchesRegex(shut.counts)) << shown();
  player.Shot("card");
  const std::string before = shown();
  player.Wait(shut.tick);
  EXPECT_NE(shown(), before);
}

INSTANTIATE_TEST_SUITE_P(EachShutCard, ShutCardJourney, testing::ValuesIn(kShutCards),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::erase(name, ' ');
                           return name;
                         });

// A card's go says why its activity is closed: to one below its level, the level to reach, as a
// running seafood day opens at era 30; to one who has reached it, that the activity is not
// running, as lucky day has yet to start, whose button then names no era either.
TEST_F(ActivityJourney, TheGoOfAClosedActivitySaysWhyItIsClosed) {
  struct Case {
    int level;
    const char* card;
    const char* said;
    const char* unsaid;
    const char* button;
  };
  server.Arrange(sandbox::OpenRankingSeasons);
  server.Arrange([](sandbox::Player& farmer) {
    const auto activity = MakeRef<protos::ActivityInfo>();
    activity->activityType = static_cast<int>(ActivityType::SeafoodDay);
    activity->icon = 102;
    activity->startTime = farmer.Now() - 1000;
    activity->endTime = farmer.Now() + 24 * 60 * 60 * 1000;
    farmer.Part<sandbox::ActivitySchedule>().announced.push_back(activity);
  });
  player.EnterIsland();
  player.Wait(65);
  for (const Case& test :
       {Case{1, "Seafood Day", "Reach era 30 to join in", "not running", "Era 30"},
        Case{30, "Lucky Day", "This event is not running.", "Reach era", "Not open yet"}}) {
    SCOPED_TRACE(test.card);
    server.SetLevel(test.level);
    player.Restart();
    player.WaitUntilQuiet();
    player.OpenBy(kEntrance, "ActivityCenterView/Content/*[0]/activityNameText");
    std::string card;
    for (int at = 0; at < 4 && card.empty(); ++at) {
      const std::string path = "ActivityCenterView/Content/*[" + std::to_string(at) + "]/";
      if (player.Reads(path + "activityNameText") == test.card) card = path;
    }
    ASSERT_FALSE(card.empty());
    // A fourth card lies past the window's edge until the list is swiped.
    if (card.find("[3]") != std::string::npos) {
      player.Drag(ScreenPoint{1500, 540}, {ScreenPoint{900, 540}, ScreenPoint{500, 540}});
      player.Wait(1);
    }
    EXPECT_EQ(player.Reads(card + "unlockBtnText"), test.button);
    EXPECT_EQ(player.Find(card + "unlockButton")->Get<Image>()->material, Material::Grey());
    player.Tap(card + "unlockButton");
    player.Wait(0.5);
    EXPECT_TRUE(player.SeesText(test.said));
    EXPECT_FALSE(player.SeesText(test.unsaid));
    player.Back();
    player.WaitUntilGone("ActivityCenterView", 2);
  }
}

// Each activity asks for its own tasks to go, also when two end in the same second.
TEST_F(ActivityJourney, ActivitiesThatEndTogetherEachDropTheirTasks) {
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& [type, batch] : {std::pair{44, 201}, {32, 202}}) {
      const auto activity = MakeRef<protos::ActivityInfo>();
      activity->activityType = type;
      activity->icon = batch;
      activity->startTime = farmer.Now() - 1000;
      activity->endTime = farmer.Now() + 30'000;
      farmer.Part<sandbox::ActivitySchedule>().announced.push_back(activity);
    }
  });
  player.EnterIsland();
  EXPECT_EQ(server.Count<protos::delActivityTasks_C>(), 0);
  player.Wait(35);
  player.Sync();
  std::vector<int> dropped;
  for (const auto& request : server.All<protos::delActivityTasks_C>()) {
    dropped.push_back(request->batch);
  }
  std::ranges::sort(dropped);
  EXPECT_EQ(dropped, (std::vector<int>{201, 202}));
}

// When the offer of a delayed run is over the server is asked again; should it not answer, the
// activity moves on by itself rather than stay in the offer.
TEST_F(ActivityJourney, AnActivityWhoseOfferEndsMovesOnWhenTheServerCannotSayMore) {
  constexpr ActivityType kValentine = ActivityType::ValentineDay;
  server.Arrange([](sandbox::Player& farmer) {
    const auto activity = RunAlone(farmer, static_cast<int>(kValentine), 301);
    activity->endTime = farmer.Now() + 600'000;
    activity->delayShowTime = farmer.Now() + 20'000;
  });
  player.EnterIsland();
  const auto phase = [] {
    return Injected<ILimitTimeActivityImp>()->GetActivityInfo(kValentine, 0)->RealState();
  };
  EXPECT_EQ(phase(), ActivityState::DelayShow);
  server.Refuse<protos::GetAllActivity_C>(sandbox::kBadRequest, 10);
  player.Wait(25);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::delActivityTasks_C>()->batch, 301);
  EXPECT_EQ(phase(), ActivityState::Starting);
}

// Each activity of the centre that has no way in but its card: the card's go opens its window, or
// its page of the offers, with what the window asks of the server; the genie's points at its lamp.
struct CardCase {
  const char* name;
  int activity;  // The row of the card.
  int run;       // The sample schedule's run of it.
  int level;
  const char* opens;
};

constexpr CardCase kCards[] = {
    {"Christmas", 23, 2301, 6, "ChristmasView/titleText"},
    {"Valentine", 100, 10001, 6, "TemplateActivityView/EndTimeTxt"},
    {"Easter", 101, 10101, 6, "TemplateActivityView/EndTimeTxt"},
    {"IslandRun", 401001, 4010, 6, "InstanceEntryView"},
    {"Seafood", 29, 2901, 30, "RankingActivityView"},
    {"Genie", 40, 4001, 6, "WorkNodeView_ArrowGuide2"},
    {"Gold", 56, 5601, 6, "OperatingCenterView/ActivityGiftBagBeanView"},
    {"ThreeAndOne", 45, 4501, 6, "OperatingCenterView/ActivityGiftDuplicateView"},
    {"Rebate", 4, 401, 6, "RebateView"},
};

// The run of the schedule, begun a moment ago, as the only one.
void RunTheCardsActivity(sandbox::Player& farmer, const CardCase& test) {
  const auto scheduled = LimitTimeActivity_Schedule::Get(test.run);
  const auto run = RunAlone(farmer, scheduled->tpye, scheduled->id);
  run->instanceId = scheduled->instanceId;
  run->giftGroupId = scheduled->giftGroupId;
  run->scoreID = scheduled->scoreID;
  run->termIds = scheduled->termIds;
  run->tbGroupId = scheduled->tbGroupId;
  run->seasonId = scheduled->seasonId;
}

class ActivityCardJourney : public Journey, public testing::WithParamInterface<CardCase> {};

TEST_P(ActivityCardJourney, TheGoOfTheCardLeadsIntoItsActivity) {
  const CardCase& test = GetParam();
  server.SetLevel(test.level);
  server.Arrange([test](sandbox::Player& farmer) { RunTheCardsActivity(farmer, test); });
  player.EnterIsland();
  // An offer on sale may greet the player at the login before the centre is opened.
  CloseTheLoginPopups(player);
  player.Tap(kEntrance);
  const std::string name = Game::Localize(LimitTimeActivity_LimitTime::Get(test.activity)->name);
  player.WaitFor(Card("activityNameText"));
  player.Wait(1);
  ASSERT_EQ(player.Reads(Card("activityNameText")), name);
  player.Tap(Card("unlockButton"));
  player.WaitFor(test.opens, 5);
  player.WaitUntilQuiet();
  player.Shot(test.name);
  EXPECT_FALSE(player.Sees("ActivityCenterView"));
}

INSTANTIATE_TEST_SUITE_P(EachCard, ActivityCardJourney, testing::ValuesIn(kCards),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornvale
