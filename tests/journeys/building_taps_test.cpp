#include <string>

#include "sandbox/rules/assets.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/camera_controller.h"
#include "world/gesture_service.h"

namespace thornvale {
namespace {

struct BuildingTap {
  const char* kind;
  Vec2i cell;
  // What a tap on it shows.
  const char* shows;
  bool glides;
  // What the shown label reads, where that tells the kind apart.
  const char* reads = nullptr;
};

constexpr BuildingTap kTaps[] = {
    {"crop plot", island::kPlotA, "DialogFarmCropsPlant", false},
    {"feed mill", island::kFeedMill, "PlantView2/Recipe1", true},
    {"coop", island::kCoop, "FeedCowView", false},
    {"warehouse", island::kWarehouse, "BuildUp", false},
    {"market", island::kMarket, "MarketView/RefreshGrid", false},
    {"ruin", island::kRuin, "BuildingUnlockView", true},
    {"decoration", island::kBench, "BuildingTag/backGround/Text", false, "Bench"},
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
};

TEST_P(BuildingTapJourney, ATapDoesWhatItsKindDoes) {
  const BuildingTap& tap = GetParam();
  const Vec3 before = CameraAt();
  player.Tap(tap.cell);
  if (tap.glides) {
    player.Step();
    EXPECT_TRUE(ScreenLocked()) << tap.kind << ": input is held back while the camera glides";
  }
  player.WaitFor(tap.shows);
  player.Shot(tap.kind);
  if (tap.reads) EXPECT_EQ(player.Reads(tap.shows), tap.reads);
  if (tap.glides) EXPECT_GT(glm::distance(CameraAt(), before), 0.1f) << tap.kind;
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
