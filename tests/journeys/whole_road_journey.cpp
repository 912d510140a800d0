// The whole road of the game as one player walks it: a new account through the agreement, the film
// and the first guide, the farm and its orders, and on through every mode and menu, then the same
// save again straight to the island. Between stretches the days and levels move on as a returning
// player's would.
#include <gmock/gmock.h>

#include "core/client_state.h"
#include "core/game.h"
#include "engine/render/scene_drawing.h"
#include "player/item_data_module.h"
#include "protos/login.h"
#include "protos/mail.h"
#include "protos/story.h"
#include "sandbox/activities.h"
#include "sandbox/guide.h"
#include "sandbox/mail.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/sign_in.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service.h"
#include "tests/support/building_sight.h"
#include "tests/support/first_steps.h"
#include "tests/support/fishing_cove.h"
#include "tests/support/holdings.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/login_popups.h"
#include "tests/support/skin_shop.h"
#include "tests/support/willow_isle.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using namespace island;

constexpr char kDialog[] = "WorkNodeView_StoryDialogView2";
constexpr char kHole[] = "WorkNodeView_HoleMask2";
constexpr int kWheat = 1001;
constexpr int kWarehouseCid = 801101;
const std::vector<Place> kPlots{kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF};
constexpr Vec2i kBrambleDen{22, 139};
constexpr char kWillowCell[] =
    "InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent/*[0]";
constexpr char kVisitHud[] = "OtherFarmBuildingMainView";
constexpr char kSkinEntry[] = "BuildingSkinMainView/shopItemContent/*[0]";
constexpr char kMineGrid[] = "RoleMineView/MineGridRoot";
// The shop's offers: the day's free coins, and the day's energy for coins.
constexpr char kFreeCoins[] = "ShopMallView/specialContent/currencyContent/*[1]";
constexpr char kDailyEnergy[] = "ShopMallView/specialContent/currencyContent/*[2]";
constexpr int kFreeCoinsGift = 200;
constexpr int kDailyEnergyPrice = 800;
constexpr int kSystemMail = 2;
constexpr int kMailCoins = 300;

class WholeRoadJourney : public Journey {
 protected:
  // A new account, as ./play makes on a fresh data folder.
  WholeRoadJourney() {
    player.storyVideoSeen = false;
    player.firstTimeHintsSeen = false;
    server.Arrange(sandbox::MeetBeginnerGuide);
    const auto asNew = [](protos::Common_response_S& response) {
      const auto login = protos::Parse<protos::Login_S>(*response.data->info);
      login->isNewAccount = true;
      response.data->info = protos::Serialize(*login);
    };
    server.Rewrite<protos::LoginByAuth_C>(asNew);
  }

  static bool GuideRuns() { return Game::Guide()->HasGoingGuide(); }
  // A player reads a view once it has finished opening, and so its picture shows it settled.
  void WaitOpened(const std::string& place, double limit = 60) {
    player.WaitFor(place, limit);
    player.Wait(1);
  }
  std::string Line() { return player.Reads(std::string(kDialog) + "/TextContent"); }
  void NextLine() {
    player.Tap(std::string(kDialog) + "/FullScreenBtn");
    player.Wait(0.5);
  }
  ScreenPoint HoleMiddle() {
    const Vec2 middle =
        engine::ScreenRect(player.Find(std::string(kHole) + "/MaskAniHole")).center();
    return {middle.x, middle.y};
  }

  // Days later, at a higher level: the next login of a returning player.
  void ComeBack(int level, double awayDays) {
    server.SetLevel(level);
    player.Restart(awayDays * 86'400);
    player.WaitUntilQuiet();
  }
  void ExpectTheSameFarmAsTheServer() {
    EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
    EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
    EXPECT_EQ(Game::DataItem()->getItemNumById(kWheat), server.Stock(kWheat));
    const Holdings kept =
        server.Look([](sandbox::Player& farmer) { return Holdings::OfTheServer(farmer); });
    EXPECT_THAT(Differences(Holdings::OfTheClient(), kept), testing::IsEmpty());
  }

  // The days away change only what runs by the calendar: which activities are on, and what the
  // island brings forth meanwhile, beside what was left on it. The tasks wait for the login's
  // popups.
  static void ExpectAsLeft(Holdings left) {
    Holdings now = Holdings::OfTheClient();
    left.activities = now.activities = {};
    left.tasks = now.tasks = {};
    std::erase_if(now.buildings,
                  [&](const auto& building) { return !left.buildings.contains(building.first); });
    EXPECT_THAT(Differences(now, left), testing::IsEmpty());
  }

  void AgreeAndWatchTheFilm() {
    player.Launch();
    WaitOpened("UserAgreementView/Confirm");
    player.Tap("UserAgreementView/Confirm");
    player.WaitFor("StoryVideoView/firstRoot/continueButton");
    player.Tap("StoryVideoView/firstRoot/continueButton");
    player.WaitFor("StoryVideoView/secondRoot/selectParent/repairButton2");
    player.Tap("StoryVideoView/secondRoot/selectParent/repairButton2");
    player.WaitFor("StoryVideoView/thirdRoot/endSelectParent/truthButton", 30);
    player.Tap("StoryVideoView/thirdRoot/endSelectParent/truthButton");
    player.WaitUntilGone("StoryVideoView", 30);
  }
  void PlantAndReapInTheGuide() {
    player.WaitFor(kHole);
    player.Wait(1);
    player.OpenBy(HoleMiddle(), "DialogFarmCropsPlant");
    player.Drag(plots::kSeed, kPlots);
    player.WaitFor(kHole);
    player.Wait(1);
    player.OpenBy(HoleMiddle(), "dialog_farm_reap");
    player.Drag(plots::kSickle, kPlots);
  }
  void SendTheGuidesOrder() {
    player.WaitFor(kHole);
    player.Wait(1);
    player.OpenBy("FeaturesView/OrderBtn", "OrderView/CompletedBtn");
    player.Shot("the guide's order");
    player.Tap("OrderView/CompletedBtn");
    player.WaitUntilGone("OrderView");
  }
  void FirstTasks() {
    // The cottage's task: a look inside.
    player.OpenBy(kCottage, "EraUpgradeView");
    player.Back();
    player.WaitUntilGone("EraUpgradeView");
    player.Wait(2);
    player.WaitUntilQuiet();
  }
  // The first tasks lead to the warehouse, whose first upgrade the first day's stock pays.
  void UpgradeTheWarehouse() {
    player.Tap(kWarehouse);
    WaitOpened("BuildUp/BtnNoCostOrCostEoughUpLevel");
    player.Shot("the warehouse's upgrade");
    player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
    player.WaitUntilQuiet();
    player.WaitUntilGone("BuildUp");
  }
  // The calendar opens with the login of each new day; its day of the row is claimed from it.
  void ClaimTheSignInDay(int day) {
    const std::string cell = "SignTyroView/Day" + std::to_string(day) + "/Content";
    WaitOpened(cell);
    player.Shot("the calendar on day " + std::to_string(day));
    player.Tap(cell);
    player.WaitUntilQuiet();
    player.Wait(4);
    if (player.Sees("RewardView/confirmBtn")) player.Tap("RewardView/confirmBtn");
    EXPECT_EQ(
        server.Look([](sandbox::Player& farmer) { return farmer.Part<sandbox::SignIn>().claimed; }),
        day);
    player.Tap("SignTyroView/closeBtn");
    player.WaitUntilGone("SignTyroView");
  }
  void SailToWillowAndHome() {
    player.Tap("CommonView/DuplicateShowBtn");
    player.WaitFor(std::string(kWillowCell) + "/Btn");
    player.Wait(2);
    player.Tap(std::string(kWillowCell) + "/Btn");
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
    EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_INSTANCE));
    player.Shot("willow isle");
    willow_isle::SailHome(player);
    EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM));
  }
  void OpenTheStepGiftFromTheHud() {
    player.OpenBy("HudGiftAndActivityView/ThreegridBtn", "ThreegridactivityView");
    player.Shot("the step gift");
    CloseTheLoginPopups(player);
  }
  // The cove opens on the thirteenth day for a week.
  void PlayTheCoveAndSailHome() {
    lantern_cove::SailThere(player);
    // The cove's gift offers itself on arrival; the player looks before closing it.
    player.WaitUntilQuiet();
    player.Wait(1);
    CloseTheLoginPopups(player);
    EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_INSTANCE));
    player.Shot("lantern cove");
    player.Tap("CommonView/DuplicateShowBtn");
    player.WaitFor("InstanceEntryView/GoHomeButton");
    player.Wait(2);
    player.Tap("InstanceEntryView/GoHomeButton");
    player.WaitFor("hud_main", 30);
    CloseTheLoginPopups(player);
    EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM));
  }
  void FightTheDensBosses() {
    player.Tap(kBrambleDen);
    player.Tap("btnPanel");
    WaitOpened("BattleBossSelectView");
    player.Tap("BattleBossSelectView/StartBattle");
    player.WaitFor("BossBattleView");
    // A player in a hurry skips each of the three fights.
    player.WaitUntil("the den's last boss falls", [this] {
      if (player.Sees("BossBattleView/skip")) player.Tap("BossBattleView/skip");
      return player.Sees(kDialog) || player.Sees("WinView");
    });
    // Hazel and Old Bram talk of the bog before the spoils are shown.
    ASSERT_FALSE(player.Sees("WinView"));
    WaitOpened(kDialog);
    EXPECT_EQ(Line(), "You cleared the Bramble Den! The beetles won't nibble our fields any more.");
    player.Shot("the den's story");
    NextLine();
    EXPECT_THAT(Line(), testing::StartsWith("That old badger slept under there"));
    player.Shot("Old Bram speaks of the bog");
    NextLine();
    EXPECT_EQ(Line(), "Let your heroes rest and gather more books. The bog can be next!");
    NextLine();
    player.WaitFor("WinView");
    EXPECT_EQ(server.Only<protos::SaveTrigger_C>()->cid, 2) << "the row of the third level";
    player.Wait(1);
    player.Shot("the den won");
    player.Tap("WinView/GoNext");
    player.WaitFor("RewardView");
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilGone("BossBattleView", 30);
    player.WaitUntilQuiet();
  }
  void PlayTheMergeBoard() {
    player.Tap(PictureOf(kMagicSandbox));
    WaitOpened("MergeGameEntranceView/Entrance");
    player.Tap("MergeGameEntranceView/Entrance");
    player.WaitFor("MergeGameMainView/NextItem/icon");
    player.WaitUntilQuiet();
    player.Drag("MergeGameMainView/NextItem/icon", {Vec2i(0, 0)});
    player.WaitUntilQuiet();
    player.Wait(1);
    player.Shot("the merge board");
    player.Tap("MergeGameMainView/reurnFarm");
    player.WaitUntilGone("MergeGameMainView");
    player.WaitUntilQuiet();
  }
  void SetOutOnAnExpedition() {
    player.Tap("FeaturesView/ExploreBtn");
    WaitOpened("BattleChapterSelectedView/Btn");
    player.Tap("BattleChapterSelectedView/Btn");
    player.WaitFor("ExploreMainView/Title");
    player.WaitUntilQuiet();
    player.Wait(2);
    player.Shot("the expedition");
    player.Tap("ExploreMainView/CloseBtn");
    player.WaitUntilGone("ExploreMainView");
    player.WaitUntilQuiet();
  }
  void FishFromTheHud() {
    player.Tap("FeaturesView/FishingBtn/mainBtn");
    WaitOpened("FishingView/tipCloseButton");
    // The first net comes as the cove's help closes.
    fishing_cove::CloseTheHelp(player);
    player.Shot("the cove");
    player.Tap("FishingView/CloseBtn");
    player.WaitUntilGone("FishingView");
    player.WaitUntilQuiet();
  }
  void DigInTheMine() {
    player.Tap(PictureOf(kMine));
    WaitOpened("RoleMineSelectLayerView/GridRoot/*[0]/Bg");
    player.Tap("RoleMineSelectLayerView/GridRoot/*[0]/Bg");
    player.WaitFor(std::string(kMineGrid) + "/*[0]");
    player.WaitUntilQuiet();
    player.Shot("the mine");
    player.Tap("RoleMineView/EndBtn");
    player.WaitUntilGone("RoleMineView");
    player.WaitUntilQuiet();
  }
  // From the visit lodge by balloon to a neighbour's island, a like there, and home again.
  void VisitANeighbourAndFlyHome() {
    constexpr char kRows[] = "OtherFarmBuildEntranceView/ItemRoot/*";
    player.Tap(PictureOf(kVisitLodge));
    player.WaitFor(std::string(kRows) + "[2]/root");
    player.WaitUntilQuiet();
    player.Tap(std::string(kRows) + "[2]/root");
    player.Wait(0.5);
    player.Shot("a neighbour chosen");
    player.Tap(std::string(kRows) + "[2]/goBtn");
    player.WaitFor(std::string(kVisitHud) + "/closeButton", 30);
    player.WaitUntilQuiet();
    player.Tap(std::string(kVisitHud) + "/LikeButton");
    player.WaitUntilQuiet();
    player.Wait(1);
    player.Shot("a neighbour's island");
    if (player.Sees("OtherFarmGetRedLucky")) player.Tap("OtherFarmGetRedLucky/confirmBtn");
    player.Tap(std::string(kVisitHud) + "/closeButton");
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
    player.WaitUntilGone("MovieView", 10);
    CloseTheLoginPopups(player);
    EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM));
  }
  // The skin coins that a look costs come from the shop's skin page, for diamonds.
  void BuySkinCoins() {
    OpenTheShopsSkinPage(player);
    BuyTheFirstSkinCoins(player);
    CloseTheShop(player);
  }
  void WearASkin() {
    player.Tap("FeaturesView/SkinBtn");
    WaitOpened(kSkinEntry);
    BuySkinCoins();
    // The store's word that the coins are bought would stand over the next popup's title.
    player.WaitUntil("the purchase's word is gone",
                     [this] { return !player.SeesText("It's yours!"); });
    player.Tap(std::string(kSkinEntry) + "/priceBtn");
    WaitOpened("BuySkinView/Buy");
    player.Tap("BuySkinView/Buy");
    player.WaitFor("SkinPopUp/confirmBtn");
    player.Wait(2);
    player.Tap("SkinPopUp/confirmBtn");
    player.Wait(1.5);
    player.OpenBy("BuildingSkinMainView/=Sky Blue Bench/../useBtn", "SkinListView/SkinItem");
    player.Tap("SkinListView/Content/*[1]/useBtn");
    player.WaitUntilGone("SkinListView");
    player.WaitUntilQuiet();
    player.Shot("the bench in its new skin");
    CloseTheLoginPopups(player);
  }
  void TakeTheReward() {
    player.WaitFor("RewardView/confirmBtn");
    player.Wait(1);
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilGone("RewardView");
    player.WaitUntilQuiet();
  }
  // The day's free coins, and the day's energy for coins.
  void ShopForTheDay() {
    player.Tap("FeaturesView/ShopBtn");
    WaitOpened("ShopMallView");
    player.Shot("the shop");
    const int coins = server.Coins();
    player.Tap(std::string(kFreeCoins) + "/Button");
    TakeTheReward();
    player.Tap(std::string(kDailyEnergy) + "/Button");
    WaitOpened("ConfirmBuy/currencyGreenBtn");
    player.Tap("ConfirmBuy/currencyGreenBtn");
    TakeTheReward();
    EXPECT_EQ(server.Coins(), coins + kFreeCoinsGift - kDailyEnergyPrice);
    EXPECT_EQ(player.Reads(std::string(kDailyEnergy) + "/Title"), "More energy of the day");
    player.Tap("ShopMallView/closeBtn");
    player.WaitUntilGone("ShopMallView");
  }
  void OpenTheSettings() {
    player.Tap("hud_main/yuan");
    WaitOpened("SettingToggleView/SettingToggle");
    player.Tap("SettingToggleView/SettingToggle");
    WaitOpened("SettingAllView/BtnSystem");
    player.Tap("SettingAllView/BtnSystem");
    player.WaitFor("SettingView/AccountSettingRoot");
  }
  // The sounds go quiet, and the game is tried in Chinese before it goes back to English. The
  // harbour's mail, which the first restart brings, shows the language in its title.
  void SwitchTheSettings() {
    OpenTheSettings();
    player.Shot("the settings");
    player.Tap("SettingView/SoundToggle");
    player.Tap("SettingView/MusicToggle");
    player.WaitUntilQuiet();
    EXPECT_TRUE(Game::Audio()->IsMute(SoundGroup::Sound));
    EXPECT_TRUE(Game::Audio()->IsMute(SoundGroup::Bgm));
    SendAMailWithGifts();
    ChooseTheLanguage(1);
    EXPECT_EQ(ReadTheMail(), "邮件");
    CloseTheLoginPopups(player);
    OpenTheSettings();
    ChooseTheLanguage(0);
  }
  void ReadAndClaimTheMail() {
    EXPECT_EQ(ReadTheMail(), "Mail");
    ClaimTheMailsGifts();
  }
  // The harbour's mail, which comes with the next login.
  void SendAMailWithGifts() {
    server.Arrange([](sandbox::Player& farmer) {
      auto mail = MakeRef<protos::Mail>();
      mail->tp = kSystemMail;
      mail->title = R"({"2":"From the harbour","1":"来自港口"})";
      mail->content = "A little something for the farm.";
      mail->time = farmer.Now();
      mail->assets = sandbox::ToMessages({sandbox::Coins(kMailCoins)});
      sandbox::SendMail(farmer, mail);
    });
  }
  // The game starts again in the language chosen.
  void ChooseTheLanguage(int row) {
    player.Tap("SettingView/Language");
    WaitOpened("ChooseLanguageView/SV");
    player.Tap("ChooseLanguageView/SV/Content/*[" + std::to_string(row) + "]");
    WaitOpened("PopupTipTwoBtn/ConfirmBtn");
    player.Tap("PopupTipTwoBtn/ConfirmBtn");
    player.Wait(3);
    player.EnterIsland();
    player.WaitUntilQuiet();
    CloseTheLoginPopups(player);
  }
  // Opens the mail, where the newest one is read, and says the view's title.
  std::string ReadTheMail() {
    player.Tap("CommonView/MailBtn");
    WaitOpened("MailView/MailInfo/HasMail");
    player.WaitUntilQuiet();
    return player.Reads("MailView/MailPanel/TitleBar/Text");
  }
  void ClaimTheMailsGifts() {
    const int coins = server.Coins();
    player.Shot("the mail");
    player.Tap("MailView/BtnReceive");
    player.WaitUntilQuiet();
    player.Wait(4);
    EXPECT_EQ(server.Count<protos::ReceiveMail_C>(), 1);
    EXPECT_EQ(server.Coins(), coins + kMailCoins);
    EXPECT_FALSE(player.Sees("MailView/BtnReceive"));
    CloseTheLoginPopups(player);
  }
};

TEST_F(WholeRoadJourney, ANewFarmerWalksEveryRoadOfTheGameAndFindsItAllAsLeft) {
  AgreeAndWatchTheFilm();
  WaitOpened(kDialog, 30);
  EXPECT_EQ(Line(), "Welcome to Thornvale! I'm Hazel, and this little island is all yours now.");
  NextLine();
  NextLine();
  PlantAndReapInTheGuide();
  player.WaitFor(kDialog);
  NextLine();
  SendTheGuidesOrder();
  player.WaitFor(kDialog);
  EXPECT_EQ(Line(), "That's the way of it: plant, reap, fill an order. You'll do just fine!");
  NextLine();
  player.WaitUntil("the guide's end", [] { return !GuideRuns(); });
  player.WaitUntilQuiet();
  player.Shot("the guide is over");

  FirstTasks();
  plots::Sow(player, kPlots);
  player.Wait(30);
  plots::Reap(player, kPlots);
  first_steps::GrindFeed(player);
  first_steps::SendAnOrder(player);
  UpgradeTheWarehouse();
  EXPECT_EQ(server.BuildingLevel(kWarehouseCid), 2);
  first_steps::LevelUpByAHarvest(player, server, kPlots, 30);
  EXPECT_EQ(server.Profile()->level, 2);
  // The islands open with a later era, not with the level the farmer has just reached.
  EXPECT_EQ(player.Reads("CommonView/DuplicateShowBtnTxt"), "Opens later");
  ExpectTheSameFarmAsTheServer();

  // The newbie calendar starts with the third level.
  server.Arrange([](sandbox::Player& farmer) { farmer.Part<sandbox::SignIn>().group = 1; });
  ComeBack(3, 1);
  ClaimTheSignInDay(1);
  CloseTheLoginPopups(player);
  OpenTheStepGiftFromTheHud();
  SailToWillowAndHome();
  FightTheDensBosses();

  ComeBack(6, 1);
  ClaimTheSignInDay(2);
  CloseTheLoginPopups(player);
  PlayTheMergeBoard();
  SetOutOnAnExpedition();
  FishFromTheHud();
  DigInTheMine();
  VisitANeighbourAndFlyHome();
  WearASkin();
  ShopForTheDay();
  SwitchTheSettings();
  ReadAndClaimTheMail();

  // Quit, and back straight to the island days later, all is as it was left, and as the server
  // keeps it.
  const Holdings left = Holdings::OfTheClient();
  player.Quit();
  server.SetNow(server.Now() + 11 * 86'400'000);
  player.Launch();
  // With no agreement, film or guide on the way.
  player.WaitUntil("the island", JourneyPlayer::IslandIsPlayable);
  player.WaitUntilQuiet();
  player.Shot("back again");
  ExpectAsLeft(left);
  EXPECT_TRUE(Game::Audio()->IsMute(SoundGroup::Bgm));
  CloseTheLoginPopups(player);
  ExpectTheSameFarmAsTheServer();
  PlayTheCoveAndSailHome();
  ExpectTheSameFarmAsTheServer();
}

}  // namespace
}  // namespace thornvale
