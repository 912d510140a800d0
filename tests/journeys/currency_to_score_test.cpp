#include "activities/score/currency_to_score_data_module.h"
#include "core/game_app.h"
#include "net/net_manager.h"
#include "protos/envelope.h"
#include "protos/score_exchange.h"
#include "sandbox/rules/assets.h"
#include "tests/support/activity_list.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr char kView[] = "CurrencyToScoreView";
constexpr int kScore = 43040010;
constexpr int kPlank = 1503;

class CurrencyToScoreJourney : public Journey {
 protected:
  void ChainRuns(int score) {
    server.SetLevel(2);
    server.Arrange([score](sandbox::Player& farmer) {
      const auto term = RunAlone(farmer, 15, 1599);
      term->giftGroupId = 1501;
      term->termIds = "1501|1502";
      Grant(farmer, sandbox::Items(kScore, score));
    });
  }
  std::string Card(int index, const std::string& node) {
    return std::string(kView) + "/centerRootNew/*[" + std::to_string(index) + "]/" + node;
  }
  std::string Milestone(int index) {
    return std::string(kView) + "/rewardParent/*[" + std::to_string(index) + "]/iconBtn";
  }
  void TakeTheRewards() {
    player.WaitFor("RewardView/confirmBtn");
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilGone("RewardView", 5);
  }
};

TEST_F(CurrencyToScoreJourney, TheChainsGiftsAreTakenInOrderAndAMilestoneIsClaimedOnce) {
  ChainRuns(100);
  const int coins = server.Coins();
  const int planks = server.Stock(kPlank);
  player.EnterIsland();
  player.WaitFor(Card(0, "freeButton"), 10);
  player.Wait(2.5);
  player.Shot("the chain's first gifts");
  EXPECT_EQ(player.Count(std::string(kView) + "/centerRootNew/*"), 3);

  player.Tap(Card(0, "freeButton"));
  TakeTheRewards();
  EXPECT_EQ(server.Coins(), coins + 200);
  EXPECT_EQ(server.Count<protos::TryGetScoreExchangeGift_C>(), 1);

  // The first milestone is reached with one gift taken.
  // A double tap while the answer is on its way claims it once, and a later tap does nothing.
  server.DelayRepliesTo<protos::TryGetScoreExchangeReward_C>(0.2);
  player.DoubleTap(Milestone(1));
  TakeTheRewards();
  server.Mend();
  player.Tap(Milestone(1));
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::TryGetScoreExchangeReward_C>(), 1);

  player.Tap(Card(0, "exchangeButton"));
  TakeTheRewards();
  player.Wait(1.5);
  player.Shot("two gifts taken");
  EXPECT_EQ(server.Stock(kPlank), planks + 3);
  EXPECT_EQ(server.Stock(kScore), 70);
  EXPECT_EQ(player.Reads(std::string(kView) + "/scoreNumText"), "70");
}

// The chain's icon on the strip shows the current gift's reward, lit while the free first gift can
// be taken, and leads back to the chain.
TEST_F(CurrencyToScoreJourney, TheChainsIconShowsTheCurrentGiftAndLeadsToTheChain) {
  constexpr char kIcon[] = "HudGiftAndActivityView/CurrencyToScoreBtn/OpenBtn";
  ChainRuns(0);
  player.EnterIsland();
  player.WaitFor(Card(0, "freeButton"), 10);
  player.Wait(1);
  player.Back();
  player.WaitUntilGone(kView, 5);
  player.WaitFor(kIcon, 5);
  EXPECT_TRUE(player.Sees(std::string(kIcon) + "/Effect"));
  EXPECT_EQ(player.Reads(std::string(kIcon) + "/NumText"), "x200");
  player.Shot("the chain's icon");
  player.Tap(kIcon);
  player.WaitFor(Card(0, "freeButton"), 5);
}

// A chain whose every gift and milestone is taken leaves the strip for good: a new list of the
// activities, which comes as one of them ends, and a task done after it showed the icon again, lit
// and with a bare score, where the chain had nothing left to give.
TEST_F(CurrencyToScoreJourney, TheChainsIconStaysAwayOnceEveryRewardIsTaken) {
  constexpr char kIcon[] = "HudGiftAndActivityView/CurrencyToScoreBtn";
  ChainRuns(0);
  server.Rewrite<protos::TryGetScoreExchangeData_C>(
      [](protos::Common_response_S& response) {
        const auto reply = protos::Parse<protos::TryGetScoreExchangeData_S>(*response.data->info);
        reply->lastGiftIndex = 5;
        reply->receivedRewardIdList = {150151, 150152, 150153};
        response.data->info = protos::Serialize(*reply);
      },
      10);
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_FALSE(player.Sees(kView));
  EXPECT_FALSE(player.Sees(kIcon));

  HearANewListOfActivitiesAndATaskDone(player);
  player.Shot("the strip after a task");
  EXPECT_FALSE(player.Sees(kIcon));
}

// A progress reply of another variant of the chain rebuilds the chain for it and keeps the
// reply's progress: the gift taken and the milestone claimed stay so.
TEST_F(CurrencyToScoreJourney, AReplyOfAnotherVariantKeepsItsProgress) {
  ChainRuns(0);
  player.EnterIsland();
  player.WaitFor(Card(0, "freeButton"), 10);
  server.Rewrite<protos::TryGetScoreExchangeData_C>([](protos::Common_response_S& response) {
    const auto reply = protos::Parse<protos::TryGetScoreExchangeData_S>(*response.data->info);
    reply->tag = 2;
    reply->lastGiftIndex = 1;
    reply->receivedRewardIdList = {150151};
    response.data->info = protos::Serialize(*reply);
  });
  NetManager::Post(protos::TryGetScoreExchangeData_C{});
  player.WaitUntilQuiet();
  const auto chain = GameApp::Resolve<CurrencyToScoreDataModule>();
  EXPECT_EQ(chain->tag, 2);
  EXPECT_EQ(chain->getMaxGiftIndex, 1);
  EXPECT_EQ(chain->getrewardIdList, std::vector<int>{150151});
  EXPECT_EQ(chain->exchangeProtoData->lastGiftIndex, 1);
}

}  // namespace
}  // namespace thornvale
