#include <gmock/gmock.h>

#include <fstream>

#include "activities/scraps/scraps_battle_pass.h"
#include "engine/device/files.h"
#include "instances/instance_data_module.h"
#include "protos/battle_pass.h"
#include "protos/purchase.h"
#include "sandbox/rules/assets.h"
#include "sdk/sdk_service_impl.h"
#include "tables/GroundLock.h"
#include "tables/Instance.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/replace_table.h"
#include "tests/support/running_activity.h"
#include "tests/support/screen_search.h"
#include "tests/support/store_sheet.h"
#include "ui/view_kit.h"
#include "util/json.h"
#include "world/regions/farm_net_helper.h"

namespace thornvale {
namespace {

constexpr char kView[] = "ScrapsBattlePassView";
constexpr char kPayView[] = "ScrapsBattlePassPayRewardView";
constexpr int kGroup = 302001;
constexpr int kStars = 56002603;

// The buttons that the analytics module was told of, as "view/button/value".
std::vector<std::string> ReportedClicks() {
  std::ifstream file(engine::DataFolder() / "phone" / "analytics.jsonl");
  std::vector<std::string> clicks;
  for (std::string line; std::getline(file, line);) {
    const JsonValue record = json::Parse(line);
    const JsonValue data = record.value("data", JsonValue::object());
    if (!data.is_object() || data.value("eventName", "") != "button_click") continue;
    clicks.push_back(data.value("view_key", "") + "/" + data.value("button_name", "") + "/" +
                     data.value("button_click_param", ""));
  }
  return clicks;
}

std::string Place(int index, const std::string& part) {
  return std::string(kView) + "/Content/*[" + std::to_string(index) + "]/" + part;
}

class ScrapsPassJourney : public Journey {
 protected:
  void PassRuns(int stars) {
    server.SetLevel(3);
    server.Arrange([stars](sandbox::Player& farmer) {
      const auto island = RunAlone(farmer, 2, 3020);
      island->instanceId = kGroup;
      island->giftGroupId = kGroup;
      island->show = 2;
      const auto pass = MakeRef<protos::ActivityInfo>(*island);
      pass->activityType = 46;
      pass->icon = 4601;
      farmer.Part<sandbox::ActivitySchedule>().announced.push_back(pass);
      Grant(farmer, sandbox::Items(kStars, stars));
    });
  }

  // A login while the pass runs shows it, then the offer of its paid row, whose button only lets
  // the popups go on.
  void MeetTheLoginPopups() {
    player.WaitFor(kView, 10);
    player.Back();
    player.WaitFor(kPayView, 10);
    player.Tap(std::string(kPayView) + "/buyButton");
    player.WaitUntilGone(kPayView, 5);
    // The sample's holiday, which may run then too, greets the login with its ladder of offers.
    CloseTheLoginPopups(player);
  }

  // The offer's picture shines in the room between its words and what stands under them, where a
  // toast comes to rest, and not in a wide empty band.
  void ExpectThePictureBetweenTheWordsAnd(const std::string& picture, const std::string& under) {
    const auto middleOf = [this](const std::string& part) {
      return ScreenRect(player.Find(std::string(kPayView) + "/" + part)).center().y;
    };
    const float shines = middleOf("bgParent/*/" + picture);
    const char* words = player.Sees(std::string(kPayView) + "/descText") ? "descText" : "descText2";
    EXPECT_LT((shines - middleOf(words)) * (shines - middleOf(under)), 0) << picture;
  }

  void OpenThePass() {
    player.Tap("FeaturesView/ScrapsIconBtn");
    player.WaitFor(kView);
    player.Wait(6);  // The day's rules hide by themselves.
  }
};

// A region whose row names the pass among the views that its opening leads to brings the pass
// of the island's running activity up again.
TEST_F(ScrapsPassJourney, ARegionThatNamesThePassBringsItUp) {
  PassRuns(120);
  player.EnterIsland();
  MeetTheLoginPopups();
  GroundLock_tile row;
  row.InstanceId = Injected<IInstanceDataModule>()->InstanceId();
  row.openUIs = "3";
  FarmNetHelper::CheckScrapsOpenByInstanceUnlock(row, 0);
  player.WaitFor(kView);
  player.Shot("scraps pass after a region");
}

// The analytics tell the running pass's stars as the papers' count.
TEST_F(ScrapsPassJourney, TheAnalyticsCountThePassesStars) {
  PassRuns(120);
  player.EnterIsland();
  MeetTheLoginPopups();
  EXPECT_EQ(SDKServiceImpl::GetScrapsOfPaperItemNum(), 120);
}

// The start and the first level's free rewards are taken once each; the golden row bought in the
// store marks the pass paid, and its reward of a reached level is taken once; after a restart the
// pass is as it was left.
TEST_F(ScrapsPassJourney, ThePaidRowIsBoughtOnceAndEachRewardOfThePassTakenOnce) {
  PassRuns(120);
  player.EnterIsland();
  MeetTheLoginPopups();
  player.WaitUntilQuiet();
  OpenThePass();
  player.Shot("scraps pass");
  // The offer's button is labelled as one; the row's worth reads beside it, not on it.
  EXPECT_EQ(player.Reads(std::string(kView) + "/unlockButton"), "Buy");
  EXPECT_EQ(player.Reads(std::string(kView) + "/valueRibbon"), "250%");
  EXPECT_EQ(player.Reads(std::string(kView) + "/nextScoreText"), "3");
  EXPECT_EQ(player.Reads(std::string(kView) + "/processText"), "20/50");

  const int coins = server.Coins();
  player.Tap(Place(0, "freeItem_bgButton"));
  player.WaitUntilQuiet();
  player.Tap(Place(1, "freeItem_bgButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 200 + 300);
  EXPECT_TRUE(player.Sees(Place(1, "freeItem_get")));
  player.Tap(Place(1, "freeItem_bgButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetActivityBpReward_C>(), 2);

  player.Tap(Place(1, "payItem_bgButton"));
  player.WaitFor("ScrapsBattlePassPayRewardView");
  player.Wait(0.8);  // Until it has opened.
  player.Shot("scraps pass offer");
  // The toast of the claimed reward, still up, rests clear of the offer's title and description.
  ASSERT_TRUE(player.SeesText("You have collected this reward."));
  EXPECT_FALSE(
      screen_search::ToastOver(player.Find("ScrapsBattlePassPayRewardView/=The golden row")));
  for (const char* description : {"descText", "descText2"}) {
    const std::string path = std::string("ScrapsBattlePassPayRewardView/") + description;
    if (player.Sees(path)) EXPECT_FALSE(screen_search::ToastOver(player.Find(path))) << path;
  }
  ExpectThePictureBetweenTheWordsAnd("Star", "Content");
  EXPECT_EQ(player.Reads("ScrapsBattlePassPayRewardView/priceText"), "$4.99");
  player.Tap("ScrapsBattlePassPayRewardView/buyButton");
  PayInTheStoreSheet(player);
  player.WaitUntilGone("ScrapsBattlePassPayRewardView", 5);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_TRUE(player.Sees(Place(1, "payItem_red")));
  EXPECT_THAT(ReportedClicks(),
              ::testing::Contains("ScrapsBattlePassPayRewardView/PayUnlockBtn_购买按钮/2603"));

  const int diamonds = server.Diamonds();
  player.Tap(Place(1, "payItem_bgButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + 30);
  EXPECT_TRUE(player.Sees(Place(1, "payItem_get")));

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.OpenBy("FeaturesView/ScrapsIconBtn", kView);
  EXPECT_TRUE(player.Sees(Place(1, "payItem_get")));
  EXPECT_TRUE(player.Sees(Place(1, "freeItem_get")));
  EXPECT_TRUE(player.Sees(Place(2, "payItem_red")));
  EXPECT_FALSE(player.Sees(Place(1, "payItem_unlock")));
}

// A login while the pass runs shows it, then the offer of its paid row with an "OK" that starts no
// purchase; a second login the same day shows neither.
TEST_F(ScrapsPassJourney, ALoginShowsThePassAndItsOfferOnceADay) {
  PassRuns(120);
  player.EnterIsland();
  player.WaitFor(kView, 10);
  player.Wait(1);
  player.Shot("scraps pass at login");
  player.Back();
  player.WaitFor(kPayView, 10);
  player.Wait(0.8);  // Until it has opened.
  player.Shot("scraps pass offer at login");
  ExpectThePictureBetweenTheWordsAnd("Ticket", "timeText");
  EXPECT_EQ(player.Reads(std::string(kPayView) + "/priceText"), "OK");
  player.Tap(std::string(kPayView) + "/buyButton");
  player.WaitUntilGone(kPayView, 5);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kView));
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 0);

  player.Restart(60);
  player.EnterIsland();
  player.Wait(3);
  EXPECT_FALSE(player.Sees(kView));
  EXPECT_FALSE(player.Sees(kPayView));
}

// The sample schedule opens the starry island and its pass on the fifty-sixth day, and the login
// shows the pass.
TEST_F(ScrapsPassJourney, TheSamplePassComesOnTheFiftySixthDay) {
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) { BeginTheScheduleDaysAgo(farmer, 56); });
  player.EnterIsland();
  MeetTheLoginPopups();
  OpenThePass();
  EXPECT_EQ(player.Reads(std::string(kView) + "/processText"), "0/50");
  player.Shot("the sample scraps pass");
}

// A pass that begins while the player is on the island brings its button, hidden until then, and
// the button opens the pass.
TEST_F(ScrapsPassJourney, APassThatBeginsOnTheIslandShowsItsButton) {
  constexpr int64_t kStartsInMs = 20'000;
  PassRuns(0);
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& run : farmer.Part<sandbox::ActivitySchedule>().announced)
      run->startTime = farmer.Now() + kStartsInMs;
  });
  player.EnterIsland();
  CloseTheLoginPopups(player);
  EXPECT_FALSE(player.Sees("FeaturesView/ScrapsIconBtn"));
  player.Wait(kStartsInMs / 1000 + 2);
  player.WaitUntilQuiet();
  OpenThePass();
}

// A pass whose run begins during the login, after the login's data came, is asked for at its
// start; the login's greeting passes it over while its data is on the way, where it opened a pass
// that it did not hold, and the pass's button opens it once the data is in.
TEST_F(ScrapsPassJourney, APassThatBeginsDuringTheLoginIsNotGreetedBeforeItsDataComes) {
  constexpr int64_t kStartsInMs = 5000;
  constexpr double kDataLagSeconds = 12;
  PassRuns(120);
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& run : farmer.Part<sandbox::ActivitySchedule>().announced)
      run->startTime = farmer.Now() + kStartsInMs;
  });
  server.Delay([](const JourneyServer::Send& send) {
    return send.id == protos::TryGetActivityBpData_C::kId ? kDataLagSeconds : 0;
  });
  player.EnterIsland();
  EXPECT_FALSE(player.Sees(kView));
  CloseTheLoginPopups(player);
  OpenThePass();
  EXPECT_EQ(player.Reads(std::string(kView) + "/processText"), "20/50");
}

// A pass that runs by the activities' list but that the server's pass data lacks is asked for
// once, not again at each reply.
TEST_F(ScrapsPassJourney, APassThatTheServersDataLacksIsAskedForOnce) {
  constexpr int kUnknownGroup = 9999;
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) {
    const auto island = RunAlone(farmer, 2, 3020);
    island->instanceId = kGroup;
    island->giftGroupId = kGroup;
    const auto pass = MakeRef<protos::ActivityInfo>(*island);
    pass->activityType = 46;
    pass->icon = 4601;
    pass->giftGroupId = kUnknownGroup;
    farmer.Part<sandbox::ActivitySchedule>().announced.push_back(pass);
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  // The login's greeting has no pass to show, and opens none.
  EXPECT_FALSE(player.Sees(kView));
  const int asked = server.Count<protos::TryGetActivityBpData_C>();
  player.Wait(3);
  EXPECT_LE(server.Count<protos::TryGetActivityBpData_C>(), asked + 1);
}

// The pass's second run, begun with stars left from the first, says once that they count for it,
// sells its paid row at the dearer price, and pays the dearer rewards and blind box.
TEST_F(ScrapsPassJourney, ASecondRunCarriesTheStarsOverAndSellsTheDearerRow) {
  constexpr int64_t kDayMs = 86'400'000;
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) {
    const auto island = RunAlone(farmer, 2, 3020);
    island->instanceId = kGroup;
    island->giftGroupId = kGroup;
    island->show = 2;
    for (const int run : {0, 1}) {
      const auto pass = MakeRef<protos::ActivityInfo>(*island);
      pass->activityType = 46;
      pass->icon = 4601 + run;
      pass->startTime = island->startTime + run * kDayMs;
      pass->endTime = pass->startTime + kDayMs;
      farmer.Part<sandbox::ActivitySchedule>().announced.push_back(pass);
    }
    Grant(farmer, sandbox::Items(kStars, 120));
  });
  player.EnterIsland();
  MeetTheLoginPopups();
  player.Restart(kDayMs / 1000 + 60);
  player.EnterIsland();
  player.WaitFor(kView, 10);
  player.WaitFor("VersionTip/Describe", 5);
  EXPECT_EQ(player.Reads("VersionTip/Describe"),
            "The stars left from your last pass count for this one.");
  player.Shot("scraps pass carried stars");
  player.Tap("VersionTip/MainBtn");
  player.WaitUntilGone("VersionTip", 5);
  player.Wait(6);  // The day's rules hide by themselves.
  player.Shot("scraps pass dearer row");

  const int coins = server.Coins();
  player.Tap(Place(1, "freeItem_bgButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 500);
  player.Tap(std::string(kView) + "/unlockButton");
  player.WaitFor(kPayView);
  player.Wait(0.8);  // Until it has opened.
  player.Shot("scraps pass dearer offer");
  EXPECT_EQ(player.Reads(std::string(kPayView) + "/priceText"), "$9.99");
  player.Tap(std::string(kPayView) + "/buyButton");
  PayInTheStoreSheet(player);
  player.WaitUntilGone(kPayView, 5);
  const int diamonds = server.Diamonds();
  player.Tap(Place(1, "payItem_bgButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + 50);

  // The day's offer, not yet met, comes at the next login; the notice does not come again.
  player.Restart(60);
  player.EnterIsland();
  player.WaitFor(kPayView, 10);
  player.Tap(std::string(kPayView) + "/buyButton");
  player.WaitUntilGone(kPayView, 5);
  player.OpenBy("FeaturesView/ScrapsIconBtn", kView);
  EXPECT_FALSE(player.Sees("VersionTip"));
}

// Past the last level, the paid row's blind box flies to the middle and shows what the server drew.
TEST_F(ScrapsPassJourney, TheBlindBoxAtTheEndShowsWhatTheServerDrew) {
  PassRuns(300);
  player.EnterIsland();
  MeetTheLoginPopups();
  player.WaitUntilQuiet();
  OpenThePass();
  player.Tap(Place(1, "payItem_bgButton"));
  player.WaitFor("ScrapsBattlePassPayRewardView");
  player.Tap("ScrapsBattlePassPayRewardView/buyButton");
  PayInTheStoreSheet(player);
  player.WaitUntilGone("ScrapsBattlePassPayRewardView", 5);

  player.Drag(std::string(kView) + "/Scroll View", {ScreenPoint{1500, 500}, ScreenPoint{300, 500}});
  player.WaitUntilQuiet();
  const std::string end = std::string(kView) + "/ScrapsBattlePassView_PassPortEndItem";
  const int diamonds = server.Diamonds();
  player.Tap(end + "/collectButton");
  player.WaitFor("RewardView", 10);
  player.Wait(1);  // Until the rewards have come out.
  player.Shot("scraps pass blind box");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + 200);
  EXPECT_TRUE(player.Sees(end + "/completeFlag"));
}

// The blind box is the last place of the track at every opening, after the levels, and scrolls
// along with them.
TEST_F(ScrapsPassJourney, TheBlindBoxEndsTheTrackAtEveryOpening) {
  PassRuns(120);
  player.EnterIsland();
  MeetTheLoginPopups();
  player.WaitUntilQuiet();
  const std::string track = std::string(kView) + "/Scroll View/Viewport/Content";
  for (int opening = 1; opening <= 2; ++opening) {
    OpenThePass();
    const Handle<Node> content = player.Find(track);
    ASSERT_GT(content->ChildCount(), 2) << "opening " << opening;
    EXPECT_EQ(content->Child(content->ChildCount() - 1)->name, "endRect") << "opening " << opening;
    player.Back();
    player.WaitUntilGone(kView);
  }
}

// An island of the pass other than its main one opens the pass of the running activity, where the
// island's own id names no pass.
TEST_F(ScrapsPassJourney, AnotherIslandOfThePassOpensThePassOfTheRunningActivity) {
  ReplaceTable<Instance_Data>(
      "Id,MapVersion,MainInstance,InstanceType,Title,Level,WorldMap,FarmAudio",
      {"100000,100000,0,1,instance_home_title,1,Prefab/Farm/WorldMap/Home,Home",
       "302001,302001,302001,3,scraps_pass_island_title,3,Prefab/Farm/WorldMap/Home,Home",
       "302002,302002,302001,3,scraps_pass_island_title,3,Prefab/Farm/WorldMap/Home,Home"});
  PassRuns(120);
  player.EnterIsland();
  MeetTheLoginPopups();
  OpenView(kView, 302002);
  player.WaitFor(kView);
  EXPECT_EQ(player.Reads(std::string(kView) + "/processText"), "20/50");
}

// The developers' test operations show the pass and mark the golden row bought without the store;
// outside developer mode they do nothing.
class ScrapsPassTestOperations : public ScrapsPassJourney,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(ScrapsPassTestOperations, WorkInDeveloperModeAlone) {
  const bool developer = GetParam();
  if (developer) player.settings = "[main]\ndeveloper = true\n";
  PassRuns(120);
  player.EnterIsland();
  MeetTheLoginPopups();
  player.WaitUntilQuiet();
  const auto pass = Injected<ScrapsBattlePassDataModule>()->GetData(kGroup);
  ASSERT_TRUE(pass);
  pass->InitTestData(kGroup);
  player.Wait(1);
  EXPECT_EQ(player.Sees(kView), developer);
  pass->TestUpLev();
  pass->TestPay();
  player.Wait(1);
  EXPECT_EQ(pass->isPay, developer);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Developer, ScrapsPassTestOperations, ::testing::Bool());

}  // namespace
}  // namespace thornvale
