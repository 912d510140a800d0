#include <functional>
#include <string>

#include "engine/render/camera.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr ScreenPoint kMiddle{960, 540};

float Zoom() { return CameraController::Instance()->MainCamera()->orthographicSize; }

using CameraWheelJourney = Journey;

// The wheel turned over a window or the top bar is theirs and leaves the island behind as it was;
// over the bubbles that hang over the island's buildings, as over the island itself, it zooms.
TEST_F(CameraWheelJourney, TheWheelZoomsTheIslandOnlyWhereTheIslandIsSeen) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const struct {
    const char* over;
    std::function<void()> show;  // Brings up what the wheel is turned over.
    Place place;
    bool zooms;
    std::function<void()> putAway;
  } cases[] = {
      {"the settings popup", [this] { player.OpenBy("hud_main/yuan", "SettingToggleView/Tabs"); },
       "SettingToggleView/SettingToggle", false, [this] { player.Back(); }},
      {"the shop, which fills the screen",
       [this] { player.OpenBy("hud_main/Shop", "ShopMallView/Tab1"); }, "ShopMallView/Tab1", false,
       [this] { player.Back(); }},
      {"the shop's button on the top bar", [] {}, "hud_main/Shop", false, [] {}},
      {"the weeds' price", [this] { player.OpenBy(island::kWeeds, "BuildingUnLockTag/repair"); },
       "BuildingUnLockTag/repair", true, [] {}},
      {"the lighthouse's era bubble",
       [this] { player.OpenBy(island::kLighthouseTop, "FarmUnLockTag/panel/lockPanel/num"); },
       "FarmUnLockTag/panel", true, [] {}},
      {"the open island", [] {}, kMiddle, true, [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.over);
    c.show();
    player.Wait(0.5);
    const float before = Zoom();
    player.Wheel(c.place, 1);
    player.Wait(1);
    if (c.zooms) {
      EXPECT_LT(Zoom(), before);
    } else {
      EXPECT_FLOAT_EQ(Zoom(), before);
    }
    c.putAway();
    player.WaitUntilQuiet();
  }
}

}  // namespace
}  // namespace thornvale
