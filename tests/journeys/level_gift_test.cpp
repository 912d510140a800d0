#include <gmock/gmock.h>

#include "core/game.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/canvas.h"
#include "sandbox/rules/assets.h"
#include "sandbox/tasks.h"
#include "tasks/main_task_module.h"
#include "tests/support/fake_guide.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/story_dialog.h"
#include "tests/support/task_window.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kGift[] = "LevelGiftView";
constexpr int kWheat = 1001;
constexpr int kPlank = 1503;
constexpr char kTaskWindow[] = "MainTaskWindowView";
constexpr char kDrops[] = "HudDropView";
constexpr int kVisitCottage = 60002;
constexpr int kBuildAFlowerbed = 10012;
constexpr const char* kCarrotWords[] = {
    "A new era on the island! The soil is rich enough for carrots now.",
    "Plant three of them and see how sweet they grow."};

class LevelGiftJourney : public Journey {
 protected:
  // The first era's tasks done, the cottage's upgrade taken to its end and its reward received;
  // `picked` is a task that the server picks for the player as the era opens.
  void ReachTheSecondEra(int picked = 0) {
    server.Give(sandbox::Items(kWheat, 5));
    server.Give(sandbox::Coins(100));
    player.Sync();
    player.Tap(island::kCottage);
    player.WaitFor("EraUpgradeView/UpgradeButton");
    player.Wait(0.5);
    player.Tap("EraUpgradeView/UpgradeButton");
    player.WaitUntilGone("EraUpgradeView", 2);
    player.WaitFor("EraUpgrade/heimu");
    player.Wait(1);
    player.Tap("EraUpgrade/heimu");
    player.Wait(5);
    if (picked != 0) {
      server.Arrange([picked](sandbox::Player& farmer) { sandbox::PickTask(farmer, picked); });
    }
    player.Tap("BuildingUpdateTag/reparingNode/BuildBtn");
    player.WaitFor("EraUpgrade2/ReceiveButton", 60);
    player.Wait(1);
    player.Tap("EraUpgrade2/ReceiveButton");
  }
  // With the flowerbed built and the market visited, the second era brings the carrots and Sky.
  void ReachTheSecondEraPastTheFirstChain() {
    FinishTheFirstEraTasks(server);
    player.EnterIsland();
    ReachTheSecondEra();
    player.WaitFor(std::string(kGift) + "/button", 10);
    player.Wait(1.5);
  }
  void TakeTheGiftAndHearTheFirstLine() {
    player.Tap(std::string(kGift) + "/button");
    player.WaitFor("RewardView/confirmBtn");
    player.Tap("RewardView/confirmBtn");
    player.WaitFor(std::string(kStoryDialog) + "/TextContent", 5);
  }
};

TEST_F(LevelGiftJourney, ReachingAnEraOpensItsGiftWhoseRewardsTheServerHasGranted) {
  player.EnterIsland();
  const int coins = server.Coins() + 100;
  const int planks = server.Stock(kPlank);
  ReachTheSecondEra();

  player.WaitFor(std::string(kGift) + "/button", 10);
  player.Wait(1.5);
  player.Shot("the gift of the first era");
  EXPECT_TRUE(player.Sees(std::string(kGift) + "/gift_3"));
  EXPECT_FALSE(player.Sees(std::string(kGift) + "/gift_2"));
  EXPECT_FALSE(player.Sees(std::string(kGift) + "/gift_3/lock"));
  EXPECT_EQ(player.Reads(std::string(kGift) + "/gift_3/bg_1/Text"), "300");
  EXPECT_EQ(player.Reads(std::string(kGift) + "/gift_3/bg_3/Text"), "2");
  EXPECT_EQ(server.Stock(kPlank), planks + 2);
  EXPECT_GE(server.Coins(), coins + 300 - 100);

  player.OpenBy(std::string(kGift) + "/button", "RewardView/confirmBtn");
  player.Shot("the gift's rewards");
  player.WaitUntilGone(kGift);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 5);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kGift));
}

// With the flowerbed built, the second era brings a carrot task whose words wait under the era's
// gift and are told once the gift's rewards are put away, before those of Sky's task.
TEST_F(LevelGiftJourney, TheErasNewTaskTellsItsWordsOnceTheGiftIsTaken) {
  constexpr int kPlantCarrots = 60005;
  ReachTheSecondEraPastTheFirstChain();
  const Ref<IMainTask> task = Injected<IMainTaskModule>()->GetMainTaskById(kPlantCarrots);
  ASSERT_TRUE(task);
  EXPECT_TRUE(task->HasDialog());
  EXPECT_EQ(Injected<IMainTaskModule>()->_Level2Guide, task);
  EXPECT_FALSE(player.Sees(kStoryDialog));

  TakeTheGiftAndHearTheFirstLine();
  player.Shot("the second era's words");
  // The era is greeted first; Sky's words, kept back while the era was celebrated, follow.
  HearTheDialog(
      player, {"A new era on the island! The soil is rich enough for carrots now.",
               "Plant three of them and see how sweet they grow.", kSkysWords, kSkysWordsOnWheat});
  EXPECT_FALSE(task->HasDialog());
}

// The flowerbed built after the era's gift was taken brings the carrot task with no gift left to
// wait for: its words are told at once, and planting counts from then on.
TEST_F(LevelGiftJourney, TheCarrotTaskThatComesAfterTheGiftTellsItsWordsAtOnce) {
  constexpr int kPlantCarrots = 60005;
  player.EnterIsland();
  ReachTheSecondEra();
  player.WaitFor(std::string(kGift) + "/button", 10);
  player.Wait(1.5);
  player.Tap(std::string(kGift) + "/button");
  player.WaitFor("RewardView/confirmBtn");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 5);
  player.WaitUntilQuiet();
  ASSERT_FALSE(Injected<IMainTaskModule>()->GetMainTaskById(kPlantCarrots));

  server.Arrange([](sandbox::Player& farmer) { sandbox::CompleteTask(farmer, kBuildAFlowerbed); });
  player.Sync();
  player.WaitUntil("the carrot task", [] {
    return static_cast<bool>(Injected<IMainTaskModule>()->GetMainTaskById(kPlantCarrots));
  });
  player.Wait(0.5);
  player.Shot("the carrot task's words");
  // The market visit, which the flowerbed opens too, has words of its own before or after.
  EXPECT_THAT(LinesHeard(player), testing::IsSupersetOf({kCarrotWords[0], kCarrotWords[1]}));
  EXPECT_FALSE(Injected<IMainTaskModule>()->GetMainTaskById(kPlantCarrots)->HasDialog());
}

// A guide that runs as the era's gift would come keeps the gift shut; the carrots' words, which
// waited for the gift, are told once the guide is over, so that the carrots planted next count.
TEST_F(LevelGiftJourney, TheCarrotsWordsAreToldWhenAGuideKeepsTheErasGiftShut) {
  constexpr int kPlantCarrots = 60005;
  FinishTheFirstEraTasks(server);
  player.EnterIsland();
  ReachTheSecondEra();
  const Ref<FakeGuide> guide = FakeGuide::Install();
  player.Wait(5);
  ASSERT_FALSE(player.Sees(kGift));
  const Ref<IMainTask> task = Injected<IMainTaskModule>()->GetMainTaskById(kPlantCarrots);
  ASSERT_TRUE(task);

  guide->isRunning = false;
  EXPECT_THAT(LinesHeard(player), testing::IsSupersetOf({kCarrotWords[0], kCarrotWords[1]}));
  EXPECT_FALSE(task->HasDialog());
}

// The era's words come line after line, Sky's kept back while the era was celebrated among them,
// and the windows of the era's new tasks wait for the last: none lies under a line.
TEST_F(LevelGiftJourney, TheErasTaskWindowsWaitUntilItsWordsAreTold) {
  ReachTheSecondEraPastTheFirstChain();
  TakeTheGiftAndHearTheFirstLine();

  const Ref<IUIService> ui = Game::UI();
  constexpr double kFrame = 1.0 / 60;
  int quietFrames = 0;
  for (int frame = 0; frame < 60 * 40 && quietFrames < 120; ++frame) {
    player.Wait(kFrame);
    const bool speaks = ui->IsOpened(kStoryDialog);
    if (speaks && ui->IsOpened(kTaskWindow)) {
      player.Shot("a task's window under a line");
      FAIL() << "a task's window opened under \""
             << player.Reads(std::string(kStoryDialog) + "/TextContent") << "\"";
    }
    quietFrames = speaks || !ui->IsOpened(kTaskWindow) ? 0 : quietFrames + 1;
    if (speaks && frame % 60 == 59) player.Tap(std::string(kStoryDialog) + "/FullScreenBtn");
  }
  EXPECT_EQ(quietFrames, 120) << "no task window came after the words";
}

// With the era's tasks done, a hand points at the cottage's upgrade: from the button's left, as
// its finger points right.
TEST_F(LevelGiftJourney, TheHandOnTheErasUpgradePointsAtTheButton) {
  player.EnterIsland();
  server.Give(sandbox::Items(kWheat, 5));
  server.Give(sandbox::Coins(100));
  player.Sync();
  player.Tap(island::kCottage);
  player.WaitFor("WorkNodeView_ArrowGuide2/Root/Hand", 3);
  player.Wait(0.5);
  player.Shot("the hand on the era's upgrade");
  const Rect hand = engine::ScreenRect(player.Find("WorkNodeView_ArrowGuide2/Root/Hand"));
  const Rect button = engine::ScreenRect(player.Find("EraUpgradeView/UpgradeButton"));
  EXPECT_LT(hand.center().x, button.min().x);
  EXPECT_GT(hand.max().x, button.min().x - hand.width / 2) << "the finger reaches the button";
  EXPECT_GT(hand.center().y, button.min().y);
  EXPECT_LT(hand.center().y, button.max().y);
}

// The HUD's gift shows, before the era is reached, what reaching it will give.
// The task's window, held back while the era was celebrated, opens while the gift's gains still fly
// to the top bar; the flying gains take no touch, so the back key closes the window at once.
// A task that comes as the era opens waits for the era's gift before its window shows.
TEST_F(LevelGiftJourney, TheBackKeyClosesTheTaskWindowWhileTheGiftsGainsFly) {
  player.EnterIsland();
  ReachTheSecondEra(kVisitCottage);
  player.WaitFor(std::string(kGift) + "/button", 10);
  player.Tap(std::string(kGift) + "/button");
  player.WaitFor("RewardView/confirmBtn");
  player.Tap("RewardView/confirmBtn");
  player.WaitFor(kTaskWindow, 3);
  player.Wait(0.3);
  ASSERT_TRUE(player.Sees(kDrops)) << "the gains landed before the window opened";

  player.Back();
  player.Wait(0.4);
  EXPECT_FALSE(player.Sees(kTaskWindow));
  EXPECT_TRUE(player.Sees(kDrops));
  player.Tap("CommonView/MailBtn");
  player.WaitFor("MailView", 2);
}

TEST_F(LevelGiftJourney, TheHudsGiftShowsWhatTheNextEraWillGive) {
  constexpr char kPreview[] = "LevelGiftPreview";
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Tap("HudGiftAndActivityView/levelgift");
  player.WaitFor(std::string(kPreview) + "/button", 10);
  player.Wait(0.5);
  player.Shot("the next era's gift");
  EXPECT_TRUE(player.Sees(std::string(kPreview) + "/gift_3"));
  EXPECT_EQ(player.Reads(std::string(kPreview) + "/gift_3/bg_1/Text"), "300");
  EXPECT_EQ(player.Reads(std::string(kPreview) + "/gift_3/bg_2/Text"), "20");
  EXPECT_EQ(player.Reads(std::string(kPreview) + "/gift_3/bg_3/Text"), "2");
  // It names the era as the HUD's gift does, not the level that the head shows.
  EXPECT_EQ(player.Reads(std::string(kPreview) + "/tipText"),
            "Reach era 2 and this chest is yours!");
  player.Tap(std::string(kPreview) + "/button");
  player.WaitUntilGone(kPreview, 5);
}

// The HUD's gift is a round plate: at the corners of its square the island shows, with the bubbles
// that stand behind the gift, and a tap there is theirs.
TEST_F(LevelGiftJourney, TheHudsGiftTakesTheTapsOnItsPlateAlone) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const Handle<Node> gift = player.Find("HudGiftAndActivityView/levelgift");
  const auto giftIsInFrontAt = [&gift](Vec2 point) {
    const std::vector<engine::Hit> hits = engine::PointerDispatcher::Current().HitTest(point);
    return !hits.empty() && hits.front().object && hits.front().object->IsWithin(gift);
  };
  const Rect square = ScreenRect(gift);
  const Vec2 inset = square.size() * 0.08f;
  EXPECT_FALSE(giftIsInFrontAt({square.min().x + inset.x, square.max().y - inset.y}));
  EXPECT_FALSE(giftIsInFrontAt(square.max() - inset));
  EXPECT_TRUE(giftIsInFrontAt({square.min().x + inset.x, square.center().y}));
  EXPECT_TRUE(giftIsInFrontAt(square.center()));
}

// Before its era the chest is only shown: in Chinese its button is a plain OK that puts it away.
TEST_F(LevelGiftJourney, TheHudsGiftInChineseIsPutAwayByAnOK) {
  constexpr char kPreview[] = "LevelGiftPreview";
  player.locale = "zh_CN";
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.OpenBy("HudGiftAndActivityView/levelgift", std::string(kPreview) + "/button");
  player.Shot("the next era's gift in Chinese");
  EXPECT_EQ(player.Reads(std::string(kPreview) + "/tipText"), "到达时代2，这个宝箱就是你的！");
  EXPECT_EQ(player.Reads(std::string(kPreview) + "/buttonText"), "好的！");
  player.Tap(std::string(kPreview) + "/button");
  player.WaitUntilGone(kPreview, 5);
}

}  // namespace
}  // namespace thornvale
