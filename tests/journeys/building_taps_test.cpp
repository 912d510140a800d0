#include <string>

#include "buildings/building_utils.h"
#include "protos/factory.h"
#include "protos/flower.h"
#include "protos/login_data.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "services/input/gesture_service.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/task_window.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kBarnButton[] = "FeaturesView/WareHouseBtn";

// What the player does first to see the building whole.
enum class Approach {
  kAsItIs,
  // The cabin's order bubble hides the beehive and the apple tree until the camera is close.
  kCloseUp,
  // The HUD's buttons stand over the pier until the map is raised a little.
  kRaised,
  // The strip's entrances under its rows stand over the market until the map is moved left.
  kMovedLeft,
};

struct BuildingTap {
  const char* kind;
  Vec2i cell;
  // What a tap on it shows.
  const char* shows;
  bool glides;
  // What the shown label reads, where that tells the kind apart.
  const char* reads = nullptr;
  Approach approach = Approach::kAsItIs;
};

constexpr BuildingTap kTaps[] = {
    {"crop plot", island::kPlotA, "DialogFarmCropsPlant", false},
    {"feed mill", island::kFeedMill, "PlantView2/Recipe1", true},
    {"coop", island::kCoop, "FeedCowView", false},
    {"warehouse", island::kWarehouse, "BuildUp", false},
    {"market", island::kMarket, "MarketView/RefreshGrid", false, nullptr, Approach::kMovedLeft},
    {"ruin", island::kRuin, "BuildingUnlockView", true},
    {"decoration", island::kBench, "BuildingTag/backGround/Text", false, "Bench"},
    {"cottage", island::kCottage, "EraUpgradeView/UpgradeButton", true},
    // A tap empties the full hive, and its honey flies to the barn.
    {"beehive", island::kBeehive, "HudDropView", false, nullptr, Approach::kCloseUp},
    {"pier", island::kPier, "OrderView/CompletedBtn", false, nullptr, Approach::kRaised},
    {"house", island::kCabin, "BuildingTag/backGround/Text", false, "Cabin"},
    {"gift tree", island::kAppleTree, "RewardView/confirmBtn", false, nullptr, Approach::kCloseUp},
    // The ship and the elves' stall open with a later era, and say which.
    {"lighthouse", island::kLighthouse, "FarmUnLockTag/panel/lockPanel/num", false, "Era 3"},
    {"beach stall", island::kBeachStall, "FarmUnLockTag/panel/lockPanel/num", false, "Era 3"},
    // With its pickaxes full, a new player chooses where to start.
    {"mine", island::kMine, "RoleMineSelectLayerView/GridRoot/*[0]/Info", false, "1"},
};

// A player of level 2 on the island, with coins to spare.
class IslandTapJourney : public Journey {
 protected:
  void SetUp() override {
    player.EnterIsland();
    server.SetLevel(2);
    server.Give(sandbox::Coins(500));
    player.Restart();
    PutTheTaskWindowAway(player);
    player.WaitUntilQuiet();
  }

  static Vec3 CameraAt() { return CameraController::Instance()->GetNode()->Position(); }
  static bool ScreenLocked() { return Injected<IGestureService>()->IsLockScreen(LockType::All); }

  void Approach(const BuildingTap& tap) {
    switch (tap.approach) {
      case Approach::kAsItIs:
        return;
      case Approach::kCloseUp:
        return CloseUpOn(player, tap.cell);
      case Approach::kRaised:
        player.Drag(ScreenPoint{960, 400}, {ScreenPoint{760, 600}});
        return;
      case Approach::kMovedLeft:
        // Held still before the lift, so that the map does not glide on.
        player.Press(ScreenPoint{1000, 500});
        player.MoveTo(ScreenPoint{500, 500}, 0.5);
        player.Wait(0.3);
        player.Lift();
        return;
    }
  }
};

class BuildingTapJourney : public IslandTapJourney,
                           public testing::WithParamInterface<BuildingTap> {};

TEST_P(BuildingTapJourney, ATapDoesWhatItsKindDoes) {
  const BuildingTap& tap = GetParam();
  Approach(tap);
  player.Wait(1);
  const Vec3 before = CameraAt();
  player.Tap(PictureOf(tap.cell));
  // What the player taps while the camera glides is refused.
  if (tap.glides) player.Tap(kBarnButton);
  player.WaitFor(tap.shows);
  // The picture is of what the tap opened once it has settled, not of its opening pop.
  player.Wait(0.5);
  player.Shot(tap.kind);
  if (tap.reads) EXPECT_EQ(player.Reads(tap.shows), tap.reads);
  if (tap.glides) {
    EXPECT_GT(glm::distance(CameraAt(), before), 0.1f) << tap.kind;
    EXPECT_FALSE(player.Sees("WareHouseView")) << tap.kind;
  }
  EXPECT_FALSE(ScreenLocked()) << tap.kind;
}

INSTANTIATE_TEST_SUITE_P(EachKind, BuildingTapJourney, testing::ValuesIn(kTaps),
                         [](const auto& info) {
                           std::string name = info.param.kind;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

// A finger never lands and lifts at quite the same pixel. Up to the pan's threshold the touch is a
// tap, and the building answers it as it answers a still one; past it, the touch is a drag.
struct ShakyTap {
  BuildingTap building;
  Vec2 shake;  // In pixels, between the press and the release.
  int frames;  // Over which the finger takes that way.
  bool answers;
};

const BuildingTap kPlot = kTaps[0];
const BuildingTap kFeedMill = kTaps[1];
const BuildingTap kWarehouse = kTaps[3];
const BuildingTap kCottage = kTaps[7];

const ShakyTap kShakyTaps[] = {
    {kPlot, {2, 0}, 1, true},
    {kPlot, {3, 2}, 1, true},
    {kPlot, {5, -3}, 2, true},
    {kPlot, {0, 10}, 1, true},
    {kFeedMill, {2, 1}, 1, true},
    {kFeedMill, {5, 0}, 1, true},
    {kFeedMill, {-7, 7}, 2, true},
    {kFeedMill, {10, 0}, 1, true},
    {kWarehouse, {3, 2}, 1, true},
    {kWarehouse, {10, 0}, 2, true},
    {kCottage, {3, 2}, 1, true},
    {kCottage, {0, -10}, 1, true},
    // Either side of where a pan begins.
    {kFeedMill, {18, 0}, 2, true},
    {kFeedMill, {0, 25}, 2, false},
    {kFeedMill, {60, 0}, 2, false},
    {kPlot, {0, 60}, 2, false},
};

class ShakyTapJourney : public IslandTapJourney, public testing::WithParamInterface<ShakyTap> {
 protected:
  // The building's picture as the screen shows it now.
  static Vec2 Picture(Vec2i cell) {
    const Vec3 picture = Camera::Main()->WorldToScreen(PictureOf(cell)->Position());
    return {picture.x, picture.y};
  }
};

TEST_P(ShakyTapJourney, ABuildingAnswersATapThatShookButNotADrag) {
  const ShakyTap& tap = GetParam();
  player.Wait(1);
  const Vec2 to = Picture(tap.building.cell) + tap.shake;
  player.Press(PictureOf(tap.building.cell));
  player.MoveTo(ScreenPoint{to.x, to.y}, tap.frames / 60.0);
  player.Lift();
  player.Wait(1.5);
  EXPECT_EQ(player.Sees(tap.building.shows), tap.answers);
  EXPECT_FALSE(ScreenLocked());
}

INSTANTIATE_TEST_SUITE_P(Moves, ShakyTapJourney, testing::ValuesIn(kShakyTaps),
                         [](const auto& info) {
                           std::string name = info.param.building.kind;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return fmt::format("{}_{}_{}px_in_{}", info.index, name,
                                              static_cast<int>(glm::length(info.param.shake)),
                                              info.param.frames);
                         });

// A finger that rests a moment on a building and then drags on slowly moves the map; only a
// finger held still picks the building up.
TEST_F(IslandTapJourney, ASlowDragFromABuildingPansTheMap) {
  player.Wait(1);
  const Vec3 before = CameraAt();
  const Vec3 from = Camera::Main()->WorldToScreen(PictureOf(island::kBench)->Position());
  player.Press(PictureOf(island::kBench));
  player.Wait(0.2);
  for (int step = 1; step <= 20; ++step) {
    player.MoveTo(ScreenPoint{from.x - 10.f * step, from.y}, 0.02);
    player.Wait(0.1);
  }
  player.Wait(0.3);
  player.Lift();
  player.Wait(1);
  EXPECT_FALSE(player.Sees("Cur_Btns/recoveBtn"));
  EXPECT_GT(glm::distance(CameraAt(), before), 0.5f);
}

// A building whose production data the login left out, so that a tap on it asks for its data and
// waits for the reply.
class UncachedProductionJourney : public Journey {
 protected:
  static constexpr int kCowBarn = 821101;
  static constexpr int kFeedMill = 807101;

  // Comes back to the island with the login's data of `sid` left out.
  void ReturnWithoutTheDataOf(const std::string& sid) {
    LeaveOutOfTheLogin(sid);
    player.Restart();
    player.WaitUntilQuiet();
  }

  void LeaveOutOfTheLogin(const std::string& sid) {
    server.Rewrite<protos::LoginReqData_C>([sid](protos::Common_response_S& response) {
      const auto batch = protos::Parse<protos::LoginReqData_S>(*response.data->info);
      const auto& buildings = batch->buildingDataBean;
      std::erase_if(buildings->flowerBuildingNewGetData, [&](const auto& pasture) {
        return pasture->flowerBuildingInfos->building_sid == sid;
      });
      if (const auto& factories = buildings->factoryBuildingNewGetDates) {
        std::erase_if(factories->factoryBuildingInfos,
                      [&](const auto& factory) { return factory->building_sid == sid; });
      }
      response.data->info = protos::Serialize(*batch);
    });
  }

  std::string SidOf(int cid) {
    return server.Look([cid](sandbox::Player& farmer) {
      return sandbox::BuildingsOfKind(farmer, cid).front()->sid;
    });
  }
};

// The reply for a pasture tapped first comes after the player has opened another one and closed
// it again: the newer tap has taken the place of the earlier one, so nothing opens.
TEST_F(UncachedProductionJourney, ALateReplyForAnEarlierPastureOpensNothing) {
  player.EnterIsland();
  server.SetLevel(2);
  std::string barn;
  server.Arrange([&](sandbox::Player& farmer) {
    barn = sandbox::AddBuilding(farmer, kCowBarn, island::kMeadow.x, island::kMeadow.y)->sid;
  });
  ReturnWithoutTheDataOf(barn);

  server.Hold<protos::FlowerBuildingNewGetData_C>();
  player.Tap(PictureOf(island::kMeadow));
  player.Wait(0.5);
  ASSERT_EQ(server.HeldCount(), 1);
  player.OpenBy(PictureOf(island::kCoop), "FeedCowView");
  player.Back();
  player.WaitUntilGone("FeedCowView");
  server.Release();
  player.Wait(2);
  EXPECT_FALSE(player.Sees("FeedCowView"));
  // The data came all the same, so the next tap opens the barn at once.
  server.Forget();
  player.OpenBy(PictureOf(island::kMeadow), "FeedCowView");
  player.Shot("the barn");
  EXPECT_EQ(server.Count<protos::FlowerBuildingNewGetData_C>(), 0);
}

// The feed mill leaves the map, as what a blast clears does, while its data is on its way: the data
// comes, but no camera glides and no production view opens for a building that is gone.
TEST_F(UncachedProductionJourney, AFactoryGoneBeforeItsDataCameOpensNothing) {
  player.EnterIsland();
  ReturnWithoutTheDataOf(SidOf(kFeedMill));

  server.Hold<protos::FactoryBuildingNewGetData_C>();
  player.Tap(PictureOf(island::kFeedMill));
  player.Wait(0.5);
  ASSERT_EQ(server.HeldCount(), 1);
  World::Current()->ClearRectBuilding(std::vector{Vec3i(island::kFeedMill, 0)});
  player.Wait(0.5);
  ASSERT_FALSE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(island::kFeedMill, 0)));

  server.Release();
  player.Wait(2);
  EXPECT_FALSE(player.Sees("PlantView2"));
}

}  // namespace
}  // namespace thornvale
