/*
 * Plays the balloon's departure or return over a building and then calls back. The building is
 * scaled to zero while a balloon prefab, sorted by the building's cells, runs its timeline in its
 * place; a delayed call as long as the timeline removes the balloon and restores the scale. Each
 * early exit after the hiding must restore that scale too.
 */
#include "world/islands/island_timeline_helper.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/timeline.h"
#include "engine/anim/tween.h"
#include "engine/render/renderer.h"
#include "services/resources/resources_service.h"
#include "tables/Ground.h"
#include "util/ui_util.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kInFrontOfTheMap = 14000;
constexpr float kRiderDepth = 0.5f;
constexpr char kRiderLayer[] = "Default";

// The riders in the basket: every node named "Role" below the balloon.
std::vector<Handle<Node>> Riders(const Handle<Node>& node) {
  std::vector<Handle<Node>> riders;
  for (const Handle<Node>& child : node->Children()) {
    if (child->name == "Role") {
      // The search stops at a rider, so a "Role" nested below another is not listed twice.
      riders.push_back(child);
    } else {
      std::ranges::move(Riders(child), std::back_inserter(riders));
    }
  }
  return riders;
}

}  // namespace

// The riders in the basket are drawn in front of whatever stands around the airport.
void IslandTimelineHelper::SortBalloon(Handle<Node> balloon, const BuildingModel& model) {
  const auto row = Ground_tile::Get(model.cid);
  // A building without a ground row is sorted as a single cell.
  const int rows = row ? row->Row : 1;
  const int cols = row ? row->Col : 1;
  BuildingUtils::TrySetBuilding2TileMapSortingOrder(model.cellPos, rows, cols, balloon);
  if (balloon->ChildCount() > 0)
    BuildingUtils::TrySetBuilding2TileMapSortingOrder(model.cellPos, rows, cols, balloon->Child(0));
  const int order = WorldUtil::GetOrderByCellPos(model.cellPos, 1, 1);
  for (const Handle<Node>& rider : Riders(balloon)) {
    Vec3 at = rider->LocalPosition();
    at.z = kRiderDepth;
    rider->SetLocalPosition(at);
    for (const auto& renderer : rider->GetAllInChildren<Renderer>()) {
      renderer->sortingLayer = kRiderLayer;
      // Subtracting the cell's order keeps riders of different airports apart: an order of 120
      // gives 13880.
      renderer->sortingOrder = kInFrontOfTheMap - order;
    }
  }
}

void IslandTimelineHelper::DoTimeline(Handle<Node> oldGo, bool InFlag, Callback<> cb) {
  const Handle<BuildingEvent> building = oldGo ? oldGo->GetOrAdd<BuildingEvent>() : nullptr;
  const Ref<BuildingModel> model = building ? building->model : nullptr;
  if (!model) {
    if (cb) cb();
    return;
  }
  // Taken before the building is hidden, as it is the only copy of the size to go back to.
  const Vec3 scale = oldGo->LocalScale();
  // Zero scale hides the building but leaves its node alive, so the callback can bring it back.
  oldGo->SetLocalScale(0);
  const Handle<World> world = World::Current();
  const Handle<BuildingEvent> standing = world ? world->GetBuildingEvent(model->cellPos) : nullptr;
  if (!standing) {
    oldGo->SetLocalScale(scale);
    if (cb) cb();
    return;
  }
  const Handle<Node> balloon =
      UIUtil::InstantiateByPath(InFlag ? kDeparture : kReturn, standing->GetNode()->Parent());
  const Handle<Timeline> timeline = balloon ? balloon->Get<Timeline>() : nullptr;
  if (!timeline) {
    // A prefab without a timeline would have nothing to end it, so it is removed at once.
    if (balloon) balloon->Destroy();
    oldGo->SetLocalScale(scale);
    if (cb) cb();
    return;
  }
  balloon->SetPosition(standing->GetNode()->Position());
  SortBalloon(balloon, *model);
  timeline->Play();
  DelayedCall(static_cast<float>(timeline->Duration()),
              {kNoOwner,
               [balloon, oldGo, scale, cb] {
                 // Both handles are tested because either node may have been destroyed while the
                 // timeline ran; `cb` is called regardless of them.
                 if (balloon) balloon->Destroy();
                 if (oldGo) oldGo->SetLocalScale(scale);
                 if (cb) cb();
               }},
              false);
}

void IslandTimelineHelper::Preload() {
  const Injected<IResourcesService> resources;
  resources->LoadAsset<Node>(kDeparture);
  resources->LoadAsset<Node>(kReturn);
}

}  // namespace thornvale
