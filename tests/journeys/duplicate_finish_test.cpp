#include <algorithm>

#include "core/game_app.h"
#include "engine/widgets/slider.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "protos/duplicate.h"
#include "sandbox/activities.h"
#include "sandbox/tasks.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/plots.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr int kCoveFinished = 40101;
constexpr int kReefFinished = 40102;
// What group 401 pays for the cove and for its reef.
constexpr int kCoveCoins = 300;
constexpr int kCoveDiamonds = 10;
constexpr int kReefCoins = 400;
constexpr char kCells[] =
    "InstanceEntryView/DuplicateRoot_0_Adventure_Adventure/DuplicateRoot1GoParent/*";

std::string Cell(int index) { return std::string(kCells) + "[" + std::to_string(index) + "]"; }

// Lantern Cove runs; each of its maps has three plots where the plots of the home island are.
class DuplicateFinishJourney : public lantern_cove::CoveJourney {
 protected:
  std::vector<int> Completed() {
    return server.Look([](sandbox::Player& farmer) { return sandbox::CompletedTasks(farmer); });
  }
  bool IsCompleted(int task) { return std::ranges::count(Completed(), task) > 0; }
  void OpenIslands() {
    player.Tap("CommonView/DuplicateShowBtn");
    player.WaitFor(Cell(0) + "/Root/Name");
    player.Wait(2);
  }
  void SailFrom(int cell) {
    player.Tap(Cell(cell) + "/Btn");
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
    // The lantern sprites greet the player on the cove's first ground.
    if (player.Sees("ActivityGift_NewPresent")) player.Back();
    player.WaitUntilQuiet();
  }
  void Plant() { plots::SowThree(player); }
  void Reap() { plots::ReapThree(player); }
  float Bar(int cell) {
    return player.Find(Cell(cell) + "/Root/taskSlider")->Get<engine::Slider>()->NormalizedValue();
  }
  // The chest's popups in turn, each closed by its button: what it paid, then each blind box alone
  // and what it held. Returns how many rewards each showed.
  std::vector<int> TakeTheChest() {
    std::vector<int> popups;
    while (popups.empty() || player.Sees("RewardView")) {
      player.WaitFor("RewardView", 30);
      player.Wait(2);  // Until the rewards and the button have come out.
      player.Shot("cove chest popup " + std::to_string(popups.size()));
      popups.push_back(player.Count("RewardView/awardContent_1/*"));
      player.Tap("RewardView/confirmBtn");
      player.Wait(2);  // Until it has gone and the next has opened.
    }
    return popups;
  }
  // Asks the server for the cove's finish rewards again, as the page does while a chest waits.
  Ref<protos::TrySendReward_S> ClaimAgain() {
    protos::TrySendReward_C request;
    request.duplicateId = lantern_cove::kCove;
    Ref<protos::TrySendReward_S> answer;
    NetManager::Post(
        request, {kNoOwner, [&](const Ref<protos::TrySendReward_S>& reply) { answer = reply; }});
    player.WaitUntilQuiet();
    return answer;
  }
};

// The cove's gourds are grown and reaped on its plots; the islands' page then fills its bar,
// plays its chest and pays the run's reward once on both sides, and opens the reef, whose own
// planting pays the reef's reward in turn.
TEST_F(DuplicateFinishJourney, FinishingAMapOfTheCoveFillsItsBarAndItsChestPaysOnce) {
  OpenIslands();
  EXPECT_TRUE(player.Sees(Cell(1) + "/DisBtn")) << "the reef waits for the cove";
  SailFrom(0);
  Plant();
  Reap();
  ASSERT_TRUE(IsCompleted(kCoveFinished));
  const int coins = server.Coins();
  const int diamonds = server.Diamonds();

  OpenIslands();
  player.Shot("cove finished");
  EXPECT_FLOAT_EQ(Bar(0), 1);
  player.Back();
  EXPECT_TRUE(player.Sees("InstanceEntryView")) << "the back key waits for the chest";
  TakeTheChest();
  EXPECT_EQ(server.Count<protos::TrySendReward_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + kCoveCoins);
  EXPECT_EQ(server.Diamonds(), diamonds + kCoveDiamonds);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  EXPECT_FALSE(player.Sees(Cell(0) + "/RewardImage")) << "no chest is left";

  const auto again = ClaimAgain();
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->rewardBeanList.empty()) << "a second claim pays nothing";
  EXPECT_EQ(again->instanceRewardBean->receivedInstanceId, std::vector<int>{lantern_cove::kCove});
  EXPECT_EQ(server.Coins(), coins + kCoveCoins);

  ASSERT_FALSE(player.Sees(Cell(1) + "/DisBtn")) << "the cove opened its reef";
  SailFrom(1);
  EXPECT_EQ(server.Profile()->instanceId, lantern_cove::kReef);
  Plant();
  player.Wait(2);
  ASSERT_TRUE(IsCompleted(kReefFinished));
  const int beforeReef = server.Coins();
  OpenIslands();
  TakeTheChest();
  EXPECT_EQ(server.Coins(), beforeReef + kReefCoins);
  EXPECT_EQ(server.Count<protos::TrySendReward_C>(), 3);
}

// The lighthouse's chest lists its coins in short and a pack of photos; tapping the pack opens its
// bubble with its star among its words, a second tap puts it away, and the list goes with its close
// area.
TEST_F(DuplicateFinishJourney, ACardPackInAChestsListOpensItsBubbleAndGoesWithTheList) {
  OpenIslands();
  // The first look at the cove shows what its first map pays.
  player.WaitFor("InstanceFinishRewardTips/TipsRoot", 3);
  player.Click(ScreenPoint{20, 20});
  player.WaitUntilGone("InstanceFinishRewardTips", 2);
  player.OpenBy(Cell(2) + "/Root/RewardImage", "InstanceFinishRewardTips/TipsRoot");
  constexpr char kPack[] = "InstanceFinishRewardTips/ItemRoot/*[2]";
  constexpr char kBubble[] = "InstanceFinishRewardTips/CardTips";
  player.Tap(kPack);
  player.WaitFor(kBubble);
  player.Shot("a card pack's bubble over the lighthouse's rewards");
  // It stands over the list and its arrow points down at the pack.
  const Rect pack = ScreenRect(player.Find(kPack));
  const Rect card = ScreenRect(player.Find(std::string(kBubble) + "/CardRoot"));
  const Rect arrow = ScreenRect(player.Find(std::string(kBubble) + "/CardRoot/CardArrow/TipDown"));
  EXPECT_EQ(card.Intersection(ScreenRect(player.Find("InstanceFinishRewardTips/ItemRoot"))).height,
            0);
  EXPECT_NEAR(arrow.x + arrow.width / 2, pack.x + pack.width / 2, 1);
  EXPECT_NEAR(arrow.y + arrow.height / 2, card.y, 1) << "on the bubble's lower edge";
  EXPECT_EQ(player.Reads(std::string(kBubble) + "/CardNum"), "1");
  EXPECT_EQ(player.Reads("InstanceFinishRewardTips/ItemRoot/*[0]/Count"), "1.5K");
  EXPECT_THAT(player.Reads(std::string(kBubble) + "/CardDesc"),
              testing::HasSubstr("photos<sprite name=xing> "))
      << "the pack's star stands between its two lines";
  player.Tap(kPack);
  player.WaitUntilGone(kBubble, 2);
  player.Tap(kPack);
  player.WaitFor(kBubble);
  player.Click(ScreenPoint{20, 20});
  player.WaitUntilGone("InstanceFinishRewardTips", 2);
  EXPECT_TRUE(player.Sees("InstanceEntryView"));
}

// While the lucky oar runs and the cove's run drops for it, the cove's chest lists its lantern box,
// its coins and diamonds and two oar tokens; the box's bubble shows what it may hold, and finishing
// the cove pays all of it, showing the box opened after the chest's own popup.
TEST_F(DuplicateFinishJourney, WhileTheOarRunsTheCovesChestListsAndPaysItsBoxAndTokens) {
  constexpr int kOar = 48;
  constexpr int kToken = 43040048;
  server.SetLevel(4);
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& run : farmer.Part<sandbox::ActivitySchedule>().announced) run->extDrop = kOar;
    RunAlone(farmer, kOar, 4801)->giftGroupId = 4801;
  });
  player.Restart();
  player.WaitUntilQuiet();
  OpenIslands();
  EXPECT_TRUE(player.Sees(Cell(0) + "/Root/LuckyOar")) << "the cove drops for the oar";
  if (!player.Sees("InstanceFinishRewardTips/TipsRoot")) player.Tap(Cell(0) + "/Root/RewardImage");
  player.WaitFor("InstanceFinishRewardTips/TipsRoot");
  player.Wait(1);  // Until it has opened.
  constexpr char kList[] = "InstanceFinishRewardTips/ItemRoot/*";
  EXPECT_EQ(player.Count(kList), 4);
  EXPECT_EQ(player.Reads(std::string(kList) + "[3]/Count"), "2") << "the oar tokens";
  player.Tap(std::string(kList) + "[0]");
  player.WaitFor("InstanceFinishRewardTips/ItemTips2");
  player.Shot("the lantern box among the cove's rewards");
  EXPECT_EQ(player.Count("InstanceFinishRewardTips/ItemRoot2/*"), 3) << "what the box may hold";
  player.Click(ScreenPoint{20, 20});
  player.WaitUntilGone("InstanceFinishRewardTips", 2);

  constexpr int kBomb = 43014001;
  SailFrom(0);
  Plant();
  Reap();
  const int tokens = server.Stock(kToken);
  const int coins = server.Coins();
  const int diamonds = server.Diamonds();
  const int bombs = server.Stock(kBomb);
  OpenIslands();
  EXPECT_EQ(TakeTheChest(), (std::vector<int>{4, 1, 1}))
      << "the box, coins, diamonds and tokens; then the box alone; then what it held";
  EXPECT_EQ(server.Stock(kToken), tokens + 2);
  // The box holds 300 coins, 10 diamonds or a bomb, and one of them was drawn.
  const int coinsGained = server.Coins() - coins - kCoveCoins;
  const int diamondsGained = server.Diamonds() - diamonds - kCoveDiamonds;
  const int bombsGained = server.Stock(kBomb) - bombs;
  EXPECT_EQ((coinsGained == 300) + (diamondsGained == 10) + (bombsGained == 1), 1)
      << coinsGained << " coins, " << diamondsGained << " diamonds, " << bombsGained << " bombs";
  EXPECT_EQ(coinsGained + diamondsGained + bombsGained, coinsGained == 300     ? 300
                                                        : diamondsGained == 10 ? 10
                                                                               : 1);
}

// While the lucky draw runs and the cove's run drops for it, finishing the cove pays two of the
// draw's tickets with the rest.
TEST_F(DuplicateFinishJourney, WhileTheDrawRunsFinishingTheCovePaysItsTickets) {
  constexpr int kDraw = 36;
  constexpr int kTicket = 43040036;
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& run : farmer.Part<sandbox::ActivitySchedule>().announced) run->extDrop = kDraw;
    RunAlone(farmer, kDraw, 3601)->giftGroupId = 3601;
  });
  player.Restart();
  player.WaitUntilQuiet();
  OpenIslands();
  SailFrom(0);
  Plant();
  Reap();
  const int tickets = server.Stock(kTicket);
  OpenIslands();
  EXPECT_EQ(TakeTheChest().front(), 4) << "the box, coins, diamonds and tickets";
  EXPECT_EQ(server.Stock(kTicket), tickets + 2);
}

// The server names the run's paid maps at the next login, so no chest plays again.
TEST_F(DuplicateFinishJourney, APaidMapStaysPaidAfterARestart) {
  OpenIslands();
  SailFrom(0);
  Plant();
  Reap();
  OpenIslands();
  TakeTheChest();
  const int coins = server.Coins();
  player.Tap("InstanceEntryView/GoHomeButton");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();

  player.Restart(60);
  server.Forget();
  OpenIslands();
  player.Wait(3);
  EXPECT_FALSE(player.Sees("RewardView"));
  EXPECT_FALSE(player.Sees(Cell(0) + "/RewardImage"));
  EXPECT_EQ(server.Count<protos::TrySendReward_C>(), 0);
  EXPECT_EQ(server.Coins(), coins);
}

// A reward granted after the page was closed plays at the next opening without being asked for
// again, and leaves no chest on the paid map.
TEST_F(DuplicateFinishJourney, ARewardGrantedAfterThePageClosedPlaysAtTheNextOpening) {
  OpenIslands();
  SailFrom(0);
  Plant();
  Reap();
  server.Hold<protos::TrySendReward_C>();
  OpenIslands();
  player.Back();
  player.WaitUntilGone("InstanceEntryView");
  server.Release();
  player.WaitUntilQuiet();
  OpenIslands();
  TakeTheChest();
  player.Wait(2);
  player.Shot("cove chest after reopening");
  EXPECT_FALSE(player.Sees(Cell(0) + "/RewardImage")) << "no chest is left";
  EXPECT_EQ(server.Count<protos::TrySendReward_C>(), 1);
}

// A material that only a map's chest gives leads to the islands' page, which opens that map's list
// of rewards: the lighthouse's pack of photos, or the bomb in the lantern box of the cove's first
// map.
TEST_F(DuplicateFinishJourney, AMaterialOnlyAChestGivesOpensTheListOfThatMapsChest) {
  // Where the map's coins stand in its list, after the lantern box on the cove's first map.
  struct Case {
    int item;
    int coinsAt;
    const char* coins;
  };
  constexpr int kPhotos = 101;
  constexpr int kBomb = 43014001;
  // The first look at the cove has shown what its first map pays.
  OpenIslands();
  player.WaitFor("InstanceFinishRewardTips/TipsRoot", 3);
  player.Click(ScreenPoint{20, 20});
  player.WaitUntilGone("InstanceFinishRewardTips", 2);
  player.Back();
  player.WaitUntilGone("InstanceEntryView", 3);
  for (const Case& find : {Case{kPhotos, 0, "1.5K"}, Case{kBomb, 1, "300"}}) {
    SCOPED_TRACE(find.item);
    ASSERT_TRUE(Skip::Helper()->SpecialDuplicateMaterialsSkip2(find.item));
    player.WaitFor("InstanceFinishRewardTips/TipsRoot", 5);
    player.Shot("the chest that gives " + std::to_string(find.item));
    EXPECT_EQ(player.Reads("InstanceFinishRewardTips/ItemRoot/*[" + std::to_string(find.coinsAt) +
                           "]/Count"),
              find.coins);
    player.Click(ScreenPoint{20, 20});
    player.WaitUntilGone("InstanceFinishRewardTips", 2);
    player.Back();
    player.WaitUntilGone("InstanceEntryView", 3);
  }
}

}  // namespace
}  // namespace thornvale
