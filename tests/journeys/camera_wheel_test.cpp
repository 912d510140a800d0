#include <functional>
#include <string>

#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "sandbox/server/player.h"
#include "sandbox/tasks.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/task_window.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr ScreenPoint kMiddle{960, 540};
// Tasks that the server picks for the player beside the chain, enough to fill the task strip.
constexpr int kPickedTasks[] = {60001, 60002, 60003};

float Zoom() { return CameraController::Instance()->MainCamera()->orthographicSize; }

// A point `along` the width of what `path` names, from its left, at half its height.
ScreenPoint Along(JourneyPlayer& player, const std::string& path, float along) {
  const Rect rect = engine::ScreenRect(player.Find(path));
  return {rect.x + rect.width * along, rect.center().y};
}

bool TapReachesTheIsland(ScreenPoint point) {
  const std::vector<Hit> hits = engine::PointerDispatcher::Current().HitTest({point.x, point.y});
  return hits.empty() || !hits.front().object->GetInParents<engine::Canvas>();
}

using CameraWheelJourney = Journey;

// The wheel turned over a window or the top bar is theirs and leaves the island behind as it was,
// also over the top bar's figures and bars that let a tap through to the island; over the bubbles
// that hang over the island's buildings, as over the island itself, it zooms.
TEST_F(CameraWheelJourney, TheWheelZoomsTheIslandOnlyWhereTheIslandIsSeen) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  // On the letters of the level's share, which stand at the right of its label, and on the
  // people's bar.
  const ScreenPoint share = Along(player, "hud_main/SatisfactionNameText", 0.85f);
  const ScreenPoint bar = Along(player, "hud_main/SatisfactionFill", 0.5f);
  ASSERT_TRUE(TapReachesTheIsland(share));
  ASSERT_TRUE(TapReachesTheIsland(bar));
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
      {"the level's share under its bar", [] {}, share, false, [] {}},
      {"the bar under the people", [] {}, bar, false, [] {}},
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

// The wheel turned over the task strip scrolls it, and the island stays as it was, though each
// notch brings the gap between two cards under the pointer, where a tap reaches the island.
TEST_F(CameraWheelJourney, TheWheelOverTheTaskStripScrollsItAndNotTheIsland) {
  player.EnterIsland();
  PutAnOpenTaskWindowAway(player);
  for (const int task : kPickedTasks) {
    server.Arrange([task](sandbox::Player& farmer) { sandbox::PickTask(farmer, task); });
    player.Sync();
    player.Wait(3);
    PutEveryTaskWindowAway(player);
  }
  player.WaitUntilQuiet();
  ASSERT_EQ(player.Count("MainTaskView/Content/*"), 4);
  const Rect first = engine::ScreenRect(player.Find("MainTaskView/Content/*[0]"));
  const Rect second = engine::ScreenRect(player.Find("MainTaskView/Content/*[1]"));
  const ScreenPoint gap{first.center().x, (first.min().y + second.max().y) / 2};
  const Handle<engine::ScrollView> strip =
      player.Find("MainTaskView/TaskRoot")->Get<engine::ScrollView>();
  const float zoom = Zoom();
  for (int notch = 0; notch < 4; ++notch) {
    SCOPED_TRACE(notch);
    const float scrolled = strip->Offset().y;
    player.Wheel(gap, -1);
    player.Wait(0.5);
    EXPECT_FLOAT_EQ(Zoom(), zoom);
    EXPECT_GT(strip->Offset().y, scrolled);
    if (strip->Offset().y >= strip->MaxOffset().y) break;
  }
  player.Shot("the task strip scrolled by the wheel");
}

}  // namespace
}  // namespace thornvale
