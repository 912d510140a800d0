#include "core/game_app.h"
#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_check.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/slider.h"
#include "hud/strip/duplicate_rank_icon.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "protos/duplicate.h"
#include "protos/ranking.h"
#include "sandbox/rules/profile.h"
#include "sandbox/tasks.h"
#include "tables/TimeLimitDuplicate.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/login_popups.h"
#include "tests/support/replace_table.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr char kView[] = "TimeLimitDuplicateAwardView";
constexpr int kSeaFrame = 4;
constexpr char kAwardButton[] = "HudGiftAndActivityView/DuplicateAwardBtn";
constexpr char kRankButton[] = "HudGiftAndActivityView/DuplicateRankBtn";
// The planting task, which its progress has moved to the end of the list.
constexpr char kPlantTask[] = "TimeLimitDuplicateAwardView/TaskScroll/Content/*[2]";

class DuplicateAwardJourney : public lantern_cove::CoveJourney {
 protected:
  void Plant(int times) { lantern_cove::Plant(server, player, times); }
  float Bar() {
    return player.Find(std::string(kView) + "/AwardSlider")->Get<engine::Slider>()->Value();
  }
  void OpenTasks() {
    player.Tap(kAwardButton);
    player.WaitFor(kView);
    player.WaitUntilQuiet();
    if (player.Sees("TipsView")) player.Back();
  }
};

// A done task is claimed for its score, once however often it is tapped while the claim is on its
// way; the score moves the bar and readies the first gift, which pays once in the same way, and a
// later tap sends nothing.
TEST_F(DuplicateAwardJourney, AClaimedTaskMovesTheBarAndItsGiftPaysOnce) {
  Plant(3);
  OpenTasks();
  player.Shot("duplicate tasks");
  EXPECT_EQ(player.Reads(std::string(kPlantTask) + "/IntegralTxt"), "60");
  EXPECT_EQ(player.Reads(std::string(kPlantTask) + "/Progress"), "3/3");
  EXPECT_FLOAT_EQ(Bar(), 0);

  // A second tap while the claim is on its way sends nothing.
  server.Hold<protos::LimitFinishTask_C>();
  player.Tap(std::string(kPlantTask) + "/ReceiveBtn");
  player.Tap(std::string(kPlantTask) + "/ReceiveBtn");
  server.Release();
  player.WaitUntilQuiet();
  player.Wait(2);
  EXPECT_NEAR(Bar(), 1.0 / 3, 0.01) << "the first gift's share is full";
  EXPECT_TRUE(player.Sees(std::string(kPlantTask) + "/Receive")) << "the claimed task is ticked";
  EXPECT_FALSE(player.Sees(std::string(kPlantTask) + "/ReceiveBtn"));

  const int coins = server.Coins();
  const Ref<Sprite> closed =
      player.Find("TimeLimitDuplicateAwardView/GiftRoot/*[1]/Button")->Get<Image>()->sprite;
  server.Hold<protos::TryGetDuplicateGift_C>();
  player.Tap("TimeLimitDuplicateAwardView/GiftRoot/*[1]/Button");
  player.Tap("TimeLimitDuplicateAwardView/GiftRoot/*[1]/Button");
  server.Release();
  player.WaitFor("FlyRewardView/Root/Icon", 2);
  EXPECT_EQ(player.Find("FlyRewardView/Root/Icon")->Get<Image>()->sprite, closed)
      << "the chest flies as it was tapped";
  player.WaitUntilQuiet();
  if (player.Sees("RewardView")) {
    player.Shot("duplicate gift");
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilQuiet();
  }
  EXPECT_EQ(server.Coins(), coins + 200);
  EXPECT_TRUE(player.Sees("TimeLimitDuplicateAwardView/GiftRoot/*[1]/Recived"));
  player.Tap("TimeLimitDuplicateAwardView/GiftRoot/*[1]/Button");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetDuplicateGift_C>(), 1);
  EXPECT_EQ(server.Count<protos::LimitFinishTask_C>(), 1);
}

// A gift made ready by a claimed task is pointed at by the hand also when the view opens on its
// ranking face.
TEST_F(DuplicateAwardJourney, OpenedOnTheRankingTheHandPointsAtAReadyGift) {
  Plant(3);
  OpenTasks();
  player.Tap(std::string(kPlantTask) + "/ReceiveBtn");
  player.WaitUntilQuiet();
  player.Tap("TimeLimitDuplicateAwardView/CloseAwardBtn");
  player.WaitUntilGone(kView);
  player.WaitUntilGone("WorkNodeView_ArrowGuide2", 5);
  player.Tap(kRankButton);
  player.WaitFor("WorkNodeView_ArrowGuide2/Root/Hand", 8);
  player.Shot("the hand over the ranking face");
  player.Tap("TimeLimitDuplicateAwardView/RankToAwardBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("TimeLimitDuplicateAwardView/GiftRoot/*[1]/Button"));
}

// The rank button opens the group ranking: twenty rows, robots after the players, and the
// player's own row among them; the final tab shows the final list.
TEST_F(DuplicateAwardJourney, TheGroupRankingListsItsRowsWithThePlayersOwn) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).iconB = kSeaFrame; });
  Plant(3);
  player.Tap(kRankButton);
  player.WaitFor(kView);
  player.Wait(11);
  player.WaitUntilQuiet();
  player.Shot("duplicate group ranking");
  const auto list = player.Find(std::string(kView) + "/RankScroll")->Get<engine::RecyclingList>();
  EXPECT_EQ(list->Count(), 20);
  EXPECT_EQ(player.Reads("TimeLimitDuplicateAwardView/RankScroll/Content/*[0]/NameTxt"), "Juniper");
  EXPECT_TRUE(player.Sees("TimeLimitDuplicateAwardView/RankScroll/Content/*[3]/Choose"))
      << "the player's own row, fourth with no score yet";
  EXPECT_FALSE(player.Sees("TimeLimitDuplicateAwardView/MainRank")) << "it is in sight";
  EXPECT_THAT(FindLayoutFaults(player.Find("TimeLimitDuplicateAwardView/RankScroll/Content/*[0]")),
              testing::IsEmpty())
      << "the rewards of a rank fit their row";
  const auto firstReward = [&](int row) {
    return ScreenRect(player.Find(Format(
                          "TimeLimitDuplicateAwardView/RankScroll/Content/*[{0}]/Award/*[0]", row)))
        .min()
        .x;
  };
  EXPECT_NEAR(firstReward(3), firstReward(0), 1) << "a rank of two rewards keeps to the columns";

  player.Tap("TimeLimitDuplicateAwardView/RankTog");
  player.WaitUntilQuiet();
  EXPECT_EQ(list->Count(), 20);
  EXPECT_FALSE(player.Sees("TimeLimitDuplicateAwardView/RankScroll/Content/*[0]/Award"))
      << "the final list pays nothing by rank";
  EXPECT_EQ(player.Find("TimeLimitDuplicateAwardView/RankScroll/Content/*[3]/HeadKWhite")
                ->Get<Image>()
                ->sprite,
            LoadAsset<Sprite>("Atlas/HeadFrame/headframe_sea"))
      << "the final list shows the player's frame";
  player.Tap("TimeLimitDuplicateAwardView/RankToAwardBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("TimeLimitDuplicateAwardView/AwardBg"));
}

// The HUD's button of the duplicate's tasks, or of its ranking.
Handle<Node> StripButtonOf(JourneyPlayer& player, int instanceId,
                           const char* button = "DuplicateAwardBtn") {
  for (const Handle<Node>& child :
       player.Find("HudGiftAndActivityView/DuplicateActivityContent")->Children()) {
    const auto icon = child->Get<DuplicateRankIcon>();
    if (icon && child->ActiveSelf() && icon->EqualsInstanceId(instanceId))
      return child->FindDeep(button);
  }
  return nullptr;
}

constexpr int kSeaside = 301001;

// Six weeks in, the sample schedule runs the seaside island; the player is at home with the
// login's popups closed.
void AtHomeAsTheSeasideRuns(JourneyServer& server, JourneyPlayer& player) {
  constexpr int64_t kSixWeeksMs = 42LL * 86'400'000;
  server.SetLevel(3);
  server.StartActivitiesAgo(kSixWeeksMs + 60'000);
  player.EnterIsland();
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
}

// The seaside island stands on the strip with tasks and gifts of its own. They are done on any
// island, so from home a task's find tells where it is looked for.
TEST_F(Journey, TheSamplesSeasideRunListsItsTasksAndGifts) {
  AtHomeAsTheSeasideRuns(server, player);
  player.Tap(StripButtonOf(player, kSeaside));
  player.WaitFor(kView);
  player.WaitUntilQuiet();
  if (player.Sees("TipsView")) player.Back();
  player.Shot("the seaside island's tasks");
  EXPECT_EQ(player.Find(std::string(kView) + "/TaskScroll")->Get<engine::RecyclingList>()->Count(),
            3);
  EXPECT_EQ(player.Count(std::string(kView) + "/GiftRoot/*"), 4) << "three gifts and their total";
  EXPECT_THAT(player.Reads(std::string(kView) + "/TaskScroll/Content/*[0]/Name"),
              testing::HasSubstr("Plant crops 3 times"));
  player.Tap(std::string(kView) + "/TaskScroll/Content/*[0]/FindBig");
  player.WaitUntil("the tip", [&] { return player.SeesText("Look for it on Seaside island."); });
  EXPECT_TRUE(player.Sees(kView));
}

// The seaside island's trophy opens its group ranking under its tabs: every row names its player,
// rank and score, and the ranks that the table of prizes reaches show their prizes.
void ExpectTheSeasideRanking(JourneyServer& server, JourneyPlayer& player, int paidRanks) {
  AtHomeAsTheSeasideRuns(server, player);
  // A task done enters the player in the island's group.
  lantern_cove::Plant(server, player, 3);
  player.Tap(StripButtonOf(player, kSeaside, "DuplicateRankBtn"));
  player.WaitFor(kView);
  player.Wait(11);
  player.WaitUntilQuiet();
  player.Shot("seaside group ranking");
  EXPECT_TRUE(player.Sees(std::string(kView) + "/GroupTog")) << "the ranking is named";
  ASSERT_EQ(player.Find(std::string(kView) + "/RankScroll")->Get<engine::RecyclingList>()->Count(),
            20);
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    const std::string cell = Format("{0}/RankScroll/Content/*[{1}]/", kView, row);
    EXPECT_EQ(player.Reads(cell + "RankTxt"), std::to_string(row + 1));
    EXPECT_NE(player.Reads(cell + "NameTxt"), "0");
    EXPECT_EQ(player.Sees(cell + "Award/GD"), row < paidRanks);
  }
}

TEST_F(Journey, TheSeasideRankingNamesEachPlayerWithThePrizeOfTheirRank) {
  ExpectTheSeasideRanking(server, player, 20);
}

// A table that pays fewer ranks than the group holds leaves the other rows their players, without
// prizes.
TEST_F(Journey, TheSeasideRankingNamesThePlayersOfTheRanksThatNoPrizeReaches) {
  ReplaceTable<TimeLimitDuplicate_Ranking>("id,DupID,RankingDown,RankingUP,Reward",
                                           {"1,301001,1,1,0_2_30"});
  ExpectTheSeasideRanking(server, player, 1);
}

constexpr int kBay = 402001;
constexpr int kBayRun = 4020;

// Driftwood Bay's run beside Lantern Cove's, for a level-3 player at home. The bay's tasks are a
// landing on it, wheat gathered there and bushes cleared anywhere.
class BayAwardJourney : public Journey {
 protected:
  void SetUp() override {
    server.SetLevel(3);
    server.Arrange([](sandbox::Player& farmer) {
      lantern_cove::Runs(farmer);
      const auto bay = RunAlone(farmer, 2, kBayRun);
      bay->instanceId = kBay;
      bay->termIds = R"({"1":402})";
    });
    player.EnterIsland();
    player.WaitUntilQuiet();
  }
  Handle<Node> TasksButtonOf(int instanceId, const char* button = "DuplicateAwardBtn") {
    return StripButtonOf(player, instanceId, button);
  }
  void OpenBayTasks() {
    player.Tap(TasksButtonOf(kBay));
    player.WaitFor(kView);
    player.WaitUntilQuiet();
    if (player.Sees("TipsView")) player.Back();
  }
  static std::string Task(int row) { return Format("{0}/TaskScroll/Content/*[{1}]", kView, row); }
  // The row of the task whose name holds the words, as pushed tasks move to the end of the list.
  std::string TaskNamed(const std::string& words) {
    for (int row = 0; row < 3; ++row) {
      if (player.Reads(Task(row) + "/Name").find(words) != std::string::npos) return Task(row);
    }
    ADD_FAILURE() << "no task of " << words;
    return Task(0);
  }
};

// Each of the bay's tasks finds its own way: from home its landing and its gathering open the
// islands on the bay; the landing counts there, and on the bay the gathering goes to the wheat.
// The bay's faces wear backgrounds of their own.
TEST_F(BayAwardJourney, TheTasksFindTheBayFromHomeAndTheWheatOnIt) {
  constexpr char kIslands[] = "InstanceEntryView";
  const auto findsTheBay = [&](int row) {
    player.Tap(Task(row) + "/FindBig");
    player.WaitFor(kIslands);
    player.Wait(2);
    EXPECT_EQ(player.Reads("InstanceEntryView/TitleText"), "Driftwood Bay") << "task " << row;
  };
  OpenBayTasks();
  player.Shot("the bay's tasks over its surf");
  EXPECT_TRUE(player.SeesText("Land on Driftwood Bay"));
  findsTheBay(0);
  player.Shot("the islands at the bay");
  player.Back();
  player.WaitUntilGone(kIslands);
  findsTheBay(1);
  player.Tap(
      "InstanceEntryView/DuplicateRoot_1_Adventure_Adventure/DuplicateRoot1GoParent/*[0]/Btn");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();

  // On the bay its ranking wears the bay's surf, with a plate behind each of its tabs.
  player.Tap(TasksButtonOf(kBay, "DuplicateRankBtn"));
  player.WaitFor("TimeLimitDuplicateAwardView/RankBg");
  player.WaitUntilQuiet();
  player.Shot("the bay's ranking");
  const std::string plates = std::string(kView) + "/RankBgParent/*/CommonBg5/GameObject/";
  EXPECT_TRUE(player.Sees(plates + "Image (3)"));
  EXPECT_TRUE(ScreenRect(player.Find(plates + "Image (2)"))
                  .Contains(ScreenRect(player.Find(std::string(kView) + "/GroupTog")).center()))
      << "the group tab's plate lies behind it";
  player.Back();
  player.WaitUntilGone(kView);

  // The landing is counted; on the bay the gathering leads to the wheat.
  OpenBayTasks();
  EXPECT_TRUE(player.Sees(TaskNamed("Land on") + "/ReceiveBtn")) << "the landing is done";
  player.Tap(TaskNamed("Gather") + "/FindBig");
  player.WaitUntilGone(kView);
  player.WaitUntilQuiet();
  player.Wait(3);
  player.Shot("the bay's wheat found");
}

// With the bay done, its point opens; there the wheat still to be gathered on the bay is not
// looked for: the gathering's find says where, and the player stays on the point.
TEST_F(BayAwardJourney, OnTheBaysPointTheGatheringIsToBeLookedForOnTheBay) {
  constexpr int kBayFinished = 40201;
  constexpr int kPoint = 402002;
  server.Arrange([](sandbox::Player& farmer) { sandbox::CompleteTask(farmer, kBayFinished); });
  player.Restart();
  player.WaitUntilQuiet();
  OpenBayTasks();
  player.Tap(TaskNamed("Gather") + "/FindBig");
  // The islands first pay the bay's chest.
  player.WaitFor("RewardView", 30);
  while (player.Sees("RewardView")) {
    player.Wait(2);
    player.Tap("RewardView/confirmBtn");
    player.Wait(2);
  }
  player.Tap(
      "InstanceEntryView/DuplicateRoot_1_Adventure_Adventure/DuplicateRoot1GoParent/*[1]/Btn");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Profile()->instanceId, kPoint);

  OpenBayTasks();
  player.Tap(TaskNamed("Gather") + "/FindBig");
  player.WaitUntil("the tip", [&] { return player.SeesText("Look for it on Driftwood Bay."); });
  player.Shot("the bay's wheat looked for from its point");
  EXPECT_TRUE(player.Sees(kView));
  EXPECT_EQ(server.Profile()->instanceId, kPoint);
}

}  // namespace
}  // namespace thornvale
