#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "protos/factory.h"
#include "sandbox/characters.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/tasks.h"
#include "tables/AgeLevelUp.h"
#include "tasks/era/views/era_tips.h"
#include "tasks/era_upgrade_module.h"
#include "tests/support/building_sight.h"
#include "tests/support/era_upgrade.h"
#include "tests/support/fake_guide.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "tests/support/task_window.h"
#include "tests/support/text_rims.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr char kView[] = "EraUpgradeView";
// The border of a task's card, with its shadow and a little air inside it.
constexpr float kCardRim = 12;
constexpr char kReward[] = "EraUpgrade2";
constexpr int kWheat = 1001;
constexpr int kBerry = 18021;

class EraJourney : public Journey {
 protected:
  void OpenTheCottage() {
    player.Tap(PictureOf(island::kCottage));
    player.WaitFor(std::string(kView) + "/UpgradeButton");
    player.Wait(0.5);
  }

  std::string Task(int cell, const std::string& node) {
    return std::string(kView) + "/TaskRoot/*[" + std::to_string(cell) + "]/" + node;
  }

  void GiveWheatAndCoins(int wheat, int coins) {
    server.Give(sandbox::Items(kWheat, wheat));
    server.Give(sandbox::Coins(coins));
    player.Sync();
  }

  void DoTheFirstEra() { GiveWheatAndCoins(5, 100); }

  // From the island to the framing of the cottage's upgrade over the cottage.
  void StartTheCottagesUpgrade() {
    OpenTheCottage();
    player.Tap(std::string(kView) + "/UpgradeButton");
    player.WaitFor("EraUpgrade/Image_icon");
  }

  // With the first era done, the cottage's upgrade begins, framed over the cottage.
  void BeginTheUpgrade() {
    player.EnterIsland();
    DoTheFirstEra();
    StartTheCottagesUpgrade();
  }

  void ShutTheFraming() {
    player.Wait(1);
    player.Tap("EraUpgrade/heimu");
    player.WaitUntilGone("EraUpgrade");
  }

  // From the framing of the upgrade to the box of the era it brings.
  void BuildTheNewEra() {
    ShutTheFraming();
    player.Wait(5);
    player.Tap("BuildingUpdateTag/reparingNode/BuildBtn");
    player.WaitFor(std::string(kReward) + "/ReceiveButton", 60);
    player.Wait(1);
  }

  // From the second era, the cottage's tasks are done and its upgrade taken to the third era.
  void RaiseTheSecondEraToTheThird() {
    era_upgrade::RaiseTheSecondEraToTheThird(player, server);
    ASSERT_EQ(server.Profile()->ageLevel, 3);
  }
};

TEST_F(EraJourney, TheCottageListsTheEraTasksAndHoldsTheUpgradeUntilTheyAreDone) {
  player.EnterIsland();
  OpenTheCottage();
  player.Shot("the first era");
  EXPECT_EQ(player.Reads(std::string(kView) + "/NextTitleText"), "Seedling Age · 1");
  EXPECT_EQ(player.Reads(Task(0, "ProgressText")), "0/5");
  EXPECT_EQ(player.Reads(Task(1, "ProgressText")), "0/100");
  for (const int cell : {0, 1}) {
    EXPECT_THAT(TextsOnTheRim(player.Find(Task(cell, "Background")), kCardRim,
                              player.Find(Task(cell, "Background/.."))),
                testing::IsEmpty())
        << "a task's count stands clear of its card's border";
  }
  EXPECT_FALSE(player.Sees(Task(2, "IconImage")));
  EXPECT_TRUE(player.Sees(std::string(kView) + "/TaskColumn"));
  EXPECT_TRUE(player.Sees(std::string(kView) + "/RewardTitle"));
  EXPECT_FALSE(player.Sees(std::string(kView) + "/Hand"));

  player.Tap(std::string(kView) + "/UpgradeButton");
  EXPECT_TRUE(player.SeesText("Finish the era's tasks first."));
  EXPECT_EQ(server.Count<protos::FactoryBuildingUpTime_C>(), 0);

  server.Give(sandbox::Items(kWheat, 3));
  player.Sync();
  player.Tap(std::string(kView) + "/CloseButton");
  OpenTheCottage();
  EXPECT_EQ(player.Reads(Task(0, "ProgressText")), "3/5");
}

TEST_F(EraJourney, DuringTheFirstGuideTheUpgradeTheHandPointsAtIsShownInColour) {
  player.EnterIsland();
  const Ref<FakeGuide> guide = FakeGuide::Install();
  OpenTheCottage();
  player.Shot("the guided upgrade");
  EXPECT_TRUE(player.Sees(std::string(kView) + "/Hand"));
  const Handle<Node> button = player.Find(std::string(kView) + "/UpgradeButton");
  EXPECT_FALSE(button->Get<Image>()->material) << "the upgrade works, so it is not grey";

  guide->isRunning = false;
  player.Tap(std::string(kView) + "/CloseButton");
  OpenTheCottage();
  EXPECT_TRUE(button->Get<Image>()->material) << "without the guide it waits for the tasks";
}

TEST_F(EraJourney, UpgradingTheCottageRaisesTheEraShowsItsRewardAndOpensWhatItGates) {
  player.EnterIsland();
  player.Tap(island::kPlotA);
  player.WaitFor("DialogFarmCropsPlant/Seed3/Lock");
  player.Back();
  player.WaitUntilGone("DialogFarmCropsPlant");
  DoTheFirstEra();
  const int diamonds = server.Diamonds();

  OpenTheCottage();
  EXPECT_TRUE(player.Sees(Task(0, "CompleteImage")));
  EXPECT_TRUE(player.Sees(Task(1, "CompleteImage")));
  EXPECT_TRUE(player.Sees(std::string(kView) + "/Hand"));
  player.Shot("the era's tasks done");
  player.Tap(std::string(kView) + "/UpgradeButton");
  player.WaitUntilGone(kView, 2);
  EXPECT_EQ(server.Count<protos::FactoryBuildingUpTime_C>(), 1);
  // The upgrade's beginning is framed over the cottage until a tap.
  player.WaitFor("EraUpgrade/Image_icon");
  player.Wait(1);
  player.Shot("the cottage's upgrade begins");
  player.Tap("EraUpgrade/heimu");
  player.WaitUntilGone("EraUpgrade");
  player.Wait(5);
  player.Tap("BuildingUpdateTag/reparingNode/BuildBtn");

  player.WaitFor(std::string(kReward) + "/ReceiveButton", 60);
  player.Wait(1);
  player.Shot("a new era");
  EXPECT_EQ(player.Reads(std::string(kReward) + "/TitleText"), "Harvest Age · 2");
  EXPECT_EQ(server.Profile()->ageLevel, 2);
  EXPECT_EQ(server.Diamonds(), diamonds + 5);
  player.Tap(std::string(kReward) + "/ReceiveButton");
  player.WaitUntilGone(kReward, 5);
  player.WaitUntilQuiet();

  player.Tap(island::kPlotA);
  player.WaitFor("DialogFarmCropsPlant/Seed3");
  EXPECT_FALSE(player.Sees("DialogFarmCropsPlant/Seed3/Lock"));
  player.Back();
  player.WaitUntilGone("DialogFarmCropsPlant");
  OpenTheCottage();
  EXPECT_EQ(player.Reads(Task(0, "ProgressText")), "0/20");
}

// An era's tasks count what is gathered once it has begun: wheat beyond the last era's task, and
// wheat gathered while the cottage was being upgraded, counts for none of the new era's.
TEST_F(EraJourney, TheNewErasTasksCountNothingGatheredBeforeTheEraBegan) {
  player.EnterIsland();
  GiveWheatAndCoins(11, 150);
  StartTheCottagesUpgrade();
  server.Give(sandbox::Items(kWheat, 7));
  player.Sync();
  BuildTheNewEra();
  player.Tap(std::string(kReward) + "/ReceiveButton");
  player.WaitUntilGone(kReward, 5);
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Profile()->ageLevel, 2);
  OpenTheCottage();
  EXPECT_EQ(player.Reads(Task(0, "ProgressText")), "0/20");
}

// A farmer of the third era whose warehouse is upgraded finds the cottage's upgrade on the strip,
// and its go-to points at the cottage. The cottage, at the third era's level, then upgrades once
// the era's tasks are done, opens the fourth era and finishes the task.
TEST_F(EraJourney, TheThirdErasLastTaskLeadsToTheCottageWhoseUpgradeOpensTheFourthEra) {
  constexpr int kUpgradeTheWarehouse = 60001;
  constexpr int kUpgradeTheCottage = 60006;
  constexpr int kUpgradeTheCottageAgain = 61004;
  constexpr int kCottage = 800101;
  player.EnterIsland();
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::Profile(farmer).ageLevel = 3;
    sandbox::BuildingsOfKind(farmer, kCottage).front()->level = 3;
    sandbox::CompleteTask(farmer, kUpgradeTheWarehouse);
  });
  player.Restart();
  player.WaitUntilQuiet();
  PutEveryTaskWindowAway(player);

  player.Tap(CellOfTask(player, kUpgradeTheCottage));
  player.WaitFor("MainTaskWindowView/Find");
  player.Wait(0.5);
  player.Shot("the cottage's upgrade on the strip");
  EXPECT_TRUE(player.SeesText("Upgrade the Cottage"));
  player.Tap("MainTaskWindowView/Find");
  player.WaitFor("WorkNodeView_ArrowGuide2");
  player.Shot("the go-to points at the cottage");
  player.WaitUntilGone("WorkNodeView_ArrowGuide2", 10);

  server.Give(sandbox::Items(kWheat, 30));
  server.Give(sandbox::Coins(500));
  player.Sync();
  OpenTheCottage();
  EXPECT_EQ(player.Reads(std::string(kView) + "/NextTitleText"), "Harvest Age · 3");
  player.Tap(std::string(kView) + "/UpgradeButton");
  player.WaitFor("EraUpgrade/Image_icon");
  BuildTheNewEra();
  player.Shot("the fourth era");
  EXPECT_EQ(player.Reads(std::string(kReward) + "/TitleText"), "Harvest Age · 4");
  EXPECT_EQ(server.Profile()->ageLevel, 4);
  EXPECT_THAT(server.Look(sandbox::CompletedTasks), testing::Contains(kUpgradeTheCottage));

  // The fourth era ends the same way, with the cottage's next upgrade.
  player.Tap(std::string(kReward) + "/ReceiveButton");
  player.WaitUntilGone(kReward, 5);
  player.WaitUntilQuiet();
  EXPECT_THAT(server.Look(sandbox::RunningTasks), testing::Contains(kUpgradeTheCottageAgain));
}

// The diamonds, which do not fly, may stand before the energy: the energy still flies from its
// own cell, the one left showing as the rest of the view goes.
TEST_F(EraJourney, EachEraRewardFliesFromTheCellThatShowsIt) {
  player.prepare = [] {
    ReplaceTable<AgeLevelUp_Data>(
        "id,EraLeapID,EraName,EraIcon,UnlockBuildingId,IraTaskIds,RewardCurrencies,LevelReward",
        {"1,1,era_name_1,era_icon_1,818101,50020001|50020002,2_5|8_10,0_1_300",
         "2,2,era_name_2,era_icon_2,0,50020003|50020004,8_10|2_10,0_2_10",
         "3,2,era_name_2,era_icon_2,0,50021031|50021032,8_10|2_10,0_1_600"});
  };
  BeginTheUpgrade();
  BuildTheNewEra();
  const std::string cells = std::string(kReward) + "/RewardRoot/*";
  EXPECT_EQ(player.Reads(cells + "[0]/Text"), "5");
  EXPECT_EQ(player.Reads(cells + "[1]/Text"), "10");
  const Handle<Node> diamonds = player.Find(cells + "[0]/Image");
  const Handle<Node> energy = player.Find(cells + "[1]/Image");

  player.Tap(std::string(kReward) + "/ReceiveButton");
  player.Wait(0.2);
  player.Shot("the energy flies");
  EXPECT_FALSE(diamonds->ActiveInTree());
  EXPECT_TRUE(energy->ActiveInTree());
}

// The build button counts what is new in the farm store. A look into the store, which counts its
// tabs below the button while it is open, leaves the button counting what the next era brings, as
// the game started again counts it.
TEST_F(EraJourney, TheBuildButtonCountsWhatTheNewEraBringsAfterALookIntoTheStore) {
  const std::string count = "FeaturesView/BluePrintBtn/Red_Node__/bg/num";
  player.EnterIsland();
  player.Tap("FeaturesView/BluePrintBtn");
  player.WaitFor("FarmStoreView/=Bakery");
  player.Wait(1);
  player.Tap("FarmStoreView/CloseBtn");
  player.WaitUntilGone("FarmStoreView");
  const std::string firstEra = player.Reads(count);
  DoTheFirstEra();
  StartTheCottagesUpgrade();
  BuildTheNewEra();
  player.Tap(std::string(kReward) + "/ReceiveButton");
  player.WaitUntilGone(kReward, 5);
  player.WaitUntilQuiet();
  player.Shot("the build button in the second era");
  const std::string secondEra = player.Reads(count);
  EXPECT_NE(secondEra, firstEra);

  player.Restart();
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads(count), secondEra);
}

// The third era opens the islands: their button loses its lock as the era comes, not only once
// the game is started again.
TEST_F(EraJourney, TheEraThatOpensTheIslandsLiftsTheLockOffTheirButton) {
  server.SetLevel(2);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("CommonView/DuplicateShowBtn_lock"));
  // The locked button says which era opens the islands.
  player.Tap("CommonView/DuplicateShowBtn");
  player.WaitUntil(
      "the toast",
      [this] {
        return player.SeesText("The islands open in era 3: upgrade the cottage to reach it.");
      },
      3);
  EXPECT_FALSE(player.Sees("InstanceEntryView"));
  RaiseTheSecondEraToTheThird();
  player.Shot("the islands open with the era");
  for (const char* decoration :
       {"DuplicateShowBtnTxt", "DuplicateShowBtn_dark", "DuplicateShowBtn_lock"}) {
    EXPECT_FALSE(player.Sees(std::string("CommonView/") + decoration)) << decoration;
  }
  player.Tap("CommonView/DuplicateShowBtn");
  player.WaitFor("InstanceEntryView");
}

// The farm's elves gather in front of the cottage for a new era; the reward follows.
TEST_F(EraJourney, TheElvesCelebrateANewEraInFrontOfTheCottage) {
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  BeginTheUpgrade();
  ShutTheFraming();
  player.Wait(5);
  player.Tap("BuildingUpdateTag/reparingNode/BuildBtn");
  const Handle<FarmElfAI_Common> berry = FarmElfAIController::Instance().GetHeroByCid(kBerry);
  ASSERT_TRUE(berry);
  player.WaitUntil("Berry celebrates", [&] { return berry->FarmAi()->IsWork(); }, 10);
  const Vec3 cottage = WorldUtil::CellPos2WorldPos({island::kCottage.x, island::kCottage.y, 0});
  EXPECT_LT(glm::distance(Vec2(berry->FarmAi()->GetPosition()), Vec2(cottage)), 1.5f);
  player.Shot("the elves celebrate a new era");
  // Hearts rise over them as the reward comes.
  player.WaitUntil("hearts show", [&] { return player.Sees("juqing_aixin(Clone)"); }, 3);
  player.WaitFor(std::string(kReward) + "/ReceiveButton", 60);
}

// The cottage's badge shows its era; the cottage of the era left behind takes its own badge's
// number away with it.
TEST_F(EraJourney, TheCottagesBadgeShowsItsEraAndTheOldCottageTakesItsNumberAway) {
  const auto badge = [] {
    return BuildingUtils::GetBuildingGoByCellPos(Vec3i(island::kCottage, 0))
        ->Find<WorldText>("BuildLV/Level");
  };
  BeginTheUpgrade();
  const Handle<WorldText> old = badge();
  ASSERT_TRUE(old);
  EXPECT_EQ(old->GetText(), "1");
  ShutTheFraming();
  player.Wait(5);
  player.Tap("BuildingUpdateTag/reparingNode/BuildBtn");
  player.WaitFor(std::string(kReward) + "/ReceiveButton", 60);
  player.Tap(std::string(kReward) + "/ReceiveButton");
  player.WaitUntilGone(kReward, 5);
  player.WaitUntilQuiet();
  player.Shot("the cottage's badge in the new era");

  const Handle<WorldText> now = badge();
  ASSERT_TRUE(now);
  EXPECT_NE(now, old) << "the new era's cottage is drawn afresh";
  EXPECT_EQ(now->GetText(), "2");
  EXPECT_TRUE(now->GetNode()->ActiveInTree());
  ASSERT_TRUE(old) << "the old cottage waits to be drawn again";
  EXPECT_FALSE(old->GetNode()->ActiveSelf());
}

// At the last era there is no task left nor reward to come, and no heading stands over nothing.
TEST_F(EraJourney, AtTheLastEraTheCottageShowsNoHeadingOverAnEmptyRow) {
  player.EnterIsland();
  const int last = Injected<IEraUpgradeModule>()->maxLevel();
  server.Arrange([last](sandbox::Player& farmer) { sandbox::Profile(farmer).ageLevel = last; });
  player.Restart();
  player.WaitUntilQuiet();
  OpenTheCottage();
  player.Wait(2);
  player.Shot("the last era");
  EXPECT_FALSE(player.Sees(std::string(kView) + "/TaskColumn"));
  EXPECT_FALSE(player.Sees(std::string(kView) + "/RewardTitle"));
  EXPECT_TRUE(player.Sees(std::string(kView) + "/UnlockRoot/*[0]/TipsButton"));
}

// The cottage's panel keeps its tip panels hidden, the cells' taps included; shown, a panel fills
// in the era and goes after five seconds or at a tap on its mask.
TEST_F(EraJourney, AnEraTipPanelShowsItsEraAndHidesOnItsMaskOrAfterFiveSeconds) {
  player.EnterIsland();
  OpenTheCottage();
  const std::string tips = std::string(kView) + "/UpgradeTips";
  player.Tap(std::string(kView) + "/UnlockRoot/*[0]/TipsButton");
  for (const char* panel : {"/TitleTips", "/UnlockTips", "/UpgradeTips"})
    EXPECT_FALSE(player.Sees(std::string(kView) + panel)) << panel;

  const Handle<EraUpgradeTips> upgradeTips =
      player.Find(kView)->Find("UpgradeTips")->Get<EraUpgradeTips>();
  ASSERT_TRUE(upgradeTips);
  upgradeTips->Show(Injected<IEraUpgradeModule>()->GetEraData(0));
  ASSERT_TRUE(player.Sees(tips));
  EXPECT_EQ(player.Reads(tips + "/PanelRoot/TitleText"), "Seedling Age · 1");
  EXPECT_NE(player.Reads(tips + "/PanelRoot/ArrowImage/ToText"), "0");
  player.Shot("the energy tip");
  // Its mask fills the screen around the panel.
  player.Tap(ScreenPoint{200, 1000});
  EXPECT_FALSE(player.Sees(tips));

  upgradeTips->Show(Injected<IEraUpgradeModule>()->GetEraData(0));
  player.Wait(4);
  EXPECT_TRUE(player.Sees(tips)) << "before its five seconds";
  player.Wait(1.5);
  EXPECT_FALSE(player.Sees(tips));
}

// A real pointer's press and release reach the game frames apart; the title's tip opens on the
// release and stays its five seconds to be read, however long the button was held.
TEST_F(EraJourney, TheTitleTipOpensOnAPressAndALiftInSeparateFramesAndStaysToBeRead) {
  player.EnterIsland();
  OpenTheCottage();
  for (const double held : {0.02, 0.15}) {
    player.Press(std::string(kView) + "/TitleTipsButton");
    player.Wait(held);
    player.Lift();
    player.Wait(0.3);
    ASSERT_TRUE(player.Sees("TipCommon")) << "held " << held;
    EXPECT_EQ(player.Reads("TipCommon/Bg/TitleRoot/Title"), "Era 1");
    // Each sentence breaks between words of its own: the era's number stays with its line.
    EXPECT_EQ(player.Find("TipCommon/Bg/DescRoot/Text")->Get<Text>()->Layout().lineCount, 3);
    player.Wait(4);
    EXPECT_TRUE(player.Sees("TipCommon")) << "held " << held;
    player.Wait(1);
    EXPECT_FALSE(player.Sees("TipCommon")) << "held " << held;
  }
}

// Each of the panel's three "i" buttons answers a quick click with its tip: the era's, the energy
// cap's and the new building's.
TEST_F(EraJourney, EveryInfoButtonOfThePanelShowsItsTip) {
  player.EnterIsland();
  OpenTheCottage();
  for (const auto& [button, tip] : {std::pair{"/TitleTipsButton", "the era's tip"},
                                    {"/UnlockRoot/*[0]/TipsButton", "the energy cap's tip"},
                                    {"/UnlockRoot/*[1]/TipsButton", "the new building's tip"}}) {
    player.Tap(std::string(kView) + button);
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("TipCommon")) << button;
    player.Shot(tip);
    player.Wait(5.5);
  }
}

// The upgrade's beginning stays framed until a tap, and the cottage's build shows through it once
// its time is up: a quick click on that button the moment it shows builds, framed or not, rather
// than only closing the framing.
void ClickTheBuildTheMomentItShows(JourneyPlayer& player) {
  const std::string build = "BuildingUpdateTag/reparingNode/BuildBtn";
  player.WaitUntil("the build shows", [&] { return player.OnScreen(build).has_value(); }, 30);
  const Vec2 at = *player.OnScreen(build);
  player.Click(ScreenPoint{at.x, at.y});
  player.WaitFor(std::string(kReward) + "/ReceiveButton", 20);
}

TEST_F(EraJourney, AQuickClickOnTheBuildShowingThroughTheFramingBuilds) {
  BeginTheUpgrade();
  ClickTheBuildTheMomentItShows(player);
  EXPECT_FALSE(player.Sees("EraUpgrade"));
}

TEST_F(EraJourney, AQuickClickOnTheBuildTheMomentItShowsAfterTheFramingBuilds) {
  BeginTheUpgrade();
  ShutTheFraming();
  ClickTheBuildTheMomentItShows(player);
}

// A later era raised with a quick double tap on the upgrade, while the farm's elves celebrate it:
// each box that follows shows once and goes with one Collect. The server books the era's rewards
// and its gift with the era; the boxes only show them, the era's first and then the gift's.
TEST_F(EraJourney, EachBoxOfANewEraShowsOnceAndGoesWithOneCollect) {
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  server.SetLevelAndEra(6, 3);
  player.EnterIsland();
  server.Give(sandbox::Items(kWheat, 30));
  server.Give(sandbox::Coins(500));
  player.Sync();
  const int coins = server.Coins();
  const int diamonds = server.Diamonds();
  const int energy = server.Energy();
  OpenTheCottage();
  player.DoubleTap(std::string(kView) + "/UpgradeButton");
  player.WaitUntilGone(kView, 2);
  EXPECT_EQ(server.Count<protos::FactoryBuildingUpTime_C>(), 1);
  player.WaitFor("EraUpgrade/Image_icon");
  BuildTheNewEra();
  EXPECT_EQ(player.Reads(std::string(kReward) + "/TitleText"), "Harvest Age · 4");
  // The era's 10 energy and 10 diamonds, and its gift's 600 coins and 20 energy.
  EXPECT_EQ(server.Coins(), coins + 600);
  EXPECT_EQ(server.Diamonds(), diamonds + 10);
  EXPECT_EQ(server.Energy(), energy + 30);

  player.Tap(std::string(kReward) + "/ReceiveButton");
  player.WaitUntilGone(kReward, 5);
  player.WaitFor("LevelGiftView/button", 10);
  player.Wait(1);
  player.Shot("the era's gift after its box");
  EXPECT_FALSE(player.Sees(kReward)) << "the era's box came back";
  era_upgrade::TakeTheErasGift(player);
  player.Wait(3);
  for (const char* box : {kReward, "LevelGiftView", "RewardView"}) {
    EXPECT_FALSE(player.Sees(box)) << box << " came back";
  }
  EXPECT_EQ(server.Coins(), coins + 600) << "a box's Collect books nothing more";
}

// On a loaded machine the cottage's build may be answered after the cottage has waited its time for
// the reply and ended the upgrade by itself, or after the client has given the send up and sent it
// again. The server has raised the era, and its box still comes, over the new era's cottage.
class LateBuildReplyJourney : public EraJourney, public testing::WithParamInterface<double> {};

TEST_P(LateBuildReplyJourney, StillBringsTheNewEraAndItsCottage) {
  BeginTheUpgrade();
  const double lag = GetParam();
  server.Delay([lag](const JourneyServer::Send& send) {
    return send.id == protos::FactoryBuildingUpgrade_C::kId && !send.isResend ? lag : 0.0;
  });
  BuildTheNewEra();
  player.Shot("the new era after a late reply");
  EXPECT_EQ(player.Reads(std::string(kReward) + "/TitleText"), "Harvest Age · 2");
  EXPECT_EQ(server.Profile()->ageLevel, 2);
  player.Tap(std::string(kReward) + "/ReceiveButton");
  player.WaitUntilGone(kReward, 5);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kReward)) << "the era's box came back";
  const auto cottage = BuildingUtils::GetBuildingGoByCellPos(Vec3i(island::kCottage, 0));
  ASSERT_TRUE(cottage);
  EXPECT_EQ(cottage->Find<WorldText>("BuildLV/Level")->GetText(), "2");
}

INSTANTIATE_TEST_SUITE_P(Lags, LateBuildReplyJourney, testing::Values(14.5, 15.0, 20.0),
                         [](const auto& info) {
                           return fmt::format("{}Tenths", static_cast<int>(info.param * 10));
                         });

}  // namespace
}  // namespace thornvale
