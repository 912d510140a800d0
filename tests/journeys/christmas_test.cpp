#include "sandbox/christmas.h"
#include "activities/festival/christmas_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "core/game_app.h"
#include "protos/festival.h"
#include "protos/purchase.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "tests/support/building_sight.h"
#include "tests/support/christmas_festival.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/running_activity.h"
#include "tests/support/store_sheet.h"
#include "tests/support/willow_isle.h"
#include "ui/common/drops/drop_helper.h"

namespace thornvale {
namespace {

using namespace christmas_festival;

constexpr int kTree = 23010001;
constexpr Vec2i kTreeCell{30, 140};
constexpr char kView[] = "ChristmasView";
constexpr char kRewardView[] = "ChristmasRewardView";

std::string Card(int slot, const std::string& rest) {
  return std::string(kView) + "/cardParent/*[" + std::to_string(slot) + "]/" + rest;
}
const std::string kCurrent = std::string(kView) + "/CurRoot/ChristmasCard/";
const std::string kGiftBox = std::string(kRewardView) + "/giftboxview";

// Adds up the coins that land on the HUD.
struct CoinsLanded : RefCounted, EventObserver {
  void handleEvent(const EventObject& event) override {
    const auto arrival = event.Data<CurrencyArrival>();
    if (arrival.type == CurrencyType::Co) count += arrival.count;
  }
  int count = 0;
};

class ChristmasJourney : public FestivalJourney {
 protected:
  void OpenTree() {
    player.Tap(kTreeCell);
    player.WaitFor(std::string(kView) + "/titleText", 5);
    player.Wait(1);
    if (player.Sees(std::string(kView) + "/closeBtn2"))
      player.Tap(std::string(kView) + "/closeBtn2");
  }
  sandbox::ChristmasRun Run() {
    return server.Look(
        [](sandbox::Player& farmer) { return farmer.Part<sandbox::ChristmasRun>(); });
  }
  int ServerTreeLevel() {
    return server.Look([](sandbox::Player& farmer) {
      const auto trees = sandbox::BuildingsOfKind(farmer, kTree);
      return trees.empty() ? 0 : trees.front()->level;
    });
  }
  static int ClientTreeLevel() {
    const auto tree = GameApp::Resolve<IBuildingDataModule>()->GetBuildingByCid(kTree, true);
    return tree ? tree->level : 0;
  }
  // Christmas begins half a minute after the login, while the player looks at the home island.
  void ChristmasBeginsInPlay() {
    server.SetLevel(6);
    server.Arrange([](sandbox::Player& farmer) {
      const auto run = RunAlone(farmer, kChristmas, kBatch);
      run->giftGroupId = kGroup;
      run->startTime = farmer.Now() + 30'000;
    });
    player.EnterIsland();
    CloseTheLoginPopups(player);
    player.WaitUntilQuiet();
    ASSERT_EQ(ServerTreeLevel(), 0);
  }
  int Bells() {
    return server.Look([](sandbox::Player& farmer) { return sandbox::Stock(farmer, kBell); });
  }
  // Raises the current stage with its bells, tapping twice in one frame, the second tap coming
  // while the first is on its way.
  void RaiseWithBells() {
    server.DelayRepliesTo<protos::TryGetFestivalReward_C>(0.05);
    player.DoubleTap(kCurrent + "buyButton");
    player.WaitUntilQuiet();
    server.Delay([](const JourneyServer::Send&) { return 0.0; });
    player.Wait(2.5);
  }
};

// On the sample schedule Christmas opens while the seaside island runs, whose collection pays
// bells: with none held, the current stage's way to them closes the tree and opens the collection.
TEST_F(ChristmasJourney, TheWayToTheBellsLeadsToTheSeasideCollectionThatPaysThem) {
  server.SetLevel(6);
  server.Arrange([](sandbox::Player& farmer) { BeginTheScheduleDaysAgo(farmer, 45); });
  player.EnterIsland();
  CloseTheLoginPopups(player);
  OpenTree();
  EXPECT_EQ(player.Reads(kCurrent + "consumeNumText"), "0/5");
  player.Tap(kCurrent + "consumeParent/skipBtn");
  player.WaitUntilGone(kView, 3);
  player.WaitFor("ScrapsView", 3);
  if (player.Sees("ScrapsViewTip")) player.Tap("ScrapsViewTip/CloseButton");
  player.WaitUntilQuiet();
  player.Shot("the seaside collection from the tree");
}

// Each stage raised with its bells takes them once, pays its reward and grows the tree a level on
// the map as on the server; once the star is up, the big reward is collected once.
TEST_F(ChristmasJourney, EachStageGrowsTheTreeOnceAndTheBigRewardIsCollectedOnce) {
  ChristmasRuns(25);
  EXPECT_EQ(ServerTreeLevel(), 1);
  player.Shot("the Christmas tree on the farm");
  OpenTree();
  player.Shot("the Christmas window");
  EXPECT_EQ(player.Reads(kCurrent + "consumeNumText"), "25/5");
  EXPECT_TRUE(player.Sees(kCurrent + "freeUpText"));

  const int coins = server.Coins();
  RaiseWithBells();
  player.Shot("a stage raised");
  EXPECT_EQ(server.Count<protos::TryGetFestivalReward_C>(), 1);
  EXPECT_EQ(Run().unlockStage, 230101);
  EXPECT_EQ(Bells(), 20);
  EXPECT_EQ(server.Coins(), coins + 300);
  EXPECT_EQ(ServerTreeLevel(), 2);
  EXPECT_EQ(ClientTreeLevel(), 2);
  const auto onMap = BuildingUtils::GetBuildingGoByCellPos(Vec3i(kTreeCell, 0));
  ASSERT_TRUE(onMap);
  EXPECT_TRUE(onMap->ActiveInTree());
  EXPECT_TRUE(player.Sees(Card(0, "NormalDone")));
  EXPECT_EQ(player.Reads(kCurrent + "consumeNumText"), "20/8");

  RaiseWithBells();
  RaiseWithBells();
  EXPECT_EQ(server.Count<protos::TryGetFestivalReward_C>(), 3);
  EXPECT_EQ(Run().unlockStage, 230103);
  EXPECT_EQ(Bells(), 0);
  EXPECT_EQ(ClientTreeLevel(), 4);
  EXPECT_FALSE(player.Sees(std::string(kView) + "/CurRoot"));
  ASSERT_TRUE(player.Sees(Card(2, "receiveButton")));
  player.Shot("the last stage raised");

  const int diamonds = server.Diamonds();
  player.Tap(Card(2, "receiveButton"));
  player.WaitFor(std::string(kRewardView) + "/collectBtn", 5);
  player.Shot("the big reward waits");
  EXPECT_TRUE(player.Sees(kGiftBox));
  player.DoubleTap(std::string(kRewardView) + "/collectBtn");
  player.WaitFor("RewardView", 10);
  player.Shot("the big reward");
  EXPECT_EQ(server.Count<protos::TryGetFestivalReward_C>(), 4);
  EXPECT_TRUE(Run().isGet);
  EXPECT_EQ(server.Diamonds(), diamonds + 100);
  // No bells come once no stage is left to take them.
  EXPECT_EQ(Bells(), 0);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees(std::string(kRewardView) + "/collectComplete"));
  EXPECT_FALSE(player.Sees(std::string(kRewardView) + "/collectBtn"));
  EXPECT_FALSE(player.Sees(kGiftBox));
  player.Shot("the big reward collected");
  player.Tap(std::string(kRewardView) + "/collectComplete");
  player.WaitUntilGone(kRewardView, 5);
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees(std::string(kView) + "/viewRewardBtn"));
  EXPECT_TRUE(player.Sees(Card(2, "SpecialDone")));
  player.Shot("the tree finished");
  player.Tap(std::string(kView) + "/closeBtn");
  player.WaitUntilGone(kView, 5);
  ASSERT_TRUE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(kTreeCell, 0)));
  player.Shot("the finished tree on the farm");

  // Christmas ends within the week, and the tree is gone at the next login.
  constexpr int kEightDays = 8 * 86400;
  player.Restart(kEightDays);
  player.WaitUntilQuiet();
  EXPECT_EQ(ClientTreeLevel(), 0);
  EXPECT_EQ(ServerTreeLevel(), 0);
  EXPECT_FALSE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(kTreeCell, 0)));
}

// The stage to raise, the coming stage and the locked star each have their title at the same
// height, whatever their pictures' sizes.
TEST_F(ChristmasJourney, TheCardsTitlesStandInOneLine) {
  ChristmasRuns(0);
  OpenTree();
  player.Shot("the Christmas window");
  const auto heightOf = [&](int slot, const std::string& title) {
    const auto shown = player.OnScreen(Card(slot, title));
    EXPECT_TRUE(shown) << title;
    return shown ? shown->y : 0.0f;
  };
  const auto current = player.OnScreen(kCurrent + "NormalCur/centerParent/buildingnameTxt1");
  ASSERT_TRUE(current);
  EXPECT_NEAR(heightOf(1, "NormalNext/buildingnameTxt2"), current->y, 1);
  EXPECT_NEAR(heightOf(2, "SpecialNext/buildingnameTxt2"), current->y, 1);
}

// Without the bells, the stage is bought; the purchase of every stage left then raises the rest
// at once, and the train runs to the end.
TEST_F(ChristmasJourney, BuyingAStageAndThenEveryStageLeftRaisesThemAsTheServerSells) {
  ChristmasRuns(0);
  OpenTree();
  EXPECT_TRUE(player.Sees(kCurrent + "payNumText"));
  EXPECT_FALSE(player.Sees(kCurrent + "freeUpText"));
  player.Tap(kCurrent + "buyButton");
  PayInTheStoreSheet(player);
  player.Wait(2.5);
  EXPECT_EQ(Run().unlockStage, 230101);
  EXPECT_EQ(ClientTreeLevel(), 2);

  player.Tap(std::string(kView) + "/openrewardBtn");
  player.WaitFor(std::string(kRewardView) + "/payBtn", 5);
  player.Wait(0.5);
  player.Shot("every stage left on sale");
  const int coins = server.Coins();
  const auto landed = MakeRef<CoinsLanded>();
  Game::Event().subscribeEvent(LocalMessageType::RefreshHudCurrencies, landed.get());
  player.Tap(std::string(kRewardView) + "/payBtn");
  PayInTheStoreSheet(player);
  player.Wait(4);
  EXPECT_EQ(Run().unlockStage, 230103);
  EXPECT_EQ(server.Coins(), coins + 500);
  // The first stage's 300 were paid when it was bought.
  EXPECT_EQ(landed->count, 500);
  Game::Event().unsubscribeEvent(LocalMessageType::RefreshHudCurrencies, landed.get());
  EXPECT_EQ(ServerTreeLevel(), 4);
  EXPECT_TRUE(player.Sees(std::string(kRewardView) + "/collectBtn"));
  player.Tap(std::string(kRewardView) + "/closeBtn");
  player.WaitUntilGone(kRewardView, 5);
  player.Wait(2);
  EXPECT_TRUE(player.Sees(Card(2, "receiveButton")));
}

// With no stage raised, the purchase of every stage sends the train from the depot a car a
// stage: the first step takes only the engine and one car.
TEST_F(ChristmasJourney, BuyingEveryStageFromTheDepotAddsOneCarAStage) {
  ChristmasRuns(0);
  OpenTree();
  player.Tap(std::string(kView) + "/openrewardBtn");
  player.WaitFor(std::string(kRewardView) + "/payBtn", 5);
  player.Wait(0.5);
  const auto car = [this](int index) {
    return player.Find(std::string(kRewardView) + "/Car" + std::to_string(index));
  };
  const float depot = car(0)->LocalPosition().x;
  const auto left = [&](int index) { return car(index)->LocalPosition().x != depot; };
  player.Tap(std::string(kRewardView) + "/payBtn");
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntil("the train sets off", [&] { return left(1); }, 10);
  EXPECT_FALSE(left(2));
  EXPECT_FALSE(left(3));
  player.WaitUntilQuiet();
  player.Wait(3.5);
  for (int index = 0; index < 4; ++index) EXPECT_TRUE(left(index)) << "car " << index;
  player.Shot("the whole train bought from the depot");
  EXPECT_EQ(Run().unlockStage, 230103);
}

// Christmas that begins while the player is on another island puts its tree up at home, where it
// stands when the player sails back to the home that the client kept.
TEST_F(ChristmasJourney, TheTreeThatGoesUpWhileThePlayerIsAwayStandsAtHomeOnTheirReturn) {
  constexpr int64_t kMinuteMs = 60'000;
  server.Arrange([](sandbox::Player& farmer) {
    const auto run = RunAlone(farmer, kChristmas, kBatch);
    run->giftGroupId = kGroup;
    run->startTime = farmer.Now() + 2 * kMinuteMs;
  });
  willow_isle::SailThere(player, server, 17);
  player.Wait(150);
  player.WaitUntilQuiet();
  const int treesAtHome = server.Look([](sandbox::Player& farmer) {
    return static_cast<int>(
        sandbox::IslandBuildingsOfKind(farmer, sandbox::kHomeIsland, kTree).size());
  });
  ASSERT_EQ(treesAtHome, 1);

  willow_isle::SailHome(player);
  EXPECT_EQ(ClientTreeLevel(), 1);
  player.Shot("the tree that went up while the player was away");
}

// Christmas begins while the player looks at the home island, and its tree goes down on the map
// at once, where it went up on the server alone and stood on the map only after the next login.
TEST_F(ChristmasJourney, ATreeThatGoesUpInPlayStandsOnTheMapAtOnce) {
  ChristmasBeginsInPlay();
  player.WaitUntil("Christmas to begin", [&] { return ServerTreeLevel() > 0; }, 60);
  player.WaitUntilQuiet();

  EXPECT_EQ(ClientTreeLevel(), 1);
  EXPECT_TRUE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(kTreeCell, 0)));
  player.Shot("the tree that went up in play");
}

// The reply that put the tree up is lost, and the client's second ask as Christmas begins takes
// the place of the first, whose resend would have brought it: the second's answer shows the tree.
TEST_F(ChristmasJourney, ATreeWhoseWordWasLostStandsOnceTheRecordIsAskedForAgain) {
  ChristmasBeginsInPlay();
  server.Drop<protos::TryFestivalGiftDatas_C>();
  player.WaitUntil(
      "Christmas to begin", [&] { return server.Count<protos::TryFestivalGiftDatas_C>() > 0; }, 60);
  ASSERT_EQ(ServerTreeLevel(), 1);
  // As the calendar's window, opened before the record came, asks.
  Injected<ChristmasDataModule>()->TryRequestFestivalData({});
  player.Wait(3);
  player.WaitUntilQuiet();

  EXPECT_TRUE(Injected<ChristmasDataModule>()->HasFestivalSeverData());
  EXPECT_EQ(ClientTreeLevel(), 1);
  EXPECT_TRUE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(kTreeCell, 0)));
}

}  // namespace
}  // namespace thornvale
