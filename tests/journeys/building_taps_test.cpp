#include <string>

#include "sandbox/rules/assets.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/camera_controller.h"
#include "world/gesture_service.h"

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
    // The ship and the elves' stall open later, and say at which level.
    {"lighthouse", island::kLighthouse, "FarmUnLockTag/panel/lockPanel/num", false, "Lv.3"},
    {"beach stall", island::kBeachStall, "FarmUnLockTag/panel/lockPanel/num", false, "Lv.3"},
    // With its pickaxes full, a new player chooses where to start.
    {"mine", island::kMine, "RoleMineSelectLayerView/GridRoot/*[0]/Info", false, "1"},
};

class BuildingTapJourney : public Journey, public testing::WithParamInterface<BuildingTap> {
 protected:
  void SetUp() override {
    player.EnterIsland();
    server.SetLevel(2);
    server.Give(sandbox::Coins(500));
    player.Restart();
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

}  // namespace
}  // namespace thornvale
