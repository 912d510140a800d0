/*
 * Creates, finds and removes range cursors by serial id. One static registry holds them: each buff
 * row gets a cursor and an id, the caller keeps the ids, and RecycleCursor later turns them back
 * into the cursors to clear away. The show-all pair keeps its own list of ids in the same
 * registry, so hiding all leaves alone the cursors that were made for other callers.
 */
#include <fmt/format.h>

#include "buildings/buffs/buff_cursor_view.h"
#include "buildings/buffs/buff_util.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/container.h"
#include "engine/base/ordered_map.h"
#include "engine/render/renderer.h"
#include "tables/FarmBuff.h"
#include "tables/Ground.h"

// The range cursors that the edit mode lays while a building is moved, and the glow of the
// buildings that a buff reaches.
namespace thornvale {
namespace {

struct CursorRegistry {
  OrderedMap<int, Handle<BuffCursorView>> CacheBuffCursorViews;
  std::vector<int> CacheShowAllCursor;
  // Raised before use, so the first id is 1, and recycling a cursor does not free its id for
  // another.
  int _serialID = 0;
};

CursorRegistry& Cursors() {
  static CursorRegistry registry;
  return registry;
}

Ref<Ground_tile> BoundTile(const FarmBuff_Data& row) {
  const auto tile = Ground_tile::Get(row.BindId);
  if (!tile) throw std::out_of_range(fmt::format("Ground_tile has no row {0}", row.BindId));
  return tile;
}

}  // namespace

// Has three kinds of result: nullopt when no buff row matches, an empty list when rows match but
// the binding is not to a building, and otherwise one cursor id per row. UnBind is refused with an
// exception, as is a row whose ground tile does not exist.
std::optional<std::vector<int>> BuffUtil::GeneralBindRangeCursor(FarmBuffBindType bindType, int cid,
                                                                 Vec3i cellPos, bool isTurn,
                                                                 int level) {
  if (bindType == FarmBuffBindType::UnBind)
    throw std::invalid_argument("BindType is don't 'UnBind'");
  const auto rows = GetAllFarmBuffDates(bindType, cid, level);
  if (rows.empty()) return std::nullopt;
  std::vector<int> ids;
  if (bindType != FarmBuffBindType::Building) return ids;
  for (const auto& row : rows)
    ids.push_back(GeneralBuildingBuffBindRangeCursor(BoundTile(*row), row, cellPos, isTurn));
  return ids;
}

int BuffUtil::GeneralBuildingBuffBindRangeCursor(const Ref<Ground_tile>& groundTile,
                                                 const Ref<FarmBuff_Data>& farmBuffData,
                                                 Vec3i cellPos, bool isTurn) {
  auto& registry = Cursors();
  const int serialId = ++registry._serialID;
  const auto node = Node::Create(fmt::format("[Cursor Building id:{0}]", farmBuffData->id));
  const auto cursor = node->Add<BuffCursorView>();
  registry.CacheBuffCursorViews[serialId] = cursor;
  cursor->Initialize(groundTile, farmBuffData, cellPos, isTurn);
  return serialId;
}

// An id that is unknown or already recycled gives an empty handle.
Handle<BuffCursorView> BuffUtil::GetCursorViewById(int serialId) {
  const auto& views = Cursors().CacheBuffCursorViews;
  const auto found = views.find(serialId);
  return found == views.end() ? Handle<BuffCursorView>() : found->second;
}

void BuffUtil::RecycleCursor(const std::vector<int>& serialIds) {
  auto& views = Cursors().CacheBuffCursorViews;
  for (const int serialId : serialIds) {
    const auto found = views.find(serialId);
    if (found == views.end()) continue;
    // The view may have gone already, and then only its entry is left to erase. Otherwise Dispose
    // comes first, because the markers are children of the node and must be handed back to the
    // entity service before that node is destroyed.
    if (const auto cursor = found->second) {
      cursor->Dispose();
      cursor->GetNode()->Destroy();
    }
    views.erase(serialId);
  }
}

void BuffUtil::ShowAllBuffBuildingCursor() {
  // New ids are added to those already shown: two calls lay two sets of cursors, and a single hide
  // removes both.
  auto& shown = Cursors().CacheShowAllCursor;
  for (const auto& building : Injected<IBuildingDataModule>()->GetAllOnSceneBuildings()) {
    if (!IsBuffBuilding(building->cid)) continue;
    const auto ids =
        GeneralBindRangeCursor(FarmBuffBindType::Building, building->cid,
                               {building->x, building->y, 0}, building->isTurn, building->level);
    if (ids) shown.insert(shown.end(), ids->begin(), ids->end());
  }
}

void BuffUtil::HideAllBuffBuildingCursor() {
  auto& shown = Cursors().CacheShowAllCursor;
  RecycleCursor(shown);
  shown.clear();
}

void BuffUtil::ShowBrightness(Handle<Node> go) {
  if (!go) return;
  for (const auto& renderer : go->GetAllInChildren<Renderer>()) {
    // One glow per renderer: a second would take the first one's bright copy for the renderer's
    // own material and pulse on top of it.
    if (renderer->IsRunning() && !renderer->GetNode()->Get<BuffRendererBrightness>())
      renderer->GetNode()->Add<BuffRendererBrightness>();
  }
}

void BuffUtil::HideBrightness(Handle<Node> go) {
  if (!go) return;
  for (const auto& renderer : go->GetAllInChildren<Renderer>()) {
    // Renderers without a glow are passed over, so hiding twice does nothing more.
    if (const auto glow = renderer->GetNode()->Get<BuffRendererBrightness>()) glow->DestroyNow();
  }
}

}  // namespace thornvale
