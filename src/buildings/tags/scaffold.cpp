/*
 * Names a scaffold's template by its building's footprint, shows it as an entity, and lays it over
 * the building. The sorting layer and orders are counted from the building's picture, so the works
 * are drawn just above it.
 */
#include "buildings/tags/scaffold.h"

#include "engine/render/renderer.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "tables/Ground.h"
#include "util/node_extensions.h"

namespace thornvale::Scaffold {
namespace {

// Inactive children are counted in, so a part that is switched on later already has its order. An
// effect node that the template lacks comes in as null and is skipped.
void SetOrders(const Handle<Node>& root, const std::string& layer, int order) {
  if (!root) return;
  for (const auto& renderer : root->GetAllInChildren<Renderer>(Include::Inactive)) {
    renderer->sortingLayer = layer;
    renderer->sortingOrder = order;
  }
}

}  // namespace

std::string PathOf(const Ground_tile& tile) {
  // Rows and columns are joined without a separator: 2 rows by 3 columns end the path in "23".
  return EntityUtilKeys::KeySpineXiuShanFeiXu + std::to_string(tile.Row) + std::to_string(tile.Col);
}

Handle<Node> Show(const Ground_tile& tile, int& entityId) {
  // The id is written before the lookup, so the caller has it even when the result is null.
  entityId = ShowDefaultEntity(PathOf(tile));
  const auto entity = Injected<IEntityService>()->GetEntity(entityId);
  return entity ? entity->GetNode() : nullptr;
}

void Place(const Handle<Node>& scaffold, const Handle<Node>& building,
           const Handle<Node>& picture) {
  const auto drawn = picture ? picture->GetInChildren<Renderer>(Include::Inactive) : nullptr;
  const std::string layer = drawn ? drawn->sortingLayer : "Default";
  const int base = drawn ? drawn->sortingOrder : 0;
  scaffold->SetParent(building, Keep::Local);
  SetLayer(scaffold, building->layer);
  scaffold->SetActive(true);
  // Set after the parenting, so that both count from the building.
  scaffold->SetLocalPosition(Vec3(0));
  scaffold->SetLocalScale(Vec3(1));
  // The whole scaffold goes first, for it takes the effect nodes along; they are then raised by
  // one. A picture at order 5 gives 7 for the scaffold and 8 for the effects.
  SetOrders(scaffold, layer, base + 2);
  SelfSetActive(scaffold->Find("effNode/repairingNode"), false);
  SetOrders(scaffold->Find("effNode/repairingNode"), layer, base + 3);
  SetOrders(scaffold->Find("effNode/complateNode"), layer, base + 3);
}

}  // namespace thornvale::Scaffold
