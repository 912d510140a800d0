#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "buildings/building_utils.h"
#include "characters/dog/pet_box_data_module.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "core/client_state.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/scene/screen.h"
#include "instances/instance_data_module.h"
#include "modes/explore/chapter/explore_events.h"
#include "sandbox/activities.h"
#include "sandbox/activity_calendar.h"
#include "sandbox/characters.h"
#include "sandbox/explore.h"
#include "sandbox/festival_buildings.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/history.h"
#include "sandbox/sign_in.h"
#include "tables/Explore.h"
#include "tests/support/back_steps.h"
#include "tests/support/building_sight.h"
#include "tests/support/fishing_cove.h"
#include "tests/support/gift_row.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/login_popups.h"
#include "tests/support/merge_board.h"
#include "tests/support/mine_grid.h"
#include "tests/support/order_board.h"
#include "tests/support/running_activity.h"
#include "tests/support/screen_search.h"
#include "tests/support/tap_when_shown.h"
#include "tests/support/task_window.h"
#include "tests/support/willow_isle.h"
#include "tests/support/willow_ruin.h"
#include "ui/base_ui_view.h"
#include "ui/common/tip.h"
#include "ui/tween/ui_tweener.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using namespace island;

constexpr char kQuitOffer[] = "Popup_tip_twoBtnOneX";
constexpr char kDrops[] = "HudDropView";
// Corn, which grows long enough to be looked at.
constexpr char kSeed[] = "DialogFarmCropsPlant/Seed2";

enum class Answer {
  kClosesIt,
  // The view stays: it is kept off the back stack, or the back key does nothing on this screen.
  kIgnoresIt,
  // The view stays, and as nothing else is open over the island the back key offers to quit.
  kOffersToQuit,
};

// What is on top when the back key is pressed, and how the player gets there. A new view joins
// the table with a row of its own.
struct BackCase {
  const char* top;
  void (*open)(JourneyPlayer&, JourneyServer&);
  Answer answer = Answer::kClosesIt;
  // A layer of the view's own, which closes with it.
  const char* layer = nullptr;
};

// On the island with this much wheat in the warehouse, the client told of it. What is added comes
// in as any grant does, so the daily tasks that count wheat gained count it too.
void OnTheIslandWithWheat(JourneyPlayer& player, JourneyServer& server, int wheat) {
  constexpr int kWheat = 1001;
  player.EnterIsland();
  server.Set(sandbox::Items(kWheat, wheat));
  player.Sync();
}

void OpenedOnTheIsland(JourneyPlayer& player, const char* key) {
  player.EnterIsland();
  OpenView(key);
}

// Over the island once the window of the first task has gone.
void OpenedWithoutTheTaskWindow(JourneyPlayer& player, const char* key) {
  player.EnterIsland();
  PutTheTaskWindowAway(player);
  OpenView(key);
}

void Tapped(JourneyPlayer& player, Vec2i cell) {
  player.EnterIsland();
  player.Tap(cell);
}

void GrowingCrop(JourneyPlayer& player, JourneyServer& server) {
  // A new farmer's first crops ripen at once.
  server.Arrange([](sandbox::Player& farmer) { sandbox::CountHistory(farmer, "Plant", 10); });
  Tapped(player, kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag(kSeed, {kPlotA});
  player.WaitUntilQuiet();
  player.Tap(kPlotA);
}

// The apple tree regrows after its apples are picked, and a tap offers to hurry it.
void HurryingTheAppleTree(JourneyPlayer& player, JourneyServer&) {
  constexpr char kGift[] = "BuildingGiftTag/GiftTagParent/GiftButton";
  player.EnterIsland();
  player.Tap(kGift);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("HudDropView");
  player.WaitFor("BuildingGiftTag/nodeTimer/txtTimer");
  player.Tap(kGift);
}

// The bolt of the top bar opens the panel that buys energy with diamonds.
void BuyingEnergy(JourneyPlayer& player, JourneyServer&) {
  player.EnterIsland();
  PutTheTaskWindowAway(player);
  player.Tap("hud_main/EnIcon");
}

// A good chosen in the warehouse asks how many to sell.
void SellingAGood(JourneyPlayer& player, JourneyServer& server) {
  OnTheIslandWithWheat(player, server, 4);
  OpenView("WareHouseView");
  player.Tap("WareHouseView/Content/*[0]");
}

// What the warehouse's next level adds, over the offer to upgrade it.
void TheNextLevel(JourneyPlayer& player, JourneyServer&) {
  Tapped(player, kWarehouse);
  TapWhenShown(player, "BuildUp/TipBtn");
}

// The mill's gains and buffs, over the mill.
void TheMillsBuffs(JourneyPlayer& player, JourneyServer&) {
  Tapped(player, kFeedMill);
  TapWhenShown(player, "PlantView2/BuffBtn");
}

// The warehouse's help, from its button beside the room, which puts the help in the warehouse's
// place: the back key then closes the help, and nothing is left of the warehouse to close.
void TheWarehousesHelp(JourneyPlayer& player, JourneyServer&) {
  OpenedOnTheIsland(player, "WareHouseView");
  player.Tap("WareHouseView/tipButton");
}

void PrivacyOnTheAgreement(JourneyPlayer& player, JourneyServer&) {
  player.Launch();
  player.Tap("UserAgreementView/Privacy");
}

void PrivacyFromAbout(JourneyPlayer& player, JourneyServer&) {
  player.EnterIsland();
  OpenView("AboutGameView");
  player.Tap("AboutGameView/Privacy");
}

void TwoButtons(JourneyPlayer& player, JourneyServer&) {
  player.EnterIsland();
  Tip::P2("Sell the wheat?", {});
}

void OneButton(JourneyPlayer& player, JourneyServer&) {
  player.EnterIsland();
  Tip::P1("The well is dry.", {});
}

void APrice(JourneyPlayer& player, JourneyServer&) {
  player.EnterIsland();
  Tip::PPriceCurrency(CurrencyType::Di, 5, {});
}

void APurchase(JourneyPlayer& player, JourneyServer&) {
  player.EnterIsland();
  Tip::ConfirmBuy(CurrencyType::Co, "20", true, {});
}

// Once the market's explanation over it is closed.
void TheMarket(JourneyPlayer& player, JourneyServer&) {
  OpenedOnTheIsland(player, "MarketView");
  player.WaitFor("MarketViewTips");
  player.Wait(1);
  player.Back();
  player.WaitUntilGone("MarketViewTips");
}

// A tap on an elf opens its food beside it.
void FeedingAnElf(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kMoss = 18020;
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  player.EnterIsland();
  PutTheTaskWindowAway(player);
  player.Tap(FarmElfAIController::Instance().GetHeroByCid(kMoss)->GetNode()->FindDeep("Figure"));
}

// A pet box that the dog dug up is opened for free by the button that a tap on it shows.
void APetBoxsButton(JourneyPlayer& player, JourneyServer&) {
  constexpr int kPetBox = 870201;
  player.EnterIsland();
  PutTheTaskWindowAway(player);
  const Ref<PetBoxDataModule> boxes = GameApp::Resolve<PetBoxDataModule>();
  boxes->OnEnter(Format("{0}_{1}_{2}_0", kFreeCell.x, kFreeCell.y, kPetBox));
  player.WaitUntilQuiet();
  boxes->ReplaceBuilding();
  player.Tap(kFreeCell);
}

// A tap on Willow Isle's driftwood hut opens the price that keeps it.
void TheDriftwoodHutsPrice(JourneyPlayer& player, JourneyServer& server) {
  player.EnterIsland();
  willow_ruin::Visit(player, server);
  player.WaitFor("BuildingTipTag_Duplicate(Clone)/autoParent");
  player.Tap("BuildingTipTag_Duplicate(Clone)/autoParent");
}

// The task strip shows a new player's first task in a window by itself.
void TheFirstTask(JourneyPlayer& player, JourneyServer&) { player.EnterIsland(); }

// A farmer of that level on the island, past the popups of the login.
void OnTheIslandAtLevel(JourneyPlayer& player, JourneyServer& server, int level) {
  server.SetLevel(level);
  player.EnterIsland();
  CloseTheLoginPopups(player);
}

// A farmer of the level at which the modes, the skins and the islands have opened.
void OnTheRoad(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kEveryModeOpen = 6;
  OnTheIslandAtLevel(player, server, kEveryModeOpen);
}

void TheCove(JourneyPlayer& player, JourneyServer& server) {
  OnTheRoad(player, server);
  player.Tap("FeaturesView/FishingBtn/mainBtn");
  fishing_cove::CloseTheHelp(player);
}

void TheCovesTackle(JourneyPlayer& player, JourneyServer& server) {
  TheCove(player, server);
  player.Tap("FishingView/ToolBtn");
}

// A fish landed with the rod, shown over the cove.
void TheCatch(JourneyPlayer& player, JourneyServer& server) {
  server.Give(sandbox::Items(fishing_cove::kWorm, 1));
  TheCove(player, server);
  player.WaitUntilQuiet();
  fishing_cove::LandAFish(player);
  player.WaitFor("FishingResultOneView/continueBtn");
}

// The largest of a fish caught, from its details in the cove's fish book.
void TheFishsRanking(JourneyPlayer& player, JourneyServer& server) {
  TheCatch(player, server);
  player.Tap("FishingResultOneView/continueBtn");
  player.WaitUntilGone("FishingResultOneView");
  player.WaitUntilQuiet();
  player.Tap("FishingView/CollectBtn");
  TapWhenShown(player, "FishingAtlasView/detailToggle");
  player.WaitUntilQuiet();
  player.Tap("FishingAtlasView/rankBtn");
}

void TheMine(JourneyPlayer& player, JourneyServer& server) {
  OnTheRoad(player, server);
  PutTheTaskWindowAway(player);
  player.Tap(PictureOf(kMine));
}

void DiggingInTheMine(JourneyPlayer& player, JourneyServer& server) {
  TheMine(player, server);
  TapWhenShown(player, "RoleMineSelectLayerView/GridRoot/*[0]/Bg");
}

// Ending a run with a cell dug offers to recover the pickaxes.
void EndingTheMinesRun(JourneyPlayer& player, JourneyServer& server) {
  const MinePoint dug{2, 1};
  OnTheRoad(player, server);
  PutTheTaskWindowAway(player);
  player.Tap(PictureOf(kMine));
  TapWhenShown(player, "RoleMineSelectLayerView/GridRoot/*[0]/Bg");
  player.WaitFor(mine_grid::Cell(dug));
  player.WaitUntilQuiet();
  mine_grid::Dig(player, dug);
  player.Tap("RoleMineView/ResetBtn");
}

void TheExpeditions(JourneyPlayer& player, JourneyServer& server) {
  OnTheRoad(player, server);
  player.Tap("FeaturesView/ExploreBtn");
}

void OnAnExpedition(JourneyPlayer& player, JourneyServer& server) {
  TheExpeditions(player, server);
  TapWhenShown(player, "BattleChapterSelectedView/Btn");
}

void TheExpeditionsMap(JourneyPlayer& player, JourneyServer& server) {
  OnAnExpedition(player, server);
  TapWhenShown(player, "ExploreMainView/MapBtn");
}

// A monster met on the road asks to be fought.
void AMonsterOnTheRoad(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kMonster = 3;
  OnAnExpedition(player, server);
  player.WaitFor("ExploreMainView/Title");
  player.WaitUntilQuiet();
  OpenView("ExploreFightingEventView", ExploreEventViewArg{.row = Explore_Event::Get(kMonster)});
}

void TheMagicSandbox(JourneyPlayer& player, JourneyServer& server) {
  OnTheRoad(player, server);
  player.Tap(PictureOf(kMagicSandbox));
}

void OnTheMergeBoard(JourneyPlayer& player, JourneyServer& server) {
  TheMagicSandbox(player, server);
  TapWhenShown(player, "MergeGameEntranceView/Entrance");
  player.WaitFor("MergeGameMainView/NextItem/icon");
  player.WaitUntilQuiet();
}

// A skill taken in hand on the board, which marks the pieces it may be used on.
void TheMergeSkill(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kClear = 43015001;
  server.Give(sandbox::Items(kClear, 1));
  OnTheMergeBoard(player, server);
  player.Tap("MergeGameMainView/SkillItem1/icon");
}

// The board's rules, over the board that the back key leaves alone.
void TheMergeRules(JourneyPlayer& player, JourneyServer& server) {
  OnTheMergeBoard(player, server);
  player.Tap("MergeGameMainView/HintBtn");
  player.WaitFor("MergeGameRulesView/Content");
}

// The last step of a game ends it, and the board's worth is counted up.
void TheMergeGamesEnd(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kShell = 4308201;
  ArrangeMergeGame(server, {{13, 13, kShell}}, 1);
  OnTheRoad(player, server);
  EnterTheRunningMergeGame(player);
  player.Drag(kNextPiece, {Vec2i(17, 17)});
  // Out of steps, the offer of more is turned down.
  TapWhenShown(player, "CommonWatchADPop/CloseBtn");
}

void TheBalloonsFlights(JourneyPlayer& player, JourneyServer& server) {
  OnTheRoad(player, server);
  player.Tap(PictureOf(kAirport));
}

void TheIslandsToVisit(JourneyPlayer& player, JourneyServer& server) {
  OnTheRoad(player, server);
  player.Tap(PictureOf(kVisitLodge));
}

// Mira's island, which the balloon reaches from the airport's list.
void OnMirasIsland(JourneyPlayer& player, JourneyServer& server) {
  constexpr char kMira[] = "OtherFarmBuildEntranceView/ItemRoot/*[2]";
  TheIslandsToVisit(player, server);
  TapWhenShown(player, std::string(kMira) + "/root");
  TapWhenShown(player, std::string(kMira) + "/goBtn");
  player.WaitFor("OtherFarmBuildingMainView/closeButton", 30);
  player.WaitFor("bubbleBtn");
  player.WaitUntilQuiet();
}

void CommentingOnAVisit(JourneyPlayer& player, JourneyServer& server) {
  OnMirasIsland(player, server);
  player.Tap("OtherFarmBuildingMainView/ad2Button");
}

// A mill of Mira's that asks for help.
void ANeighboursRequest(JourneyPlayer& player, JourneyServer& server) {
  OnMirasIsland(player, server);
  player.Tap("bubbleBtn");
}

// The red packet of a like on a neighbour's island, reached from the ship ranking.
void ALikesRedPacket(JourneyPlayer& player, JourneyServer& server) {
  OnTheRoad(player, server);
  OpenShipRanking(player);
  player.Tap("ShipRankView/RankScroll/Content/*[0]/Visit");
  player.WaitFor("OtherFarmBuildingMainView/closeButton", 30);
  player.WaitUntilQuiet();
  player.Tap("OtherFarmBuildingMainView/LikeButton");
}

// The visit centre's board of neighbours' comments, with a button of a comment's row tapped.
void TheVisitCentre(JourneyPlayer& player, JourneyServer& server, const char* button) {
  constexpr char kBoard[] = "OtherFarmMessageView/MessageBoardScrollbar";
  OnTheRoad(player, server);
  OpenView("OtherFarmMessageView");
  player.WaitFor(kBoard);
  player.WaitUntilQuiet();
  player.Tap(std::string(kBoard) + "/Content/*[0]/" + button);
}

// Red packets of lucky money to leave on the island for visitors, to confirm.
void SendingRedPackets(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kLuckMoney = 55555555;
  server.Give(sandbox::Items(kLuckMoney, 100));
  OnTheRoad(player, server);
  OpenView("OtherFarmMessageView");
  TapWhenShown(player, "OtherFarmMessageView/package1Field");
  player.Type("10");
  player.Tap("OtherFarmMessageView/package2Field");
  player.Type("3");
  player.Tap("OtherFarmMessageView/Send");
}

void TappedOnTheRoad(JourneyPlayer& player, JourneyServer& server, const char* button) {
  OnTheRoad(player, server);
  player.Tap(button);
}

// A skin of the shop that the player's skin coins pay for, and the new skin once it is bought.
void BuyingASkin(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kSkinCoin = 43040006;
  server.Set(sandbox::Items(kSkinCoin, 100));
  TappedOnTheRoad(player, server, "FeaturesView/SkinBtn");
  player.Tap("BuildingSkinMainView/shopItemContent/*[0]/priceBtn");
}

void TheNewSkin(JourneyPlayer& player, JourneyServer& server) {
  BuyingASkin(player, server);
  player.WaitFor("BuySkinView/Buy");
  player.Wait(1);
  player.Tap("BuySkinView/Buy");
}

// Every skin of a tab of the shop, bought at once, and what the purchase brought.
void BuyingATab(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kSkinCoin = 43040006;
  server.Set(sandbox::Items(kSkinCoin, 100));
  TappedOnTheRoad(player, server, "FeaturesView/SkinBtn");
  TapWhenShown(player, "BuildingSkinMainView/tabButtonContent/*[1]/Btn");
  player.Wait(0.5);
  player.Tap("BuildingSkinMainView/buyall");
}

void TheTabBought(JourneyPlayer& player, JourneyServer& server) {
  BuyingATab(player, server);
  player.WaitFor("BuyMulitySkinView/Buy");
  player.Wait(1);
  player.Tap("BuyMulitySkinView/Buy");
}

// While the time-limited activity runs, with its day's order board.
void ScuraRuns(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kScura = 1;
  server.SetLevel(4);
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, kScura, 199)->giftGroupId = 101; });
  player.EnterIsland();
  PutTheTaskWindowAway(player);
}

// The rules stand over the board at its first opening.
void TheScuraRules(JourneyPlayer& player, JourneyServer& server) {
  ScuraRuns(player, server);
  TapWhenShown(player, "CommonView/TimeLimitActivityBtn", 3);
  player.WaitFor("TimeLimitActivityTipsView/CloseBtn", 3);
}

// The activity's window, from the activity centre's way to it.
void TheScuraWindow(JourneyPlayer& player, JourneyServer& server) {
  ScuraRuns(player, server);
  OpenView("ActivityCenterView");
  TapWhenShown(player, "ActivityCenterView/Content/*[0]/unlockButton", 3);
  player.WaitFor("TimeLimitActivityTipsView/CloseBtn", 3);
  player.Wait(1);
  player.Tap("TimeLimitActivityTipsView/CloseBtn");
  player.WaitFor("TimeLimitActivityView/CloseBtn", 3);
  player.WaitUntilQuiet();
}

// The pointer that then shows the pass has gone by itself.
void TheScuraBoard(JourneyPlayer& player, JourneyServer& server) {
  TheScuraRules(player, server);
  player.Wait(1);
  player.Tap("TimeLimitActivityTipsView/CloseBtn");
  player.WaitUntilGone("TimeLimitActivityTipsView");
  player.WaitFor("WorkNodeView_ArrowGuide2");
  player.WaitUntilGone("WorkNodeView_ArrowGuide2", 5);
}

// The skins of the bench, from the bought skin's way to wear it.
void TheBenchsSkins(JourneyPlayer& player, JourneyServer& server) {
  TheNewSkin(player, server);
  player.WaitFor("SkinPopUp/confirmBtn");
  player.Wait(2);
  player.Tap("SkinPopUp/confirmBtn");
  player.Wait(1.5);
  player.Tap("BuildingSkinMainView/=" + Game::Localize("skin_bench_sky") + "/../useBtn");
}

constexpr char kCalendar[] = "ActivityCalendarView";

// The holiday's card in the activity centre's calendar, while the holiday runs.
void TheHolidaysCard(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kHoliday = 22;
  constexpr int kGroup = 2201;
  server.SetLevel(6);
  server.Arrange([](sandbox::Player& farmer) {
    const auto run = RunAlone(farmer, kHoliday, 2299);
    run->giftGroupId = kGroup;
    farmer.Part<sandbox::ActivityCalendar>().entries.push_back({.activityType = kHoliday,
                                                                .startTime = run->startTime,
                                                                .endTime = run->endTime,
                                                                .giftGroupId = kGroup});
  });
  player.EnterIsland();
  // The holiday's ladder of offers greets the login first.
  player.WaitFor("GridGiftView");
  player.Back();
  PutTheTaskWindowAway(player);
  player.Tap(PictureOf(kActivityCentre));
  player.WaitFor(kCalendar, 5);
  player.Wait(0.5);
  player.Tap(std::string(kCalendar) + "/MessageScrollbar/Content/*[0]/Btn");
}

// The holiday's gifts, from its card in the calendar.
void TheHolidaysGifts(JourneyPlayer& player, JourneyServer& server) {
  TheHolidaysCard(player, server);
  player.Wait(0.3);
  player.Tap(std::string(kCalendar) + "/ActivityCalendarTips/JumpBtn");
}

// The season's ranking, whose rules stand over it at its first opening.
void TheSeasonsRules(JourneyPlayer& player, JourneyServer& server) {
  server.Arrange(sandbox::OpenRankingSeasons);
  server.SetLevel(3);
  player.EnterIsland();
  PutTheTaskWindowAway(player);
  TapWhenShown(player, "HudGiftAndActivityView/RankingActivityBtn", 3);
  player.WaitFor("RankingActivityDescTips/close", 3);
}

void TheSeasonsRanking(JourneyPlayer& player, JourneyServer& server) {
  TheSeasonsRules(player, server);
  player.Wait(1);
  player.Tap("RankingActivityDescTips/close");
  player.WaitFor("RankingActivityView/GroupRoot/*/RankBg", 3);
  player.WaitUntilQuiet();
}

// The newbie calendar of a farmer who has reached its level.
void TheCalendar(JourneyPlayer& player, JourneyServer& server) {
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) { farmer.Part<sandbox::SignIn>().group = 1; });
  player.EnterIsland();
}

// A rise of the account level, celebrated once its collect button shows.
void TheLevelUp(JourneyPlayer& player, JourneyServer& server) {
  player.EnterIsland();
  server.Give(sandbox::Experience(35));
  player.Sync();
  player.WaitFor("AccountLevelUpView/CollectBtn");
}

// The first back key closes the first task's window, which the login pops; the second asks.
void TheOfferToQuit(JourneyPlayer& player, JourneyServer&) {
  player.EnterIsland();
  player.WaitFor("MainTaskWindowView");
  player.Back();
  player.WaitUntilGone("MainTaskWindowView");
  player.Back();
}

// The festivals' windows, from their entrances while they run.
void TheEasterFestival(JourneyPlayer& player, JourneyServer& server) {
  server.SetLevel(6);
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, 101, 10101); });
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Tap("HudGiftAndActivityView/EasterDayBtn");
}

void TheChristmasTree(JourneyPlayer& player, JourneyServer& server) {
  server.SetLevel(6);
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, 23, 2301)->giftGroupId = 2301; });
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Tap(Vec2i{30, 140});
}

// The tree's big reward, from its button in the festival's window.
void TheChristmasReward(JourneyPlayer& player, JourneyServer& server) {
  TheChristmasTree(player, server);
  player.WaitFor("ChristmasView/titleText", 5);
  player.Wait(1);
  if (player.Sees("ChristmasView/closeBtn2")) player.Tap("ChristmasView/closeBtn2");
  player.Tap("ChristmasView/openrewardBtn");
}

// A farmer whose gift centre has packs and whose step gifts run (they start an hour after the first
// login), with the strip's gift icons in view.
void TheGiftIcons(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kGiftCentreLevel = 4;
  constexpr int64_t kHourMs = 3'600'000;
  server.StartActivitiesAgo(kHourMs);
  OnTheIslandAtLevel(player, server, kGiftCentreLevel);
  // The window of the first task, which stands aside while a view is open and comes back after.
  player.Back();
  player.WaitUntilGone("MainTaskWindowView");
  ShowTheGiftRow(player);
}

// The gift centre's page in the gift collection, which the three-grid icon opens.
void TheGiftCentreInTheCollection(JourneyPlayer& player, JourneyServer& server) {
  TheGiftIcons(player, server);
  player.Tap("HudGiftAndActivityView/ThreegridBtn");
  TapWhenShown(player, "ActivityCollectionView/ActivityGiftBtn");
}

// The gift centre's page in the hub of offers, on the hub's page of gifts.
void TheGiftCentreInTheHub(JourneyPlayer& player, JourneyServer& server) {
  TheGiftIcons(player, server);
  player.Tap("HudGiftAndActivityView/ActivityCollection");
  player.WaitFor("ActivityGiftView");
}

// The festival's packs, a page of the hub while the festival runs.
void TheFestivalsPacksInTheHub(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kFestival = 44;
  server.SetLevel(3);
  server.Arrange(
      [](sandbox::Player& farmer) { RunAlone(farmer, kFestival, 4499)->tbGroupId = 4401; });
  player.EnterIsland();
  player.Tap("HudGiftAndActivityView/OperatingCenterBtn");
  player.WaitFor("OperatingCenterView/BtnGroup");
  player.Tap("OperatingCenterView/BtnGroup/=" + Game::Localize("opc_festival_gift"));
}

// Opens the view by its key, as the features that lead to it do.
#define OPENED(key) [](JourneyPlayer& player, JourneyServer&) { OpenedOnTheIsland(player, key); }
#define ON_THE_ISLAND(key) \
  BackCase { key, OPENED(key) }

const BackCase kCases[] = {
    ON_THE_ISLAND("AboutGameView"),
    ON_THE_ISLAND("AccountDeletionView"),
    ON_THE_ISLAND("AccountInfoView"),
    ON_THE_ISLAND("AccountRenameView"),
    ON_THE_ISLAND("AccountSelectHeadIconView"),
    ON_THE_ISLAND("AccountTaskDogView"),
    ON_THE_ISLAND("AchievementView"),
    ON_THE_ISLAND("ActivityCalendarView"),
    ON_THE_ISLAND("ActivityCenterView"),
    ON_THE_ISLAND("ActivityGift_NewPresent"),
    ON_THE_ISLAND("ActivityGiftDuplicateView"),
    ON_THE_ISLAND("ActProduceInstruction"),
    ON_THE_ISLAND("AdGiftFillgaps"),
    ON_THE_ISLAND("AdGiftView"),
    ON_THE_ISLAND("AdorablePetSanctuaryView"),
    ON_THE_ISLAND("AdSignRewardView"),
    ON_THE_ISLAND("ADVIPView"),
    ON_THE_ISLAND("AirportSelectView"),
    ON_THE_ISLAND("AirportView"),
    ON_THE_ISLAND("AirportVisitView"),
    ON_THE_ISLAND("BadCommentView"),
    ON_THE_ISLAND("BattleBossSelectView"),
    ON_THE_ISLAND("BluePrintView"),
    ON_THE_ISLAND("BuildingCardSlotSelectView"),
    ON_THE_ISLAND("BuildingTipTagView"),
    ON_THE_ISLAND("BuyCommon2BtnView"),
    ON_THE_ISLAND("BuyCommonItemView"),
    ON_THE_ISLAND("BuyCommonView"),
    ON_THE_ISLAND("ChampionView"),
    ON_THE_ISLAND("ChooseHeroView"),
    ON_THE_ISLAND("ChooseLanguageView"),
    ON_THE_ISLAND("CommentView"),
    ON_THE_ISLAND("CommonMaskEffTip"),
    ON_THE_ISLAND("CommonMaskTip"),
    ON_THE_ISLAND("CurrencyCommonView"),
    ON_THE_ISLAND("CurrencyToScoreView"),
    ON_THE_ISLAND("DailyTaskView"),
    ON_THE_ISLAND("DartActivityTipsView"),
    ON_THE_ISLAND("DeZaActivityView"),
    ON_THE_ISLAND("DeZaTipsView"),
    ON_THE_ISLAND("dialog_edit"),
    ON_THE_ISLAND("dialog_farm_reap"),
    ON_THE_ISLAND("DirectionGiftView"),
    ON_THE_ISLAND("DownloadView"),
    ON_THE_ISLAND("ElfTempleView"),
    ON_THE_ISLAND("ElvesFeedView"),
    ON_THE_ISLAND("EraUpgrade"),
    ON_THE_ISLAND("EraUpgradeView"),
    ON_THE_ISLAND("FaneActivityTipsView"),
    ON_THE_ISLAND("FarmBuffDescribesView"),
    ON_THE_ISLAND("FarmStoreNoPoepleView"),
    ON_THE_ISLAND("FarmStoreView"),
    ON_THE_ISLAND("FishingResultTenView"),
    ON_THE_ISLAND("FishingSwitchView"),
    ON_THE_ISLAND("GainExpSkipView"),
    ON_THE_ISLAND("GameFeed"),
    ON_THE_ISLAND("GameFeedReward"),
    ON_THE_ISLAND("GameFeedTips"),
    ON_THE_ISLAND("GathererCampView"),
    ON_THE_ISLAND("GetElfView"),
    ON_THE_ISLAND("GoldMonthCardView"),
    ON_THE_ISLAND("GoldPropsGiftView"),
    ON_THE_ISLAND("GraphicView"),
    ON_THE_ISLAND("HeroPhotosRewardView"),
    ON_THE_ISLAND("HeroPhotosShopView"),
    ON_THE_ISLAND("HistoryView"),
    ON_THE_ISLAND("IceGiftNewView"),
    ON_THE_ISLAND("IceGiftView"),
    ON_THE_ISLAND("IntegralActivityView"),
    ON_THE_ISLAND("InvitationPopView"),
    ON_THE_ISLAND("InvitationView"),
    ON_THE_ISLAND("JouneryPhotoPackageRewardView"),
    ON_THE_ISLAND("JouneryPhotosDetailView"),
    ON_THE_ISLAND("JouneryPhotosIntrView"),
    ON_THE_ISLAND("JouneryPhotosMainView"),
    ON_THE_ISLAND("JouneryPhotosOverView"),
    ON_THE_ISLAND("JouneryPhotosRewardView"),
    ON_THE_ISLAND("JouneryPhotosShopView"),
    ON_THE_ISLAND("JouneryPhotosTimeUp"),
    ON_THE_ISLAND("LeaveReturnRewardView"),
    ON_THE_ISLAND("LevelGiftPreview"),
    ON_THE_ISLAND("LevelShowView"),
    ON_THE_ISLAND("LimitActView"),
    ON_THE_ISLAND("LotteryTicketShareView"),
    ON_THE_ISLAND("LuckyOarTipView"),
    ON_THE_ISLAND("LuckyWheelGiftView"),
    ON_THE_ISLAND("MailView"),
    ON_THE_ISLAND("MainDmConfirmView"),
    ON_THE_ISLAND("MonsterHpTurnTableView"),
    ON_THE_ISLAND("NewPresentView"),
    ON_THE_ISLAND("OfficeSupport"),
    ON_THE_ISLAND("OpenChestBoxView"),
    ON_THE_ISLAND("OrderView"),
    ON_THE_ISLAND("PopToast_1Icon1Text"),
    ON_THE_ISLAND("popup_tip4"),
    ON_THE_ISLAND("Popup_tip_notice"),
    ON_THE_ISLAND("PopUpCommonView"),
    ON_THE_ISLAND("PopUpCommonView_1Icon1Text"),
    ON_THE_ISLAND("PopUpCommonView_2Icon1Text"),
    ON_THE_ISLAND("PopupTipOneBtnWithIcon"),
    ON_THE_ISLAND("PopupTipTwoBtn2"),
    ON_THE_ISLAND("PopupUpdateTip"),
    ON_THE_ISLAND("PrivacyView"),
    ON_THE_ISLAND("ProsperityFundViewModule"),
    ON_THE_ISLAND("ProsperityView"),
    ON_THE_ISLAND("RankingActivityWingView"),
    ON_THE_ISLAND("RareRewardView"),
    ON_THE_ISLAND("RewardView"),
    ON_THE_ISLAND("RewardView1"),
    ON_THE_ISLAND("RoleListStoreView"),
    ON_THE_ISLAND("RoleListView"),
    ON_THE_ISLAND("ScoreExchangeView"),
    ON_THE_ISLAND("ScrapsViewTip"),
    ON_THE_ISLAND("SelectItemView"),
    ON_THE_ISLAND("SelectServerView"),
    ON_THE_ISLAND("SettingAllView"),
    ON_THE_ISLAND("ShipOrderRewardView"),
    ON_THE_ISLAND("ShipOrderView"),
    ON_THE_ISLAND("ShipRankView"),
    ON_THE_ISLAND("ShipRankViewPros"),
    ON_THE_ISLAND("ShipVipView"),
    ON_THE_ISLAND("ShopMallView"),
    ON_THE_ISLAND("SixgridactivityView"),
    ON_THE_ISLAND("SkinHandBook"),
    ON_THE_ISLAND("SkinHandBookDetail"),
    ON_THE_ISLAND("SubscriptionMonthCardView"),
    ON_THE_ISLAND("ThreegridactivityView"),
    ON_THE_ISLAND("TimeLimitActivityShareView"),
    ON_THE_ISLAND("TimeLimitDuplicateShowView"),
    ON_THE_ISLAND("TipsMandatoryUpdateView_1"),
    ON_THE_ISLAND("TipsPopupAccountResetView"),
    ON_THE_ISLAND("TreasureGiftView"),
    ON_THE_ISLAND("TreasureRewardPopUp"),
    ON_THE_ISLAND("TurnTableStoreView"),
    ON_THE_ISLAND("UnlockNoticeView"),
    ON_THE_ISLAND("ViSupplyView"),
    {"WareHouseExceedView", &TheWarehousesHelp},
    ON_THE_ISLAND("WareHouseFreeDomView"),
    ON_THE_ISLAND("WarehouseGiftView"),
    ON_THE_ISLAND("WareHouseView"),
    ON_THE_ISLAND("WishingWellView"),
    ON_THE_ISLAND("WorldMapView"),
    ON_THE_ISLAND("ActHomeLikeInstruction"),
    ON_THE_ISLAND("ActPlantHarvestAtlas"),
    ON_THE_ISLAND("ActPlantHarvestInstruction"),
    ON_THE_ISLAND("ActRankInstructionView"),
    ON_THE_ISLAND("BattleBossInfoTip"),
    ON_THE_ISLAND("BattleBossProcessView"),
    ON_THE_ISLAND("ExploreReceiveRewardView"),
    ON_THE_ISLAND("FishingAtlasView"),
    ON_THE_ISLAND("FishingGiftNewView"),
    ON_THE_ISLAND("MineShopView"),
    ON_THE_ISLAND("OtherFarmMessageView"),
    ON_THE_ISLAND("Popup_tip_Emoji"),
    ON_THE_ISLAND("TemplateActivityJumpView"),
    ON_THE_ISLAND("TimeLimitActivityTipsView"),
    // The market explains itself at the first visit, over its own view.
    {"MarketViewTips", OPENED("MarketView")},
    {"MarketView", &TheMarket},
    // A host of pages opens on its first page, which goes with it.
    {"ActivityCollectionView", OPENED("ActivityCollectionView"), Answer::kClosesIt,
     "IceGiftNewView"},
    {"AdGiftAndSignView", OPENED("AdGiftAndSignView"), Answer::kClosesIt, "ViSupplyView"},
    {"TaskSignCollectionView", OPENED("TaskSignCollectionView"), Answer::kClosesIt,
     "ActivityDailyTaskView"},
    {"SettingToggleView", OPENED("SettingToggleView"), Answer::kClosesIt,
     "AccountSelectHeadIconView"},

    {"SwitchNumView", &SellingAGood},
    {"DialogFarmCropsPlant", [](JourneyPlayer& player, JourneyServer&) { Tapped(player, kPlotA); }},
    {"dialog_farm_grow", &GrowingCrop},
    {"PlantView2", [](JourneyPlayer& player, JourneyServer&) { Tapped(player, kFeedMill); }},
    {"ShowBuffView", &TheMillsBuffs},
    {"FeedCowView", [](JourneyPlayer& player, JourneyServer&) { Tapped(player, kCoop); }},
    {"BuildUp", [](JourneyPlayer& player, JourneyServer&) { Tapped(player, kWarehouse); }},
    {"BuildUpTip", &TheNextLevel},
    {"BuildingUnlockView", [](JourneyPlayer& player, JourneyServer&) { Tapped(player, kRuin); }},
    {"BuildingGiftTag/nodeSpeedUp", &HurryingTheAppleTree},
    {"hud_main/ViTips", &BuyingEnergy},
    {"ElfFeedView", &FeedingAnElf},
    {"BuildingUnLockTag/repair", &APetBoxsButton},
    {"BuildingTipTag_Duplicate(Clone)/clickParent", &TheDriftwoodHutsPrice},
    {"AgreementView", &PrivacyFromAbout},
    {"TemplateActivityView", &TheEasterFestival},
    {"PopupTipPriceCurrency", &APrice},
    {"ConfirmBuy", &APurchase},
    // A page of a collection goes with the collection.
    {"ActivityGiftView", &TheGiftCentreInTheCollection, Answer::kClosesIt,
     "ActivityCollectionView"},
    {"OperatingCenterView", &TheGiftCentreInTheHub, Answer::kClosesIt, "ActivityGiftView"},
    {"FestivalActivityGiftView", &TheFestivalsPacksInTheHub, Answer::kClosesIt,
     "OperatingCenterView"},
    // Off the back stack, yet answered as by its cancel button.
    {"PopupTipTwoBtn", &TwoButtons},
    // Off the back stack, and shut as by its cross: a second back key leaves the game running.
    {kQuitOffer, &TheOfferToQuit},
    // Kept off the back stack, and left as they are.
    {"PopupTipOneBtn", &OneButton},
    {"AccountLevelUpView", &TheLevelUp, Answer::kIgnoresIt},
    {"MovieView", OPENED("MovieView"), Answer::kIgnoresIt},
    // On the layers of the HUD, off the back stack.
    {"InstanceFunctionView",
     [](JourneyPlayer& player, JourneyServer&) {
       OpenedWithoutTheTaskWindow(player, "InstanceFunctionView");
     },
     Answer::kOffersToQuit},
    {"MainDmView",
     [](JourneyPlayer& player, JourneyServer&) {
       OpenedWithoutTheTaskWindow(player, "MainDmView");
     },
     Answer::kOffersToQuit},
    // The task window closes under the back key, as under a tap beside it.
    {"MainTaskWindowView", &TheFirstTask},
    {"TipsMandatoryUpdateView", OPENED("TipsMandatoryUpdateView"), Answer::kIgnoresIt},
    // The modes, the islands and the skins, each at the level at which it opens.
    {"FishingView", &TheCove},
    {"FishingSettingView", &TheCovesTackle},
    {"RoleMineSelectLayerView", &TheMine},
    {"RoleMineView", &DiggingInTheMine},
    {"BattleChapterSelectedView", &TheExpeditions},
    {"ExploreMainView", &OnAnExpedition, Answer::kClosesIt, "ExploreEventView"},
    {"MergeGameEntranceView", &TheMagicSandbox},
    // Away from the island the back key does nothing, with the rules open too.
    {"MergeGameRulesView", &TheMergeRules, Answer::kIgnoresIt},
    {"MergeGameUseSkillView", &TheMergeSkill, Answer::kIgnoresIt},
    {"BuySkinView", &BuyingASkin},
    {"SkinPopUp", &TheNewSkin},
    {"SkinListView", &TheBenchsSkins},
    {"RoleMineRecoverPickaxView", &EndingTheMinesRun},
    {"HolidayView", &TheHolidaysGifts},
    // The board is left by its own button.
    {"MergeGameMainView", &OnTheMergeBoard, Answer::kIgnoresIt},
    {"BallonDuplicateShowView", &TheBalloonsFlights},
    {"OtherFarmBuildEntranceView", &TheIslandsToVisit},
    {"InstanceEntryView",
     [](JourneyPlayer& player, JourneyServer& server) {
       TappedOnTheRoad(player, server, "CommonView/DuplicateShowBtn");
     }},
    {"BuildingSkinMainView",
     [](JourneyPlayer& player, JourneyServer& server) {
       TappedOnTheRoad(player, server, "FeaturesView/SkinBtn");
     }},
    {"FishingResultOneView", &TheCatch},
    {"FishingRankView", &TheFishsRanking},
    {"ExploreAreaView", &TheExpeditionsMap},
    {"ExploreFightingEventView", &AMonsterOnTheRoad},
    {"MergeGameEndView", &TheMergeGamesEnd, Answer::kIgnoresIt},
    {"OtherFarmInputView", &CommentingOnAVisit},
    {"AirportMutualBubbleView", &ANeighboursRequest},
    {"OtherFarmGetRedLucky", &ALikesRedPacket},
    // On an island of tasks the back key leads home, as its own journey shows.
    {"OtherFarmConfirm",
     [](JourneyPlayer& player, JourneyServer& server) {
       TheVisitCentre(player, server, "deleteBtn");
     }},
    {"OtherFarmBlackReport",
     [](JourneyPlayer& player, JourneyServer& server) {
       TheVisitCentre(player, server, "blackBtn");
     }},
    {"OtherFarmRedLuckyMoney", &SendingRedPackets},
    {"BuyMulitySkinView", &BuyingATab},
    {"SkinMulityPopUp", &TheTabBought},
    {"ScuraActivityView", &TheScuraBoard},
    {"TimeLimitActivityView", &TheScuraWindow},
    {"ChristmasRewardView", &TheChristmasReward},
    {"RankingActivityDescTips", &TheSeasonsRules},
    {"RankingActivityView", &TheSeasonsRanking},
    // The calendar is closed by its cross.
    {"SignTyroView", &TheCalendar, Answer::kIgnoresIt},
    // Before the island the back key does nothing.
    {"UserAgreementView", [](JourneyPlayer& player, JourneyServer&) { player.Launch(); },
     Answer::kIgnoresIt},
    // Its privacy and terms pages close as their cross closes them.
    {"UserAgreementView/PageText", &PrivacyOnTheAgreement},
};

class BackKeyJourney : public Journey, public testing::WithParamInterface<BackCase> {
 protected:
  // A guide's arrow over a view goes with it.
  static std::vector<std::string> ViewsBut(std::vector<std::string> views, const BackCase& test) {
    std::erase_if(views, [&](const std::string& view) {
      return view == test.top || (test.layer && view == test.layer) ||
             view.starts_with("WorkNodeView_");
    });
    return views;
  }
};

TEST_P(BackKeyJourney, ClosesExactlyTheTopViewOrWhatItsViewSays) {
  const BackCase& test = GetParam();
  test.open(player, server);
  player.WaitFor(test.top);
  // What comes with the view, as its reply and what it opens over itself, comes first.
  player.Wait(1);
  const std::vector<std::string> before = screen_search::OpenViews();
  player.Back();
  player.Wait(1);
  std::vector<std::string> after = screen_search::OpenViews();
  // What the closed view gave flies to the HUD.
  if (std::ranges::find(before, kDrops) == before.end()) std::erase(after, kDrops);
  // The offer to quit quits by its own button only.
  EXPECT_FALSE(engine::Application::QuitRequested());

  if (test.answer == Answer::kIgnoresIt) {
    EXPECT_TRUE(player.Sees(test.top));
    // Nor does anything open over it: the offer to quit is for an island with nothing open.
    EXPECT_THAT(after, testing::UnorderedElementsAreArray(before));
  } else if (test.answer == Answer::kOffersToQuit) {
    std::vector<std::string> quitting = before;
    quitting.emplace_back(kQuitOffer);
    EXPECT_THAT(after, testing::UnorderedElementsAreArray(quitting));
  } else {
    EXPECT_FALSE(player.Sees(test.top));
    EXPECT_THAT(after, testing::UnorderedElementsAreArray(ViewsBut(before, test)));
  }
}

std::string CaseName(const testing::TestParamInfo<BackCase>& info) {
  std::string name = info.param.top;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(EachView, BackKeyJourney, testing::ValuesIn(kCases), CaseName);

// A panel that a view opens inside itself, with a close of its own: the back key closes the panel
// as that close does, and only the next one closes the view. The cove's help has a journey of its
// own.
struct LayerCase {
  const char* name;
  void (*open)(JourneyPlayer&, JourneyServer&);
  const char* layer;
  const char* view;
};

// The choice of a hero for the farm's first slot explains itself at the first opening of the day.
void TheHeroChoicesTips(JourneyPlayer& player, JourneyServer& server) {
  server.SetLevel(5);
  server.Arrange([](sandbox::Player& farmer) { sandbox::CountHistory(farmer, "Plant", 6); });
  Tapped(player, kPlotA);
  player.WaitFor("BuildingCardSlotView");
  player.Tap("BuildingCardSlotView/RightRoot/*[0]/mainBtn");
}

// The genie's window explains the wishes at its first opening.
void TheGeniesRules(JourneyPlayer& player, JourneyServer& server) {
  server.Arrange([](sandbox::Player& farmer) {
    const auto run = RunAlone(farmer, 40, 4098);
    run->giftGroupId = 400001;
    run->scoreID = 43040011;
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Tap("CommonView/GenieWishBtn_0/OpenBtn");
}

// The harvest pass explains itself at its first opening, where the tip button shows it again.
void ThePassRules(JourneyPlayer& player, JourneyServer& server) {
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, 26, 2601)->giftGroupId = 1; });
  player.EnterIsland();
  player.WaitUntilQuiet();
  if (!player.Sees("BattlePassView")) player.Tap("HudGiftAndActivityView/battlePassBtn");
  player.WaitFor("BattlePassView/tipsRoot");
}

// The lantern festival's tower explains its stages at the first opening.
void TheTowersRules(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kFestival = 44;
  constexpr Vec2i kTower{sandbox::kFestivalBuildingX, sandbox::kFestivalBuildingY};
  server.Arrange(
      [](sandbox::Player& farmer) { RunAlone(farmer, kFestival, 4499)->tbGroupId = 4401; });
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Tap(kTower);
}

// At the first level a recipe dragged without its corn rings the corn in the mill's panel, for a
// few seconds, instead of offering to buy it.
void TheMillsRingRoundAShortMaterial(JourneyPlayer& player, JourneyServer& server) {
  constexpr int kCorn = 1002;
  constexpr ScreenPoint kIsland{960, 640};
  server.Set(sandbox::Items(kCorn, 0));
  Tapped(player, kFeedMill);
  player.WaitFor("PlantView2/Recipe2");
  player.WaitUntilQuiet();
  player.Drag("PlantView2/Recipe2/ImageIcon", {kIsland});
  // The dark veil that draws the eye to the ring shrinks away by itself first.
  player.WaitUntilGone("CommonMaskTip");
}

// The warehouse's ways to more room, which stay up until their button is pressed again.
void TheWaysToMoreRoom(JourneyPlayer& player, JourneyServer&) {
  player.UseASmallLaptopsWindow();
  player.EnterIsland();
  player.Tap("FeaturesView/WareHouseBtn");
  player.WaitFor("WareHouseView/skipButton");
  player.Tap("WareHouseView/skipButton");
}

// A skill's tip in the heroes' list, up for two seconds.
void AHerosSkill(JourneyPlayer& player, JourneyServer&) {
  player.UseASmallLaptopsWindow();
  player.EnterIsland();
  player.Tap("FeaturesView/PetsBtn");
  player.WaitFor("RoleListView/RoleScrol/Viewport/Content/*[3]");
  player.WaitUntilQuiet();
  player.Tap("RoleListView/RoleScrol/Viewport/Content/*[3]");
  player.Tap("RoleListView/skillItems/*[0]/node/mask/icon");
}

const LayerCase kLayers[] = {
    // The festival's window shows its rules at the first opening.
    {"TheChristmasRules", &TheChristmasTree, "ChristmasView/TipsRoot/*[0]", "ChristmasView"},
    {"TheTowersRules", &TheTowersRules, "FestivalActivityView/TipsRoot/*[0]",
     "FestivalActivityView"},
    {"TheGeniesRules", &TheGeniesRules, "GenieWishView_0/GenieWishTipsView", "GenieWishView_0"},
    {"ThePassRules", &ThePassRules, "BattlePassView/tipsRoot", "BattlePassView"},
    // The board's rules stand over it at its first opening.
    {"TheScuraRules", &TheScuraRules, "TimeLimitActivityTipsView", "ScuraActivityView"},
    {"TheHeroChoicesTips", &TheHeroChoicesTips,
     "BuildingCardSlotSelectView/BuildingCardSlotSelectTipsView", "BuildingCardSlotSelectView"},
    // The ring is a view of its own over the mill: the first press takes the ring alone.
    {"TheMillsRing", &TheMillsRingRoundAShortMaterial, "CommonMaskEffTip", "PlantView2"},
    {"TheWaysToMoreRoom", &TheWaysToMoreRoom, "WareHouseView/WareHouseGotoTip", "WareHouseView"},
    {"AHerosSkill", &AHerosSkill, "RoleListView/SkillTips", "RoleListView"},
    {"AnActivitysCard", &TheHolidaysCard, "ActivityCalendarView/ActivityCalendarTips",
     "ActivityCalendarView"},
};

class BackKeyLayerJourney : public Journey, public testing::WithParamInterface<LayerCase> {};

TEST_P(BackKeyLayerJourney, ClosesTheViewsOwnPanelBeforeTheView) {
  const LayerCase& test = GetParam();
  test.open(player, server);
  player.WaitFor(test.layer);
  player.Wait(1);
  player.Back();
  player.Wait(1);
  EXPECT_FALSE(player.Sees(test.layer));
  EXPECT_TRUE(player.Sees(test.view));
  player.Back();
  player.WaitUntilGone(test.view);
}

INSTANTIATE_TEST_SUITE_P(EachPanel, BackKeyLayerJourney, testing::ValuesIn(kLayers),
                         [](const testing::TestParamInfo<LayerCase>& info) {
                           return std::string(info.param.name);
                         });

// A hover tip, up for a few seconds over a view, and how the player brings it up.
struct TipCase {
  const char* name;
  void (*open)(JourneyPlayer&, JourneyServer&);
  const char* view;
};

void TheCottage(JourneyPlayer& player) {
  player.EnterIsland();
  player.Tap(kCottage);
  player.WaitFor("EraUpgradeView/UpgradeButton");
  player.Wait(0.5);
}

// The era's tips stay up five seconds.
void TheErasTitle(JourneyPlayer& player, JourneyServer&) {
  TheCottage(player);
  player.Tap("EraUpgradeView/TitleTipsButton");
}

// What the next era does to the top of the energy.
void TheNextErasEnergy(JourneyPlayer& player, JourneyServer&) {
  TheCottage(player);
  player.Tap("EraUpgradeView/UnlockRoot/*[0]/TipsButton");
}

void OpenTheDailyBoard(JourneyPlayer& player) {
  player.Tap("HudGiftAndActivityView/TaskSignCollectBtn");
  player.Tap("TaskSignCollectionView/DailyTaskBtn");
  player.WaitFor("ActivityDailyTaskView/rewardParent/*[1]/iconBtn");
  player.Wait(0.5);
}

void TheDailyBoardsStageReward(JourneyPlayer& player, JourneyServer&) {
  player.EnterIsland();
  OpenTheDailyBoard(player);
  player.Tap("ActivityDailyTaskView/rewardParent/*[1]/iconBtn");
}

// A box that its points have reached opens at the tap, and its tip stands while what it gave flies
// off; the key comes a moment after, the claim's answer and its flights under way.
void TheDailyBoardsStageRewardAsTheBoxOpens(JourneyPlayer& player, JourneyServer& server) {
  OnTheIslandWithWheat(player, server, 30);
  OpenTheDailyBoard(player);
  player.Tap("ActivityDailyTaskView/oneKeyGetBtn");
  player.Wait(2);
  player.WaitUntilQuiet();
  player.Click("ActivityDailyTaskView/rewardParent/*[1]/iconBtn");
  player.Wait(0.3);
}

// The pier shows the reward of its track's stage by itself as it opens.
void ThePiersStageReward(JourneyPlayer& player, JourneyServer& server) {
  server.SetLevel(3);
  OpenedOnTheIsland(player, "ElvesFeedView");
}

const TipCase kTips[] = {
    {"TheErasTitle", &TheErasTitle, "EraUpgradeView"},
    {"TheNextErasEnergy", &TheNextErasEnergy, "EraUpgradeView"},
    {"TheDailyBoardsStageReward", &TheDailyBoardsStageReward, "TaskSignCollectionView"},
    {"TheDailyBoardsStageRewardAsTheBoxOpens", &TheDailyBoardsStageRewardAsTheBoxOpens,
     "TaskSignCollectionView"},
    {"ThePiersStageReward", &ThePiersStageReward, "ElvesFeedView"},
};

// A hover tip stands over every view: the back key closes the tip alone, as a touch would, and
// only the next press the view beneath it.
class BackKeyHoverTipJourney : public Journey, public testing::WithParamInterface<TipCase> {};

TEST_P(BackKeyHoverTipJourney, ClosesTheTipBeforeTheViewBeneathIt) {
  const TipCase& test = GetParam();
  test.open(player, server);
  player.WaitFor("TipCommon", 2);
  player.Shot("the tip");
  back_steps::ShutInTurn(player, "TipCommon", test.view, 0.2);
}

INSTANTIATE_TEST_SUITE_P(EachTip, BackKeyHoverTipJourney, testing::ValuesIn(kTips),
                         [](const testing::TestParamInfo<TipCase>& info) {
                           return std::string(info.param.name);
                         });

class BackKeyTipJourney : public Journey {};

// A notice that only its button puts away keeps the back key from the view beneath it too.
TEST_F(BackKeyTipJourney, LeavesANoticeThatMustBeAnsweredAndTheViewBeneathIt) {
  player.EnterIsland();
  OpenView("WareHouseView");
  player.Wait(1);
  Tip::P1Mask("The well is dry.", {}, "btn_ok", "ui_tips", false);
  player.WaitFor("PopupTipOneBtn/ConfirmBtn");
  player.Back();
  player.Wait(1);
  EXPECT_TRUE(player.Sees("PopupTipOneBtn"));
  EXPECT_TRUE(player.Sees("WareHouseView"));
  player.Tap("PopupTipOneBtn/ConfirmBtn");
  player.WaitUntilGone("PopupTipOneBtn");
  EXPECT_TRUE(player.Sees("WareHouseView"));
}

// The back key pressed as a view is still opening closes that view, not the one beneath it, and not
// nothing where nothing lies beneath it.
class BackKeyAsAViewOpensJourney : public Journey,
                                   public testing::WithParamInterface<std::string> {};

TEST_P(BackKeyAsAViewOpensJourney, ClosesTheViewThatOpens) {
  constexpr char kBoard[] = "OrderView";
  const std::string& beneath = GetParam();
  player.EnterIsland();
  PutTheTaskWindowAway(player);
  if (!beneath.empty()) {
    OpenView(beneath);
    player.Wait(1);
  }
  const Ref<BaseUIView> board = OpenView(kBoard);
  ASSERT_GT(GetUITweenLifeAniTime(board->gameobject, TweentriggerType::_onOpen), 0);
  player.Back();
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kBoard));
  if (!beneath.empty()) EXPECT_TRUE(player.Sees(beneath));
  EXPECT_FALSE(player.Sees(kQuitOffer));
}

INSTANTIATE_TEST_SUITE_P(Beneath, BackKeyAsAViewOpensJourney, testing::Values("", "WareHouseView"),
                         [](const auto& info) {
                           return std::string(info.param.empty() ? "TheIsland" : "TheWarehouse");
                         });

// The window of the running task opens by itself on reaching another island, and the back key
// shuts it alone there as at home, with no offer to quit over what came with the island.
class BackKeyOnAnotherIslandJourney : public lantern_cove::CoveJourney {};

TEST_F(BackKeyOnAnotherIslandJourney, ShutsTheTaskWindowThatOpenedOnArrival) {
  constexpr char kWindow[] = "MainTaskWindowView";
  lantern_cove::SailThere(player);
  player.WaitFor(kWindow);
  std::vector<std::string> others = screen_search::OpenViews();
  std::erase(others, kWindow);
  player.Back();
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kWindow));
  const std::vector<std::string> after = screen_search::OpenViews();
  EXPECT_THAT(after, testing::IsSupersetOf(others));
  EXPECT_THAT(after, testing::Not(testing::Contains(kQuitOffer)));
  EXPECT_FALSE(engine::Application::QuitRequested());
}

// An island reached from another stands in the other of the two island states, and the back key
// answers there as on the first: it closes what greets the landing, then offers to quit.
class BackKeyOnAnIslandReachedFromAnotherJourney : public Journey {};

TEST_F(BackKeyOnAnIslandReachedFromAnotherJourney, OffersToQuitOverTheBareIsland) {
  willow_isle::SailOnFromWillow(player, server, 104001);
  ASSERT_TRUE(ClientState::IsCurrent(ClientState::STATE_INSTANCE2));
  for (int i = 0; i < 5 && !player.Sees(kQuitOffer); ++i) {
    player.Back();
    player.Wait(1);
  }
  EXPECT_TRUE(player.Sees(kQuitOffer));
  EXPECT_FALSE(engine::Application::QuitRequested());
}

// Two presses of the back key that a busy game takes in at once close the warehouse and then offer
// to quit over the bare island, as two presses a frame apart do.
class BackKeyTwiceAtOnceJourney : public Journey {};

TEST_F(BackKeyTwiceAtOnceJourney, ClosesTheWarehouseAndOffersToQuit) {
  player.EnterIsland();
  PutTheTaskWindowAway(player);
  player.Tap("FeaturesView/WareHouseBtn");
  player.WaitFor("WareHouseView");
  player.DoubleBackOnABusyGame();
  player.Wait(1);
  EXPECT_FALSE(player.Sees("WareHouseView"));
  EXPECT_TRUE(player.Sees(kQuitOffer));
}

// The hub of offers lets its veil fade on for a moment after it has gone. A click right after the
// back key shuts it, or after its cross does, reaches the HUD beneath the fading veil.
class BackKeyAndTheNextClickJourney : public Journey,
                                      public testing::WithParamInterface<std::string> {};

TEST_P(BackKeyAndTheNextClickJourney, ReachesTheHudAsTheHubsVeilFades) {
  constexpr char kHub[] = "OperatingCenterView";
  TheGiftCentreInTheHub(player, server);
  player.Wait(1);
  const std::optional<Vec2> mail = player.OnScreen("CommonView/MailBtn");
  ASSERT_TRUE(mail);
  if (GetParam() == "Back") {
    player.Back();
  } else {
    player.Tap("OperatingCenterView/Close");
  }
  // Not the veil, which bears the hub's name.
  player.WaitUntil("the hub has closed", [&] { return !Game::UI()->IsOpened(kHub); });
  player.Click(ScreenPoint{mail->x, mail->y});
  player.WaitFor("MailView", 2);
}

INSTANTIATE_TEST_SUITE_P(ShutBy, BackKeyAndTheNextClickJourney, testing::Values("Back", "Cross"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace thornvale
