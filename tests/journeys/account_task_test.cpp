#include "protos/account_task.h"

#include <algorithm>

#include "account/tasks/views/account_task_view.h"
#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_check.h"
#include "protos/envelope.h"
#include "protos/task_records.h"
#include "sandbox/account_tasks.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/assets.h"
#include "tables/AccountTask.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "tests/support/screen_search.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

class AccountTaskJourney : public Journey {
 protected:
  static constexpr int kBoardLevel = 8;

  void Open() {
    server.SetLevel(kBoardLevel);
    player.EnterIsland();
    player.Tap("HudGiftAndActivityView/TaskSignCollectBtn");
    player.WaitFor("AccountTaskView/GridRoot");
    player.WaitUntilQuiet();
  }
  sandbox::AccountBoard Board() {
    return server.Look(
        [](sandbox::Player& farmer) { return farmer.Part<sandbox::AccountBoard>(); });
  }
};

TEST_F(AccountTaskJourney,
       AFinishedTaskIsClaimedOnceForItsRewardAndScoreWhateverElseTheUpdateHolds) {
  server.Arrange([](sandbox::Player& farmer) {
    auto& board = farmer.Part<sandbox::AccountBoard>();
    board.from = farmer.Now();
    board.amounts[1] = 1;
  });
  Open();
  player.Shot("account task board");
  EXPECT_FALSE(player.Sees("AccountTaskView/SpineRoot/*[0]/Glow"));
  EXPECT_TRUE(player.Sees("AccountTaskView/Grid1/Unlock/Claim"));
  EXPECT_TRUE(player.Sees("AccountTaskView/Grid4/Lock"));
  const int coins = server.Coins();
  // A cell that this client's tables lack does not keep the rest of the update from counting.
  server.Rewrite<protos::TryGetGridReward_C>([](protos::Common_response_S& reply) {
    const auto unknown = MakeRef<protos::AccountTaskGridBean>();
    unknown->id = 999;
    unknown->status = 2;
    auto& grids = reply.updates->accountTask->gridBeans;
    grids.insert(grids.begin(), unknown);
  });
  player.Tap("AccountTaskView/Grid1");
  player.WaitUntilQuiet();
  EXPECT_EQ(Board().score, 10);
  EXPECT_EQ(Board().claimedGrids, std::set<int>{1});
  EXPECT_EQ(server.Coins(), coins + 100);
  EXPECT_EQ(player.Reads("AccountTaskView/curScoreText"), "10");
  EXPECT_TRUE(player.Sees("AccountTaskView/Grid1/Unlock/Done"));
  player.Tap("AccountTaskView/Grid1");
  player.WaitFor("AccountTaskGridTip/Title");
  EXPECT_EQ(server.Count<protos::TryGetGridReward_C>(), 1);
}

// Inside the collection the board draws no second wooden frame, fits its scroll, and starts each
// day's column of tasks at the top; alone it has its frame back.
TEST_F(AccountTaskJourney, TheBoardFitsTheCollectionAndLinesUpItsDays) {
  Open();
  const Ref<BaseUIView> board = Game::UI()->GetVmByName("AccountTaskView");
  const auto wood = [&] { return board->Find<Image>("Panel"); };
  EXPECT_THAT(FindLayoutFaults(board->gameobject), testing::IsEmpty());
  EXPECT_FALSE(wood()->Enabled());
  EXPECT_EQ(ScreenRect(player.Find("AccountTaskView/Grid1")).max().y,
            ScreenRect(player.Find("AccountTaskView/Grid4")).max().y);
  player.Tap("TaskSignCollectionView/CloseBtn");
  player.WaitUntilGone("TaskSignCollectionView");

  OpenView("AccountTaskView");
  player.Wait(1);
  EXPECT_TRUE(wood()->Enabled());
}

// The eight-day board is still there on its eighth day, and its tab tells the hours left.
TEST_F(AccountTaskJourney, TheEightDayBoardRunsIntoItsEighthDay) {
  constexpr int64_t kDayMs = 86'400'000;
  constexpr int64_t kHourMs = 3'600'000;
  server.Arrange([](sandbox::Player& farmer) {
    farmer.Part<sandbox::AccountBoard>().from = farmer.Now() - 7 * kDayMs - kHourMs;
  });
  Open();
  player.Shot("the eight-day board on its last day");
  EXPECT_EQ(screen_search::AsShown(player.Reads("TaskSignCollectionView/EightDayBtn/GiftTime")),
            "22H 59M");
}

// The first chest holds coins and diamonds, and one reward view shows them both.
TEST_F(AccountTaskJourney, AChestOpensAtItsScoreAndAnOpenTaskTellsItsProgress) {
  player.prepare = [] {
    ReplaceTable<AccountTask_Score>("id,Score,Assets,Icon",
                                    {"1,20,0_1_200|0_2_20,🎁", "2,50,0_2_20,🎁", "3,110,0_2_50,"});
  };
  server.Arrange([](sandbox::Player& farmer) {
    auto& board = farmer.Part<sandbox::AccountBoard>();
    board.from = farmer.Now();
    board.score = 20;
    board.amounts[2] = 3;
    board.claimedGrids = {6};
  });
  Open();
  EXPECT_TRUE(player.Sees("AccountTaskView/SpineRoot/*[0]/Glow"));
  EXPECT_TRUE(player.Sees("AccountTaskView/Gift1/Glow"));
  EXPECT_FALSE(player.Sees("AccountTaskView/Gift2/Glow"));
  const int coins = server.Coins();
  player.Tap("AccountTaskView/Gift1");
  player.WaitFor("RewardView");
  player.WaitUntilQuiet();
  player.Shot("account task chest");
  EXPECT_EQ(Board().claimedBoxes, std::set<int>{1});
  EXPECT_EQ(server.Coins(), coins + 200);
  EXPECT_EQ(player.Count("RewardView/awardContent_1/*"), 2);
  player.Back();
  player.WaitUntilGone("RewardView");

  player.OpenBy("AccountTaskView/Grid2", "AccountTaskGridTip/Title");
  player.Shot("account task tip");
  EXPECT_THAT(player.Reads("AccountTaskGridTip/Title"), testing::HasSubstr("3/5"));
  player.Tap(ScreenPoint{60, 1000});
  player.WaitUntilGone("AccountTaskGridTip");

  player.OpenBy("AccountTaskView/Gift3", "AccountTaskDogView/continueButton");
  player.Shot("account task dog");
  // The button rests on the paper, clear of the frame below it.
  constexpr float kFrame = 40;
  EXPECT_GE(ScreenRect(player.Find("AccountTaskDogView/continueButton")).y,
            ScreenRect(player.Find("AccountTaskDogView/Panel")).y + kFrame);
  EXPECT_EQ(player.Find("AccountTaskDogView/keji_skin")->Get<engine::Animator>()->State(),
            "EatIdleState")
      << "the farm dog eats";
  player.Tap("AccountTaskDogView/continueButton");
  player.WaitUntilGone("AccountTaskDogView");
}

// The second chest brings Thistle with its diamonds: the diamonds show first, and the welcome
// with the hero's picture and name waits until they are put away.
TEST_F(AccountTaskJourney, AChestWithAHeroWelcomesItOnceItsRewardsAreAway) {
  constexpr int kThistle = 23103;
  server.Arrange([](sandbox::Player& farmer) {
    auto& board = farmer.Part<sandbox::AccountBoard>();
    board.from = farmer.Now();
    board.score = 50;
    board.claimedBoxes = {1};
  });
  Open();
  player.Tap("AccountTaskView/Gift2");
  player.WaitFor("RewardView");
  player.WaitUntilQuiet();
  player.Shot("a chest's diamonds before its hero");
  EXPECT_EQ(Board().claimedBoxes, (std::set<int>{1, 2}));
  EXPECT_EQ(player.Count("RewardView/awardContent_1/*"), 1);
  EXPECT_EQ(player.Reads("RewardView/awardContent_1/*[0]/Num"), "20");
  EXPECT_TRUE(server.Look([&](sandbox::Player& farmer) {
    return std::ranges::any_of(farmer.Part<sandbox::Characters>().bySid,
                               [&](const auto& hero) { return hero.second->cardId == kThistle; });
  }));
  player.Back();
  player.WaitUntilGone("RewardView");

  player.WaitFor("GetElfView/confirmBtn");
  player.Wait(1.5);  // Until its name is in.
  player.Shot("a hero from a chest");
  EXPECT_EQ(player.Reads("GetElfView/nameText"), "Thistle");
  const auto picture = player.Find("GetElfView/heroImage")->Get<engine::Image>()->sprite;
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->name, "thistle");
  player.Tap("GetElfView/confirmBtn");
  player.WaitUntilGone("GetElfView");
}

// The second tap of a double tap on a chest comes while the first claim is on its way: the chest is
// asked for once, and no refusal is shown over its rewards.
TEST_F(AccountTaskJourney, ADoubleTapOnAChestClaimsItOnce) {
  server.Arrange([](sandbox::Player& farmer) {
    auto& board = farmer.Part<sandbox::AccountBoard>();
    board.from = farmer.Now();
    board.score = 20;
  });
  Open();
  server.DelayRepliesTo<protos::TryGetBoxReward_C>(0.5);
  player.DoubleTap("AccountTaskView/Gift1");
  player.WaitFor("RewardView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetBoxReward_C>(), 1);
  EXPECT_FALSE(player.SeesText(Game::Localize("Exl_ErrorCode_NOT_READY"))) << "no refusal";
}

// The dog of the last chest idles, then barks and pants, and idles again between barks, each clip
// moving it.
TEST_F(AccountTaskJourney, TheDogIdlesBarksAndPantsInTurn) {
  server.Arrange(
      [](sandbox::Player& farmer) { farmer.Part<sandbox::AccountBoard>().from = farmer.Now(); });
  Open();
  const Handle<Node> dog = player.Find("AccountTaskView/Gift3/Dog");
  const auto skeleton = dog->Get<engine::Skeleton>();
  ASSERT_TRUE(skeleton);
  std::vector<std::string> clips;
  std::set<float> heights;
  for (int step = 0; step < 100; ++step) {
    const std::string clip = skeleton->AnimationName();
    if (!clip.empty() && (clips.empty() || clips.back() != clip)) clips.push_back(clip);
    if (step == 20) player.Shot("the account task dog barks");
    heights.insert(std::round(dog->LocalPosition().y));
    player.Wait(0.1);
  }
  ASSERT_GE(clips.size(), 5u);
  EXPECT_EQ(std::vector(clips.begin() + 1, clips.begin() + 5),
            (std::vector<std::string>{"jiao", "xiaochuan", "daiji", "jiao"}));
  EXPECT_GT(heights.size(), 3u) << "the bark lifts the dog";
  EXPECT_TRUE(player.Sees("AccountTaskView/Gift3/Dog"));
}

// A dog ready to be claimed is still presented when tapped; the cell's edge beside it claims it.
TEST_F(AccountTaskJourney, AReadyDogIsPresentedAtItselfAndClaimedAtItsCell) {
  server.Arrange([](sandbox::Player& farmer) {
    auto& board = farmer.Part<sandbox::AccountBoard>();
    board.from = farmer.Now();
    board.score = 110;
    board.claimedBoxes = {1, 2};
  });
  Open();
  EXPECT_TRUE(player.Sees("AccountTaskView/Gift3/Glow"));
  player.OpenBy("AccountTaskView/Gift3", "AccountTaskDogView/continueButton");
  player.Tap("AccountTaskDogView/continueButton");
  player.WaitUntilGone("AccountTaskDogView");
  EXPECT_EQ(server.Count<protos::TryGetBoxReward_C>(), 0);

  const auto cell = ScreenRect(player.Find("AccountTaskView/Gift3"));
  player.Tap(ScreenPoint{cell.min().x + 4, (cell.min().y + cell.max().y) / 2});
  player.WaitFor("RewardView");
  player.WaitUntilQuiet();
  EXPECT_EQ(Board().claimedBoxes, (std::set<int>{1, 2, 3}));
}

// The first task is done through the main tasks of the island the farmer is on, the second leads
// nowhere.
TEST_F(AccountTaskJourney, ATipLeadsToTheIslandsMainTaskAndOneThatCannotLeadDoesNothing) {
  static constexpr int kIslandOn = 102001;
  player.prepare = [] {
    ReplaceTable<AccountTask_Data>(
        "id,BelongDay,TaskType,TaskTarget,TaskCount,Score,Assets,Icon,Title",
        {Format("1,1,19,{0},1,10,0_1_100,📋,accounttask_order", kIslandOn),
         "2,1,2,0,5,10,0_2_5,🌾,accounttask_wheat", "3,1,34,0,3,20,0_1_300,📋,accounttask_order",
         "4,2,7,0,20,20,0_2_10,🌾,accounttask_goods", "5,2,34,0,5,20,0_1_500,📋,accounttask_order",
         "6,3,34,0,8,30,0_2_20,📋,accounttask_order"});
  };
  server.Arrange(
      [](sandbox::Player& farmer) { farmer.Part<sandbox::AccountBoard>().from = farmer.Now(); });
  Open();
  player.OpenBy("AccountTaskView/Grid1", "AccountTaskGridTip/Title");
  EXPECT_TRUE(player.Sees("AccountTaskGridTip/Jump"));
  player.Tap(ScreenPoint{60, 1000});
  player.WaitUntilGone("AccountTaskGridTip");

  player.OpenBy("AccountTaskView/Grid2", "AccountTaskGridTip/Title");
  EXPECT_FALSE(player.Sees("AccountTaskGridTip/Jump"));
  player.Tap("AccountTaskGridTip/Icon");
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("AccountTaskGridTip/Title")) << "the first tip's jump is gone";
  player.Tap(ScreenPoint{60, 1000});
  player.WaitUntilGone("AccountTaskGridTip");

  player.OpenBy("AccountTaskView/Grid1", "AccountTaskGridTip/Title");
  player.Tap("AccountTaskGridTip/Icon");
  player.WaitUntilGone("AccountTaskGridTip");
  player.Wait(1);
  player.Shot("an account task points at the main task");
  ASSERT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
  const auto strip = ScreenRect(player.Find("MainTaskView/Content"));
  const auto arrow = ScreenRect(player.Find("WorkNodeView_ArrowGuide2/*[0]")).min();
  EXPECT_LT(arrow.x, strip.max().x);
  EXPECT_GT(arrow.y, strip.min().y) << "beside the strip, not at the islands button";
}

// Tapped, the dog barks and pants, and then idles again.
TEST_F(AccountTaskJourney, ATappedDogBarksAndPantsBeforeItIdlesAgain) {
  Open();
  const auto dog = player.Find("AccountTaskView/Gift3")->Get<AccountTaskGiftItem>();
  const auto skeleton = player.Find("AccountTaskView/Gift3/Dog")->Get<engine::Skeleton>();
  (void)dog->ClickedAnimation();
  player.Wait(0.1);
  EXPECT_EQ(skeleton->AnimationName(), "jiao");
  player.Wait(0.8);
  EXPECT_EQ(skeleton->AnimationName(), "xiaochuan");
  player.Wait(1.2);
  EXPECT_EQ(skeleton->AnimationName(), "daiji");
}

// The first board points at its first chest for a while, and takes the arrow along when it closes.
TEST_F(AccountTaskJourney, TheFirstBoardsArrowGoesWithTheBoard) {
  Open();
  player.Wait(2);
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
  player.Tap("TaskSignCollectionView/CloseBtn");
  player.WaitUntilGone("TaskSignCollectionView");
  EXPECT_FALSE(player.Sees("WorkNodeView_ArrowGuide2"));
}

}  // namespace
}  // namespace thornvale
