/*
 * Plays the game through a simulated player to check when hints appear, where their hand points
 * and what makes them go. The farm tests arrange stock or tasks on the server, enter the island,
 * open a dialog on a plot and compare the hand's place with the seed or the sickle. The factory
 * and dispatch tests also use the guide classes directly: NeedGuide says whether a hint is due,
 * and Generate makes the guide to start. Saved counters and jump records carry state from one hint
 * to the next, so the order of opening, touching and starting matters. The last tests open gesture
 * views by themselves, with and without arguments.
 */
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/widgets/canvas.h"
#include "guide/manual/manual_guide.h"
#include "guide/manual/manual_guide_view.h"
#include "guide/views/work_node_view_ui_animation2.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/tasks.h"
#include "tests/support/fake_guide.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/pressing_hand.h"
#include "tests/support/task_window.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using namespace island;

// The wildcard takes the first child under GuideHand, so the path finds the hand whatever that
// child is called.
constexpr char kHand[] = "DialogFarmCropsPlant/GuideHand/*[0]";
constexpr int kCorn = 1002;
// These three are task ids, as HandOutTask and GiveTask take them, while kCorn is an item id for
// the stock.
constexpr int kPlantCorn = 10007;
constexpr int kMakeChickenFeed = 10004;
constexpr int kHarvestWheat = 10002;

class ManualHintsJourney : public Journey {
 protected:
  bool HandShows() { return player.Sees(kHand); }
  // Whether the hand presses on the middle of the seed.
  bool HandOn(const std::string& seed) {
    return PressesOnTheMiddleOf(player.Find(kHand), player.Find(seed));
  }
  // Records a jump to a building as if the player had been sent there. The record goes to
  // ManualGuide, where NeedGuide and GetInfo find it, so no real navigation is needed.
  Ref<BuildingDispatchInfo> Jumped(int cid, int searchTimes, bool dispatched = false) {
    const auto info = MakeRef<BuildingDispatchInfo>();
    info->buildingCid = cid;
    info->searchTimes = searchTimes;
    info->dispatched = dispatched;
    ManualGuide::AddInfo(info);
    return info;
  }
};

TEST_F(ManualHintsJourney, TheSowingHandShowsOnTheFirstPlantingOnlyAndGoesAtATouch) {
  player.firstTimeHintsSeen = false;
  player.EnterIsland();
  // Checked before the dialog opens, because showing the hand uses the hint up.
  ASSERT_TRUE(FarmBuildingProductArguments::NeedGuide(0));
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Wait(0.5);
  EXPECT_TRUE(HandShows());
  EXPECT_TRUE(HandOn("DialogFarmCropsPlant/Seed1"));
  player.Shot("sowing-hand");
  // The count is already saved while the hand is still showing, before any touch.
  EXPECT_EQ(Game::Storage()->UserLoad<int>(FarmBuildingProductArguments::GuideKey), 1);

  // The touch lands on a bare screen point and not on a seed, so it is the touch itself that
  // dismisses the hand, not a sowing.
  player.Tap(ScreenPoint{960, 200});
  player.Wait(0.3);
  EXPECT_FALSE(HandShows());
  EXPECT_FALSE(FarmBuildingProductArguments::NeedGuide(0));

  // Reopening makes the dialog decide anew: the hand must stay away because the hint was used, not
  // merely because the touch hid it.
  player.Back();
  player.WaitUntilGone("DialogFarmCropsPlant");
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Wait(0.5);
  EXPECT_FALSE(HandShows());
}

// The first guide's drag moves the shared hand along the plots; the first sowing after it still
// shows the hand pressing on the seed, not where that drag left off.
TEST_F(ManualHintsJourney, TheSowingHandPressesOnTheSeedAfterTheGuidesDragHasMovedIt) {
  player.firstTimeHintsSeen = false;
  player.EnterIsland();
  WorkNodeView_UIAnimation2::PlayUiAnimation(GuideConst::ProductPromptPath,
                                             WorkNodeView_UIAnimation2::kDragGesture);
  // Gives the drag time to carry the hand away from its start; closing it at once could leave
  // nothing for the next hint to put right.
  player.Wait(2.4);
  WorkNodeView_UIAnimation2::CloseUiAnimation();
  player.Wait(0.5);
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Wait(0.5);
  ASSERT_TRUE(HandShows());
  EXPECT_TRUE(HandOn("DialogFarmCropsPlant/Seed1"));
}

// Sent from the feed mill for the corn that its chicken feed lacks, the hand sows corn, not wheat.
TEST_F(ManualHintsJourney, TheSowingHandStartsOnTheSeedThatARecipeLacks) {
  player.firstTimeHintsSeen = false;
  // With no corn in stock the feed recipe has a lacking ingredient, whose button can then send the
  // player off to find it.
  server.Set(sandbox::Items(kCorn, 0));
  player.EnterIsland();
  player.Tap(kFeedMill);
  player.WaitFor("PlantView2/Recipe2");
  player.Tap("PlantView2/Recipe2/ImageIcon");
  player.Tap("PlantView2/LeftItemContainer/*[0]/handlerButton");
  player.WaitFor("WorkNodeView_ArrowGuide2");
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Wait(0.5);
  player.Shot("sowing-hand on the corn");
  // An ordinary first planting puts the hand on Seed1, so Seed2 proves that the lacking corn chose
  // the place.
  EXPECT_TRUE(HandOn("DialogFarmCropsPlant/Seed2"));
}

// A plot tapped while the card asks for corn: the hand sows corn, though no go-to led there.
TEST_F(ManualHintsJourney, TheSowingHandStartsOnTheSeedOfThePlantingTaskThatRuns) {
  player.firstTimeHintsSeen = false;
  player.EnterIsland();
  server.HandOutTask(kPlantCorn);
  // The task was handed out after the player entered, so the client has to sync before the
  // planting hint can take it into account.
  player.Sync();
  player.WaitUntilQuiet();
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Wait(0.5);
  player.Shot("sowing-hand on the corn of the task");
  EXPECT_TRUE(HandOn("DialogFarmCropsPlant/Seed2"));
}

// The card asks for chicken feed and the barn holds none of its corn: a plot tapped long after the
// feed mill's arrow has gone is still meant for corn.
TEST_F(ManualHintsJourney, TheSowingHandStartsOnTheSeedThatTheTasksGoodsLack) {
  player.firstTimeHintsSeen = false;
  server.Set(sandbox::Items(kCorn, 0));
  player.EnterIsland();
  server.HandOutTask(kMakeChickenFeed);
  player.Sync();
  player.WaitUntilQuiet();
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Wait(0.5);
  player.Shot("sowing-hand on the corn that the feed lacks");
  EXPECT_TRUE(HandOn("DialogFarmCropsPlant/Seed2"));
}

// The card says "Harvest 3 Wheat" while the chicken feed of another task lacks its corn. The
// harvest's magnifier leads to an empty plot, and a player who reads the hand there for a while
// before tapping the plot finds the hand on the wheat that the harvest asks for, where it went to
// the corn.
TEST_F(ManualHintsJourney, TheSowingHandStartsOnTheCropOfTheHarvestWhoseMagnifierLedThere) {
  player.firstTimeHintsSeen = false;
  server.Set(sandbox::Items(kCorn, 0));
  // Both tasks are in place before the player enters, so no sync is needed. They pull the hand to
  // different seeds: the feed's lack to corn, the harvest to wheat.
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::GiveTask(farmer, kMakeChickenFeed);
    sandbox::GiveTask(farmer, kHarvestWheat);
  });
  player.EnterIsland();
  // A task window left open would get in the way of tapping the task's cell.
  PutAnOpenTaskWindowAway(player);
  player.Tap(CellOfTask(player, kHarvestWheat));
  player.Click("MainTaskWindowView/Find");
  player.WaitFor("WorkNodeView_ArrowGuide2", 3);
  player.Wait(5);
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Wait(0.5);
  player.Shot("sowing-hand on the wheat of the harvest");
  EXPECT_TRUE(HandOn("DialogFarmCropsPlant/Seed1"));
}

TEST_F(ManualHintsJourney, TheReapingHandPressesOnTheSickle) {
  player.firstTimeHintsSeen = false;
  player.EnterIsland();
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag("DialogFarmCropsPlant/Seed1", {kPlotA});
  player.WaitUntilQuiet();
  // The sown wheat needs time to ripen; a tap on the plot then opens the reaping dialog instead of
  // the planting one.
  player.Wait(30);
  player.Tap(kPlotA);
  player.WaitFor("dialog_farm_reap/GuideHand/*[0]/Picture", 120);
  player.Wait(0.5);
  player.Shot("reaping-hand");
  const Rect hand = ScreenRect(player.Find("dialog_farm_reap/GuideHand/*[0]/Picture"));
  const Rect sickle = ScreenRect(player.Find("dialog_farm_reap/reapPanel"));
  // Two rectangles overlap when each starts before the other ends, on both axes. With a hand at x
  // 100, width 50, and a sickle at x 140, width 60, 100 < 200 and 140 < 150 hold. Edges that
  // merely touch do not count.
  EXPECT_TRUE(hand.x < sickle.x + sickle.width && sickle.x < hand.x + hand.width &&
              hand.y < sickle.y + sickle.height && sickle.y < hand.y + hand.height);
}

TEST_F(ManualHintsJourney, NoHintIsDueWhileAGuideRuns) {
  player.firstTimeHintsSeen = false;
  player.EnterIsland();
  // Without this jump the dispatch hint would not be due anyway, and its refusal below would prove
  // nothing about the running guide.
  Jumped(803101, 1);
  const Ref<FakeGuide> guide = FakeGuide::Install();
  // The braced list is evaluated once before the loop body, so all five answers are taken while
  // the guide runs.
  for (const bool due :
       {FarmBuildingProductArguments::NeedGuide(0), FarmBuildingHarvestArguments::NeedGuide(0),
        LivestockBuildingProductArguments::NeedGuide(0),
        FactoryBuildingProductArguments::NeedGuide(803101),
        FactoryBuildingDispatchArguments::NeedGuide(803101)})
    EXPECT_FALSE(due);
  // Only this flag changes, so the hints that become due now were held back by the running guide.
  // Building 818101 stays without one even so.
  guide->isRunning = false;
  EXPECT_TRUE(FactoryBuildingProductArguments::NeedGuide(803101));
  EXPECT_TRUE(FactoryBuildingDispatchArguments::NeedGuide(803101));
  EXPECT_FALSE(FactoryBuildingProductArguments::NeedGuide(818101));
}

TEST_F(ManualHintsJourney, AFactoryShowsItsDragAsOftenAsItsCountAllows) {
  player.EnterIsland();
  FactoryBuildingProductArguments arguments;
  arguments.buildingId = 803101;
  const Ref<IManualGuide> guide = ManualGuide::Generate(arguments);
  ASSERT_TRUE(guide);
  guide->Start();
  player.Tap(ScreenPoint{960, 200});
  player.Tap(ScreenPoint{960, 200});
  // The counter's key is the building id followed by "_product_times", so each factory counts its
  // own showings. At 2 the hint is used up.
  EXPECT_EQ(Game::Storage()->UserLoad<int>("803101_product_times"), 2);
  EXPECT_FALSE(FactoryBuildingProductArguments::NeedGuide(803101));
  guide->Stop();
}

// A new woodworks shows the drag from its first recipe to itself when it opens and again when its
// first planks go in, and never after.
TEST_F(ManualHintsJourney, ANewWoodworksShowsItsDragOnItsFirstTwoUses) {
  constexpr int kWoodworks = 804101;
  constexpr char kArrow[] = "WorkNodeView_ArrowGuide2";
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, kWoodworks, kMeadow.x, kMeadow.y);
  });
  // One batch of the first recipe takes three of these: the stock of 9 reads 6 after the drag
  // below.
  server.Set(sandbox::Items(1501, 9));
  player.EnterIsland();
  player.Tap(kMeadow);
  player.WaitFor("PlantView2/Recipe1");
  player.WaitFor(kArrow, 2);
  player.Shot("the woodworks' drag");
  EXPECT_EQ(Game::Storage()->UserLoad<int>("804101_product_times"), 1);

  player.Drag("PlantView2/Recipe1/ImageIcon", {ScreenPoint{960, 640}});
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(1501), 6);
  EXPECT_EQ(Game::Storage()->UserLoad<int>("804101_product_times"), 2);
  player.Back();
  player.WaitUntilGone("PlantView2");
  // The second showing's arrow must be gone before the woodworks reopens, or it would be mistaken
  // for a third showing.
  player.WaitUntilGone(kArrow, 6);

  player.Tap(kMeadow);
  player.WaitFor("PlantView2/Recipe1");
  // A hint needs a moment to appear, so its absence counts only after this wait.
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kArrow));
  EXPECT_FALSE(FactoryBuildingProductArguments::NeedGuide(kWoodworks));
}

TEST_F(ManualHintsJourney, TheSeedJumpFactPassesFromTheDispatchHintToTheHeroChoice) {
  player.EnterIsland();
  Jumped(803101, 1);
  // The later jump displaces the earlier one: the dispatch hint is then due for 804101 and no
  // longer for 803101.
  const auto newer = Jumped(804101, 1);
  EXPECT_FALSE(FactoryBuildingDispatchArguments::NeedGuide(803101));
  ASSERT_TRUE(FactoryBuildingDispatchArguments::NeedGuide(804101));

  const Ref<IManualGuide> dispatch = ManualGuide::Generate(FactoryBuildingDispatchArguments());
  // Starting the dispatch guide consumes the jump record and leaves a card slot record in its
  // place. That makes the hero choice due, and starting its guide consumes the second record in
  // turn.
  dispatch->Start();
  EXPECT_FALSE(ManualGuide::GetInfo<BuildingDispatchInfo>());
  EXPECT_TRUE(BuildingCardSlotSelectArguments::NeedGuide(804101));
  const Ref<IManualGuide> select = ManualGuide::Generate(BuildingCardSlotSelectArguments());
  select->Start();
  EXPECT_FALSE(ManualGuide::GetInfo<BuildingCardSlotInfo>());
  select->Stop();
  dispatch->Stop();

  // From the second jump on the card slot hints give way.
  Jumped(804101, 2, true);
  // Asking is not a pure query here: with searchTimes at 2 the answer is no and the record is
  // dropped as well, so a new jump is needed before the next question.
  EXPECT_FALSE(BuildingCardSlotDetailsArguments::NeedGuide(804101));
  EXPECT_FALSE(ManualGuide::GetInfo<BuildingDispatchInfo>());
  Jumped(804101, 1, true);
  EXPECT_TRUE(BuildingCardSlotDetailsArguments::NeedGuide(804101));
  // Plain base arguments match no kind of hint, so Generate returns null and callers must check
  // its result.
  EXPECT_FALSE(ManualGuide::Generate(ManualGuideArguments()));
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

class GestureViewJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }
  // Wraps a view's own arguments as a shared pointer to their const base, the form in which a
  // view's payload travels. View must be named at the call, since it cannot be deduced from its
  // nested Arguments type.
  template <class View>
  static Payload With(typename View::Arguments arguments) {
    return std::shared_ptr<const ManualGuideArguments>(
        std::make_shared<typename View::Arguments>(std::move(arguments)));
  }
};

TEST_F(GestureViewJourney, EachGestureShowsItsHandWithItsArgumentsAndGoesAtATouch) {
  GestureAnimator::Arguments drag;
  drag.stateName = "GestureDrag";
  GestureComponent::Arguments press;
  press.componentName = "Button";
  press.methodName = "OnClick";
  const Ref<GestureAnimator> animator = OpenView<GestureAnimator>(With<GestureAnimator>(drag));
  player.WaitFor("GestureAnimator/Picture");
  // Args() returns the base type, so the cast both reaches the field and shows that the concrete
  // type survived the trip through the payload.
  EXPECT_EQ(dynamic_cast<const GestureAnimator::Arguments*>(animator->Args())->stateName,
            "GestureDrag");
  EXPECT_EQ(animator->gameobject->GetInChildren<engine::Animator>()->State(), "GestureDrag");
  OpenView<GestureTweener>(With<GestureTweener>({}));
  const Ref<GestureComponent> component = OpenView<GestureComponent>(With<GestureComponent>(press));
  player.Wait(1);
  EXPECT_EQ(dynamic_cast<const GestureComponent::Arguments*>(component->Args())->methodName,
            "OnClick");
  // A scale other than 1 after a second shows that the tween is running and not just that the
  // picture is there.
  EXPECT_NE(player.Find("GestureTweener/Picture")->LocalScale().x, 1) << "the hand presses";
  player.Shot("the gestures");

  // A single touch has to close all three views, though they were opened separately.
  player.Tap(ScreenPoint{960, 200});
  player.Wait(0.3);
  for (const char* view : {"GestureAnimator", "GestureTweener", "GestureComponent"})
    EXPECT_FALSE(player.Sees(view)) << view;
}

TEST_F(GestureViewJourney, AGestureWithoutArgumentsStillGoesAtATouch) {
  const Ref<GestureAnimator> animator = OpenView<GestureAnimator>();
  player.WaitFor("GestureAnimator/Picture");
  // Opened without a payload, a view has null arguments, so its touch handling must work without
  // reading them.
  EXPECT_EQ(animator->Args(), nullptr);
  player.Tap(ScreenPoint{960, 200});
  player.Wait(0.3);
  EXPECT_FALSE(player.Sees("GestureAnimator"));
}

}  // namespace
}  // namespace thornvale
