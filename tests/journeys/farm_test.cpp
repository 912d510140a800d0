#include <regex>

#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_check.h"
#include "farm/crops/farm_event.h"
#include "farm/crops/plant_data_module.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "farm/pasture/feed_cow_field_data.h"
#include "farm/warehouse/warehouse_space.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "protos/currency.h"
#include "protos/farm.h"
#include "protos/flower.h"
#include "protos/map_records.h"
#include "protos/player_records.h"
#include "sandbox/pastures.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/history.h"
#include "sandbox/server/player.h"
#include "sandbox/tasks.h"
#include "services/input/gesture_service.h"
#include "tables/Ground.h"
#include "tests/support/back_steps.h"
#include "tests/support/fake_guide.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/price_discount.h"
#include "tests/support/willow_isle.h"
#include "ui/common/drops/hud_drop_view.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/pathfinding/a_star.h"
#include "world/world.h"

namespace thornvale {
namespace {

using namespace island;

constexpr int kCropPlot = 43050004;
constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";
constexpr int kWheatPrice = 1;
constexpr int kCoopCid = 818101;
constexpr int kHenFood = 1201;
constexpr char kSickle[] = "dialog_farm_reap/Scroll View/*[0]";

// The middle of the screen, where the island is seen from.
constexpr ScreenPoint kMiddle{960, 540};

class FarmJourney : public Journey {
 protected:
  static Handle<CameraController> Camera() { return CameraController::Instance(); }
  static Vec3 CameraAt() { return Camera()->GetNode()->Position(); }
  static float Zoom() { return Camera()->MainCamera()->orthographicSize; }
  static bool WithinEdges() {
    Vec3 back;
    return !Camera()->IsOutRange(back);
  }
  static int BuildingAt(Vec2i cell) { return World::Current()->GetBuildingId({cell.x, cell.y, 0}); }

  // How many of the coop's requests asked the server for this action.
  int CoopActions(CowBehaver behaver) {
    return static_cast<int>(std::ranges::count_if(
        server.All<protos::FlowerBuildingNewUpdateData_C>(),
        [behaver](const auto& action) { return action->behaver == static_cast<int>(behaver); }));
  }

  // On the island with so many bags of hen food, the coop open on its first hen.
  void OpenTheCoopWithHenFood(int bags) {
    server.Set(sandbox::Items(kHenFood, bags));
    player.EnterIsland();
    player.Tap(kCoop);
    player.WaitFor("FeedCowView/Field1/*[0]");
  }

  // The coop open and its first hen fed, a meal of the usual length: she has eaten before, and
  // only the first meal is quick.
  void FeedTheFirstHenAMealOfUsualLength() {
    server.Arrange([](sandbox::Player& farmer) { sandbox::CountHistory(farmer, "Feed", 10); });
    OpenTheCoopWithHenFood(1);
    player.Drag("FeedCowView/FoodIcon", {"FeedCowView/Field1/*[0]"});
    player.WaitUntilQuiet();
  }

  struct Listener : RefCounted {};
  Ref<Listener> _listener = MakeRef<Listener>();
  int panned = 0;

  // How far along x the ground goes under a finger that moves from the middle of the screen to
  // `to`.
  static float FingerWayFromTheMiddleTo(ScreenPoint to) {
    const Handle<engine::Camera> view = Camera()->MainCamera();
    return view->ScreenToGround({kMiddle.x, kMiddle.y}).x - view->ScreenToGround({to.x, to.y}).x;
  }

  // On the island at rest, presses the middle of the screen and moves to `to` over so many
  // seconds. Gives where the camera stood before.
  Vec3 PressTheMiddleAndMoveTo(ScreenPoint to, double seconds) {
    player.EnterIsland();
    player.Wait(2);
    const Vec3 start = CameraAt();
    player.Press(kMiddle);
    player.MoveTo(to, seconds);
    return start;
  }

  // Sows the plots in one drag from the first and waits until their crops are ripe.
  void SowAndLetRipen(const std::vector<Place>& plots) {
    player.Tap(plots.front());
    player.WaitFor(kSeed);
    player.Drag(kSeed, plots);
    player.WaitUntilQuiet();
    player.Wait(60);
  }

  // Four ripe plots in a row, and the sickle's panel opened over them.
  void TakeTheSickleOverFourRipePlots() {
    SowAndLetRipen({kPlotA, kPlotB, kPlotC, kPlotD});
    player.Tap(kPlotB);
    player.WaitFor("dialog_farm_reap", 2);
  }

  // Swipes the finger across the screen and lets the camera come to rest.
  void Swipe(ScreenPoint from, ScreenPoint to) {
    player.Drag(from, {to});
    player.Wait(3);
  }
};

TEST_F(FarmJourney, TheIslandStandsWithItsBuildingsOnTheirCells) {
  player.EnterIsland();
  player.Shot("island");

  EXPECT_EQ(BuildingAt(kCottage), 800101);
  EXPECT_EQ(BuildingAt(kCottage + Vec2i(2, 2)), 800101);
  EXPECT_EQ(BuildingAt(kPlotA), kCropPlot);
  EXPECT_EQ(BuildingAt(kPlotF), kCropPlot);
  EXPECT_EQ(BuildingAt(kFreeCell), -1);
  EXPECT_EQ(World::Current()->GetBuildingRealPos(Vec3i(kCottage + Vec2i(1, 2), 0)),
            Vec3i(kCottage, 0));
}

TEST_F(FarmJourney, ATurnedBuildingCoversItsFootprintTurned) {
  constexpr int kVilla = 831101;  // Two cells along x and three along y, unless turned.
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, kVilla, kMeadow.x, kMeadow.y)->turnFlag = 1;
  });
  player.EnterIsland();
  player.Shot("a turned villa");

  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 2; ++y) {
      EXPECT_EQ(BuildingAt(kMeadow + Vec2i(x, y)), kVilla) << x << "," << y;
      EXPECT_TRUE(World::Current()->BuildingIsTurn(Vec3i(kMeadow + Vec2i(x, y), 0)));
    }
  }
  EXPECT_EQ(BuildingAt(kMeadow + Vec2i(0, 2)), -1);
  EXPECT_EQ(BuildingAt(kMeadow + Vec2i(3, 0)), -1);
}

// Lower on the screen is nearer: it is drawn over what stands behind it.
TEST_F(FarmJourney, WhatStandsInFrontOfABuildingIsDrawnOverIt) {
  constexpr int kVilla = 831101;
  constexpr int kFlowerBed = 850001;
  const Vec2i front = kMeadow + Vec2i(1, -1);
  const Vec2i behind = kMeadow + Vec2i(1, 2);
  server.Arrange([front, behind](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, kVilla, kMeadow.x, kMeadow.y)->turnFlag = 1;
    sandbox::AddBuilding(farmer, kFlowerBed, front.x, front.y);
    sandbox::AddBuilding(farmer, kFlowerBed, behind.x, behind.y);
  });
  player.EnterIsland();
  player.Shot("in front and behind");

  const auto order = [](Vec2i cell) {
    return World::Current()->GetBuildingEvent({cell.x, cell.y, 0})->SortingOrder();
  };
  EXPECT_GT(order(front), order(kMeadow));
  EXPECT_LT(order(behind), order(kMeadow));
}

// A long press lifts the building into the editor's hand; cancelling puts it back.
TEST_F(FarmJourney, ALongPressLeavesABuildingWhereItStandsWhenItIsPutBack) {
  player.EnterIsland();
  player.LongPress(kCottage + Vec2i(1, 1), 3);
  player.WaitFor("Cur_Btns/recoveBtn");
  player.Tap("Cur_Btns/recoveBtn");
  player.Wait(1);
  EXPECT_EQ(BuildingAt(kCottage), 800101);
  EXPECT_TRUE(World::Current()->GetBuildingEvent(Vec3i(kCottage, 0)));
}

TEST_F(FarmJourney, ADragPansTheCameraWithTheFingerAndItGlidesOnAfterASwipe) {
  player.EnterIsland();
  player.Wait(2);
  const Vec3 start = CameraAt();
  const float fingerWay = FingerWayFromTheMiddleTo({760, 540});
  // The world hears of the pan as well, from its start.
  EventSystem::Instance().Listen(LocalMessageType::Camera_Move_Pos,
                                 {_listener.get(), [this] { ++panned; }});
  // While the finger moves, the ground under it goes with it.
  player.Press(kMiddle);
  player.MoveTo(ScreenPoint{760, 540}, 0.5);
  EXPECT_NEAR(CameraAt().x - start.x, fingerWay, 0.15f);
  EXPECT_NEAR(CameraAt().y, start.y, 0.01f);
  EXPECT_GT(panned, 10);
  player.Lift();
  player.Wait(2);

  const Vec3 beforeSwipe = CameraAt();
  player.Press(kMiddle);
  player.MoveTo(ScreenPoint{860, 540}, 0.05);
  player.Lift();
  const float released = CameraAt().x;
  player.Wait(2);
  EXPECT_GT(CameraAt().x, released + 0.1f);
  EXPECT_GT(released, beforeSwipe.x);
  EXPECT_TRUE(WithinEdges());
}

// A slow machine may see the finger's whole way in one frame.
TEST_F(FarmJourney, ADragThatArrivesInOneFrameStillPansTheCamera) {
  const Vec3 start = PressTheMiddleAndMoveTo({760, 540}, 0);
  EXPECT_NEAR(CameraAt().x - start.x, FingerWayFromTheMiddleTo({760, 540}), 0.01f);
  player.Lift();
}

// A mouse held still sends nothing for as long as it rests, and then may let go without a move.
TEST_F(FarmJourney, AFingerThatStopsHoldsTheCameraAndLetsGoWithoutAGlide) {
  const Vec3 start = PressTheMiddleAndMoveTo({860, 540}, 0.05);
  const float fingerWay = FingerWayFromTheMiddleTo({860, 540});
  player.Wait(0.5);
  EXPECT_NEAR(CameraAt().x - start.x, fingerWay, 0.01f)
      << "the camera slid on under a resting finger";
  player.Lift();
  player.Wait(2);
  EXPECT_NEAR(CameraAt().x - start.x, fingerWay, 0.01f) << "a lift after a rest flung the camera";
}

// A guide step that stops the camera while a finger drags it never lets the camera see it lift.
TEST_F(FarmJourney, AFingerThatCameDownOnTheInterfaceDoesNotDragTheCamera) {
  PressTheMiddleAndMoveTo({860, 540}, 0.2);
  EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_STOP_CAMERA);
  player.Lift();
  EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_START_CAMERA);
  player.Wait(2);
  const Vec3 before = CameraAt();
  player.Press("CommonView/DuplicateShowBtn");
  player.MoveTo(kMiddle, 0.3);
  EXPECT_EQ(CameraAt(), before);
  player.Lift();
}

TEST_F(FarmJourney, TheHomeIslandOpensOnItsFirstViewEachTime) {
  player.EnterIsland();
  player.Wait(2);
  const Vec3 first = CameraAt();
  const float firstZoom = Zoom();
  Swipe(kMiddle, ScreenPoint{1300, 700});
  player.Wheel(kMiddle, 2);
  ASSERT_GT(glm::distance(CameraAt(), first), 1);

  player.Restart();
  player.Wait(2);
  EXPECT_LT(glm::distance(CameraAt(), first), 0.01f);
  EXPECT_FLOAT_EQ(Zoom(), firstZoom);
}

TEST_F(FarmJourney, TheCameraReboundsToItsEdge) {
  player.EnterIsland();
  for (int swipe = 0; swipe < 6; ++swipe) Swipe(ScreenPoint{300, 540}, ScreenPoint{1700, 540});
  player.Press(ScreenPoint{300, 540});
  player.MoveTo(ScreenPoint{1700, 540}, 0.5);
  player.Wait(0.3);
  float xmin, xmax, ymin, ymax;
  Camera()->GetCamaraRange(xmin, xmax, ymin, ymax);
  EXPECT_LT(CameraAt().x, xmin);
  EXPECT_GE(CameraAt().x, xmin - Camera()->DAMPING_DISTANCE_LEFT - 0.01f);
  player.Lift();
  player.Wait(2);
  player.Shot("at the western edge");
  EXPECT_NEAR(CameraAt().x, xmin, 0.01f);
  EXPECT_TRUE(WithinEdges());
}

// A glide keeps every input off the island until it ends; a second one takes the first one's place
// and its lock, and one asked while a swipe still glides is dropped, callback and all.
TEST_F(FarmJourney, AGlideHoldsTheScreenUntilItArrivesAndGivesWayToTheNext) {
  player.EnterIsland();
  player.Wait(2);
  const Ref<IGestureService> gestures = GameApp::Resolve<IGestureService>();
  const Vec3 start = CameraAt();
  const Vec3 second = start + Vec3(1, 0.5f, 0);
  ASSERT_TRUE(Camera()->GetMaxRect().Contains(Vec2(second)));
  int firstArrived = 0;
  int secondArrived = 0;
  Camera()->SmoothMove(start + Vec3(3, 0, 0), 0.5f, {_listener.get(), [&] { ++firstArrived; }});
  Camera()->SmoothMove(second, 0.5f, {_listener.get(), [&] { ++secondArrived; }});
  EXPECT_TRUE(gestures->IsLockScreen(LockType::All));
  player.Wait(1);
  EXPECT_EQ(firstArrived, 0);
  EXPECT_EQ(secondArrived, 1);
  EXPECT_FALSE(gestures->IsLockScreen(LockType::All));
  EXPECT_NEAR(glm::distance(Vec2(CameraAt()), Vec2(second)), 0, 0.01f);

  player.Press(kMiddle);
  player.MoveTo(ScreenPoint{760, 540}, 0.05);
  player.Lift();
  int dropped = 0;
  Camera()->SmoothMove(start, 0.5f, {_listener.get(), [&] { ++dropped; }});
  EXPECT_FALSE(gestures->IsLockScreen(LockType::All));
  player.Wait(3);
  EXPECT_EQ(dropped, 0);
  EXPECT_GT(glm::distance(Vec2(CameraAt()), Vec2(start)), 1);
}

TEST_F(FarmJourney, TheWheelAndAPinchZoomWithinTheirLimits) {
  player.EnterIsland();
  const float start = Zoom();
  player.Wheel(kMiddle, 1);
  EXPECT_LT(Zoom(), start);
  for (int notch = 0; notch < 20; ++notch) player.Wheel(kMiddle, 1);
  EXPECT_GE(Zoom(), Camera()->Zoom_Min);
  player.Wait(1);
  EXPECT_FLOAT_EQ(Zoom(), Camera()->Zoom_Elasticity_Min);
  player.Shot("near");

  player.Pinch(kMiddle, 600, 100);
  for (int pinch = 0; pinch < 6; ++pinch) player.Pinch(kMiddle, 800, 100);
  EXPECT_LE(Zoom(), Camera()->Zoom_Max);
  player.Wait(1);
  EXPECT_FLOAT_EQ(Zoom(), Camera()->Zoom_Elasticity_Max);
  EXPECT_TRUE(WithinEdges());
  player.Shot("far");
  // The island is heard from as far as it is seen.
  EXPECT_FLOAT_EQ(Camera()->GetNode()->Find("AudioListener")->LocalPosition().z, -Zoom());
}

TEST_F(FarmJourney, ATapReachesTheBuildingUnderItAtAnyZoom) {
  player.EnterIsland();
  player.Tap(kCoop);
  player.WaitFor("FeedCowView");
  player.Back();
  player.WaitUntilGone("FeedCowView");

  player.Wheel(kMiddle, 3);
  player.Wait(1);
  player.Tap(kPlotC);
  player.WaitFor("DialogFarmCropsPlant");
}

TEST_F(FarmJourney, ASeedDraggedOverThePlotsPlantsEachOnceAndTheCropIsReaped) {
  player.EnterIsland();
  player.OpenBy(kPlotA, "DialogFarmCropsPlant");
  player.Shot("seeds");
  // The coins fall as the seeds go in, and do not move again at the server's answer.
  const int coins = server.Coins();
  server.Hold<protos::Plant_Plant_C>();
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotA, kPlotC});
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co), coins - 3 * kWheatPrice);
  server.Release();
  player.WaitUntilQuiet();
  player.Shot("planted");

  ASSERT_EQ(server.Count<protos::Plant_Plant_C>(), 1);
  EXPECT_EQ(server.Only<protos::Plant_Plant_C>()->plants.size(), 3u);
  EXPECT_EQ(server.Coins(), coins - 3 * kWheatPrice);
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co), coins - 3 * kWheatPrice);

  player.Wait(60);
  player.Tap(kPlotB);
  player.WaitFor("dialog_farm_reap");
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC, kPlotD});
  player.WaitUntilQuiet();
  player.Shot("reaped");
  ASSERT_EQ(server.Count<protos::Plant_Reap_C>(), 1);
  EXPECT_EQ(server.Only<protos::Plant_Reap_C>()->sids.size(), 3u);
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
}

// The growing crop's picture on the ripening button stands beside its words, not over them.
TEST_F(FarmJourney, TheCropOnTheRipeningButtonCoversNoneOfItsWords) {
  // A new farmer's first crops ripen at once.
  server.Arrange([](sandbox::Player& farmer) { sandbox::CountHistory(farmer, "Plant", 10); });
  player.EnterIsland();
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag(kSeed, {kPlotA});
  player.WaitUntilQuiet();
  player.OpenBy(kPlotA, "dialog_farm_grow/Btn/itemIcon");
  player.Shot("growing");
  const Rect icon = engine::ScreenRect(player.Find("dialog_farm_grow/Btn/itemIcon"));
  std::vector<std::string> covered;
  for (const Handle<Node>& text :
       engine::FindTextsUnder(icon, {Game::UI()->GetOpenedView("dialog_farm_grow")})) {
    covered.push_back(text->name);
  }
  EXPECT_THAT(covered, testing::IsEmpty());
}

// A ripe crop stands taller than its soil. A quick click on its ears, where no soil lies under
// them, is a click on the plot, as a player sees it.
TEST_F(FarmJourney, AQuickClickOnTheEarsOfARipeCropOpensTheReapDialog) {
  struct Crop {
    const char* seed;
    Vec2i plot;
    Vec2 ear;  // On the crop's ripe picture, in units from its foot.
  };
  const Crop crops[] = {{"DialogFarmCropsPlant/Seed1", kPlotA, {0, 88.f / 160}},
                        {"DialogFarmCropsPlant/Seed2", kPlotD, {6.f / 160, 78.f / 160}}};
  player.EnterIsland();
  for (const Crop& crop : crops) {
    player.Tap(crop.plot);
    player.WaitFor(crop.seed);
    player.Drag(crop.seed, {crop.plot});
    player.WaitUntilQuiet();
  }
  player.Wait(60);
  for (const Crop& crop : crops) {
    SCOPED_TRACE(crop.seed);
    const Handle<Node> picture =
        BuildingUtils::GetBuildingGoByCellPos({crop.plot.x, crop.plot.y, 0})->Find("crop");
    const Vec2 ear = picture->WorldTransform().Apply(crop.ear);
    const Vec3 onScreen = Camera::Main()->WorldToScreen({ear.x, ear.y, picture->Position().z});
    player.Click(ScreenPoint{onScreen.x, onScreen.y});
    player.WaitFor("dialog_farm_reap", 2);
    player.Back();
    player.WaitUntilGone("dialog_farm_reap", 2);
    player.Wait(1);
  }
}

// The sickle swept over the ripe ears, where no soil lies under them, reaps each plot it passes, as
// a player sees it.
TEST_F(FarmJourney, TheSickleSweptOverTheEarsOfRipeCropsReapsEachPlot) {
  const Vec2 ear{0, 88.f / 160};  // On wheat's ripe picture, in units from its foot.
  const std::vector<Place> plotsInARow{kPlotA, kPlotB, kPlotC};
  player.EnterIsland();
  SowAndLetRipen(plotsInARow);
  player.Tap(kPlotB);
  player.WaitFor("dialog_farm_reap", 2);
  std::vector<Place> ears;
  for (const Vec2i plot : {kPlotA, kPlotB, kPlotC}) {
    const Handle<Node> picture =
        BuildingUtils::GetBuildingGoByCellPos({plot.x, plot.y, 0})->Find("crop");
    const Vec2 at = picture->WorldTransform().Apply(ear);
    const Vec3 onScreen = Camera::Main()->WorldToScreen({at.x, at.y, picture->Position().z});
    ears.emplace_back(ScreenPoint{onScreen.x, onScreen.y});
  }
  player.Drag(kSickle, ears);
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::Plant_Reap_C>(), 1);
  EXPECT_EQ(server.Only<protos::Plant_Reap_C>()->sids.size(), 3u);
}

// A plot that the sickle has reaped and that is drawn again from its record before the harvest is
// sent, as a refreshed or restored plot is, may look ripe once more: the sickle passing over it
// again sends it no second time, which the server would refuse as having nothing growing there.
TEST_F(FarmJourney, APlotReapedOnceInASweepIsSentOnceThoughItIsDrawnAgain) {
  player.EnterIsland();
  SowAndLetRipen({kPlotA, kPlotB});
  player.Tap(kPlotB);
  player.WaitFor("dialog_farm_reap", 2);
  const std::string first = World::Current()->GetBuildingEvent({kPlotA.x, kPlotA.y, 0})->model->sid;
  player.Press(kSickle);
  player.MoveTo(kPlotA);
  FarmEvent::BySid(first)->ShowRecord();
  player.MoveTo(kPlotB);
  player.MoveTo(kPlotA);
  player.Lift();
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::Plant_Reap_C>(), 1);
  EXPECT_EQ(server.Only<protos::Plant_Reap_C>()->sids.size(), 2u);
  EXPECT_FALSE(FarmEvent::IsRipe(first));
}

// A refused harvest gives the plots back ripe, and the sickle reaps them again.
TEST_F(FarmJourney, ARefusedHarvestLeavesThePlotsToBeReapedAgain) {
  player.EnterIsland();
  SowAndLetRipen({kPlotA, kPlotB});
  server.Refuse<protos::Plant_Reap_C>();
  player.Tap(kPlotB);
  player.WaitFor("dialog_farm_reap", 2);
  player.Drag(kSickle, {kPlotA, kPlotB});
  player.WaitUntilQuiet();
  const std::string sid = World::Current()->GetBuildingEvent({kPlotB.x, kPlotB.y, 0})->model->sid;
  ASSERT_TRUE(FarmEvent::IsRipe(sid));
  player.Tap(kPlotB);
  player.WaitFor(kSickle, 2);
  player.DoubleClick(kSickle);
  player.Wait(1);
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::Plant_Reap_C>(), 2);
  EXPECT_EQ(server.All<protos::Plant_Reap_C>().back()->sids, std::vector<std::string>{sid});
  EXPECT_FALSE(FarmEvent::IsRipe(sid));
}

// However the harvest's answer comes, the warehouse ends with the crop added, on the screen as on
// the server.
struct HarvestWay {
  const char* name;
  double awayDays;  // With the crop ripe all along, before the game starts again.
  bool lateAnswer;  // The answer waits while the stock changes another way.
};

constexpr HarvestWay kHarvestWays[] = {
    {"AtOnce", 0, false},
    {"AfterDaysAway", 2, false},
    {"LateWhileTheStockChanged", 0, true},
    {"AfterDaysAwayAndLate", 2, true},
};

class HarvestJourney : public FarmJourney, public testing::WithParamInterface<HarvestWay> {};

TEST_P(HarvestJourney, TheReapedCropReachesTheWarehouse) {
  constexpr int kWheat = 1001;
  constexpr int kGift = 5;
  const std::vector<Place> row{kPlotA, kPlotB, kPlotC};
  player.EnterIsland();
  SowAndLetRipen(row);
  if (GetParam().awayDays > 0) player.Restart(GetParam().awayDays * 24 * 3600);
  const int before = server.Stock(kWheat);
  if (GetParam().lateAnswer) server.Hold<protos::Plant_Reap_C>();
  player.Tap(kPlotB);
  player.WaitFor("dialog_farm_reap", 2);
  player.Drag(kSickle, row);
  player.Wait(1);
  if (GetParam().lateAnswer) {
    server.Give(sandbox::Items(kWheat, kGift));
    player.Sync();
    server.Release();
  }
  player.Wait(3);
  player.WaitUntilQuiet();

  const int given = GetParam().lateAnswer ? kGift : 0;
  EXPECT_EQ(server.Stock(kWheat), before + 3 + given);
  EXPECT_EQ(GameApp::Resolve<IItemDataModule>()->getItemNumById(kWheat), server.Stock(kWheat));
}

INSTANTIATE_TEST_SUITE_P(EachWay, HarvestJourney, testing::ValuesIn(kHarvestWays),
                         [](const auto& info) { return std::string(info.param.name); });

// A field that was ripe when the game began and was reaped since is bare when the player sails back
// from another island: home comes back as it was left, not as the game found it.
TEST_F(FarmJourney, AFieldReapedBeforeASailIsBareBackHome) {
  player.EnterIsland();
  SowAndLetRipen({kPlotA, kPlotB});
  player.Restart();
  player.Tap(kPlotB);
  player.WaitFor("dialog_farm_reap", 2);
  player.Drag(kSickle, {kPlotA, kPlotB});
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::Plant_Reap_C>(), 1);

  willow_isle::SailThere(player, server, 12);
  willow_isle::SailHome(player);
  player.Shot("home again");
  for (const Vec2i plot : {kPlotA, kPlotB}) {
    const std::string sid = World::Current()->GetBuildingEvent({plot.x, plot.y, 0})->model->sid;
    EXPECT_FALSE(GameApp::Resolve<IPlantDataModule>()->GetData(sid)) << sid;
    EXPECT_FALSE(FarmEvent::IsRipe(sid)) << sid;
  }
  player.Tap(kPlotB);
  player.WaitFor("DialogFarmCropsPlant");
  EXPECT_EQ(server.Count<protos::Plant_Reap_C>(), 1);
}

// A popup that opened under the sickle's dialog lies between the sickle and the plots: swept across
// it, the sickle reaps none of the crops behind it.
TEST_F(FarmJourney, TheSickleSweptAcrossAnOpenPopupReapsNothingBehindIt) {
  player.EnterIsland();
  SowAndLetRipen({kPlotA, kPlotB, kPlotC});
  OpenView("WareHouseView");
  player.WaitFor("WareHouseView/AllScroll");
  OpenView("dialog_farm_reap");
  player.WaitFor(kSickle);
  player.Wait(0.5);
  ASSERT_TRUE(
      ScreenRect(player.Find("WareHouseView/AllScroll")).Contains(*player.OnScreen(kPlotB)));
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC});
  player.WaitUntilQuiet();
  player.Shot("the sickle swept across the warehouse");
  EXPECT_EQ(server.Count<protos::Plant_Reap_C>(), 0);
  EXPECT_TRUE(
      FarmEvent::IsRipe(World::Current()->GetBuildingEvent({kPlotB.x, kPlotB.y, 0})->model->sid));
}

// A reap's experience shows before the server's count of it comes back: the percentage beside
// the bar reads the figure at once, not two seconds later.
TEST_F(FarmJourney, TheLevelPercentageReadsTheFigureAsAReapsExperienceComes) {
  player.EnterIsland();
  SowAndLetRipen({kPlotA, kPlotB, kPlotC});
  const std::string before = player.Reads("hud_main/Exp_Text");
  player.Tap(kPlotB);
  player.WaitFor("dialog_farm_reap", 2);
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC});
  for (int frame = 0; frame < 60 && player.Reads("hud_main/Exp_Text") == before; ++frame) {
    player.Wait(0.05);
  }
  const std::string figure = player.Reads("hud_main/Exp_Text");
  ASSERT_NE(figure, before);
  const size_t slash = figure.find('/');
  const int gained = std::stoi(figure.substr(0, slash));
  const int threshold = std::stoi(figure.substr(slash + 1));
  EXPECT_EQ(player.Reads("hud_main/SatisfactionNameText"),
            std::to_string(gained * 100 / threshold) + "%");
}

// A sickle that lingers over each plot reaps them one by one, and the server counts the harvest
// while some of it is still flying: the warehouse number on the way ends at what the warehouse
// then holds.
TEST_F(FarmJourney, TheWarehouseNumberOfASlowReapEndsAtWhatTheWarehouseHolds) {
  constexpr char kNumber[] = "HudDropView/InventoryRoot/Num";
  player.EnterIsland();
  TakeTheSickleOverFourRipePlots();
  player.Press(kSickle);
  for (const Vec2i plot : {kPlotA, kPlotB, kPlotC, kPlotD}) player.MoveTo(plot, 0.8);
  player.Lift();
  std::string shown;
  for (int frame = 0; frame < 600 && (shown.empty() || player.Sees(kNumber)); ++frame) {
    if (player.Sees(kNumber)) shown = player.Reads(kNumber);
    player.Step();
  }
  player.WaitUntilQuiet();
  EXPECT_EQ(shown, std::to_string(Game::DataItem()->CurWareHouseCapacity()) + "/" +
                       std::to_string(WareHouseSpace::GetWareHouseSumCapacity()));
}

// The warehouse number stands on the warehouse's button while the harvest flies there, and goes
// with the button under the shade of a window opened over it, rather than standing bright on it.
TEST_F(FarmJourney, TheWarehouseNumberGoesUnderAWindowsShadeWithItsButton) {
  constexpr char kNumber[] = "HudDropView/InventoryRoot/Num";
  player.EnterIsland();
  TakeTheSickleOverFourRipePlots();
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC, kPlotD});
  player.WaitFor(kNumber, 2);
  player.Tap("FeaturesView/WareHouseBtn");
  player.WaitFor("WareHouseView", 2);
  const auto drops = FindOpenView<HudDropView>();
  ASSERT_TRUE(drops);
  EXPECT_FALSE(drops->Find("InventoryRoot")->ActiveInTree());
  player.WaitUntilQuiet();
}

// Out of coins, a seed is bought with diamonds: asked the first time, and then, once the player has
// said not to be asked again today, without a word until the diamonds run out too; then the coins
// the drag owes are bought and the plots it planted until then go to the server.
TEST_F(FarmJourney, SeedsOutOfCoinsArePaidWithDiamondsUntilTheyRunOutToo) {
  server.Arrange([](sandbox::Player& farmer) {
    Pay(farmer, sandbox::Coins(Balance(farmer, sandbox::kCoins)));
    Pay(farmer, sandbox::Diamonds(Balance(farmer, sandbox::kDiamonds) - 2));
  });
  player.EnterIsland();
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag(kSeed, {kPlotA});
  player.WaitFor("BuyCommonItemView");
  player.Tap("BuyCommonItemView/Toggle");
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilGone("BuyCommonItemView");
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Diamonds(), 1);

  player.Tap(kPlotB);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag(kSeed, {kPlotB, kPlotC, kPlotD});
  player.WaitUntilQuiet();

  ASSERT_EQ(server.Count<protos::CurrencyChangedUseDi_C>(), 1);
  EXPECT_EQ(server.Only<protos::CurrencyChangedUseDi_C>()->useDi, 1);
  EXPECT_EQ(server.Diamonds(), 0);
  EXPECT_EQ(server.Coins(), 0);
  const auto planted = [](Vec2i plot) {
    return FarmEvent::IsPlant(World::Current()->GetBuildingEvent(Vec3i(plot, 0))->model->sid);
  };
  EXPECT_TRUE(planted(kPlotA));
  EXPECT_TRUE(planted(kPlotB));
  EXPECT_FALSE(planted(kPlotC));
  EXPECT_FALSE(planted(kPlotD));
}

// A quick finger reaches the first plot in one frame and each next one in another.
TEST_F(FarmJourney, AStrokeThatJumpsFromPlotToPlotPlantsEachOne) {
  player.EnterIsland();
  player.OpenBy(kPlotA, "DialogFarmCropsPlant");
  player.Press(kSeed);
  for (const Vec2i plot : {kPlotA, kPlotB, kPlotC}) player.MoveTo(plot, 0);
  player.Lift();
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::Plant_Plant_C>(), 1);
  EXPECT_EQ(server.Only<protos::Plant_Plant_C>()->plants.size(), 3u);
}

// What the server refuses is undone: the plots are empty again and the coins come back.
TEST_F(FarmJourney, ARefusedPlantingLeavesThePlotsAndTheCoinsAsTheServerHasThem) {
  player.EnterIsland();
  const int coins = server.Coins();
  server.Refuse<protos::Plant_Plant_C>();
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag(kSeed, {kPlotA, kPlotB});
  player.WaitUntilQuiet();
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co), coins);
  for (const Vec2i plot : {kPlotA, kPlotB}) {
    EXPECT_FALSE(
        FarmEvent::IsPlant(World::Current()->GetBuildingEvent(Vec3i(plot, 0))->model->sid));
  }
  player.Tap(kPlotB);
  player.WaitFor("DialogFarmCropsPlant");
}

// The server keeps the planting but its reply is lost, and then it fails the resend.
TEST_F(FarmJourney, APlantingThatTheServerKeptStaysThoughItFailedTheResend) {
  player.EnterIsland();
  const int coins = server.Coins();
  server.Drop<protos::Plant_Plant_C>();
  server.Answer<protos::Plant_Plant_C>(500, "busy");
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag(kSeed, {kPlotA, kPlotB});
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Coins(), coins - 2 * kWheatPrice);
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co), server.Coins());
  for (const Vec2i plot : {kPlotA, kPlotB}) {
    EXPECT_TRUE(FarmEvent::IsPlant(World::Current()->GetBuildingEvent(Vec3i(plot, 0))->model->sid));
  }
}

// A tap on a plot glides the camera there before the seeds come up, and the screen takes no touch
// meanwhile. A back key pressed in that half second finds nothing open yet: it is not heard, rather
// than offer to quit under the seeds that come up a moment later, and the next one puts them away.
TEST_F(FarmJourney, ABackKeyWhileTheCameraGlidesToAPlotNeitherOffersToQuitNorLosesTheSeeds) {
  player.EnterIsland();
  player.Tap(kPlotD);
  ASSERT_TRUE(CameraController::Instance()->IsGliding());
  player.Back();
  player.WaitFor("DialogFarmCropsPlant");
  back_steps::StaysAsItIs(player, 1, "DialogFarmCropsPlant", "Popup_tip_twoBtnOneX");
  back_steps::LeaveByBack(player, "DialogFarmCropsPlant", 0.5, "Popup_tip_twoBtnOneX");
  EXPECT_TRUE(player.Sees("hud_main/Level"));
}

// Each plot of a sweep must find room beside the harvest that the sweep has gathered so far.
TEST_F(FarmJourney, TheSickleStopsAtTheFirstCropThatTheWarehouseHasNoRoomFor) {
  constexpr int kEgg = 1101;
  player.EnterIsland();
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC});
  player.WaitUntilQuiet();
  const int room =
      WareHouseSpace::GetWareHouseSumCapacity() - Game::DataItem()->CurWareHouseCapacity();
  server.Give(sandbox::Items(kEgg, room - 2));
  player.Sync();

  player.Tap(kPlotA);
  player.WaitFor("dialog_farm_reap");
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC});
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::Plant_Reap_C>(), 1);
  EXPECT_EQ(server.Only<protos::Plant_Reap_C>()->sids.size(), 2u);
  EXPECT_EQ(Game::DataItem()->CurWareHouseCapacity(), WareHouseSpace::GetWareHouseSumCapacity());
  EXPECT_TRUE(
      FarmEvent::IsRipe(World::Current()->GetBuildingEvent({kPlotC.x, kPlotC.y, 0})->model->sid));
}

// The coop's first hint drags the food onto the hungry hens, the first to the last, where its hand
// once slid across the empty ground below them.
TEST_F(FarmJourney, TheCoopsFirstHintDragsTheFoodOntoTheHungryHens) {
  player.firstTimeHintsSeen = false;
  OpenTheCoopWithHenFood(3);
  player.WaitFor("FeedCowView/Field3/*[0]");
  const Handle<Node> hand = player.Find("FeedCowView/GuideHand/Picture");
  ASSERT_TRUE(hand);
  const std::vector<std::string> stops = {"FeedCowView/FoodIcon", "FeedCowView/Field1/*[0]",
                                          "FeedCowView/Field3/*[0]"};
  // How near the fingertip comes to each stop, in the hand's own units of the layout.
  std::vector<float> nearest(stops.size(), std::numeric_limits<float>::max());
  for (int frame = 0; frame < 40; ++frame) {
    player.Wait(0.1);
    for (size_t stop = 0; stop < stops.size(); ++stop) {
      const Vec3 at = hand->Parent()->WorldToLocal(player.Find(stops[stop])->Position());
      nearest[stop] = std::min(nearest[stop], glm::distance(Vec2(at), Vec2(hand->LocalPosition())));
    }
  }
  player.Shot("the hint's hand");
  constexpr float kOnIt = 8;
  for (size_t stop = 0; stop < stops.size(); ++stop) EXPECT_LT(nearest[stop], kOnIt) << stops[stop];
}

// The coop's hens eat one bag of hen food each, and lay an egg each.
TEST_F(FarmJourney, FoodForTwoDraggedOverThreeHensFeedsTwoWhoseEggsAreCollectedAfterARestart) {
  constexpr int kEgg = 1101;
  server.Set(sandbox::Items(kHenFood, 2));
  player.EnterIsland();
  const int eggs = server.Stock(kEgg);
  player.Tap(kCoop);
  player.WaitFor("FeedCowView/Field3/*[0]");
  player.Shot("hungry");
  player.Drag("FeedCowView/FoodIcon",
              {"FeedCowView/Field1/*[0]", "FeedCowView/Field2/*[0]", "FeedCowView/Field3/*[0]"});
  player.WaitUntilQuiet();
  player.Shot("fed");
  EXPECT_EQ(CoopActions(CowBehaver::JoinInFoctory), 2);
  EXPECT_EQ(server.Stock(kHenFood), 0);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kHenFood), 0);

  player.Restart(60);
  player.EnterIsland();
  player.Tap(kCoop);
  player.WaitFor("FeedCowView/Field3/*[0]");
  player.Shot("laid");
  player.Press("FeedCowView/Field1/*[0]");
  player.MoveTo("FeedCowView/Field2/*[0]");
  player.MoveTo("FeedCowView/Field3/*[0]");
  player.Lift();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kEgg), eggs + 2);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kEgg), eggs + 2);
}

// The food goes to the hens that the finger passes over, not to one that it only passes beside
// on its way from the sack to the top row.
TEST_F(FarmJourney, FoodDraggedPastAHenToTheTopRowFeedsTheHensOfThatRow) {
  server.Arrange([](sandbox::Player& farmer) {
    const std::string coop = sandbox::BuildingsOfKind(farmer, kCoopCid).at(0)->sid;
    sandbox::Pasture(farmer, coop)->gridData.at(3)->cow_state = sandbox::kHungry;
  });
  OpenTheCoopWithHenFood(2);
  // Screen points here count from the bottom of the screen.
  const Vec2 sack = player.OnScreen("FeedCowView/FoodIcon").value();
  const Vec2 henBelow = player.OnScreen("FeedCowView/Field4/*[0]/flowerSkeleton/Body").value();
  const ScreenPoint offTheSack{sack.x, sack.y + 90};
  const ScreenPoint besideIt{henBelow.x - 110, henBelow.y + 70};
  player.Drag("FeedCowView/FoodIcon",
              {offTheSack, besideIt, "FeedCowView/Field1/*[0]/flowerSkeleton/Body",
               "FeedCowView/Field2/*[0]/flowerSkeleton/Body",
               "FeedCowView/Field3/*[0]/flowerSkeleton/Body"});
  player.WaitUntilQuiet();
  player.Shot("top row fed");
  std::vector<int> fed;
  for (const auto& action : server.All<protos::FlowerBuildingNewUpdateData_C>())
    if (action->behaver == static_cast<int>(CowBehaver::JoinInFoctory))
      fed.push_back(action->gridIndex);
  EXPECT_THAT(fed, testing::ElementsAre(1, 2));
}

// The experience of the eggs reaches the top bar, which reads what the server counts once the
// coop is closed.
TEST_F(FarmJourney, TheExperienceOfCollectedEggsReachesTheTopBar) {
  OpenTheCoopWithHenFood(2);
  const int experience = server.Profile()->exp;
  player.Drag("FeedCowView/FoodIcon", {"FeedCowView/Field1/*[0]", "FeedCowView/Field2/*[0]"});
  player.WaitUntilQuiet();
  player.Wait(2);  // The first meals are quick.
  player.Press("FeedCowView/Field1/*[0]");
  player.MoveTo("FeedCowView/Field2/*[0]");
  player.Lift();
  player.WaitUntilQuiet();
  player.Back();
  player.WaitUntilGone("FeedCowView");
  player.Wait(3);
  const int counted = server.Profile()->exp;
  EXPECT_EQ(counted - experience, 4);
  EXPECT_THAT(player.Reads("hud_main/Exp_Text"),
              testing::StartsWith(std::to_string(counted) + "/"));
}

// A click on a hen that has laid collects the egg and says nothing of food: the hen it leaves
// hungry took the same click for a tap asking what it eats, and its hint stood over the island
// once the coop was shut.
TEST_F(FarmJourney, AClickThatCollectsAnEggGivesNoHintOfFood) {
  constexpr char kHint[] = "Drag Chicken Feed onto a hungry animal";
  OpenTheCoopWithHenFood(1);
  player.Drag("FeedCowView/FoodIcon", {"FeedCowView/Field1/*[0]"});
  player.WaitUntilQuiet();
  player.Wait(2);  // The first meal is quick.
  ASSERT_TRUE(player.Sees("FeedCowView/Field1/*[0]/productState"));
  player.Click("FeedCowView/Field1/*[0]");
  player.Step();
  player.WaitUntilQuiet();
  player.Shot("an egg collected by a click");
  EXPECT_FALSE(player.SeesText(kHint));
  EXPECT_FALSE(player.Sees("FeedCowView/Field1/*[0]/productState"));

  // A tap on the hungry hen asks what it eats, as before.
  player.Tap("FeedCowView/Field1/*[0]");
  player.Step();
  EXPECT_TRUE(player.SeesText(kHint));
}

// The speed-up tip of a fed hen and the hen's own countdown read the same time all along: the hen
// read one or two seconds less than its tip.
TEST_F(FarmJourney, AFedHensTipAndItsCountdownReadTheSameTime) {
  constexpr char kTip[] = "FeedCowView/FeedStateTips";
  FeedTheFirstHenAMealOfUsualLength();
  player.Wait(1.3);
  player.Tap("FeedCowView/Field1/*[0]");
  player.WaitFor(kTip, 1);
  player.Shot("a fed hen's tip beside its countdown");
  // The two write their figures in sizes of their own.
  const auto shown = [&](const std::string& label) {
    return std::regex_replace(player.Reads(label), std::regex("<[^>]*>"), "");
  };
  for (int moment = 0; moment < 10 && player.Sees(kTip); ++moment, player.Wait(0.15)) {
    EXPECT_EQ(shown(std::string(kTip) + "/productTime"),
              shown("FeedCowView/Field1/*[0]/countdownTime"))
        << "at " << moment;
  }
}

TEST_F(FarmJourney, ATapBesideTheHensPutsTheSpeedUpTipAwayAndTheNextClosesTheCoop) {
  constexpr ScreenPoint kBesideTheHens{1500, 600};
  constexpr char kTip[] = "FeedCowView/FeedStateTips";
  FeedTheFirstHenAMealOfUsualLength();
  player.Tap("FeedCowView/Field1/*[0]");
  player.WaitFor(kTip, 1);
  player.Shot("the speed-up tip");
  player.Tap(kBesideTheHens);
  player.Step();
  EXPECT_FALSE(player.Sees(kTip));
  EXPECT_TRUE(player.Sees("FeedCowView"));
  player.Tap(kBesideTheHens);
  player.WaitUntilGone("FeedCowView", 2);

  player.Tap(kCoop);
  player.WaitFor("FeedCowView/Field1/*[0]");
  player.Tap("FeedCowView/Field1/*[0]");
  player.WaitFor(kTip, 1);
  player.Back();
  player.WaitUntilGone("FeedCowView", 2);
}

// The tip's Finish, tapped while the tip stands, pays its diamonds and the hen lays at once.
TEST_F(FarmJourney, AFedHensFinishPaysItsDiamondsAndTheEggIsReadyAtOnce) {
  constexpr char kTip[] = "FeedCowView/FeedStateTips";
  FeedTheFirstHenAMealOfUsualLength();
  const int diamonds = server.Diamonds();
  player.Tap("FeedCowView/Field1/*[0]");
  player.WaitFor(kTip, 1);
  player.Wait(0.3);  // The tip pops up.
  const int price = std::stoi(player.Reads(std::string(kTip) + "/currencyNumText"));
  ASSERT_GT(price, 0);
  player.Tap(std::string(kTip) + "/currencyButton");
  player.WaitUntilQuiet();
  player.Shot("finished");
  EXPECT_EQ(CoopActions(CowBehaver::PayForTimerEnd), 1);
  EXPECT_EQ(server.Diamonds(), diamonds - price);
  const auto hens = GameApp::Resolve<IFeedCowDataModule>()->GetBuildingByCid(kCoopCid, false);
  ASSERT_FALSE(hens.empty());
  EXPECT_EQ(hens.front()->State(), CowState::ProductState);
}

// While diamonds cost a fifth less, a fourth hen and the finish of a hen that eats for an hour take
// the discounted prices that the coop shows, where the server took the full ones.
TEST_F(FarmJourney, WhileDiamondsCostLessAHenAndAFinishTakeThePricesThatTheCoopShows) {
  constexpr char kTip[] = "FeedCowView/FeedStateTips";
  server.Arrange([](sandbox::Player& farmer) {
    const std::string coop = sandbox::BuildingsOfKind(farmer, kCoopCid).at(0)->sid;
    protos::FlowerBuildingGridData& hen = *sandbox::Pasture(farmer, coop)->gridData.at(0);
    hen.cow_state = sandbox::kEating;
    hen.start_date = farmer.Now();
    hen.end_date = farmer.Now() + 3'600'000;
  });
  player.EnterIsland();
  RunADiscount(server, player, kFifthOffDiamonds, 60);
  // Just enough for the hen at its discounted price.
  server.Set(sandbox::Diamonds(4));
  player.Sync();
  player.Tap(kCoop);
  player.WaitFor("FeedCowView/Field4/*[0]");

  EXPECT_EQ(player.Reads("FeedCowView/Field4/*[0]/GoldText"), "4");
  player.Tap("FeedCowView/Field4/*[0]");
  player.WaitFor("BuyCommonView/Buy");
  player.Tap("BuyCommonView/Buy");
  player.WaitUntilQuiet();
  EXPECT_EQ(CoopActions(CowBehaver::Unlock), 1);
  EXPECT_EQ(server.Diamonds(), 0);
  EXPECT_EQ(player.Reads("hud_main/DiText"), "0");

  server.Set(sandbox::Diamonds(50));
  player.Sync();
  const int diamonds = server.Diamonds();
  player.Tap("FeedCowView/Field1/*[0]");
  player.WaitFor(kTip, 1);
  player.Wait(0.3);  // The tip pops up.
  player.Shot("a finish at a discount");
  const int shown = std::stoi(player.Reads(std::string(kTip) + "/currencyNumText"));
  EXPECT_EQ(shown, 12);  // Sixteen diamonds for the hour, a fifth off.
  player.Tap(std::string(kTip) + "/currencyButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(CoopActions(CowBehaver::PayForTimerEnd), 1);
  EXPECT_EQ(server.Diamonds(), diamonds - shown);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(diamonds - shown));
}

TEST_F(FarmJourney, ARefusedFeedingLeavesTheHenHungryAndGivesTheFoodBack) {
  OpenTheCoopWithHenFood(1);
  server.Refuse<protos::FlowerBuildingNewUpdateData_C>();
  player.Drag("FeedCowView/FoodIcon", {"FeedCowView/Field1/*[0]"});
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kHenFood), 1);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kHenFood), 1);
  const auto hens = GameApp::Resolve<IFeedCowDataModule>()->GetBuildingByCid(kCoopCid, false);
  ASSERT_FALSE(hens.empty());
  EXPECT_EQ(hens.front()->State(), CowState::UnlockState);
}

TEST_F(FarmJourney, HenFoodThatIsMissingIsOfferedAsWhatTheMillMakesItFrom) {
  OpenTheCoopWithHenFood(0);
  player.Drag("FeedCowView/FoodIcon", {"FeedCowView/Field1/*[0]"});
  player.WaitFor("BuyCommonView/Buy");
  player.Wait(1);
  EXPECT_TRUE(player.SeesText("Milled from corn. Chickens lay eggs for it."));
}

// A guide that lets only one kind of building be tapped.
struct PointingGuide : FakeGuide {
  std::optional<int> GetAvailableBuildingID() const override { return allowed; }
  std::optional<int> allowed;
};

TEST_F(FarmJourney, WhileTheGuidePointsAtABuildingTheOthersRefuseTheirTaps) {
  player.EnterIsland();
  const Ref<PointingGuide> guide = MakeRef<PointingGuide>();
  guide->allowed = kCoopCid;
  Container::Current().RegisterInstance<IGuideService>(guide);

  player.Tap(kPlotA);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("DialogFarmCropsPlant"));
  EXPECT_TRUE(player.SeesText("Finish what the guide shows you first."));
  player.Tap(kCoop);
  player.WaitFor("FeedCowView");
}

// What the island's cells take, and where a new building would go.
using PlacementJourney = FarmJourney;

TEST_F(PlacementJourney, EachCellTakesWhatItsGroundAllows) {
  player.EnterIsland();
  const Handle<World> world = World::Current();
  struct Case {
    const char* what;
    Vec2i cell;
    bool building;
    bool road;
    bool open;
  };
  for (const Case& test : {
           Case{"free grass", kFreeCell, true, true, true},
           Case{"a path", kPath, false, true, true},
           Case{"the pond", kPond, false, false, true},
           Case{"a building", kCottage, false, false, true},
           Case{"the sea", kSea, false, false, false},
           Case{"the fog", kFog, false, false, false},
       }) {
    EXPECT_EQ(world->CheckPos(test.cell.x, test.cell.y, true, false), test.building) << test.what;
    EXPECT_EQ(world->CheckPos(test.cell.x, test.cell.y, false, true), test.road) << test.what;
    EXPECT_EQ(world->CheckPos(test.cell.x, test.cell.y), test.open) << test.what;
  }
  EXPECT_FALSE(world->CheckPos(700, kFreeCell.y));
  EXPECT_FALSE(world->CheckPos(-1, kFreeCell.y));
  EXPECT_TRUE(world->CheckCanCreateBuild(Vec3i(kMeadow, 0), {4, 4}));
  EXPECT_FALSE(world->CheckCanCreateBuild(Vec3i(kMeadow, 0), {4, 5}));
  EXPECT_TRUE(world->CheckCanCreateBuild(Vec3i(kSea, 0), {0, 5}));
}

// Put down by hand, a building needs its record; without one nothing is placed, and it says so.
TEST_F(PlacementJourney, ABuildingPutDownWithoutItsRecordIsRefused) {
  player.EnterIsland();
  const Handle<World> world = World::Current();
  const Ref<Ground_tile> bench = Ground_tile::Get(850003);
  EXPECT_FALSE(
      world->SetBuildingTileByManual("no such building", bench, Vec3i(kFreeCell, 0), false));
  EXPECT_FALSE(world->HasBuilding(Vec3i(kFreeCell, 0)));
  EXPECT_FALSE(
      world->SetBuildingTileByManual("no such building", bench, Vec3i(kCottage, 0), false));
  EXPECT_EQ(BuildingAt(kCottage), 800101);
}

TEST_F(PlacementJourney, ANewBuildingGoesBesideTheLastOrNearTheMiddleOfTheScreen) {
  player.EnterIsland();
  const Handle<World> world = World::Current();
  const Ref<Ground_tile> villa = Ground_tile::Get(831101);  // Two by three.
  // One footprint below the last one the meadow has room; out at sea there is no free place near,
  // and the first side is the answer.
  const Vec3 beside = world->GetNextBuildingPosition(
      villa, WorldUtil::CellPos2WorldPos({kMeadow.x, kMeadow.y + villa->Col, 0}));
  EXPECT_EQ(WorldUtil::WorldPos2CellPos(beside), Vec3i(kMeadow, 0));
  EXPECT_EQ(WorldUtil::WorldPos2CellPos(
                world->GetNextBuildingPosition(villa, WorldUtil::CellPos2WorldPos({10, 10, 0}))),
            Vec3i(10, 10 - villa->Col, 0));
  // Beside a building the next one is never put over it or over another.
  for (const Vec2i last : {kCottage, kPath, kPond}) {
    const Vec3i next = WorldUtil::WorldPos2CellPos(
        world->GetNextBuildingPosition(villa, WorldUtil::CellPos2WorldPos({last.x, last.y, 0})));
    EXPECT_TRUE(world->CheckCanCreateBuild(next, {villa->Row, villa->Col}))
        << next.x << "," << next.y;
  }

  const Vec3i middle =
      WorldUtil::WorldPos2CellPos(world->SearchEmptyGridFromScreenCenterWithBuilding(831101));
  EXPECT_TRUE(world->CheckCanCreateBuild(middle, {villa->Row, villa->Col}));
  EXPECT_EQ(world->SearchEmptyGridFromScreenCenterWithBuilding(0), Vec3(0));
}

TEST_F(PlacementJourney, AWalkGoesRoundABuildingAndNotIntoTheFog) {
  player.EnterIsland();
  const Handle<World> world = World::Current();
  const AStar::CellTest walkable = [world](Vec3i cell) {
    return world->CheckPosWalk(0, cell.x, cell.y);
  };
  const Vec3i middle(kCottage.x + 1, kCottage.y + 1, 0);
  ASSERT_FALSE(walkable(middle));
  const Vec3i west(middle.x - 2, middle.y, 0);
  const Vec3i east(middle.x + 2, middle.y, 0);
  ASSERT_TRUE(walkable(west) && walkable(east));

  const AStar::Path path = AStar::FindPath(west, east, walkable);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), east);
  EXPECT_TRUE(std::ranges::all_of(path.begin() + 1, path.end(), walkable));
  EXPECT_GT(path.size(), 5u);

  EXPECT_TRUE(AStar::FindPath(Vec3i(kFreeCell, 0), Vec3i(kFog, 0), walkable).empty());
}

// Once every seed is open and each has had its celebration, opening the seeds again plays none.
TEST_F(FarmJourney, EachSeedIsCelebratedOnceWhenItOpens) {
  constexpr int kEverySeedOpen = 30;
  constexpr char kSparks[] = "DialogFarmCropsPlant/uitx_uijiesuo1";
  server.SetLevel(kEverySeedOpen);
  player.EnterIsland();
  for (int opening = 1; opening <= 3; ++opening) {
    player.Tap(kPlotA);
    player.WaitFor("DialogFarmCropsPlant");
    if (opening == 1) {
      EXPECT_GT(player.Count(kSparks), 0);
    } else {
      EXPECT_EQ(player.Count(kSparks), 0) << "at opening " << opening;
    }
    // The heroes' slots over the seeds are the first to go back.
    player.Back();
    player.WaitUntilGone("BuildingCardSlotView");
    player.Back();
    player.WaitUntilGone("DialogFarmCropsPlant");
  }
}

// On the islands of the main line the plots lie at the front edge of the land. A tap on one brings
// the plots above the dialog's panel, which they lay under, and the camera keeps to the island's
// own edges again once the dialog is put away.
class IslandPlotsJourney : public FarmJourney,
                           public testing::WithParamInterface<int /* island */> {
 protected:
  // Past the tasks of the islands before it, which open it.
  void LandOnTheIsland() {
    willow_isle::SailThere(player, server, 30);
    if (GetParam() != willow_isle::kWillow) {
      server.Arrange([](sandbox::Player& farmer) {
        for (const int task : {20001, 20002, 30001, 30002}) sandbox::CompleteTask(farmer, task);
      });
      GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(GetParam());
      player.WaitFor("hud_main", 30);
      player.WaitUntilQuiet();
    }
    ASSERT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), GetParam());
  }

  // Taps the first plot and waits for its dialog; the three plots then show above the panel.
  // A tap on a plot opens `dialog` with the plots clear of its panel; `tool` dragged over the three
  // sends one request whose `plotsOf` counts them all, and the camera comes back within the edges.
  template <class Request>
  void DragOverThePlots(const std::string& dialog, const std::string& panel, const char* tool,
                        auto plotsOf) {
    ExpectThePlotsAboveThePanel(dialog, panel);
    player.Drag(tool, {kPlotA, kPlotB, kPlotC});
    player.WaitUntilQuiet();
    ASSERT_EQ(server.Count<Request>(), 1) << dialog;
    EXPECT_EQ(plotsOf(*server.Only<Request>()), 3u) << dialog;
    player.Wait(2);
    EXPECT_TRUE(WithinEdges()) << "once " << dialog << " is done";
  }

  void ExpectThePlotsAboveThePanel(const std::string& dialog, const std::string& panel) {
    player.Tap(kPlotA);
    player.WaitFor(dialog);
    player.Wait(1);
    player.Shot(Format("{0} on {1}", dialog, GetParam()));
    const Rect covered = ScreenRect(player.Find(dialog + "/" + panel));
    for (const Vec2i plot : {kPlotA, kPlotB, kPlotC}) {
      const std::optional<Vec2> spot = player.OnScreen(plot);
      ASSERT_TRUE(spot) << dialog << ", plot " << plot.x << " " << plot.y;
      EXPECT_FALSE(covered.Contains(*spot)) << dialog << ", plot " << plot.x << " " << plot.y;
    }
  }
};

TEST_P(IslandPlotsJourney, ATapOnAPlotBringsThePlotsAboveItsPanel) {
  LandOnTheIsland();
  DragOverThePlots<protos::Plant_Plant_C>("DialogFarmCropsPlant", "Tray", kSeed,
                                          [](const auto& sent) { return sent.plants.size(); });
  player.Wait(60);
  DragOverThePlots<protos::Plant_Reap_C>("dialog_farm_reap", "BackGround", kSickle,
                                         [](const auto& sent) { return sent.sids.size(); });
}

INSTANTIATE_TEST_SUITE_P(MainLine, IslandPlotsJourney,
                         testing::Values(willow_isle::kWillow, 103001, 213002));

}  // namespace
}  // namespace thornvale
