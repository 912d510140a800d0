#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activities/operating/operating_center_view_data.h"
#include "core/game.h"
#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "protos/daily_task.h"
#include "sandbox/daily_board.h"
#include "sandbox/rules/assets.h"
#include "tables/ActivityDailyTask.h"
#include "tasks/daily/activity_daily_task_data.h"
#include "tasks/daily/views/activity_daily_task_view.h"
#include "tests/support/flying_drops.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/plots.h"
#include "tests/support/screen_search.h"
#include "ui/ui_pool.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kActivity = 1;
constexpr int kWheat = 1001;
constexpr char kView[] = "ActivityDailyTaskView";

class DailyTaskJourney : public Journey {
 protected:
  Ref<ActivityDailyData> AskForThePage() {
    EventSystem::Instance().Dispatch(LocalMessageType::RequestActivityDaliyTask, kActivity);
    player.WaitUntilQuiet();
    return Injected<IActivityDailyTaskDataModule>()->GetDailyDataById(kActivity);
  }
  std::string View(const std::string& node) { return std::string(kView) + "/" + node; }
  bool ClaimAllLooksSpent() {
    return player.Find(View("oneKeyGetBtn"))->Get<Image>()->material != nullptr;
  }
  // Opens the page once it has come, as the offers do, and lets it settle.
  void OpenThePage() {
    OpenView(kView, AskForThePage());
    player.Wait(1);
  }
  // On the island, with the wheat and the coins of both tasks gathered.
  void EnterWithBothTasksFinished() {
    player.EnterIsland();
    server.Give(sandbox::Items(kWheat, 30));
    server.Give(sandbox::Coins(100));
    player.Sync();
  }
  // On the island, with the wheat of "Gather 5 Wheat" gathered, opens the page.
  void OpenThePageWithTheWheatGathered() {
    player.EnterIsland();
    server.Give(sandbox::Items(kWheat, 30));
    player.Sync();
    OpenThePage();
  }
  // Opens the daily page as a player does, from the HUD's tasks and sign-ins, and claims every
  // finished task.
  void ClaimTheTasksFromTheHud() {
    player.Tap("HudGiftAndActivityView/TaskSignCollectBtn");
    player.WaitFor("TaskSignCollectionView");
    player.Tap("TaskSignCollectionView/DailyTaskBtn");
    player.WaitFor(View("oneKeyGetBtn"));
    player.Tap(View("oneKeyGetBtn"));
    player.Wait(2);
    player.WaitUntilQuiet();
  }
};

// What the player gathers counts from the day's start, before the page was ever opened; the
// claim-all takes the finished tasks, and once none is left it still asks, and nothing changes.
TEST_F(DailyTaskJourney, FinishedTasksAreClaimedForPointsThatOpenABox) {
  player.EnterIsland();
  server.Give(sandbox::Items(kWheat, 30));
  player.Sync();
  Ref<ActivityDailyData> page = AskForThePage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->tasklist.size(), 2u);
  EXPECT_EQ(page->maxScore, 30);
  OpenView(kView, page);
  player.Wait(1);
  player.Shot("a finished daily task");
  EXPECT_EQ(player.Reads(View("*[0]/taskNameTxt")), "Gather 5 Wheat");
  EXPECT_TRUE(player.SeesText("Earn 100 Coins"));
  EXPECT_TRUE(player.Sees(View("*[0]/getButton")));
  EXPECT_FALSE(player.Sees(View("*[1]/getButton")));

  const int diamonds = server.Diamonds();
  EXPECT_FALSE(ClaimAllLooksSpent());
  player.Tap(View("oneKeyGetBtn"));
  player.Wait(2);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetDailyTaskReward_C>(), 1);
  EXPECT_EQ(player.Count(View("taskScrollView/*")), 1);
  EXPECT_NEAR(player.Find(View("scoreSlider"))->Get<Slider>()->Value(), 0.5f, 0.01f);
  // Each box owns an equal part of the bar and stands where the bar reaches its points: the box
  // of 10 out of 30 at the middle, as the bar is now.
  const Rect track = ScreenRect(player.Find(View("scoreSlider")));
  for (size_t box = 0; box < page->rewardlist.size(); ++box) {
    const int points = page->rewardlist[box]->localrewardData->Integral;
    const Rect at = ScreenRect(player.Find(View(Format("rewardParent/*[{0}]/iconBtn", box + 1))));
    EXPECT_NEAR(at.center().x,
                track.x + track.width * ActivityDailyTaskView::BarValue(*page, points), 2)
        << points;
  }
  player.Shot("nothing left to claim");
  EXPECT_TRUE(ClaimAllLooksSpent()) << "with the box still to claim, which claim-all leaves";
  player.Tap(View("oneKeyGetBtn"));
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetDailyTaskReward_C>(), 2);
  EXPECT_EQ(player.Count(View("taskScrollView/*")), 1);
  EXPECT_NEAR(player.Find(View("scoreSlider"))->Get<Slider>()->Value(), 0.5f, 0.01f);

  // The first box opens at ten points.
  player.Tap(View("rewardParent/*[1]/iconBtn"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetDailyTaskGift_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds + 5);

  // The box's tip still stands: the back key takes it before the page.
  player.Back();
  EXPECT_FALSE(player.Sees("TipCommon"));
  EXPECT_TRUE(player.Sees(kView));

  // The next day the page begins afresh.
  player.Back();
  player.WaitUntilGone(kView);
  player.Restart(24 * 60 * 60);
  player.EnterIsland();
  page = AskForThePage();
  EXPECT_TRUE(std::ranges::all_of(page->tasklist, [](const auto& task) {
    return task->curNum == 0 && task->taskstate == ActivityDailyState::UnFinished;
  }));
  EXPECT_EQ(page->curScore, 0);
}

// What is gathered while the page is open in the offers, a gift collected over it say, shows on the
// page: a finished task is not left at "Go" for the claim of another to pay it unseen.
TEST_F(DailyTaskJourney, TheOpenPageShowsATaskFinishedWhileItIsOpen) {
  player.EnterIsland();
  OpenView("OperatingCenterView",
           OperatingCenterViewData{.itemtype = OperatingItemType::ActivityDailyTask});
  player.WaitFor(View("oneKeyGetBtn"));
  player.Wait(1);
  EXPECT_TRUE(player.Sees("hud_main/CoText")) << "the hub's pages leave the top bar in place";
  ASSERT_EQ(player.Reads(View("*[0]/taskNameTxt")), "Gather 5 Wheat");
  ASSERT_TRUE(player.Sees(View("*[0]/skipButton")));
  EXPECT_TRUE(ClaimAllLooksSpent());
  const int asked = server.Count<protos::GetDailyTask_C>();

  server.Give(sandbox::Items(kWheat, 30));
  player.Sync();
  player.WaitUntilQuiet();
  player.Wait(1);
  player.Shot("a task finished while the page is open");
  EXPECT_EQ(server.Count<protos::GetDailyTask_C>(), asked + 1);
  EXPECT_EQ(player.Reads(View("*[0]/targetNumTxt")), "5");
  EXPECT_TRUE(player.Sees(View("*[0]/getButton")));
  EXPECT_FALSE(ClaimAllLooksSpent());
  EXPECT_TRUE(player.SeesText("Earn 100 Coins"));
  EXPECT_TRUE(player.SeesText("Go")) << "the coins still to earn";

  // The claim's reply lowers the server's count and asks for no page.
  player.Tap(View("*[0]/getButton"));
  player.Wait(2);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetDailyTask_C>(), asked + 1);
  EXPECT_EQ(player.Reads(View("rewardParent/*[0]/curScoreText")), "10");
  EXPECT_EQ(player.Count(View("taskScrollView/*")), 1);
  EXPECT_TRUE(player.Sees(View("*[0]/skipButton")));
}

// A task's claim takes every finished task of the day, so a quick double tap on the first row's
// claim, its second tap landing on the row that moves up, pays each task once and shows no refusal.
TEST_F(DailyTaskJourney, ADoubleTapOnAClaimPaysEachFinishedTaskOnce) {
  EnterWithBothTasksFinished();
  OpenView(kView, AskForThePage());
  player.WaitFor(View("*[0]/getButton"));
  ASSERT_EQ(player.Count(View("taskScrollView/*")), 2);
  DoubleTapWhileTheAnswerIsOnItsWay(View("*[0]/getButton"), protos::GetDailyTaskReward_C::kId, 3);
  player.Shot("both tasks claimed by a double tap");
  EXPECT_EQ(AskForThePage()->curScore, 30);
  EXPECT_EQ(player.Reads(View("rewardParent/*[0]/curScoreText")), "30");
  EXPECT_TRUE(player.Sees(View("getAllTask")));
  EXPECT_FALSE(player.SeesText("That cannot be done right now."));
}

// The claimed row folds away and the row below moves up under the finger: a second tap there soon
// after is not taken for that row's Go, which answers again once the list has come to rest.
TEST_F(DailyTaskJourney, ATapOnTheRowThatMovedUpUnderTheFingerIsNotTaken) {
  OpenThePageWithTheWheatGathered();
  const Vec2 claim = player.OnScreen(View("*[0]/getButton")).value();
  const Handle<Node> go = player.Find(View("=Go/.."));
  player.Click(View("*[0]/getButton"));
  player.WaitUntil(
      "the next row's Go is under the finger",
      [&] {
        const auto at = player.OnScreen(go);
        return at && glm::distance(*at, claim) < 20;
      },
      5);
  player.Click(ScreenPoint{claim.x, claim.y});
  player.Step();
  EXPECT_TRUE(player.Sees(View("oneKeyGetBtn")));
  player.Wait(1);
  player.Click(ScreenPoint{claim.x, claim.y});
  player.WaitUntilGone(kView, 5);
}

// A claimed task's points fly from its cell to the score bar's start, not to the HUD, and stay on
// the screen on their way.
TEST_F(DailyTaskJourney, AClaimedTasksPointsFlyToTheScoreBar) {
  OpenThePageWithTheWheatGathered();
  const Vec2 end = ScreenRect(player.Find(View("flyendpos"))).center();
  const Rect screen = Rect::FromMinMax({0, 0}, {player.screenWidth, player.screenHeight});
  player.Tap(View("*[0]/getButton"));
  // Where each flying point was last seen, in fine steps: they go fastest at the end, so the last
  // sight of each is still a little short of where it lands.
  std::map<const Node*, Vec2> last;
  for (int steps = 0, flying = true; flying || last.empty(); ++steps) {
    ASSERT_LT(steps, 5000) << "the points never landed";
    player.Step(0.002);
    if (steps == 150) player.Shot("the points on their way");
    flying = false;
    const Handle<Node> icons = player.Find("HudDropView/ItemRoot");
    for (int i = 0; icons && i < icons->ChildCount(); ++i) {
      const Handle<Node> icon = icons->Child(i);
      if (!icon->ActiveInTree()) continue;
      last[&*icon] = ScreenRect(icon).center();
      ASSERT_TRUE(screen.Contains(last[&*icon])) << last[&*icon].x << ", " << last[&*icon].y;
      flying = true;
    }
  }
  for (const auto& [icon, at] : last) {
    EXPECT_LT(glm::distance(at, end), 120) << at.x << ", " << at.y;
  }
}

// With every task of the day claimed, the page opened again after a restart still shows the
// score's icon at the bar's start, where the claimed tasks alone say what the score is.
TEST_F(DailyTaskJourney, TheScoresIconStaysOnceEveryTaskIsClaimed) {
  EnterWithBothTasksFinished();
  ClaimTheTasksFromTheHud();
  ASSERT_TRUE(player.SeesText("Every task of today is done!"));
  player.Restart();
  player.EnterIsland();
  OpenThePage();
  player.Shot("every task claimed");
  const Handle<Image> score = player.Find(View("rewardParent/*[0]/iconBtn"))->Get<Image>();
  ASSERT_TRUE(score->sprite);
  EXPECT_EQ(score->GetNode()->Size(), score->sprite->Size());
}

// A box's tip goes away when the tasks are scrolled by hand, a key held counting as a hand, and
// stays when they move by themselves. The score's own cell shows its icon at its own size.
TEST_F(DailyTaskJourney, ScrollingTheTasksByHandPutsABoxsTipAway) {
  player.EnterIsland();
  OpenThePage();
  const Handle<Image> score = player.Find(View("rewardParent/*[0]/iconBtn"))->Get<Image>();
  ASSERT_TRUE(score->sprite);
  EXPECT_EQ(score->GetNode()->Size(), score->sprite->Size());
  const Handle<ScrollView> scroll = player.Find(View("taskScrollView"))->Get<ScrollView>();
  const auto tipStays = [&](Key held) {
    player.Tap(View("rewardParent/*[2]/iconBtn"));
    player.WaitFor("TipCommon", 2);
    if (held != Key::None) engine::Input::InjectKey(held, true);
    player.Step();
    scroll->onValueChanged.Invoke({0, 0.5f});
    if (held != Key::None) engine::Input::InjectKey(held, false);
    player.Step();
    return player.Sees("TipCommon");
  };
  EXPECT_TRUE(tipStays(Key::None));
  EXPECT_FALSE(tipStays(Key::Space));
}

// The page put away by the back key while its bar rises and opened again at once shows the bar
// where its score stands, full at the top box's points, not where the rise of the closed page
// ended.
TEST_F(DailyTaskJourney, ThePageOpenedAgainDuringAClaimShowsItsBarAtItsScore) {
  EnterWithBothTasksFinished();
  player.Tap("HudGiftAndActivityView/TaskSignCollectBtn");
  player.Tap("TaskSignCollectionView/DailyTaskBtn");
  player.Tap(View("oneKeyGetBtn"));
  const Handle<Slider> bar = player.Find(View("scoreSlider"))->Get<Slider>();
  player.WaitUntil("the bar rises", [&] { return bar->Value() > 0; });
  player.Back();
  player.WaitUntilGone("TaskSignCollectionView");
  player.Click("HudGiftAndActivityView/TaskSignCollectBtn");
  player.WaitFor(View("oneKeyGetBtn"));
  player.Wait(2);
  player.Shot("opened again after a claim");
  EXPECT_EQ(player.Reads(View("rewardParent/*[0]/curScoreText")), "30");
  EXPECT_FLOAT_EQ(player.Find(View("scoreSlider"))->Get<Slider>()->Value(), 1);
}

// A claimed task's cell goes grey as it leaves, its slider too.
TEST_F(DailyTaskJourney, AClaimedTaskGreysItsWholeCell) {
  OpenThePageWithTheWheatGathered();
  const Handle<Image> icon = player.Find(View("*[0]/taskIcon"))->Get<Image>();
  const Handle<Image> track = player.Find(View("*[0]/taskSlider"))->Get<Image>();
  const Handle<Image> fill = player.Find(View("*[0]/taskSlider/Fill"))->Get<Image>();
  ASSERT_FALSE(track->material);

  player.Tap(View("*[0]/getButton"));
  player.WaitUntil("the claimed cell greys", [&] { return icon && icon->material; });
  EXPECT_EQ(track->material, icon->material);
  EXPECT_EQ(fill->material, icon->material);
}

// The HUD's entry to the tasks and sign-ins counts what waits on the daily page, and once the tasks
// and the box they open are claimed it shows no badge, as the page's tab does not.
TEST_F(DailyTaskJourney, TheHudEntrysBadgeClearsWhenTheTasksAreClaimed) {
  constexpr char kEntry[] = "HudGiftAndActivityView/TaskSignCollectBtn";
  const std::string badge = std::string(kEntry) + "/Red_Node__";
  player.EnterIsland();
  server.Give(sandbox::Items(kWheat, 30));
  player.Sync();
  player.WaitUntilQuiet();
  player.Shot("the entry's badge");
  EXPECT_EQ(player.Reads(badge + "/num"), "1");

  ClaimTheTasksFromTheHud();
  // The page stands in the collection, which leaves the top bar in place for the box's diamonds.
  EXPECT_TRUE(player.Sees("hud_main/DiText"));
  player.Tap(View("rewardParent/*[1]/iconBtn"));
  WaitForFlying(player, {"diamond"});
  EXPECT_TRUE(player.Sees("hud_main/DiText"));
  player.WaitUntil("the diamonds land on the bar", [&] {
    return player.Reads("hud_main/DiText") == std::to_string(server.Diamonds());
  });
  EXPECT_FALSE(player.Sees("TaskSignCollectionView/DailyTaskBtn/Red_Node__"));
  player.Tap("TaskSignCollectionView/CloseBtn");
  player.WaitUntilGone("TaskSignCollectionView");
  player.Shot("no badge left");
  EXPECT_FALSE(player.Sees(badge));
}

// The badge is the server's count, so it is there again after a restart, before the page is opened.
TEST_F(DailyTaskJourney, TheHudEntrysBadgeIsBackAfterARestart) {
  const std::string badge = "HudGiftAndActivityView/TaskSignCollectBtn/Red_Node__/num";
  player.EnterIsland();
  server.Give(sandbox::Items(kWheat, 30));
  player.Sync();
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads(badge), "1");
  player.Restart();
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Shot("the badge after a restart");
  EXPECT_EQ(player.Reads(badge), "1");
}

// Days moved on by the developer turn the day over at once: the open page begins afresh, and its
// countdown reads the time to the next turn, where it stood blank and the page kept yesterday's.
TEST_F(DailyTaskJourney, DaysMovedOnTurnTheDayOverAndTheCountdownGoesOn) {
  player.EnterIsland();
  server.Give(sandbox::Items(kWheat, 30));
  player.Sync();
  ClaimTheTasksFromTheHud();
  ASSERT_FALSE(player.SeesText("Gather 5 Wheat")) << "claimed";
  const std::string countdown = player.Reads(View("timeText"));

  server.ListAsDeveloper();
  server.Command({"days 1"});
  player.Sync();
  player.Wait(1);
  player.WaitUntilQuiet();
  player.Shot("the next day's page");
  EXPECT_TRUE(player.Sees(View("=Gather 5 Wheat/../skipButton")));
  EXPECT_EQ(player.Reads(View("timeText")), countdown);
  player.Back();
  player.WaitUntilGone("TaskSignCollectionView");
  player.Tap("HudGiftAndActivityView/TaskSignCollectBtn");
  player.WaitFor(View("timeText"));
  EXPECT_EQ(player.Reads(View("timeText")), countdown);
}

// Once every task of the day and both of its boxes are claimed, nothing waits on the daily page:
// the HUD's entry wears no badge, and none comes back with the next start of the game.
TEST_F(DailyTaskJourney, TheHudEntrysBadgeStaysAwayOnceTheDayIsClaimedWhole) {
  const std::string badge = "HudGiftAndActivityView/TaskSignCollectBtn/Red_Node__";
  EnterWithBothTasksFinished();
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees(badge));
  ClaimTheTasksFromTheHud();
  for (const char* box : {"rewardParent/*[1]/iconBtn", "rewardParent/*[2]/iconBtn"}) {
    player.Click(View(box));
    player.Wait(2);
    player.WaitUntilQuiet();
  }
  EXPECT_EQ(server.Count<protos::TryGetDailyTaskGift_C>(), 2);
  player.Tap("TaskSignCollectionView/CloseBtn");
  player.WaitUntilGone("TaskSignCollectionView");
  player.Wait(1);
  EXPECT_FALSE(player.Sees(badge));
  player.Restart();
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(badge));
}

// A quick double tap opens a box once; the opened box wears the tick of what is done, where a
// closed carton read as a box still to be opened, and a further tap on it, then or when the page is
// opened again, asks the server for nothing.
TEST_F(DailyTaskJourney, ABoxDoubleTappedOpensOnceAndIsNotAskedForAgain) {
  player.EnterIsland();
  server.Give(sandbox::Items(kWheat, 30));
  player.Sync();
  ClaimTheTasksFromTheHud();
  const std::string box = View("rewardParent/*[1]/iconBtn");
  EXPECT_EQ(player.Find(box)->Get<Image>()->sprite->name, "daily_box");
  const int diamonds = server.Diamonds();
  player.DoubleTap(box);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + 5);
  player.Wait(2);
  player.Shot("an opened box");
  EXPECT_EQ(player.Find(box)->Get<Image>()->sprite->name, "daily_box_open");
  // The same picture as the tick, drawn from the same drawing.
  EXPECT_TRUE(player.Find(box)->Get<Image>()->sprite->texture->Pixels().pixels ==
              LoadAsset<Sprite>("Kit/Art/check")->texture->Pixels().pixels);
  player.Tap(box);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetDailyTaskGift_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds + 5);

  player.Tap("TaskSignCollectionView/CloseBtn");
  player.WaitUntilGone("TaskSignCollectionView");
  player.Tap("HudGiftAndActivityView/TaskSignCollectBtn");
  player.WaitFor("TaskSignCollectionView");
  player.Tap("TaskSignCollectionView/DailyTaskBtn");
  player.WaitFor(View("oneKeyGetBtn"));
  player.Wait(1);
  EXPECT_EQ(player.Find(box)->Get<Image>()->sprite->name, "daily_box_open");
  player.Tap(box);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetDailyTaskGift_C>(), 1);
}

// The day of a player who claims both tasks, taps the first box, tries claim-all with the last box
// still glowing, and taps the last box: each box's tap shows in its tip what the box gives, with
// the amounts, and the tip stands while the box is paid and its rewards fly, long enough to be
// read; claim-all, which takes tasks only, looks spent and leaves the box; once the last box is
// paid the tab's dot is gone.
TEST_F(DailyTaskJourney, ABoxsTipShowsWhatItGaveWhileItOpens) {
  EnterWithBothTasksFinished();
  ClaimTheTasksFromTheHud();
  const auto openBox = [&](int cell, const std::vector<std::string>& amounts) {
    const std::string box = View(Format("rewardParent/*[{0}]/iconBtn", cell));
    const Handle<Image> icon = player.Find(box)->Get<Image>();
    player.Click(box);
    player.WaitUntil("the box opens", [&] { return icon->sprite->name == "daily_box_open"; }, 5);
    player.Shot(Format("box {0} opened", cell));
    player.Wait(3);
    ASSERT_TRUE(player.Sees("TipCommon")) << "box " << cell;
    EXPECT_EQ(player.Reads("TipCommon/Bg/TitleRoot/Title"), "Stage reward");
    ASSERT_EQ(player.Count("TipCommon/Bg/ItemContent/*"), std::ssize(amounts));
    for (size_t reward = 0; reward < amounts.size(); ++reward) {
      EXPECT_THAT(player.Reads(Format("TipCommon/Bg/ItemContent/*[{0}]/count", reward)),
                  testing::HasSubstr(">" + amounts[reward] + "<"));
    }
  };
  openBox(1, {"5"});
  player.Wait(2);
  EXPECT_TRUE(ClaimAllLooksSpent());
  player.Tap(View("oneKeyGetBtn"));
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetDailyTaskGift_C>(), 1);
  EXPECT_TRUE(player.Sees(View("rewardParent/*[2]/uitx_tongyong_shengjijiemian3")));
  openBox(2, {"200", "10"});
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("TaskSignCollectionView/DailyTaskBtn/Red_Node__"));
}

// Each reward of a box leaves from the box, the energy too, on its way to the top bar, rather than
// from a place of its own beside the page's star.
TEST_F(DailyTaskJourney, ABoxsEnergyLeavesFromTheBox) {
  EnterWithBothTasksFinished();
  ClaimTheTasksFromTheHud();
  const std::string box = View("rewardParent/*[2]/iconBtn");
  const Vec2 boxAt = ScreenRect(player.Find(box)).center();
  player.Click(box);
  std::optional<Vec2> energySeen;
  player.WaitUntil(
      "the energy on its way",
      [&] {
        for (const Handle<Node>& icon : screen_search::FindAll("HudDropView/Icon")) {
          const Handle<Image> image = icon->Get<Image>();
          if (!icon->ActiveInTree() || !image || !image->sprite ||
              image->sprite->name.find("energy") == std::string::npos) {
            continue;
          }
          energySeen = ScreenRect(icon).center();
          return true;
        }
        return false;
      },
      5);
  player.Shot("the energy leaving the box");
  EXPECT_LT(glm::distance(*energySeen, boxAt), 120) << energySeen->x << ' ' << energySeen->y;
  player.WaitUntilQuiet();
}

// A task finished while the claim of another plays, by a gift collected over the page say, brings
// the page afresh: it shows the score that the server counts and the task still to claim, where the
// claim went on over it, counted its points a second time and folded the new task's cell away.
TEST_F(DailyTaskJourney, APageThatComesDuringAClaimShowsItsOwnScoreAndTasks) {
  player.EnterIsland();
  server.Give(sandbox::Coins(100));
  player.Sync();
  player.Tap("HudGiftAndActivityView/TaskSignCollectBtn");
  player.WaitFor(View("oneKeyGetBtn"));
  ASSERT_EQ(player.Reads(View("*[0]/taskNameTxt")), "Earn 100 Coins");
  player.Tap(View("*[0]/getButton"));
  player.Wait(0.3);
  server.Give(sandbox::Items(kWheat, 30));
  player.Sync();
  player.Wait(3);
  player.WaitUntilQuiet();
  player.Shot("a page that came during a claim");
  EXPECT_EQ(player.Reads(View("rewardParent/*[0]/curScoreText")), "20");
  EXPECT_NEAR(player.Find(View("scoreSlider"))->Get<Slider>()->Value(), 0.75f, 0.01f);
  EXPECT_EQ(player.Reads(View("*[0]/taskNameTxt")), "Gather 5 Wheat");
  EXPECT_TRUE(player.Sees(View("*[0]/getButton")));
  EXPECT_FALSE(player.Sees(View("getAllTask")));
}

using DailyBoardJourney = Journey;

constexpr int kPlantWheat = 1;

// The board opens at level 5; today its tasks stand done as far as `done` says, task by task.
void DoOnTheBoardToday(JourneyServer& server, std::map<int, int> done) {
  server.SetLevel(5);
  server.Arrange([done = std::move(done)](sandbox::Player& farmer) {
    auto& board = farmer.Part<sandbox::DailyBoard>();
    board.day = farmer.Now() / (24LL * 60 * 60 * 1000);
    board.done = done;
  });
}

// The older board opens from its button; a finished task is claimed once for its coins and
// liveness, and its button's badge counts what waits.
TEST_F(DailyBoardJourney, AFinishedTaskOfTheBoardIsClaimedOnceFromItsButton) {
  constexpr char kBoard[] = "DailyTaskView";
  constexpr char kButton[] = "FeaturesView/DailyTaskBtn";
  constexpr int kPlantCoins = 50;
  player.EnterIsland();
  EXPECT_FALSE(player.Sees(kButton)) << "below its level the board is not offered";
  DoOnTheBoardToday(server, {{kPlantWheat, 5}});
  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads(std::string(kButton) + "/Red_Node__/num"), "1");

  player.OpenBy(kButton, std::string(kBoard) + "/DailyTask_ItemContent/*[0]/ReceiveButton");
  player.Shot("daily board");
  EXPECT_EQ(player.Reads(std::string(kBoard) + "/DailyTask_ItemContent/*[0]/taskTitle"),
            "Plant 5 Wheat");
  EXPECT_EQ(player.Reads(std::string(kBoard) + "/DailyTask_ItemContent/*[0]/taskProgressValue"),
            "5/5");
  EXPECT_TRUE(player.Sees(std::string(kBoard) + "/DailyTask_ItemContent/*[1]/jupmToButton"));

  const int coins = server.Coins();
  player.Tap(std::string(kBoard) + "/DailyTask_ItemContent/*[0]/ReceiveButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TakeOutResult_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + kPlantCoins);
  EXPECT_TRUE(player.Sees(std::string(kBoard) + "/DailyTask_ItemContent/*[0]/finishIcon"));
  EXPECT_FALSE(player.Sees(std::string(kBoard) + "/DailyTask_ItemContent/*[0]/ReceiveButton"));
  EXPECT_EQ(player.Reads(std::string(kBoard) + "/Activev"), "20");
  // Each box stands where its quarter of the bar ends, so the bar reaches a box as it opens.
  player.Wait(1);
  const Handle<Node> bar = player.Find(std::string(kBoard) + "/dayLivenessSlider");
  EXPECT_NEAR(bar->Get<Slider>()->Value(), 0.25f, 0.01f);
  const Rect track = ScreenRect(bar);
  for (int box = 1; box <= 4; ++box) {
    const Rect at = ScreenRect(player.Find(std::string(kBoard) + "/box" + std::to_string(box)));
    EXPECT_NEAR(at.center().x, track.x + track.width * static_cast<float>(box) / 4, 2) << box;
  }
  EXPECT_FALSE(player.Sees(std::string(kButton) + "/Red_Node__"));
  EXPECT_EQ(server.Look([](sandbox::Player& farmer) {
    return farmer.Part<sandbox::DailyBoard>().claimed.size();
  }),
            1u);
}

// The claim is a while on its way, and the button stays until its answer: the second click of a
// double click asks for the task no second time, so no refusal shows.
TEST_F(DailyBoardJourney, ADoubleClickOnAClaimAsksForTheTaskOnce) {
  constexpr char kClaim[] = "DailyTaskView/DailyTask_ItemContent/*[0]/ReceiveButton";
  DoOnTheBoardToday(server, {{kPlantWheat, 5}});
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.OpenBy("FeaturesView/DailyTaskBtn", kClaim);
  const int coins = server.Coins();
  server.DelayRepliesTo<protos::TakeOutResult_C>(0.2);
  player.DoubleClick(kClaim, 0.15);
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TakeOutResult_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 50);
  EXPECT_TRUE(player.Sees("DailyTaskView/DailyTask_ItemContent/*[0]/finishIcon"));
}

// A box glows until the answer to its opening comes: the second click of a double click opens it
// no second time, so the prize shows once and no refusal over it.
TEST_F(DailyBoardJourney, ADoubleClickOnAGlowingBoxOpensItOnce) {
  constexpr char kBox[] = "DailyTaskView/box1CanOpen";
  DoOnTheBoardToday(server, {{kPlantWheat, 5}});
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.OpenBy("FeaturesView/DailyTaskBtn",
                "DailyTaskView/DailyTask_ItemContent/*[0]/ReceiveButton");
  player.Tap("DailyTaskView/DailyTask_ItemContent/*[0]/ReceiveButton");
  player.WaitUntilQuiet();
  ASSERT_TRUE(player.Sees("DailyTaskView/box1Eff"));
  const int coins = server.Coins();
  server.DelayRepliesTo<protos::TakeOutResult_C>(0.2);
  player.DoubleClick(kBox, 0.15);
  player.WaitFor("RewardView/confirmBtn");
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TakeOutResult_C>(), 2) << "the task's claim and the box's";
  EXPECT_EQ(player.Count("RewardView/RewardItem(Clone)"), 1);
  EXPECT_FALSE(player.SeesText(Game::Localize("Exl_ErrorCode_NOT_READY"))) << "no word over it";
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 50);
  EXPECT_TRUE(player.Sees("DailyTaskView/box1Opened"));
}

// Claimed tasks fill the liveness bar, and each box along it opens once the bar has reached it;
// a box further on only shows what it holds.
// The board's copy may be freed while it is closed; opened again, it shows its boxes in a new one.
TEST_F(DailyBoardJourney, OpensAgainInANewCopyOnceItsOldOneWasFreed) {
  player.EnterIsland();
  server.SetLevel(5);
  player.Restart();
  player.WaitUntilQuiet();
  player.Tap("FeaturesView/DailyTaskBtn");
  player.WaitFor("DailyTaskView/box1Text");
  player.Back();
  player.WaitUntilGone("DailyTaskView");
  UIPool::ReleaseAllUnused();
  player.Tap("FeaturesView/DailyTaskBtn");
  player.WaitFor("DailyTaskView/box1Text");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("DailyTaskView/box4Text"), "100");
}

TEST_F(DailyBoardJourney, EachBoxOpensForItsRewardOnceTheLivenessReachesIt) {
  const std::string board = "DailyTaskView/";
  const auto task = [&](int at, const std::string& node) {
    return board + "DailyTask_ItemContent/*[" + std::to_string(at) + "]/" + node;
  };
  const auto box = [&](int number, const std::string& part) {
    return board + "box" + std::to_string(number) + part;
  };
  const auto boxClaims = [&] {
    return std::ranges::count_if(server.All<protos::TakeOutResult_C>(),
                                 [](const auto& request) { return request->taskType == 1; });
  };
  player.EnterIsland();
  DoOnTheBoardToday(server, {{kPlantWheat, 5}, {2, 5}, {3, 10}, {4, 2}});
  player.Restart();
  player.WaitUntilQuiet();
  player.Tap("FeaturesView/DailyTaskBtn");
  player.WaitFor(task(0, "ReceiveButton"));
  player.Tap(task(0, "ReceiveButton"));
  player.WaitUntilQuiet();
  ASSERT_EQ(player.Reads(board + "Activev"), "20");
  EXPECT_TRUE(player.Sees(box(1, "Eff")));
  EXPECT_FALSE(player.Sees(box(2, "Eff")));

  // Held, a box shows above it what it holds, and lets go of it with the finger.
  player.Press(box(2, "CanOpen"));
  player.Wait(0.5);
  player.Shot("daily board box held");
  EXPECT_EQ(player.Count("TipsPopupSys/Bg/Content/*"), 2);
  EXPECT_TRUE(player.SeesText("x100"));
  EXPECT_GT(ScreenRect(player.Find("TipsPopupSys/Bg")).y,
            ScreenRect(player.Find(box(2, "CanOpen"))).center().y);
  player.Lift();
  player.WaitUntilGone("TipsPopupSys", 1);
  player.Tap(box(2, "CanOpen"));
  player.WaitUntilQuiet();
  EXPECT_EQ(boxClaims(), 0) << "the second box waits for 50";
  EXPECT_TRUE(player.Sees(box(2, "CanOpen")));

  // An opened box presents what it held, and the prize flies once collected.
  const auto collect = [&](const std::vector<std::string>& amounts) {
    player.WaitFor("RewardView/confirmBtn");
    EXPECT_EQ(player.Count("RewardView/RewardItem(Clone)"), std::ssize(amounts));
    for (const std::string& amount : amounts) EXPECT_TRUE(player.Sees("RewardView/=" + amount));
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilGone("RewardView");
    player.WaitUntilQuiet();
  };
  int coins = server.Coins();
  player.Tap(box(1, "CanOpen"));
  player.Wait(0.3f);
  player.Shot("daily board box opening");
  collect({"50"});
  EXPECT_EQ(boxClaims(), 1);
  EXPECT_EQ(server.Coins(), coins + 50);
  EXPECT_TRUE(player.Sees(box(1, "Opened")));
  EXPECT_FALSE(player.Sees(box(1, "CanOpen")));
  EXPECT_FALSE(player.Sees(box(1, "Eff")));

  for (int at = 1; at <= 2; ++at) {
    player.Tap(task(at, "ReceiveButton"));
    player.WaitUntilQuiet();
  }
  // The last task lies below the list's fold; a drag up over the tasks brings it into view.
  const Rect list = ScreenRect(player.Find(board + "TaskScroll"));
  const auto along = [&](float part) {
    return ScreenPoint{list.center().x, list.y + list.height * part};
  };
  player.Drag(along(0.3f), {along(0.5f), along(0.7f), along(0.9f)});
  player.Wait(1);
  player.Tap(task(3, "ReceiveButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads(board + "Activev"), "100");
  coins = server.Coins();
  const int diamonds = server.Diamonds();
  const std::vector<std::vector<std::string>> held = {{"100", "3"}, {"3"}, {"5", "200"}};
  for (int number = 2; number <= 4; ++number) {
    EXPECT_TRUE(player.Sees(box(number, "Eff"))) << number;
    player.Tap(box(number, "CanOpen"));
    collect(held.at(number - 2));
  }
  player.Wait(1);
  player.Shot("daily board all boxes open");
  EXPECT_EQ(boxClaims(), 4);
  EXPECT_EQ(server.Coins(), coins + 100 + 200);
  EXPECT_EQ(server.Diamonds(), diamonds + 3 + 5);
  for (int number = 1; number <= 4; ++number) EXPECT_TRUE(player.Sees(box(number, "Opened")));
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

// Wheat reaped on the island counts on the board, for the harvest of wheat and for the goods of
// any kind, when the board is opened after the reaping.
TEST_F(DailyBoardJourney, ReapedWheatCountsForTheHarvestAndForGoodsOfAnyKind) {
  player.EnterIsland();
  server.SetLevel(5);
  server.Set(sandbox::Coins(1000));
  player.Restart();
  player.WaitUntilQuiet();
  plots::SowThree(player);
  plots::ReapThree(player);
  player.OpenBy("FeaturesView/DailyTaskBtn", "DailyTaskView/DailyTask_ItemContent/*[2]/taskTitle");
  player.WaitUntilQuiet();
  player.Shot("board after reaping");
  const auto progress = [&](int row) {
    return player.Reads("DailyTaskView/DailyTask_ItemContent/*[" + std::to_string(row) +
                        "]/taskProgressValue");
  };
  EXPECT_EQ(progress(0), "3/5") << "planted";
  EXPECT_NE(progress(1), "0/5") << "harvested";
  EXPECT_NE(progress(2), "0/10") << "goods of any kind";
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

// Each Go of the board leads to where its task is done: the sowing to the plots, the orders to the
// pier, goods of any kind to the weeds; the orders' Go used to open the video bonus and the goods'
// Go the windmill.
TEST_F(DailyBoardJourney, EachGoLeadsToWhereItsTaskIsDone) {
  struct Case {
    int row;
    Vec2i place;
  };
  const Case cases[] = {{0, island::kPlotA}, {3, island::kPier}};
  player.EnterIsland();
  server.SetLevel(5);
  player.Restart();
  player.WaitUntilQuiet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const std::string go =
        "DailyTaskView/DailyTask_ItemContent/*[" + std::to_string(c.row) + "]/jupmToButton";
    player.OpenBy("FeaturesView/DailyTaskBtn", go);
    // The last row lies below the fold: the player scrolls to it.
    if (c.row == 3)
      player.Drag("DailyTaskView/DailyTask_ItemContent/*[2]",
                  {"DailyTaskView/DailyTask_ItemContent/*[0]"});
    player.Wait(1);
    player.Tap(go);
    player.WaitUntilGone("DailyTaskView");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("OperatingCenterView"));
    EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
    EXPECT_LT(player.FromMiddle(c.place), 300);
  }
  const std::string anything = "DailyTaskView/DailyTask_ItemContent/*[2]/jupmToButton";
  player.OpenBy("FeaturesView/DailyTaskBtn", anything);
  player.Drag("DailyTaskView/DailyTask_ItemContent/*[2]",
              {"DailyTaskView/DailyTask_ItemContent/*[0]"});
  player.Wait(1);
  player.Tap(anything);
  player.WaitUntilGone("DailyTaskView");
  player.Wait(1);
  player.Shot("the go of goods of any kind");
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
  EXPECT_TRUE(player.SeesText("Weeds")) << "goods of any kind are gathered from the weeds";
}

}  // namespace
}  // namespace thornvale
