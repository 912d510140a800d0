#include <algorithm>

#include "buildings/building_utils.h"
#include "buildings/tips/special_building_bubbles.h"
#include "protos/festival.h"
#include "protos/purchase.h"
#include "sandbox/festival_buildings.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/running_activity.h"
#include "tests/support/screen_search.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr int kFestival = 44;
constexpr int kBatch = 4499;
constexpr int kGroup = 4401;
constexpr int kTower = 44010001;
constexpr int kLantern = 44019001;
constexpr int kStars = 56002603;
constexpr Vec2i kTowerCell{sandbox::kFestivalBuildingX, sandbox::kFestivalBuildingY};
constexpr char kView[] = "FestivalActivityView";
constexpr char kCards[] = "FestivalActivityView/ItemRoot";

std::string Card(int index, std::string_view rest) {
  return std::string(kCards) + "/*[" + std::to_string(index) + "]/" + std::string(rest);
}

class FestivalBuildingJourney : public Journey {
 protected:
  void EnterWithFestival(int lanterns) {
    server.Arrange(
        [](sandbox::Player& farmer) { RunAlone(farmer, kFestival, kBatch)->tbGroupId = kGroup; });
    server.Give(sandbox::Items(kLantern, lanterns));
    player.EnterIsland();
    player.WaitUntilQuiet();
  }
  void OpenTower() {
    player.Tap(kTowerCell);
    player.WaitFor(std::string(kView) + "/titleText", 3);
    player.Wait(1);
  }
  Ref<protos::QingRenJieDataBean> Record() {
    return server.Look([](sandbox::Player& farmer) {
      return farmer.Part<sandbox::FestivalProgress>().records.at(kGroup);
    });
  }
  // The bubble over the tower, while one shows.
  static Handle<Node> TowerBubble() {
    for (const Handle<Node>& bubble : screen_search::FindAll("bgButton/..")) {
      if (bubble->Get<RedTipNodeValentineBuilding>()) return bubble;
    }
    return nullptr;
  }
  // The row overlaps its stage cards while one is being raised; their faces stand apart all the
  // same.
  void ExpectFacesApart() {
    std::vector<Rect> faces;
    for (const Handle<Node>& card : player.Find(kCards)->Children()) {
      for (const char* kind : {"normalType", "specialType"}) {
        const Handle<Node> face = card->Find(kind);
        if (face && face->ActiveSelf()) faces.push_back(ScreenRect(face));
      }
    }
    ASSERT_GE(faces.size(), 2u);
    for (size_t i = 1; i < faces.size(); ++i)
      EXPECT_FALSE(faces[i - 1].Overlaps(faces[i])) << "cards " << i - 1 << " and " << i;
  }
  // The festival's name stands on the frame's plaque: bare letters over the frame's edge ran onto
  // the counters above it.
  void ExpectTitleOnItsPlaque() {
    const Handle<Node> plaque = player.Find(std::string(kView) + "/TitleGroup");
    const Handle<Node> words = player.Find(std::string(kView) + "/TitleGroup/titleText");
    ASSERT_TRUE(plaque->Get<Image>() && plaque->Get<Image>()->sprite);
    EXPECT_EQ(player.Reads(std::string(kView) + "/titleText"), "Lantern Festival");
    const Rect on = ScreenRect(plaque);
    const Rect ink = ScreenRect(words);
    EXPECT_TRUE(on.Contains(ink.min()) && on.Contains(ink.max()));
  }
  // The strip of stage rewards stands just under the cards and the bonus pack: the window is as
  // tall as they are, where a wide empty band lay between them.
  void ExpectTheStripJustUnderTheCards() {
    constexpr float kMostBetween = 60;
    // The screen's heights count from its foot.
    const auto footOf = [&](const std::string& path) { return ScreenRect(player.Find(path)).y; };
    const float above = std::min(footOf(kCards), footOf(std::string(kView) + "/BonusRoot"));
    const float strip = ScreenRect(player.Find(std::string(kView) + "/ProgressRoot")).max().y;
    EXPECT_GT(above, strip);
    EXPECT_LT(above - strip, kMostBetween);
  }
  int TowerLevel() {
    return server.Look([](sandbox::Player& farmer) {
      const auto towers = sandbox::BuildingsOfKind(farmer, kTower);
      return towers.empty() ? 0 : towers.front()->level;
    });
  }
};

// Each stage raised takes its lanterns, pays its reward once and grows the tower; a stage reached
// on the strip gives its chest once.
TEST_F(FestivalBuildingJourney, RaisingAStagePaysItAndGrowsTheTowerOnce) {
  EnterWithFestival(13);
  EXPECT_EQ(TowerLevel(), 1);
  const int coins = server.Coins();
  OpenTower();
  player.Shot("rules on the first opening");
  player.Tap("FestivalActivityView/closeBtn2");
  player.Wait(0.5);
  player.Shot("stages");
  ExpectFacesApart();
  ExpectTheStripJustUnderTheCards();
  ExpectTitleOnItsPlaque();
  EXPECT_EQ(player.Reads(Card(0, "normalCard1/consumeParent/consumeNumText")), "13/5");
  EXPECT_FALSE(player.Sees(Card(1, "normalCard1")));

  player.Tap(Card(0, "normalCard1/buyButton"));
  player.Wait(3);
  player.WaitUntilQuiet();
  player.Shot("second stage current");
  ExpectFacesApart();
  EXPECT_EQ(Record()->curLevelUpId, 440102);
  EXPECT_EQ(server.Stock(kLantern), 8);
  EXPECT_EQ(server.Coins(), coins + 200);
  EXPECT_EQ(TowerLevel(), 2);
  EXPECT_TRUE(player.Sees(Card(0, "normalCard3")));
  EXPECT_EQ(player.Reads(Card(1, "normalCard1/consumeParent/consumeNumText")), "8/8");
  EXPECT_TRUE(player.Sees("FestivalActivityView/RewardGroup/*[0]/ImgStart"));

  server.DelayRepliesTo<protos::TryGetQingRenJieStageReward_C>(0.3);
  player.DoubleTap("FestivalActivityView/RewardGroup/*[0]");
  player.WaitFor("RewardView/confirmBtn", 5);
  EXPECT_EQ(server.Count<protos::TryGetQingRenJieStageReward_C>(), 1);
  player.Shot("stage chest");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(Record()->stageIdList, std::vector<int>{440111});
  EXPECT_EQ(server.Coins(), coins + 300);
  EXPECT_TRUE(player.Sees("FestivalActivityView/RewardGroup/*[0]/icon_open"));

  // The record comes back twice, in the update and in the answer; the cards move on once. A quick
  // second tap asks for nothing more.
  server.DelayRepliesTo<protos::TryQingRenJieLevelUp_C>(0.3);
  player.DoubleTap(Card(1, "normalCard1/buyButton"));
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(Record()->curLevelUpId, 440103);
  EXPECT_EQ(server.Count<protos::TryQingRenJieLevelUp_C>(), 2);
  EXPECT_TRUE(player.Sees(Card(1, "normalCard3")));
  EXPECT_TRUE(player.Sees(Card(2, "specialCard1")));
  EXPECT_EQ(player.Reads(Card(2, "specialCard1/consumeParent/consumeNumText")), "0/12");
  EXPECT_FALSE(player.Sees(Card(2, "specialCard1/buyButton")));
  player.Shot("last stage unpaid");

  // The last stage lit plays the final reward, and every card is done.
  server.Give(sandbox::Items(kLantern, 12));
  player.Sync();
  player.Back();
  player.WaitUntilGone(kView);
  OpenTower();
  player.Tap(Card(2, "specialCard1/buyButton"));
  player.WaitFor("FestivalActivityView/spineBtn", 5);
  player.Shot("final reward");
  player.Tap("FestivalActivityView/spineBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(Record()->curLevelUpId, -1);
  EXPECT_EQ(TowerLevel(), 4);
  EXPECT_TRUE(player.Sees(Card(2, "specialCard3")));
  EXPECT_FALSE(player.Sees("FestivalActivityView/spineBtn"));
}

// The festival's first gift pack is bought in the store once: its lanterns arrive, and the server
// sells it no more.
TEST_F(FestivalBuildingJourney, TheFirstGiftPackIsBoughtOnce) {
  EnterWithFestival(0);
  OpenTower();
  player.Tap("FestivalActivityView/closeBtn2");
  player.Wait(0.5);
  EXPECT_EQ(player.Reads("FestivalActivityView/BonusRoot/*[0]/BuyNum"), "0/1");
  player.Tap("FestivalActivityView/BonusRoot/*[0]/BuyBtn");
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Stock(kLantern), 10);
  EXPECT_EQ(server.Look([](sandbox::Player& farmer) {
    return farmer.Part<sandbox::FestivalProgress>().bought.at(kBatch).size();
  }),
            1u);
  // The open view shows the lanterns on the stage and the pack as bought, without a reopening.
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads(Card(0, "normalCard1/consumeParent/consumeNumText")), "10/5");
  EXPECT_TRUE(player.Sees(Card(0, "normalCard1/buyButton")));
  EXPECT_EQ(player.Reads("FestivalActivityView/BonusRoot/*[0]/BuyNum"), "1/1");
  EXPECT_FALSE(
      player.Find("FestivalActivityView/BonusRoot/*[0]/BuyBtn")->Get<Button>()->interactable);
  // Another tap asks the store for nothing: the pack is bought.
  player.Tap("FestivalActivityView/BonusRoot/*[0]/BuyBtn");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("PopupTipTwoBtn"));

  // The next start knows it too.
  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTower();
  EXPECT_EQ(player.Reads("FestivalActivityView/BonusRoot/*[0]/BuyNum"), "1/1");
  player.Tap("FestivalActivityView/BonusRoot/*[0]/BuyBtn");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("PopupTipTwoBtn"));
}

// While the festival runs, the hub has a page of its packs, a card each, turned with the arrows.
TEST_F(FestivalBuildingJourney, TheHubSellsTheFestivalsPacksOnAPageOfTheirOwn) {
  constexpr char kPage[] = "OperatingCenterView/GiftRoot/PageRoot/FestivalActivityGiftView";
  constexpr int kHubLevel = 3;
  server.SetLevel(kHubLevel);
  EnterWithFestival(0);
  player.Tap("HudGiftAndActivityView/OperatingCenterBtn");
  player.WaitFor("OperatingCenterView/BtnGroup");
  player.OpenBy("OperatingCenterView/BtnGroup/=Festival gifts", std::string(kPage) + "/ItemRoot");
  player.Shot("the festival's packs in the hub");
  EXPECT_EQ(player.Count(std::string(kPage) + "/Dot/*"), 2);
  EXPECT_FALSE(player.Sees(std::string(kPage) + "/LeftBtn"));
  player.Tap(std::string(kPage) + "/RightBtn");
  player.Wait(1);
  EXPECT_TRUE(player.Sees(std::string(kPage) + "/LeftBtn"));
  EXPECT_FALSE(player.Sees(std::string(kPage) + "/RightBtn"));
  player.Back();
  player.WaitUntilGone("OperatingCenterView");
}

// The tower stands on once its festival is over, and a tap on it says so.
TEST_F(FestivalBuildingJourney, TheTowerOfAFestivalThatIsOverSaysSoAtATap) {
  server.Arrange([](sandbox::Player& farmer) {
    const auto run = RunAlone(farmer, kFestival, kBatch);
    run->tbGroupId = kGroup;
    run->endTime = farmer.Now() + 20'000;
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_EQ(TowerLevel(), 1);
  player.Wait(25);
  player.Tap(kTowerCell);
  player.WaitUntil("the toast", [&] { return player.SeesText("The festival is over."); }, 3);
  EXPECT_FALSE(player.Sees(kView));
}

// Short of lanterns, a stage's way leads to the scraps pass while it runs, and otherwise says that
// it does not run and where lanterns come from.
TEST_F(FestivalBuildingJourney, AStagesWayLeadsToTheScrapsPassWhileItRuns) {
  const std::string way = Card(0, "normalCard1/consumeParent/skipBtn");
  EnterWithFestival(2);
  OpenTower();
  player.Tap("FestivalActivityView/closeBtn2");
  player.Wait(0.5);
  player.Tap(way);
  player.WaitUntil(
      "the toast",
      [&] {
        return player.SeesText(
            "The starry pass is not open right now. Lanterns come in the festival's gifts.");
      },
      3);
  player.Shot("where lanterns come from");
  EXPECT_TRUE(player.Sees(kView));
  player.Back();
  player.WaitUntilGone(kView);

  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) { RunScrapsPass(farmer, 302001); });
  player.Restart();
  player.WaitUntilQuiet();
  while (!player.Sees(kView)) {
    if (player.Sees("ScrapsBattlePassView") || player.Sees("ScrapsBattlePassPayRewardView")) {
      player.Back();
      player.WaitUntilQuiet();
      continue;
    }
    OpenTower();
  }
  player.Tap(way);
  player.WaitFor("ScrapsBattlePassView");
  EXPECT_FALSE(player.Sees(kView));
}

// Through the festival's first days the sample's starry pass runs beside it, and the pass's free
// rewards are lanterns then: a stage's way leads to it, and a level reached pays lanterns that the
// stage takes, with nothing bought.
TEST_F(FestivalBuildingJourney, TheStarryPassBesideTheFestivalPaysLanternsWithNothingBought) {
  constexpr int64_t kDayMs = 86'400'000;
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) {
    farmer.Part<sandbox::ActivitySchedule>().from = farmer.Now() - 33 * kDayMs - 3'600'000;
    Grant(farmer, sandbox::Items(kStars, 60));
  });
  player.EnterIsland();
  CloseTheLoginPopups(player);
  const int coins = server.Coins();
  OpenTower();
  if (player.Sees("FestivalActivityView/closeBtn2")) player.Tap("FestivalActivityView/closeBtn2");
  player.Wait(0.5);
  EXPECT_EQ(player.Reads(Card(0, "normalCard1/consumeParent/consumeNumText")), "0/5");
  player.Tap(Card(0, "normalCard1/consumeParent/skipBtn"));
  player.WaitFor("ScrapsBattlePassView", 3);
  player.Wait(6);  // The day's rules hide by themselves.
  EXPECT_FALSE(player.Sees(kView));
  EXPECT_EQ(player.Reads("ScrapsBattlePassView/Content/*[1]/freeItem_rewardNum"), "x3");
  player.Shot("the pass's lanterns");

  player.Tap("ScrapsBattlePassView/Content/*[1]/freeItem_bgButton");
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  EXPECT_EQ(server.Stock(kLantern), 3);
  EXPECT_EQ(server.Coins(), coins);
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 0);
  OpenTower();
  EXPECT_EQ(player.Reads(Card(0, "normalCard1/consumeParent/consumeNumText")), "3/5");
}

// A festival that begins while the player looks at the island puts its tower on the map at once.
// Its start falls within a second, so the client, which counts whole seconds, asks a moment early.
TEST_F(FestivalBuildingJourney, AFestivalBeginningOnTheIslandRaisesItsTowerThere) {
  server.StartActivitiesAgo(33 * 86'400'000LL - 30'500);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(kTowerCell, 0)));
  player.Wait(40);
  player.WaitUntilQuiet();
  EXPECT_EQ(TowerLevel(), 1);
  EXPECT_TRUE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(kTowerCell, 0)));
  player.Shot("tower raised while looking on");
  OpenTower();
}

// The reply that raised the tower of a festival beginning in play is lost, and the client's next
// ask for the festivals stands for the lost one: its answer puts the tower on the map.
TEST_F(FestivalBuildingJourney, ATowerWhoseWordWasLostStandsOnceTheFestivalsAreAskedForAgain) {
  server.StartActivitiesAgo(33 * 86'400'000LL - 30'500);
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.Drop<protos::TryGetQingRenJieDatas_C>();
  player.Wait(40);
  player.WaitUntilQuiet();
  const auto asks = server.Sends(protos::TryGetQingRenJieDatas_C::kId);
  ASSERT_GT(std::ranges::count(asks, false, &JourneyServer::Send::isResend), 1);
  EXPECT_TRUE(BuildingUtils::GetBuildingEventBySid(Record()->curSid));
  EXPECT_TRUE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(kTowerCell, 0)));
}

// The sample schedule lists the group's later festival while its first runs: the tower's bubble
// still shows what the running one offers, the lock while the lanterns are short of the stage.
TEST_F(FestivalBuildingJourney, TheTowerBubbleShowsItsFaceWhileALaterFestivalIsListed) {
  server.StartActivitiesAgo(120'000);
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_EQ(TowerLevel(), 1);
  const Handle<Node> bubble = TowerBubble();
  ASSERT_TRUE(bubble);
  player.Shot("the tower's bubble");
  EXPECT_TRUE(bubble->FindDeep("disable")->ActiveSelf());
  EXPECT_FALSE(bubble->FindDeep("enable")->ActiveSelf());
}

// The sample schedule raises the lantern tower on the thirty-third day after the first login.
TEST_F(FestivalBuildingJourney, TheSampleFestivalRaisesItsTowerOnTheThirtyThirdDay) {
  server.Arrange([](sandbox::Player& farmer) { BeginTheScheduleDaysAgo(farmer, 33); });
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_EQ(TowerLevel(), 1);
  player.Shot("the sample festival's tower");
  OpenTower();
  EXPECT_EQ(Record()->curLevelUpId, 440101);
}

}  // namespace
}  // namespace thornvale
