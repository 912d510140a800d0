/*
 * Chooses the piece that each fence shows from the fences on its four sides, and swaps it when the
 * surroundings change. The sides become a four-digit key, such as "1001", under which FenceTile
 * stores its pieces. FenceContrller caches one FenceTile for each cid and finds the neighbours in
 * the building models, while FenceObject replaces the child node of a single fence. A fence that
 * is still on the cursor is not looked up but passed in as an extra cell, so its neighbours can
 * join up with it.
 */
#include "world/objects/fence_contrller.h"

#include <algorithm>

#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "config/tile_cfg.h"
#include "core/log.h"
#include "edit/cursor_building.h"
#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "tables/Ground.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr char kKindPath[] = "TileMap/Fence/";
constexpr Vec2 CheckRange{2, 2};
// This order is shared by the key digits, SidesOf and the flags in GetPrefabByCellPos; changing it
// in one place would match pieces to the wrong sides.
constexpr const char* kSides[] = {"LeftUp", "LeftDown", "RightDown", "RightUp"};

// "1" for each side that has a fence, in the order of kSides.
std::string KeyOf(bool leftUp, bool leftDown, bool rightDown, bool rightUp) {
  std::string key;
  for (const bool has : {leftUp, leftDown, rightDown, rightUp}) key += has ? '1' : '0';
  return key;
}

std::string KeyOf(FenceTileDirType type) {
  if (type == FenceTileDirType::NoneAround) return "0000";
  // "Four" names no side, so the search below would turn it into "0000".
  if (type == FenceTileDirType::Four) return "1111";
  const std::string name = EnumName(type);
  std::string key;
  // The order of sides within the name does not matter: Three_RightDown_RightUp_LeftUp gives
  // "1011".
  for (const char* side : kSides) key += name.find(side) != std::string::npos ? '1' : '0';
  return key;
}

// LeftUp, LeftDown, RightDown and RightUp of a cell.
std::array<Vec3i, 4> SidesOf(Vec3i cell) {
  return {Vec3i(cell.x, cell.y + 1, cell.z), Vec3i(cell.x - 1, cell.y, cell.z),
          Vec3i(cell.x, cell.y - 1, cell.z), Vec3i(cell.x + 1, cell.y, cell.z)};
}

bool IsFence(int cid) { return Ground_tile::Get(cid) && TileCfg::Instance().IsFence(cid); }

// The fence buildings of the 3 by 3 cells round `center` that are on the map.
std::vector<Handle<FenceObject>> FencesAround(Vec3i center) {
  std::vector<Handle<FenceObject>> fences;
  // The rect starts one cell before the center and spans 2, so for x = 5 it runs from 4 to 6. It
  // also takes in the center and the diagonal cells.
  for (const Ref<BuildingModel>& model : BuildingUtils::GetBuildingModelByRect(
           {float(center.x - 1), float(center.y - 1), CheckRange.x, CheckRange.y})) {
    if (!IsFence(model->cid)) continue;
    const Handle<BuildingEvent> building = BuildingUtils::GetBuildingEventBySid(model->sid);
    if (building) fences.push_back(building->GetNode()->GetOrAdd<FenceObject>());
  }
  return fences;
}

}  // namespace

void FenceTile::Init() {
  // Emptied first, so that another Init does not take its own earlier entries for duplicates.
  dic.clear();
  for (const FenceTileDirPrefab& piece : listTile) {
    const std::string key = KeyOf(piece.dirType);
    if (!dic.emplace(key, piece.prefab).second)
      throw std::runtime_error(Format("Fence '{0}' has two pieces for {1}.", GetNode()->name, key));
  }
}

Handle<Node> FenceTile::GetPrefab(bool leftUpHas, bool leftDownHas, bool rightDownHas,
                                  bool rightUpHas) const {
  const auto found = dic.find(KeyOf(leftUpHas, leftDownHas, rightDownHas, rightUpHas));
  return found != dic.end() ? found->second : defaultTile.prefab;
}

Handle<FenceTile> FenceContrller::InitFenceByCid(int cid) {
  const Handle<Node> kind = LoadTemplate(kKindPath + std::to_string(cid));
  const Handle<FenceTile> tile = kind ? kind->Get<FenceTile>() : nullptr;
  if (tile) tile->Init();
  // A null tile is cached too, so a kind without a usable template is not loaded again. If Init
  // throws, nothing is cached and the next lookup tries again.
  DicFenceCls[cid] = tile;
  return tile;
}

Handle<Node> FenceContrller::GetDefaultPrefab(int cid) {
  const auto cached = DicFenceCls.find(cid);
  const Handle<FenceTile> tile = cached != DicFenceCls.end() ? cached->second : InitFenceByCid(cid);
  return tile ? tile->defaultTile.prefab : nullptr;
}

Handle<Node> FenceContrller::GetPrefabByCellPos(int cid, Vec3i cellPos,
                                                std::optional<Vec3i> extra) {
  const auto cached = DicFenceCls.find(cid);
  const Handle<FenceTile> tile = cached != DicFenceCls.end() ? cached->second : InitFenceByCid(cid);
  if (!tile) return nullptr;
  const std::array<Vec3i, 4> sides = SidesOf(cellPos);
  std::array<bool, 4> has{};
  for (const Ref<BuildingModel>& model : BuildingUtils::GetBuildingModelByRect(
           {float(cellPos.x - 1), float(cellPos.y - 1), CheckRange.x, CheckRange.y})) {
    if (!IsFence(model->cid)) continue;
    // Only an exact match with one of the four sides counts, so diagonal fences in the rect have
    // no effect. The fence's own cid does not matter either, so different kinds join up.
    for (size_t side = 0; side < sides.size(); ++side) has[side] |= model->cellPos == sides[side];
  }
  if (extra) {
    for (size_t side = 0; side < sides.size(); ++side) has[side] |= *extra == sides[side];
  }
  return tile->GetPrefab(has[0], has[1], has[2], has[3]);
}

void FenceContrller::UpdateAroundFence(Vec3i center) {
  // Passing the center as the extra cell lets the neighbours connect to a fence that is not among
  // the building models yet.
  for (const Handle<FenceObject>& fence : FencesAround(center)) fence->UpdateFence(center);
}

void FenceContrller::UpdateFence(Vec3i center) {
  // Without the extra cell the pieces go back to what the models say, which undoes the joins made
  // for a cursor that has moved on.
  for (const Handle<FenceObject>& fence : FencesAround(center)) fence->UpdateFence();
}

void FenceContrller::UpdateCursorBuilding(Handle<CursorBuilding> cursorBuilding, Vec3 worldPos) {
  if (!cursorBuilding || !cursorBuilding->GetCfgData() ||
      !IsFence(cursorBuilding->GetCfgData()->ID))
    return;
  const Vec3i cell = WorldUtil::WorldPos2CellPos(worldPos);
  // Through its base, for which re-picking a piece is public.
  static_cast<DropBuilding&>(*cursorBuilding).UpdatePrefab(cell);
  // The cursor picks its own piece above; this call lets the placed fences around it answer.
  UpdateAroundFence(cell);
}

void FenceContrller::UpdateFence(Handle<CursorBuilding> cursorBuilding, Vec3i center) {
  if (cursorBuilding && cursorBuilding->GetCfgData() && IsFence(cursorBuilding->GetCfgData()->ID))
    UpdateFence(center);
}

void FenceContrller::Add(Handle<BuildingEvent> buildingEvent) {
  // Each building is kept once, so RefeshAll does not swap its piece twice.
  if (std::ranges::count(listFenceBuilding, buildingEvent) == 0)
    listFenceBuilding.push_back(buildingEvent);
}

void FenceContrller::RefeshAll() {
  for (const Handle<BuildingEvent>& building : listFenceBuilding) {
    if (building) building->GetNode()->GetOrAdd<FenceObject>()->UpdateFence();
  }
}

void FenceObject::UpdateFence(std::optional<Vec3i> extra) {
  const Handle<BuildingEvent> building = GetNode()->Get<BuildingEvent>();
  if (!building || !building->model) return;
  const Handle<Node> piece = FenceContrller::Instance().GetPrefabByCellPos(
      building->model->cid, building->model->cellPos, extra);
  const Handle<Node> node = GetNode();
  // Counted down from the last child, so the indexes still to come stay valid even if a destroyed
  // child leaves the list at once.
  for (int at = node->ChildCount() - 1; at >= 0; --at) node->Child(at)->Destroy();
  // With no piece to show, the fence is left without children.
  if (piece) Instantiate(piece, node)->SetLocalPosition(Vec3(0));
  // The new piece draws in its cell's turn, as the one before it did.
  BuildingUtils::TrySetBuilding2TileMapSortingOrder(building->model->cellPos, 1, 1, node);
  building->BindTap();
}

}  // namespace thornvale
