#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "engine/render/camera.h"
#include "sandbox/rules/assets.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "tests/support/task_window.h"
#include "ui/ui_service.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kWheat = 1001;
constexpr char kMinePath[] = "Main.Farm.Mine";

// A bubble over a building, and what a tap on the middle of what it draws shows: what the bubble
// itself opens, or else what a tap on its building opens, never the ground above the building or
// a building behind it.
struct BubbleTap {
  const char* name;
  Vec2i building;
  int level;
  // The part of the bubble that is drawn, under the bubble's root.
  const char* part;
  const char* shows;
  // What brings the bubble out, beyond the level.
  std::function<void()> arrange = [] {};
};

void PrintTo(const BubbleTap& tap, std::ostream* out) { *out << tap.name; }

class BubbleTapJourney : public Journey, public testing::WithParamInterface<BubbleTap> {
 protected:
  // Of the bubbles on the map, the one whose tail points nearest to the building's picture.
  static Handle<Node> BubbleOver(Vec2i building, const char* part) {
    const Vec3 picture = Camera::Main()->WorldToScreen(PictureOf(building)->Position());
    const auto away = [&](const Handle<Node>& bubble) {
      return glm::distance(screen_search::ScreenCentre(bubble), Vec2(picture));
    };
    std::vector<Handle<Node>> bubbles;
    for (const Handle<Node>& bubble : Game::UI()->PendNode()->Children()) {
      const Handle<Node> drawn = bubble->Find(part);
      if (drawn && drawn->ActiveInTree()) bubbles.push_back(bubble);
    }
    if (bubbles.empty()) return nullptr;
    return std::ranges::min(bubbles, {}, away)->Find(part);
  }
};

// The mine's count of waiting things comes from no rule of its own, so it is set here.
void RaiseTheMinesBubble() {
  const auto mine = World::Current()->GetBuildingEvent(Vec3i(island::kMine, 0));
  RedManager::Instance().SetRedNum(kMinePath, 1, mine->GetModel()->sid);
}

const BubbleTap kBubbleTaps[] = {
    {"market", island::kMarket, 2, "MarketHeart", "MarketView/RefreshGrid"},
    {"pier", island::kPier, 2, "bgImage", "OrderView/CompletedBtn"},
    {"feed_mill", island::kFeedMill, 1, "Image", "PlantView2/Recipe1"},
    // The lighthouse's and the lodge's hang over their own pictures, which take the taps.
    {"lighthouse", island::kLighthouse, 5, "bgImage", "ShipOrderView/ChampionRank"},
    {"visit_lodge", island::kVisitLodge, 30, "bgImage", "OtherFarmBuildEntranceView/ItemRoot"},
    {"mine", island::kMine, 2, "bgImage", "RoleMineSelectLayerView/GridRoot", RaiseTheMinesBubble},
};

TEST_P(BubbleTapJourney, ATapOnTheBubbleReachesItsBuilding) {
  const BubbleTap& tap = GetParam();
  player.EnterIsland();
  server.SetLevel(tap.level);
  server.Give(sandbox::Items(kWheat, 3));
  player.Restart();
  PutTheTaskWindowAway(player);
  player.WaitUntilQuiet();
  tap.arrange();
  player.WaitUntil("the bubble", [&] { return BubbleOver(tap.building, tap.part) != nullptr; });
  player.Wait(1);
  player.Shot(std::string(tap.name) + "'s bubble");
  // Where the player sees the bubble, whatever takes the tap there.
  const Vec2 middle = screen_search::ScreenCentre(BubbleOver(tap.building, tap.part));
  player.Tap(ScreenPoint{middle.x, middle.y});
  player.WaitFor(tap.shows, 5);
}

INSTANTIATE_TEST_SUITE_P(EachBubble, BubbleTapJourney, testing::ValuesIn(kBubbleTaps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornvale
