/*
 * Turns a node's world position into a map cell and the cell's depth into a sorting order, where a
 * greater depth gives a smaller order. Clouds and one-cell effects do this once at their start.
 * Characters do it at their start and again from LateUpdate when their cell changes, which also
 * tells the AI and the world about the move.
 */
#include "orders/sorting/depth_orders.h"

#include <algorithm>

#include "buildings/building_utils.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_controller.h"
#include "config/tile_cfg.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "util/ui_util.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kBaseOrder = 14000;
constexpr int kTopOrder = 32760;
constexpr int kCropPlot = 43050004;
// Clouds that keep their own order, and the one that is always on top.
constexpr const char* kFixedClouds[] = {"5017017(Clone)", "5017007(Clone)"};
constexpr const char* kTopCloud = "5017001(Clone)";
constexpr float kDepthPerOrder = 8.0f / 1000;

Vec3i CellUnder(Handle<Node> node) {
  Vec3 place = node->Position();
  place.z = 0;
  return WorldUtil::WorldPos2CellPos(place);
}

// The crop plot counts as walkable whether or not the configured list names it.
bool CharactersWalkOn(int buildingId) {
  const std::vector<int>& walkOn = TileCfg::Instance().GetRoleCanWalkOnGround();
  return buildingId == kCropPlot || std::ranges::count(walkOn, buildingId) > 0;
}

}  // namespace

void AutoCloudOrder::UpdateOrder() {
  const Handle<Node> cloud = GetNode();
  const Vec3i cell = CellUnder(cloud);
  BuildingUtils::TrySetBuilding2TileMapSortingOrder(cell, 1, 1, cloud);
  const int depth = WorldUtil::GetOrderByCellPos(cell, 1, 1);
  const std::string& name = cloud->name;
  const bool fixed = std::ranges::count(kFixedClouds, name) > 0;
  // With an offset of 100 and a depth of 40, an ordinary cloud gets 100 - 40 + 14000 = 14060,
  // while a fixed one keeps 100. The top cloud ignores both and takes 32760, which also caps the
  // rest.
  int order = fixed ? offsetOrder : offsetOrder - depth + kBaseOrder;
  order = name == kTopCloud ? kTopOrder : std::min(order, kTopOrder);
  UIUtil::SetAllRenderSorting(cloud, order, true);
}

void DynamicBuildingOrder::UpdateOrder() {
  BuildingUtils::TrySetBuilding2TileMapSortingOrder(CellUnder(GetNode()), 1, 1, GetNode());
}

void DynamicElfOrder::Start() {
  const auto& keepDepth = FarmElfController::NoPosZElfIds();
  _noPosZElf = std::ranges::count(keepDepth, GetNode()->name) > 0;
  // The renderers must be gathered before SetOrder, which loops over them. The AI handles are
  // fetched after it, so this first pass sets draw orders only and leaves Z to the first
  // LateUpdate.
  _meshRenderers = GetNode()->GetAllInChildren<Renderer>(Include::Inactive);
  for (const auto& renderer : _meshRenderers) renderer->sortingLayer = "Building";
  SetOrder();
  _farmElfAICommon = GetNode()->Get<FarmElfAI_Common>();
  _farmElfAI = GetNode()->Get<FarmElf_AI>();
}

void DynamicElfOrder::SetOrder() {
  const Vec3i cell = WorldUtil::WorldPos2CellPos(GetNode()->Position());
  const int depth = WorldUtil::GetOrderByCellPos(cell, 1, 1);
  const Handle<World> world = World::Current();
  const int standsOn = world ? world->GetBuildingId(cell) : -1;
  // On walkable ground the depth is left out, so a character there gets the full base order;
  // without a world the id is -1.
  const int order = CharactersWalkOn(standsOn) ? kBaseOrder : kBaseOrder - depth;
  for (const auto& renderer : _meshRenderers) {
    if (renderer && renderer->sortingOrder != order) renderer->sortingOrder = order;
  }
  if (!_farmElfAI) return;
  // Z stays 0 while the order is zero or more; a depth of 14250 gives order -250 and so 250 *
  // 0.008 = 2.
  _farmElfAI->Z = std::max(-order * kDepthPerOrder, 0.0f);
  _farmElfAI->SetPosition(GetNode()->Position());
}

void DynamicElfOrder::LateUpdate() {
  const Vec3i cell = WorldUtil::WorldPos2CellPos(GetNode()->Position());
  // A default cached cell means none is stored yet, so the first LateUpdate runs this block even
  // if the character has not moved.
  if (_cacheV3Int == Vec3i() || _cacheV3Int != cell) {
    if (!_noPosZElf) {
      const Vec3 local = GetNode()->LocalPosition();
      _cacheV3 = {local.x, local.y, 0};
      GetNode()->SetLocalPosition(_cacheV3);
    }
    if (_farmElfAICommon) {
      if (_farmElfAI) _farmElfAI->OnEnterOtherGrid(cell);
      if (const Handle<World> world = World::Current())
        world->RefreshElfCellPos(_farmElfAICommon->Sid(), cell, _cacheV3Int);
    }
    SetOrder();
  }
  // Stored last, because RefreshElfCellPos needs the previous cell beside the new one.
  _cacheV3Int = cell;
}

void DynamicElfOrder::OnDestroy() {
  _farmElfAICommon = {};
  _farmElfAI = {};
  _meshRenderers.clear();
}

}  // namespace thornvale
