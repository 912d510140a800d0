#include <gmock/gmock.h>

#include "activities/scraps/scraps_data.h"
#include "activities/scraps/views/scraps_icon.h"
#include "buildings/building_data_module.h"
#include "core/game_app.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "protos/activity.h"
#include "protos/purchase.h"
#include "protos/scraps_paper.h"
#include "sandbox/crops.h"
#include "sandbox/rules/assets.h"
#include "sandbox/tasks.h"
#include "tables/ScrapsPaper.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/replace_table.h"
#include "tests/support/running_activity.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kView[] = "ScrapsView";
constexpr int kIsland = 301001;
constexpr int kScraps = 56002602;
constexpr int64_t kSixWeeksMs = 42LL * 86'400'000;
// The seaside island's card, alone on its page of the islands.
constexpr char kLoneCard[] =
    "InstanceEntryView/DuplicateRoot_0_Adventure_Adventure/DuplicateRoot1GoParent/*[0]/Root";

class ScrapsJourney : public Journey {
 protected:
  void CollectionRuns(int scraps) {
    server.SetLevel(3);
    server.Arrange([scraps](sandbox::Player& farmer) {
      const auto run = RunAlone(farmer, 2, 3010);
      run->instanceId = kIsland;
      run->giftGroupId = kIsland;
      run->show = 1;
      Grant(farmer, sandbox::Items(kScraps, scraps));
    });
  }

  // Six weeks after the first login the sample schedule runs the seaside island; the player is at
  // home with the login's popups closed.
  void AtHomeAsTheSeasideIslandRuns(int scraps = 0) {
    server.SetLevel(3);
    server.Arrange([scraps](sandbox::Player& farmer) {
      farmer.Part<sandbox::ActivitySchedule>().from = farmer.Now() - kSixWeeksMs - 60'000;
      if (scraps > 0) Grant(farmer, sandbox::Items(kScraps, scraps));
    });
    player.EnterIsland();
    player.WaitUntilQuiet();
    CloseTheLoginPopups(player);
  }

  void OpenTheIslands() {
    player.OpenBy("CommonView/DuplicateShowBtn", "InstanceEntryView");
    player.WaitUntilQuiet();
  }

  // The lone card's go, from home.
  void LandOnTheSeasideIsland() {
    AtHomeAsTheSeasideIslandRuns();
    OpenTheIslands();
    player.Tap(std::string(kLoneCard) + "/Btn");
    player.WaitUntilGone("InstanceEntryView");
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
  }

  void OpenTheCollection() {
    player.OpenBy("HudGiftAndActivityView/ScrapsIconBtn2", kView);
    if (player.Sees("ScrapsViewTip")) player.Tap("ScrapsViewTip/CloseButton");
    player.WaitUntilQuiet();
  }

  // Exchanges the first card's gift and waits for the cards to move on.
  void ExchangeFirst() {
    player.Tap(std::string(kView) + "/centerRoot/*[0]/exchangeButton");
    player.WaitFor("RewardView");
    player.Tap("RewardView/confirmBtn");
    player.Wait(3);
  }
};

// Gifts are exchanged in order for scraps; the second exchange opens the first milestone, which is
// taken once; after a restart the collection is as it was left.
TEST_F(ScrapsJourney, GiftsAreExchangedInOrderAndAMilestoneIsTakenOnce) {
  CollectionRuns(40);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheCollection();
  player.Shot("scraps collection");
  EXPECT_EQ(player.Reads(std::string(kView) + "/scoreNumText"), "40");
  EXPECT_TRUE(player.Sees(std::string(kView) + "/centerRoot/*[0]/exchangeButton"));
  EXPECT_TRUE(player.Sees(std::string(kView) + "/centerRoot/*[1]/suoIcon"));

  // Outside published builds each buy tap leaves its scraps, stock, price and gift in the log.
  for (const char* tap : {", 40, 10, ID=3011", ", 30, 20, ID=3012"})
    ExpectError("ScrapsView_GiftItem.iconBtnHandler() " + std::to_string(kScraps) + tap);
  const int coins = server.Coins();
  ExchangeFirst();
  EXPECT_EQ(server.Coins(), coins + 500);
  EXPECT_EQ(server.Stock(kScraps), 30);
  ExchangeFirst();
  EXPECT_EQ(server.Stock(kScraps), 10);
  EXPECT_EQ(server.Count<protos::TryGetScrapsPaperGift_C>(), 2);
  // The third gift costs more than is left.
  EXPECT_TRUE(player.Sees(std::string(kView) + "/centerRoot/*[0]/unexchangeButton"));
  player.Shot("scraps collection after two gifts");

  const int diamonds = server.Diamonds();
  player.Tap(std::string(kView) + "/rewardParent/*[1]/iconBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + 30);
  EXPECT_TRUE(player.Sees(std::string(kView) + "/rewardParent/*[1]/completeIcon"));
  player.Tap(std::string(kView) + "/rewardParent/*[1]/iconBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetScrapsPaperReward_C>(), 1);

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheCollection();
  EXPECT_TRUE(player.Sees(std::string(kView) + "/rewardParent/*[1]/completeIcon"));
  EXPECT_TRUE(player.Sees(std::string(kView) + "/centerRoot/*[0]/unexchangeButton"));
  EXPECT_EQ(player.Reads(std::string(kView) + "/centerRoot/*[0]/unexchangeButton/numText"), "30");
}

// On the sample schedule's seaside run the third gift's surprise shows, and comes, as the diamonds
// that the run makes of it, not as the coins that the collection itself would.
TEST_F(ScrapsJourney, TheScheduledRunGivesItsSurpriseAsWhatTheRunReplacesItWith) {
  AtHomeAsTheSeasideIslandRuns(60);
  OpenTheCollection();
  for (const char* tap : {", 60, 10, ID=3011", ", 50, 20, ID=3012", ", 30, 30, ID=3013"})
    ExpectError("ScrapsView_GiftItem.iconBtnHandler() " + std::to_string(kScraps) + tap);
  ExchangeFirst();
  ExchangeFirst();
  const std::string surprise = std::string(kView) + "/centerRoot/*[0]/exchangeParent1/*[0]";
  EXPECT_EQ(player.Reads(surprise + "/numText"), "x15");
  player.Shot("scraps surprise replaced");
  const int diamonds = server.Diamonds();
  const int coins = server.Coins();
  ExchangeFirst();
  EXPECT_EQ(server.Diamonds(), diamonds + 15);
  EXPECT_EQ(server.Coins(), coins);
}

// An island of one map running as a duplicate has no later stage to wait for: the islands'
// button opens the entry as on any other day. Its page is titled with its name, its lone card
// stands whole within the page, and its tab is not done before the island is.
TEST_F(ScrapsJourney, TheIslandsButtonOpensWhileTheSeasideIslandRuns) {
  AtHomeAsTheSeasideIslandRuns();
  OpenTheIslands();
  player.Shot("islands while the seaside island runs");
  EXPECT_EQ(player.Reads("InstanceEntryView/TitleText"), "Seaside island");
  const std::string card = kLoneCard;
  const Rect page = ScreenRect(player.Find("InstanceEntryView/Scroll View"));
  for (const std::string& part : {card, card + "/Activities", card + "/Btn"}) {
    const Rect shown = ScreenRect(player.Find(part));
    EXPECT_EQ(page.Intersection(shown), shown) << part << " is cut by the page's edge";
  }
  const std::string tab = "InstanceEntryView/ToggleGroupRoot/InstanceEntryToggle0";
  EXPECT_FALSE(player.Sees(tab + "/FinishImage"));
  EXPECT_FALSE(player.Sees(tab + "/TimerLabelImage"));
}

// The lone card's go lands the player on the seaside island, on its plots and among its bushes,
// where its finishing task is given.
TEST_F(ScrapsJourney, TheSeasideIslandsGoLandsOnItWithItsFinishingTask) {
  constexpr int kFinishingTask = 30101;
  LandOnTheSeasideIsland();
  player.Shot("on the seaside island");
  EXPECT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), kIsland);
  EXPECT_GT(GameApp::Resolve<IBuildingDataModule>()->GetAllBuildingDates().size(), 3u);
  EXPECT_THAT(server.Look([](sandbox::Player& farmer) { return sandbox::RunningTasks(farmer); }),
              testing::Contains(kFinishingTask));
}

// On the seaside island the activity centre's card of its scraps opens the collection of the run.
TEST_F(ScrapsJourney, TheCentresSeasideScrapsCardOpensTheCollection) {
  const std::string card = "ActivityCenterView/=Seaside scraps/..";
  LandOnTheSeasideIsland();
  player.OpenBy("HudGiftAndActivityView/ActivityCenterBtn", "ActivityCenterView/Content");
  // The card lies past the window's edge until the list is swiped.
  for (int swipe = 0; swipe < 6 && !player.Sees(card + "/unlockButton"); ++swipe) {
    player.Drag(ScreenPoint{1500, 540}, {ScreenPoint{900, 540}, ScreenPoint{500, 540}});
    player.Wait(1);
  }
  player.Shot("seaside scraps card");
  player.Tap(card + "/unlockButton");
  player.WaitUntilGone("ActivityCenterView", 2);
  player.WaitFor(kView, 3);
  if (player.Sees("ScrapsViewTip")) player.Tap("ScrapsViewTip/CloseButton");
  player.WaitUntilQuiet();
  player.Shot("collection from the centre");
  EXPECT_TRUE(player.Sees(kView));
}

// Back on the islands' page from the seaside island, its lone card says that the player is there,
// with its pin and its words whole within the page.
TEST_F(ScrapsJourney, TheLoneCardOfTheIslandThePlayerIsOnSaysSoWithinThePage) {
  LandOnTheSeasideIsland();
  OpenTheIslands();
  player.Shot("islands from the seaside island");
  const Rect page = ScreenRect(player.Find("InstanceEntryView/Scroll View"));
  const std::string card = kLoneCard;
  for (const std::string& part : {card, card + "/PathP", card + "/Tip/Pathed", card + "/Btn"}) {
    ASSERT_TRUE(player.Sees(part)) << part;
    const Rect shown = ScreenRect(player.Find(part));
    EXPECT_EQ(page.Intersection(shown), shown) << part << " is cut by the page's edge";
  }
  EXPECT_EQ(player.Reads(card + "/Tip/Pathed"), "You are here");
}

// Back from the main line's page to the seaside island's, the page shows its own card alone: no
// card of the main line peeks in at its edge.
TEST_F(ScrapsJourney, APageShowsNoCardOfTheNextPage) {
  AtHomeAsTheSeasideIslandRuns();
  OpenTheIslands();
  player.Tap("InstanceEntryView/MainInstanceBtn_InstanceEntryToggle");
  player.Wait(2);
  player.Tap("InstanceEntryView/ToggleGroupRoot/InstanceEntryToggle0");
  player.Wait(2);
  player.Shot("the seaside island's page again");
  const Rect page = ScreenRect(player.Find("InstanceEntryView/Scroll View"));
  const std::string mainLine = "InstanceEntryView/DuplicateRoot_1_Explore_Adventure";
  for (int slot = 0; slot < player.Count(mainLine + "/DuplicateRoot1GoParent/*"); ++slot) {
    const std::string card = Format("{0}/DuplicateRoot1GoParent/*[{1}]/Root", mainLine, slot);
    if (!player.Sees(card)) continue;
    EXPECT_FALSE(page.Overlaps(ScreenRect(player.Find(card)))) << card;
  }
}

// The seaside island's plots take the wheat that its tasks ask for.
TEST_F(ScrapsJourney, TheSeasideIslandsPlotsAreSownWithWheat) {
  LandOnTheSeasideIsland();
  player.Tap(island::kPlotA);
  player.WaitFor("DialogFarmCropsPlant/Seed1");
  player.Drag("DialogFarmCropsPlant/Seed1", {island::kPlotA, island::kPlotB, island::kPlotC});
  player.WaitUntilQuiet();
  player.Shot("the seaside island sown");
  EXPECT_EQ(server.Look([](sandbox::Player& farmer) {
    return farmer.Part<sandbox::Plots>().growing.size();
  }),
            3u);
}

// The help comes by itself at the first opening only; its pages turn by a long swipe or by the
// arrows, never past either end.
TEST_F(ScrapsJourney, TheHelpComesOnceAndItsPagesTurnBySwipesAndArrows) {
  const std::string help = "ScrapsViewTip";
  const auto centred = [&](const char* page) {
    return player.FromMiddle(help + "/Pages/" + page) < 100;
  };
  CollectionRuns(40);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.OpenBy("HudGiftAndActivityView/ScrapsIconBtn2", help + "/CloseButton");
  EXPECT_TRUE(centred("Page1"));
  EXPECT_FALSE(player.Sees(help + "/LeftBtn"));
  const ScreenPoint right{1250, 540};
  const ScreenPoint left{700, 540};
  // Nothing lies before the first page, and a short swipe turns nothing.
  player.Drag(left, {right});
  player.Wait(1);
  player.Drag(right, {ScreenPoint{1200, 540}});
  player.Wait(1);
  EXPECT_TRUE(centred("Page1"));

  player.Drag(right, {left});
  player.Wait(1);
  player.Shot("scraps help second page");
  EXPECT_TRUE(centred("Page2"));
  EXPECT_TRUE(player.Sees(help + "/LeftBtn"));
  EXPECT_TRUE(player.Sees(help + "/RightBtn"));
  player.Tap(help + "/RightBtn");
  player.Wait(1);
  EXPECT_TRUE(centred("Page3"));
  EXPECT_FALSE(player.Sees(help + "/RightBtn"));
  player.Drag(right, {left});
  player.Wait(1);
  EXPECT_TRUE(centred("Page3"));
  player.Drag(left, {right});
  player.Wait(1);
  EXPECT_TRUE(centred("Page2"));
  player.Tap(help + "/LeftBtn");
  player.Wait(1);
  EXPECT_TRUE(centred("Page1"));

  player.Back();
  player.WaitUntilGone(help);
  player.Tap(std::string(kView) + "/closeButton");
  player.WaitUntilGone(kView);
  OpenTheCollection();
  EXPECT_FALSE(player.Sees(help));
}

// A gift that brings nothing to show moves the cards on at once: card 0 shrinks evenly, and a close
// press while the cards move only lets them go.
TEST_F(ScrapsJourney, AGiftWithoutRewardsShrinksItsCardEvenlyAndTheFirstCloseWaits) {
  player.prepare = [] {
    ReplaceTable<ScrapsPaper_ScoreData>(
        "ID,NextID,Gid,UnlockIndex,Item,Score",
        {"3011,3012,301001,1,,10", "3012,3013,301001,2,0_2_20,20", "3013,-1,301001,3,0_8_15,30"});
  };
  CollectionRuns(40);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheCollection();
  const std::string card = std::string(kView) + "/centerRoot/*[0]";
  const Handle<Node> first = player.Find(card);
  ExpectError("ScrapsView_GiftItem.iconBtnHandler() " + std::to_string(kScraps) +
              ", 40, 10, ID=3011");
  player.Tap(card + "/exchangeButton");
  for (int frame = 0; frame < 100 && first->LocalScale().x > 0.999f; ++frame) player.Wait(0.02);
  player.Wait(0.23);
  EXPECT_NEAR(first->LocalScale().x, 0.52, 0.06) << "halfway through the shrink";

  player.Tap(std::string(kView) + "/closeButton");
  EXPECT_TRUE(player.Sees(kView));
  player.Wait(2);
  player.Tap(std::string(kView) + "/closeButton");
  player.WaitUntilGone(kView);
}

// While an island's scraps run, the gift row's own scraps icon stays hidden beside the island's;
// once another activity changes its phase, it binds the countdown of the scraps island's activity.
TEST_F(ScrapsJourney, TheGiftRowsScrapsIconStaysHiddenAndBindsTheIslandsCountdown) {
  constexpr int kHoliday = 22;
  CollectionRuns(40);
  server.Arrange([](sandbox::Player& farmer) {
    const auto later = MakeRef<protos::ActivityInfo>();
    later->activityType = kHoliday;
    later->icon = 2299;
    later->startTime = farmer.Now() + 60'000;
    later->endTime = farmer.Now() + 86'400'000;
    farmer.Part<sandbox::ActivitySchedule>().announced.push_back(later);
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("HudGiftAndActivityView/ScrapsIconBtn2"));
  const Handle<Node> icon = player.Find("HudGiftAndActivityView")->FindDeep("ScrapsIconBtn");
  ASSERT_TRUE(icon && icon->Get<ScrapsIcon>());
  EXPECT_FALSE(icon->FindDeep("TimeText")->Get<TimerComponent>());
  player.Wait(90);
  EXPECT_FALSE(icon->ActiveSelf());
  EXPECT_TRUE(icon->FindDeep("TimeText")->Get<TimerComponent>());
}

// Days moved on to the seaside island's run show its scraps at home under the island's button, in
// a picture of their own, and a tap opens the collection: they wore the trophy of the rank button
// above them, whose tap leads to the island, and so read as a second rank.
TEST_F(ScrapsJourney, DaysMovedOnToTheRunShowItsScrapsOnTheStripInAPictureOfTheirOwn) {
  const auto picture = [this](const std::string& path) {
    return player.Find(path)->Get<Image>()->sprite->texture->Pixels().pixels;
  };
  server.SetLevel(30);
  server.StartActivitiesAgo(kSixWeeksMs - 2 * 86'400'000 + 60'000);
  server.ListAsDeveloper();
  player.EnterIsland();
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/ScrapsIconBtn2"));
  const int home = GameApp::Resolve<IInstanceDataModule>()->InstanceId();

  server.Command({"days 2"});
  player.Sync();
  player.WaitUntilQuiet();
  player.Wait(3);
  player.Shot("the seaside scraps on the strip");
  const std::string scraps = "HudGiftAndActivityView/ScrapsIconBtn2";
  ASSERT_TRUE(player.Sees(scraps + "/Icon"));
  EXPECT_FALSE(picture(scraps + "/Icon") ==
               picture("HudGiftAndActivityView/DuplicateRankBtn/Icon"));
  OpenTheCollection();
  EXPECT_TRUE(player.Sees(kView));
  EXPECT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), home);
}

// The multiplier is bought once in the store; its button then stays grey.
TEST_F(ScrapsJourney, TheMultiplierIsBoughtOnce) {
  CollectionRuns(0);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheCollection();
  player.Tap(std::string(kView) + "/BonusTog");
  player.Shot("scraps multiplier");
  EXPECT_EQ(player.Reads(std::string(kView) + "/paynumText"), "$2.99");
  player.Tap(std::string(kView) + "/payButton");
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_EQ(player.Reads(std::string(kView) + "/paynumText"), "Bought");
  player.Tap(std::string(kView) + "/payButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);
}

// Days moved on past the run's end drop its island's paper, and a reply that was on its way before
// they moved on brings no paper back, in the running game or after the next start.
TEST_F(ScrapsJourney, TheDaysMovedPastTheRunsEndDropItsPaper) {
  const auto papers = [] { return Injected<IScrapsDataImpl>()->GetPaperDataDic().size(); };
  CollectionRuns(40);
  server.ListAsDeveloper();
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_EQ(papers(), 1u);

  server.Command({"days 8"});
  player.Sync();
  player.WaitUntilQuiet();
  EXPECT_EQ(papers(), 0u);
  protos::TryGetScrapsPaperData_S late;
  late.dataList.push_back(MakeRef<protos::ScrapsPaperDataBean>());
  late.dataList.back()->groupId = kIsland;
  NetManager::Announce(protos::TryGetScrapsPaperData_C::kId, late);
  player.Wait(1);
  EXPECT_EQ(papers(), 0u);
  EXPECT_FALSE(Injected<IScrapsDataImpl>()->IsOpen(0));

  player.Restart();
  CloseTheLoginPopups(player);
  player.WaitUntilQuiet();
  EXPECT_EQ(papers(), 0u);
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/ScrapsIconBtn2"));
}

// A collection opened for an island whose paper the client lacks stays empty, and when the list of
// activities comes again it says that it has no paper to weigh the island's run against.
TEST_F(ScrapsJourney, ACollectionWithoutItsPaperSaysSoWhenTheActivitiesCome) {
  ExpectError("ScrapsView.onOpen() _paperData is null, instanceId:" + std::to_string(kIsland));
  ExpectError("ScrapsView.handleEvent() _paperData is null");
  server.SetLevel(3);
  player.EnterIsland();
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  OpenView(kView, kIsland);
  player.WaitFor(kView);
  NetManager::Post(protos::GetAllActivity_C());
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees(kView));
}

}  // namespace
}  // namespace thornvale
