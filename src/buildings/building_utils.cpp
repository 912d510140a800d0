/*
 * Finds buildings on the current island by cell, sid or cid, and works out where their parts are,
 * how high they stand, in which order they draw and which prefab they show. Lookups by sid go from
 * the record to its cell and from there to the object in the world, so a building needs both to be
 * found. A zero coordinate in a record counts as no place. Prefab paths depend on the record's
 * skin and level, with the bare id as a last resort.
 */
#include "buildings/building_utils.h"

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/building_update_utils.h"
#include "buildings/cell_text.h"
#include "characters/mc_avatar.h"
#include "core/constants/c_const.h"
#include "core/constants/c_path.h"
#include "engine/anim/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "instances/instance_data_module.h"
#include "tables/Build.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "tables/GroundLock.h"
#include "tables/SkinBuilding.h"
#include "util/ui_util.h"
#include "util/world_util.h"
#include "world/scenery/map_marks.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kBuildingOrder = static_cast<int>(CConst::TileMapType::Building);
constexpr int kLeastOrder = BuildingUtils::defaultSortLayer - 2000;
constexpr float kDepthOfAnOrder = 0.008f;
constexpr float kHeightOfAUnit = 100;
constexpr std::string_view kPlacementSuffix = CConst::FARM_STORE_SIMUL_SID;

// A building without that child answers with its own position; a missing building gives the zero
// point.
Vec3 PointOf(Handle<Node> building, std::string_view child) {
  if (!building) return Vec3(0);
  const Handle<Node> point = building->Find(child);
  return (point ? point : building)->Position();
}

Handle<Node> BuildingCovering(Vec3i cell) {
  return cell == Vec3i(0) || !World::Current() ? nullptr
                                               : World::Current()->GetBuildingGameObject(cell);
}

// Averages the middle cells. From origin (10, 10) a 3 by 3 footprint centres on cell (11, 11); a 2
// by 3 one lies halfway between (10, 11) and (11, 11) and then gets the offset, which two odd
// sides do without.
Vec3 CenterOf(Vec3i origin, Vec2i extent) {
  const auto x = BuildingUtils::GetBuildingCardinality(extent.x);
  const auto y = BuildingUtils::GetBuildingCardinality(extent.y);
  const Vec3 low =
      WorldUtil::CellPos2WorldPos(origin + Vec3i(x.middle.front(), y.middle.front(), 0));
  if (x.odd && y.odd) return low;
  const Vec3 high =
      WorldUtil::CellPos2WorldPos(origin + Vec3i(x.middle.back(), y.middle.back(), 0));
  return (low + high) / 2.0f + CConst::Cell2worldOffsetY;
}

// A skeleton takes precedence over a sprite, and a node with neither counts as 0. A sprite drawn
// 1.5 high at a local scale of 2 gives 1.5 * 2 * 100 = 300; the parents' scales are not included.
float HeightOf(Handle<Node> node) {
  float height = 0;
  if (const auto figure = node->Get<Skeleton>()) {
    height = figure->Height();
  } else if (const auto picture = node->Get<SpriteRenderer>(); picture && picture->GetSprite()) {
    height = picture->DrawSize().y;
  }
  return height * node->LocalScale().y * kHeightOfAUnit;
}

float FigureHeight(Handle<Node> figure) {
  return figure && figure->ActiveSelf() && figure->Get<Skeleton>() ? HeightOf(figure) : 0;
}

// Each renderer keeps its place within the building, as its template gave it.
void SortRenderers(Handle<Node> building, int order, int least) {
  for (const Handle<Renderer>& renderer : building->GetAllInChildren<Renderer>(Include::Inactive)) {
    Handle<SortingOrderTag> authored = renderer->Get<SortingOrderTag>();
    // The tag saves the renderer's first order, so that repeated calls do not add up: with 3
    // saved, an order of 500 gives 503 and a later one of 480 gives 483, not 983.
    if (!authored) {
      authored = renderer->GetNode()->Add<SortingOrderTag>();
      authored->sortingOrder = renderer->sortingOrder;
      if (renderer->sortingLayer == "SeaSideSpine" || renderer->sortingLayer == "BuildingEffect")
        continue;
      renderer->sortingLayer = "Building";
    }
    renderer->sortingOrder = std::max(authored->sortingOrder + order, least);
  }
}

// For a building at order 50, BuildB and the cursor tile draw at 49, BuildF at 51, the effect node
// at 1050 and other parts at 50.
int OrderOfPart(const std::string& name) {
  if (name.find(CConst::CursorTileName) != std::string::npos || name == CConst::BuildB) return -1;
  if (name == CConst::EffNodeName) return 1000;
  return name == CConst::BuildF ? 1 : 0;
}

// What is left of a placement's sid is the cid.
std::string WithoutPlacementSuffix(const std::string& sid) {
  const bool suffixed = sid != kPlacementSuffix && BuildingUtils::IsPlacementSid(sid);
  return suffixed ? sid.substr(0, sid.size() - kPlacementSuffix.size()) : sid;
}

std::string TemplatePath(int id) { return Format("{0}{1}", CPath::BuildingPrefabPath, id); }

}  // namespace

bool BuildingUtils::IsPlacementSid(const std::string& sid) {
  if (!sid.ends_with(kPlacementSuffix)) return false;
  // A number that ends in the same characters may be a real sid, so it counts as a placement only
  // while no record has it. The bare suffix, and text that is not a number, need no lookup.
  return sid == kPlacementSuffix || !TryParseInt(sid) || !BuildingDataModule()->GetBuilding(sid);
}

Handle<Node> BuildingUtils::GetBuildingGoByCellPos(Vec3i cell) {
  const Handle<BuildingEvent> building =
      World::Current() ? World::Current()->GetBuildingEvent(cell) : nullptr;
  // Insists on the origin: for any other cell of the footprint the result is null.
  return building && building->cellPos == cell ? building->GetNode() : nullptr;
}

Handle<BuildingEvent> BuildingUtils::GetBuildingEventBySid(const std::string& sid) {
  const auto record = BuildingDataModule()->GetBuilding(sid);
  if (!record || record->x == 0 || record->y == 0) return nullptr;
  const Handle<BuildingEvent> building = BuildingManager::GetBuildingEventByCellPos(record->Cell());
  // Another building may stand on the last cell of one that is stored.
  return building && record->isIdle && building->model->sid != sid ? nullptr : building;
}

Ref<BuildingModel> BuildingUtils::GetBuildingModelBySid(const std::string& sid) {
  const Handle<BuildingEvent> building = GetBuildingEventBySid(sid);
  return building ? building->model : nullptr;
}

Ref<BuildingModel> BuildingUtils::GetBuildingModelByCellpos(Vec3i cell) {
  const Handle<BuildingEvent> building =
      World::Current() ? World::Current()->GetBuildingEvent(cell) : nullptr;
  return building ? building->model : nullptr;
}

// None while no island is loaded.
Ref<BuildingModel> BuildingUtils::GetModelPosByCid(int cid) {
  const Handle<World> world = World::Current();
  return world ? GetBuildingModelByCellpos(world->GetCellPosByBuildingId(cid)) : nullptr;
}

std::string BuildingUtils::GetSidByCellpos(Vec3i cell) {
  const Ref<BuildingModel> model = cell == Vec3i(0) ? nullptr : GetBuildingModelByCellpos(cell);
  return model ? model->sid : "";
}

std::vector<Ref<BuildingModel>> BuildingUtils::GetBuildingModelByRect(Rect rect) {
  std::vector<Ref<BuildingModel>> models;
  // Both ends are included: an x from 2 to 4 visits 2, 3 and 4. A building is added once per cell,
  // so one of 2 by 2 that lies wholly inside turns up four times.
  for (int x = TruncateToInt(rect.x); x <= TruncateToInt(rect.max().x); ++x) {
    for (int y = TruncateToInt(rect.y); y <= TruncateToInt(rect.max().y); ++y) {
      if (const auto model = GetBuildingModelByCellpos({x, y, 0})) models.push_back(model);
    }
  }
  return models;
}

std::vector<Vec3i> BuildingUtils::GetBuildingRectBySid(const std::string& sid) {
  const Ref<BuildingModel> model = GetBuildingModelBySid(sid);
  if (!model) return {};
  return WorldUtil::Footprint(model->cellPos,
                              WorldUtil::Extent(*model->GetCfgData(), model->isTurn));
}

bool BuildingUtils::HasBuildingInMap(int cid) {
  return std::ranges::any_of(BuildingDataModule()->GetAllCellPosByCid(cid, true), [](Vec3i cell) {
    return cell.x != 0 && cell.y != 0 && !World::Current()->IsLockTile(cell, false);
  });
}

Ref<GroundLock_LockPoint> BuildingUtils::GetSpecialPointWithBuilding(
    Handle<BuildingEvent> building) {
  const int island = Injected<IInstanceDataModule>()->InstanceId();
  for (const auto& row : GroundLock_LockPoint::All()) {
    // Comes before the parsing, so a malformed point on another island does not throw here.
    if (row->InstanceId != island) continue;
    const std::optional<Vec2i> point = ParseCell(row->Point);
    if (!point) throw std::runtime_error(Format("Special point error id:{0}.", row->id));
    if (building->model->Footprint().Contains(*point)) return row;
  }
  return nullptr;
}

bool BuildingUtils::IsFactoryBuilding(int cid) { return cid != 0 && Build_buliding::Get(cid); }

bool BuildingUtils::IsFoodBuilding(int cid) {
  const auto row = Build_buliding::Get(cid);
  return row && row->FactoryType == CConst::BuildingFactoryType::Food;
}

// Unlike the tip and arrow points, a missing node gives zero and not the building's own position.
Vec3 BuildingUtils::GetBuildingMountPoint(const Handle<Node>& building) {
  const Handle<Node> point = building ? building->FindDeep("MountPoint") : nullptr;
  return point ? point->Position() : Vec3(0);
}

Vec3 BuildingUtils::GetBuildingLockTipPoint(Handle<Node> building) {
  return PointOf(building, "locktip");
}
Vec3 BuildingUtils::GetBuildingLockTipPoint(Vec3i cell) {
  return GetBuildingLockTipPoint(BuildingCovering(cell));
}
Vec3 BuildingUtils::GetBuildingArrowPosPoint(Handle<Node> building) {
  return PointOf(building, "arrowpos");
}
Vec3 BuildingUtils::GetBuildingArrowPosPoint(Vec3i cell) {
  return GetBuildingArrowPosPoint(BuildingCovering(cell));
}

Vec3 BuildingUtils::GetBuildingCenterWorldPos(Vec3i cell, int buildingId) {
  const auto row = Ground_tile::Get(buildingId);
  if (!row) throw std::runtime_error(Format("Ground tile is null . id : {0}", buildingId));
  const auto record = BuildingDataModule()->GetBuilding(cell);
  // The record is needed for the turn, which the extent depends on; without one the answer is the
  // cell's own position.
  return record ? CenterOf(cell, WorldUtil::Extent(*row, record->isTurn))
                : WorldUtil::CellPos2WorldPos(cell);
}

Vec3 BuildingUtils::GetBeachObjectCenterWorldPos(Vec3i cell, int col, int row) {
  // The extent takes x first, so `row` counts cells along x and `col` along y.
  return CenterOf(cell, {row, col});
}

// Gives the offsets of the middle cells of a side: 5 gives odd with {2}, 4 gives even with {1, 2}.
// The list is never empty, which CenterOf relies on for front() and back().
BuildingUtils::Cardinality BuildingUtils::GetBuildingCardinality(int number) {
  if (number % 2 != 0) return {true, {(number - 1) / 2}};
  return {false, {number / 2 - 1, number / 2}};
}

float BuildingUtils::GetBuildingHeight(Handle<Node> building) {
  // Goes down by first children alone and stops at the first one with a height, so the building's
  // own node and its other branches are not measured.
  for (Handle<Node> node = building; node->ChildCount() > 0;) {
    node = node->Child(0);
    if (const float height = HeightOf(node); height != 0) return height;
  }
  return 0;
}

// The cell must be the origin of a standing building, since the walk starts at the node found
// there.
float BuildingUtils::GetBuildingHeight(Vec3i cell) {
  return GetBuildingHeight(GetBuildingGoByCellPos(cell));
}
float BuildingUtils::GetBuildFHeight(Handle<Node> building) {
  return FigureHeight(building->Find(CConst::BuildF));
}
float BuildingUtils::GetBuildIdleFHeight(Handle<Node> building) {
  return FigureHeight(building->Find("BuildF_idle"));
}

int BuildingUtils::GetOrder(Vec3i cell, int row, int col) {
  return kBuildingOrder - WorldUtil::GetOrderByCellPos(cell, row, col);
}

void BuildingUtils::TrySetBuilding2TileMapSortingOrder(Vec3i cell, int row, int col,
                                                       Handle<Node> building) {
  if (!building) return;
  const int order = GetOrder(cell, row, col);
  SortRenderers(building, order, kLeastOrder);
  // An order of 100 gives a depth of -0.8 and one of -500 gives 4, so z falls as the order rises.
  // With an avatar inside, the -0.8 becomes 0.
  float depth = static_cast<float>(-order) * kDepthOfAnOrder;
  if (building->GetInChildren<McAvatar>()) depth = std::max(depth, 0.0f);
  building->SetPosition({Vec2(building->Position()), depth});
}

void BuildingUtils::TrySetBuilding2TileMapSortingOrderMergeGame(Vec3i cell, int row, int col,
                                                                Handle<Node> building) {
  // The lowest int as the floor means that no order is raised here; the depth is left alone.
  if (building) SortRenderers(building, GetOrder(cell, row, col), std::numeric_limits<int>::min());
}

void BuildingUtils::TrySetBuilding2TileMapSortingOrder(int order, Handle<Node> building) {
  if (!building) return;
  for (const Handle<Node>& part : building->Children()) {
    if (part->name != CConst::ShadowName) {
      UIUtil::SetAllRenderSorting(part, order + OrderOfPart(part->name), true);
    } else if (const auto shadow = part->Get<Renderer>()) {
      // Two below the order puts the shadow under BuildB too, which sits one below.
      shadow->sortingOrder = order - 2;
    }
  }
}

void BuildingUtils::HideEffNode(Handle<Node> building) {
  for (const Handle<Node>& part : building->Children()) {
    if (part->name == CConst::EffNodeName) part->SetActive(false);
  }
}

std::string BuildingUtils::GetBuildingPathByCidAndLevel(int cid, int level) {
  return TemplatePath(BuildingUpdateUtils::GetPrefabFromCidAndLevel(cid, level));
}

std::string BuildingUtils::GetBuildingPath(const std::string& sid, bool, bool isMergeGame) {
  // For a placement the number is the cid, for a building with a record it is the sid.
  const int number = ParseInt(WithoutPlacementSuffix(sid));
  if (isMergeGame) return TemplatePath(number);
  Ref<BuildingData> record = BuildingDataModule()->GetBuilding(sid);
  // This does not loop with GetBuildingSkinPath: that one comes back here when the skin is 0, and
  // this branch is taken when it is not.
  if (record && record->skinId != 0)
    return GetBuildingSkinPath(sid, false, false, SkinUseType::Building);
  // Without a record of its own, a building being placed borrows the level of a record of the same
  // kind, if one is found.
  if (!record) record = BuildingDataModule()->GetBuildingByCid(number, true);
  if (!record) return TemplatePath(number);
  return record->level > 0 ? GetBuildingPathByCidAndLevel(record->cid, record->level)
                           : TemplatePath(record->cid);
}

std::string BuildingUtils::GetBuildingSkinPath(const std::string& sid, bool, bool isMergeGame,
                                               SkinUseType skinUseType) {
  const std::string own = WithoutPlacementSuffix(sid);
  int id = ParseInt(own);
  if (!isMergeGame) {
    id = BuildingDataModule()->GetBuilding(own)->skinId;
    // A building that wears no skin shows its own look.
    if (id == 0 && skinUseType == SkinUseType::Building) return GetBuildingPath(sid, false, false);
    // The record names a skin and the skin names the prefab; an id without a skin row is used as
    // the prefab itself.
    if (const auto skin = SkinBuilding_Skin::Get(id)) id = skin->PrefabId;
  }
  if (skinUseType == SkinUseType::Building) return TemplatePath(id);
  return Format(
      "{0}{1}",
      skinUseType == SkinUseType::BigShip ? "prefab/farm/shiporder/" : "prefab/farm/order/", id);
}

int BuildingUtils::DefaultSkinId(int buildingId, SkinUseType use) {
  for (const auto& skin : SkinBuilding_Skin::All()) {
    if (skin->BuildingID == buildingId && skin->UseType == static_cast<int>(use) &&
        skin->isDefaultSkin == 0)
      return skin->ID;
  }
  return 0;
}

std::string BuildingUtils::GetIconPath(int cid) {
  return CPath::BuildingImgPath + Ground_tile::Get(cid)->Icon;
}

const char* BuildingUtils::TapLockedText(int cid) {
  const Ref<BuildingLock_tile> lock = BuildingLock_tile::Get(cid);
  // A building with no lock row shares the text of the repair and bomb locks.
  if (!lock) return "BossBattleTag_ClickError2";
  switch (BuildingLockType{lock->type}) {
    case BuildingLockType::Currency:
    case BuildingLockType::Ad:
    case BuildingLockType::NoExpend:
      return "BuildingUnlockTag_ClickError";
    case BuildingLockType::Battle:
      return "BossBattleTag_ClickError";
    case BuildingLockType::Repair:
    case BuildingLockType::Bomb:
      return "BossBattleTag_ClickError2";
    default:
      // Callers must expect null: the remaining lock types have no text.
      return nullptr;
  }
}

void BuildingUtils::SetBuildingTapState(Vec3i cell) {
  if (const auto building = BuildingManager::GetBuildingEventByCellPos(cell))
    building->OnClick(true);
}

void BuildingUtils::SetBuildingTapState(Vec3 worldPos) {
  SetBuildingTapState(WorldUtil::WorldPos2CellPos(worldPos));
}

}  // namespace thornvale
