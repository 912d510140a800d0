#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "engine/assets/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "orders/sorting/depth_orders.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/task_window.h"
#include "util/world_util.h"
#include "world/regions/lock_anim.h"
#include "world/world.h"

namespace thornvale {
namespace {

class DepthOrderJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }

  // A thing of the map with one picture, at the foot of the cell, started at once.
  template <class Order>
  Handle<SpriteRenderer> Place(const std::string& name, Vec2i cell, int offset = 0) {
    const Handle<Node> node = Node::Create(name);
    node->SetPosition(WorldUtil::CellPos2WorldPos(Vec3i(cell.x, cell.y, 0)));
    const auto picture = Node::Create("Picture", node)->Add<SpriteRenderer>();
    const auto order = node->Add<Order>();
    if constexpr (requires { order->offsetOrder; }) order->offsetOrder = offset;
    player.Step();
    return picture;
  }

  // The player puts the task's window away and drags the island down to look into the north.
  void LookIntoTheNorth() {
    PutTheTaskWindowAway(player);
    player.Drag(ScreenPoint{1300, 850}, {ScreenPoint{1300, 600}, ScreenPoint{1300, 350}});
    player.Wait(2);
  }

  // Of the pixels where the fog's clouds lie over what stands on the cell, the share that shows it:
  // those that change when it is taken away, against those that change with the clouds gone too.
  double ShareShownThroughTheFog(Vec2i cell) {
    const Handle<Node> thing = BuildingUtils::GetBuildingGoByCellPos(Vec3i(cell, 0));
    EXPECT_TRUE(thing) << "something stands on " << cell.x << "_" << cell.y;
    return thing ? ShareShownThroughTheFog(thing) : 0;
  }

  double ShareShownThroughTheFog(const Handle<Node>& thing) {
    const std::optional<double> share = ShareShownThroughTheFogIfSeen(thing);
    EXPECT_TRUE(share) << "a cloud lies over the picture of " << thing->Path();
    return share.value_or(0);
  }

  // None when no cloud lies over what is seen of the thing.
  std::optional<double> ShareShownThroughTheFogIfSeen(const Handle<Node>& thing) {
    const std::vector<Rect> covered = CloudsOver(ScreenRectOf(thing));
    if (covered.empty()) return std::nullopt;
    const int withTheFog = ChangedWithout(thing, covered);
    const std::vector<Handle<CloudInLockPanel>> fog = FindAllInScene<CloudInLockPanel>();
    for (const Handle<CloudInLockPanel>& cloud : fog) cloud->GetNode()->SetActive(false);
    const int withoutTheFog = ChangedWithout(thing, covered);
    for (const Handle<CloudInLockPanel>& cloud : fog) cloud->GetNode()->SetActive(true);
    if (withoutTheFog == 0) return std::nullopt;
    return static_cast<double>(withTheFog) / withoutTheFog;
  }

  // What stands on locked ground and shows through the clouds over it, as "x_y: share".
  std::vector<std::string> ShownInTheFog() {
    std::vector<std::string> shown;
    const Handle<World> world = World::Current();
    for (const Handle<BuildingEvent>& building : FindAllInScene<BuildingEvent>()) {
      const Vec3i cell = building->cellPos;
      if (!world->IsLockTile(cell)) continue;
      const std::optional<double> share = ShareShownThroughTheFogIfSeen(building->GetNode());
      if (share && *share >= kShownThroughTheFog)
        shown.push_back(fmt::format("{}_{}: {:.2f}", cell.x, cell.y, *share));
    }
    return shown;
  }
  static constexpr double kShownThroughTheFog = 0.1;

 private:
  static Rect ScreenRectOf(const Handle<Node>& node) {
    Rect drawn;
    bool any = false;
    for (const Handle<Renderer>& renderer : node->GetAllInChildren<Renderer>()) {
      const Rect world = renderer->WorldBounds();
      drawn = any ? Rect::FromMinMax(glm::min(drawn.min(), world.min()),
                                     glm::max(drawn.max(), world.max()))
                  : world;
      any = true;
    }
    const Vec2 low(Camera::Main()->WorldToScreen(Vec3(drawn.min(), 0)));
    const Vec2 high(Camera::Main()->WorldToScreen(Vec3(drawn.max(), 0)));
    return Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
  }

  // Where the fog's clouds overlap a place of the screen.
  static std::vector<Rect> CloudsOver(const Rect& place) {
    std::vector<Rect> overlaps;
    for (const Handle<CloudInLockPanel>& cloud : FindAllInScene<CloudInLockPanel>()) {
      const Rect drawn = ScreenRectOf(cloud->GetNode());
      const Rect overlap =
          Rect::FromMinMax(glm::max(drawn.min(), place.min()), glm::min(drawn.max(), place.max()));
      if (overlap.width > 0 && overlap.height > 0) overlaps.push_back(overlap);
    }
    return overlaps;
  }

  // The pixels of the places that change when the thing is taken away from the picture a moment.
  int ChangedWithout(const Handle<Node>& thing, const std::vector<Rect>& places) {
    engine::Runtime& runtime = player.client().runtime();
    const engine::Bitmap with = runtime.Picture();
    thing->SetActive(false);
    const engine::Bitmap without = runtime.Picture();
    thing->SetActive(true);
    int changed = 0;
    for (const Rect& place : places) {
      for (int y = std::max(0, static_cast<int>(place.y));
           y < std::min(with.height, static_cast<int>(place.max().y)); ++y) {
        for (int x = std::max(0, static_cast<int>(place.x));
             x < std::min(with.width, static_cast<int>(place.max().x)); ++x) {
          const engine::Pixel& a = with.At(x, with.height - 1 - y);
          const engine::Pixel& b = without.At(x, with.height - 1 - y);
          if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kNoticed) ++changed;
        }
      }
    }
    return changed;
  }

  static constexpr int kNoticed = 60;
};

TEST_F(DepthOrderJourney, CloudsAreSortedByTheirCellOrKeepTheOrderOfTheirKind) {
  const Vec3i cell(island::kMeadow.x, island::kMeadow.y, 0);
  const int depth = WorldUtil::GetOrderByCellPos(cell, 1, 1);
  EXPECT_EQ(Place<AutoCloudOrder>("Cloud", island::kMeadow, 5)->sortingOrder, 5 - depth + 14000);
  EXPECT_EQ(Place<AutoCloudOrder>("5017007(Clone)", island::kMeadow, 5)->sortingOrder, 5);
  EXPECT_EQ(Place<AutoCloudOrder>("5017001(Clone)", island::kMeadow, 5)->sortingOrder, 32760);
  EXPECT_EQ(Place<AutoCloudOrder>("Cloud", island::kMeadow, 32760 + depth)->sortingOrder, 32760);
}

TEST_F(DepthOrderJourney, AWalkerIsSortedAgainInEachCellAndStaysFrontOnAPlot) {
  const Handle<SpriteRenderer> elf = Place<DynamicElfOrder>("Elf", island::kMeadow);
  const auto depthOf = [](Vec2i cell) {
    return 14000 - WorldUtil::GetOrderByCellPos(Vec3i(cell.x, cell.y, 0), 1, 1);
  };
  EXPECT_EQ(elf->sortingLayer, "Building");
  EXPECT_EQ(elf->sortingOrder, depthOf(island::kMeadow));

  elf->GetNode()->Parent()->SetPosition(
      WorldUtil::CellPos2WorldPos(Vec3i(island::kFreeCell.x, island::kFreeCell.y, 0)));
  player.Step();
  EXPECT_EQ(elf->sortingOrder, depthOf(island::kFreeCell));

  elf->GetNode()->Parent()->SetPosition(
      WorldUtil::CellPos2WorldPos(Vec3i(island::kPlotA.x, island::kPlotA.y, 0)));
  player.Step();
  EXPECT_EQ(elf->sortingOrder, 14000);
}

// The trees that stand in the northern fog stay hidden under its clouds, and so does all that
// stands on locked ground, also at the fog's edge and where two locked regions meet.
TEST_F(DepthOrderJourney, WhatStandsInTheFogStaysHiddenUnderItsClouds) {
  constexpr Vec2i kTreesInTheFog[] = {{27, 156}, {32, 156}};
  LookIntoTheNorth();
  player.Shot("the northern fog");
  for (const Vec2i tree : kTreesInTheFog)
    EXPECT_LT(ShareShownThroughTheFog(tree), 0.1) << tree.x << "_" << tree.y;
  EXPECT_THAT(ShownInTheFog(), testing::IsEmpty());
}

class FogBySkyJourney : public DepthOrderJourney {
 protected:
  void SetUp() override { EnterAtSkysTask(server, player); }
};

// Sky stands on the grass at the edge of the northern fog, and at the side of the eastern one, in
// front of their clouds: it is drawn whole over them, where the fog was drawn over all that stands
// on the island and hid Sky's hat, as it hid the roof of a bakery built by the fog.
TEST_F(FogBySkyJourney, AnElfOnTheGrassAtTheFogsEdgeIsDrawnOverTheCloudsBehindIt) {
  constexpr Vec3i kGrassAtTheFog[] = {{22, 151, 0}, {28, 151, 0}, {43, 144, 0}, {43, 145, 0}};
  LookIntoTheNorth();
  for (const Vec3i cell : kGrassAtTheFog) {
    StandSkyOn(cell);
    player.Step();
    player.Shot("Sky by the fog");
    EXPECT_GT(ShareShownThroughTheFog(SkysAI()->GetNode()), 0.9) << cell.x << "_" << cell.y;
  }
}

}  // namespace
}  // namespace thornvale
