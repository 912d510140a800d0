/*
 * Draws what the player sees while placing an item or aiming a skill on the merge board, and turns
 * taps on the markers into board actions. The dragged cursors move to the centre of a tile and
 * then colour their tiles by asking the data module about each tile's cell. In the tap mode,
 * MergeClickSkillMng keeps one list of markers and their states, and calls the module once the
 * choice is complete. Sprites are shared through small caches, and the module is resolved anew at
 * each use.
 */
#include "modes/merge/views/merge_cursors.h"

#include "buildings/building_utils.h"
#include "core/constants/c_path.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/base/format.h"
#include "engine/base/run_local.h"
#include "modes/merge/merge_game_data_module.h"
#include "services/resources/resource_service_extension.h"
#include "services/resources/resources_service.h"
#include "tables/Ground.h"
#include "tables/Merge.h"
#include "util/string_extension.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr int kCursorOrder = 100;
constexpr int kLiftBelow = 2000;
// Added to sorting orders below kLiftBelow; GetOrderNum shows how the two work together.
constexpr int kLift = 30000;
const Vec3 kPanelOffset{0, -0.365f, 0};

RunLocal<Ref<Sprite>> GreenSprite;
RunLocal<Ref<Sprite>> RedSprite;
RunLocal<Ref<Sprite>> ChooseSprite;
RunLocal<Ref<MergeClickSkillMng>> Manager;

Ref<Sprite> Cached(RunLocal<Ref<Sprite>>& cache, const char* path) {
  // The sprite is loaded on first use. A load that yields nothing leaves the cache empty, so the
  // next call tries again.
  if (!*cache) *cache = ResourceServiceExtension::LoadSprite(path);
  return *cache;
}

Ref<IMergeGameDataModule> Board() { return GameApp::Resolve<IMergeGameDataModule>(); }

// The common steps of the cursors: the copy, its order, its anchor and its markers.
template <class T>
Handle<T> Spawn(const char* asset) {
  const Handle<Node> object = Injected<IResourcesService>()->SpawnAsset(asset);
  BuildingUtils::TrySetBuilding2TileMapSortingOrder(kCursorOrder, object);
  BuildingUtils::HideEffNode(object);
  // The component is used if the asset already carries it and added otherwise, so both kinds of
  // asset work.
  const Handle<T> cursor = object->GetOrAdd<T>();
  return cursor;
}

void Recolour(const Handle<Node>& marker, bool green) {
  if (const auto renderer = marker->GetOrAdd<SpriteRenderer>()) {
    renderer->SetSprite(green ? MergeCursorBuilding::GreenTile() : MergeCursorBuilding::RedTile());
  }
}

}  // namespace

// Each of these points to the cursor that CreateOne made last.
Handle<MergeCursorBuilding> MergeCursorBuilding::simGo;
Handle<MergeCursorSkillItem> MergeCursorSkillItem::simGo;

Ref<Sprite> MergeCursorBuilding::GreenTile() { return Cached(GreenSprite, GreenTilePathName); }
Ref<Sprite> MergeCursorBuilding::RedTile() { return Cached(RedSprite, RedTilePathName); }
Ref<Sprite> MergeClickSkillItem::ChooseTile() { return Cached(ChooseSprite, ChooseTilePathName); }

Handle<MergeCursorBuilding> MergeCursorBuilding::CreateOne(Ref<Merge_Reward> cfgData, float scale) {
  const Ref<Ground_tile> ground = Ground_tile::Get(cfgData->BuildingPrefabId);
  const Handle<MergeCursorBuilding> cursor = Spawn<MergeCursorBuilding>(kAsset);
  simGo = cursor;
  // The first child serves as the picture of the item. It has to be set before Init, which puts
  // the icon on it; an asset without children leaves it null, and Init then skips that step.
  cursor->building = cursor->GetNode()->Children().empty() ? Handle<Node>()
                                                           : cursor->GetNode()->Children().front();
  cursor->InitTiles();
  cursor->Init(std::move(cfgData), ground, scale);
  return cursor;
}

void MergeCursorBuilding::Init(Ref<Merge_Reward> mergeCfg, Ref<Ground_tile> groundCfgData,
                               float scale) {
  mergeCfgData = std::move(mergeCfg);
  cfgData = std::move(groundCfgData);
  prefabScale = scale;
  if (building && cfgData) {
    if (const auto sprite = building->Get<SpriteRenderer>()) {
      // When the icon cannot be loaded, the sprite that came with the asset stays.
      if (const auto picture = ResourceServiceExtension::LoadSprite(
              WorldUtil::cfgType2ImgPath(cfgData->tp) + cfgData->Icon)) {
        sprite->SetSprite(picture);
      }
    }
  }
  // The base class is named because the UpdatePrefab declared in this class hides the base's
  // versions from a plain call.
  DropBuilding::UpdatePrefab(Vec3(0));
  SetSortOrder(GetNode());
  StartColorChange();
}

// The picture is made again only when the cell under the finger changes.
void MergeCursorBuilding::UpdatePrefab(Vec3i cellPos) {
  if (cellPos == preRefeshCellPos || !mergeCfgData) return;
  preRefeshCellPos = cellPos;
  if (BuildingGo) BuildingGo->Destroy();
  // A non-zero `same` in the ground row names another row's model to show. With same = 120 the
  // path ends in 120; with same = 0, or no ground row, it ends in BuildingPrefabId.
  const int model = cfgData && cfgData->same != 0 ? cfgData->same : mergeCfgData->BuildingPrefabId;
  BuildingGo = Injected<IResourcesService>()->SpawnAsset(
      Format("{0}{1}", CPath::BuildingPrefabPath, model), GetNode());
  // The flat icon is hidden as soon as the real model stands in, or both would be drawn on top of
  // each other.
  if (building) building->SetActive(false);
  BuildingGo->SetLocalScale(Vec3(prefabScale, prefabScale, 1));
  BuildingUtils::HideEffNode(BuildingGo);
  // Init sorted only what existed then, so each newly made model needs its order set again.
  SetSortOrder(BuildingGo);
}

void MergeCursorBuilding::SetTilePos(Vec3 pos) {
  currentPos = pos;
  const Vec3 centre = WorldUtil::GetTileCenterPos(pos);
  // The node moves before the tiles are refreshed, because SetTileState works out each cell from
  // the tile's position in the world.
  GetNode()->SetPosition(centre);
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_ADVANCE_MERGE,
                         std::vector<Payload>{Payload(mergeCfgData), Payload(centre)});
  SetTilesState();
}

bool MergeCursorBuilding::SetTileState(Handle<Node> target) {
  // The tile's own position is tested, not the finger's, so a cursor with several tiles can show
  // green and red together.
  const bool green = Board()->CheckPlace(WorldUtil::WorldPos2CellPos(target->Position()));
  Recolour(target, green);
  return green;
}

Handle<MergeCursorSkillItem> MergeCursorSkillItem::CreateOne(int tp) {
  const Handle<MergeCursorSkillItem> cursor = Spawn<MergeCursorSkillItem>(kAsset);
  simGo = cursor;
  cursor->building = cursor->GetNode()->Children().empty() ? Handle<Node>()
                                                           : cursor->GetNode()->Children().front();
  cursor->InitTiles();
  cursor->Init(tp);
  return cursor;
}

void MergeCursorSkillItem::Init(int tp) {
  skillItemType = static_cast<MergeGameSkillItemType>(tp);
  // Other types leave checkAction empty, and SetTileState then paints the tiles red, as it does
  // for a refused cell.
  if (skillItemType == MergeGameSkillItemType::ExChange) {
    checkAction = [](Vec3i cell) { return Board()->CanUseExchangeSkill(cell); };
  } else if (skillItemType == MergeGameSkillItemType::Clear) {
    checkAction = [](Vec3i cell) { return Board()->HasBuilding(cell); };
  }
  SetSortOrder(GetNode());
}

void MergeCursorSkillItem::SetTilePos(Vec3 pos) {
  currentPos = pos;
  GetNode()->SetPosition(WorldUtil::GetTileCenterPos(pos));
  SetTilesState();
}

bool MergeCursorSkillItem::SetTileState(Handle<Node> target) {
  const bool green = checkAction && checkAction(WorldUtil::WorldPos2CellPos(target->Position()));
  Recolour(target, green);
  return green;
}

void MergeClickSkillItem::Init(SkillItemState stp, Vec3i vector3) {
  const Handle<Node> maps = Find("IconMaps");
  // Without a child under IconMaps there is no renderer, and SetTileState later leaves the
  // marker's look alone.
  if (maps && !maps->Children().empty()) {
    _sprite = maps->Children().front()->GetOrAdd<SpriteRenderer>();
  }
  vec3Int = vector3;
  _skillItemState = stp;
  SetSortOrder(GetNode());
}

void MergeClickSkillItem::SetTilePos(Vec3 pos) {
  currentPos = pos;
  GetNode()->SetPosition(WorldUtil::GetTileCenterPos(pos));
  SetTilesState();
}

void MergeClickSkillItem::SetSkillItemType(SkillItemState stp) {
  _skillItemState = stp;
  // The repaint must follow the new state. Null will do as the target, since this class's
  // SetTileState ignores it and paints its own sprite.
  SetTileState(nullptr);
}

// The colour shows the marker's state and not a check of the board, so the answer is true in every
// case. State None keeps the current picture.
bool MergeClickSkillItem::SetTileState(Handle<Node>) {
  if (!_sprite) return true;
  if (_skillItemState == SkillItemState::Normal) {
    _sprite->SetSprite(MergeCursorBuilding::GreenTile());
  } else if (_skillItemState != SkillItemState::None) {
    _sprite->SetSprite(ChooseTile());
  }
  return true;
}

Handle<MergeGameExchangeSkillPanel> MergeGameExchangeSkillPanel::CreateOne(Vec3i cellPos,
                                                                           Handle<Node> parent) {
  const Handle<Node> object =
      Injected<IResourcesService>()->SpawnAsset(MergeGameConst::ExchangePrefabPath, parent);
  const auto panel = object->GetOrAdd<MergeGameExchangeSkillPanel>();
  panel->Init(cellPos);
  return panel;
}

int MergeGameExchangeSkillPanel::GetOrderNum(int old) {
  // An order of 150 becomes 30150, while 2000 and above stay as they are. Lifting the same
  // renderer twice therefore changes nothing the second time: 30150 stays 30150.
  return old >= kLiftBelow ? old : old + kLift;
}

void MergeGameExchangeSkillPanel::Init(Vec3i cellPos) {
  GetNode()->SetPosition(WorldUtil::CellPos2WorldPos(cellPos) + kPanelOffset);
  // OffsetTile and CheckOffset are matched by index, so the tiles in the asset must follow the
  // order of the offsets. The loop stops at the shorter list.
  for (size_t i = 0; i < OffsetTile.size() && i < MergeGameConst::CheckOffset.size(); ++i) {
    const Handle<Node>& tile = OffsetTile[i];
    if (!tile) continue;
    tile->SetActive(Board()->HasBuilding(cellPos + MergeGameConst::CheckOffset[i]));
    tile->GetOrAdd<SpriteRenderer>()->SetSprite(MergeCursorBuilding::GreenTile());
  }
  SetSortOrder(GetNode());
}

void MergeGameExchangeSkillPanel::SetSortOrder(Handle<Node> node) {
  // Tiles without an item were just switched off, so inactive renderers are included; otherwise
  // they would keep their low order if shown later.
  for (const auto& renderer : node->GetAllInChildren<Renderer>(Include::Inactive)) {
    renderer->sortingOrder = GetOrderNum(renderer->sortingOrder);
  }
}

void MergeGameExchangeSkillPanel::Dispose() { GetNode()->Destroy(); }

MergeClickSkillMng& MergeClickSkillMng::Ins() {
  if (!*Manager) *Manager = MakeRef<MergeClickSkillMng>();
  return **Manager;
}

Handle<MergeClickSkillItem> MergeClickSkillMng::CreateOne(SkillItemState stp, Vec3i pos) {
  const Handle<MergeClickSkillItem> marker =
      Spawn<MergeClickSkillItem>(MergeClickSkillItem::kAsset);
  marker->InitTiles();
  // The state is set before the position, because SetTilePos refreshes the tiles and the marker's
  // picture depends on its state.
  marker->Init(stp, pos);
  marker->SetTilePos(WorldUtil::CellPos2WorldPos(pos));
  allSkillItemsLst.push_back(marker);
  return marker;
}

Handle<MergeClickSkillItem> MergeClickSkillMng::GetSkillItem(Vec3i pos) const {
  for (const auto& marker : allSkillItemsLst) {
    // A marker may have been destroyed while its handle is still in the list, hence the test
    // before its cell is read.
    if (marker && marker->CellPos() == pos) return marker;
  }
  return nullptr;
}

bool MergeClickSkillMng::CurIsCleatState(Vec3i pos) const {
  const auto marker = GetSkillItem(pos);
  return marker && marker->GetSkillItemState() == SkillItemState::ClearChoose;
}

void MergeClickSkillMng::SetClearChooseSkillItem(Vec3i pos, SkillItemState state) {
  const auto marker = GetSkillItem(pos);
  if (!marker) return;
  if (marker->GetSkillItemState() == SkillItemState::Normal) {
    // Choosing a cell also puts any other chosen marker back to Normal, so one cell at most is
    // chosen. Tapping A, then B, then B again clears B and leaves A alone.
    for (const auto& each : allSkillItemsLst) {
      if (!each) continue;
      if (each->CellPos() == pos) {
        each->SetSkillItemType(state);
      } else if (each->GetSkillItemState() != SkillItemState::Normal) {
        each->SetSkillItemType(SkillItemState::Normal);
      }
    }
    return;
  }
  // The pause ends and the markers go whether or not the module accepted the clear.
  Board()->UseClearSkill(pos);
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_PAUSE, false);
  ClearSkillItemLst();
}

void MergeClickSkillMng::SetExChangeSkillItem(Vec3i pos, SkillItemState state) {
  const auto marker = GetSkillItem(pos);
  if (!marker) return;
  if (marker->GetSkillItemState() == SkillItemState::Normal) {
    // The count follows the taps: A gives 1, A again gives 0, then B gives 1 and C gives 2, which
    // swaps B and C.
    for (const auto& each : allSkillItemsLst) {
      if (each && each->CellPos() == pos) {
        each->SetSkillItemType(state);
        ++exChangeNum;
      }
    }
  } else {
    --exChangeNum;
    marker->SetSkillItemType(SkillItemState::Normal);
  }
  if (exChangeNum == 1) {
    // A count of 1 comes from choosing a first cell, so that cell is stored for OnTileTap to pair
    // with the second.
    Board()->UseExchangeSkillNew(pos);
  } else if (exChangeNum == 2) {
    Board()->OnTileTap(pos);
    Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_PAUSE, false);
    ClearSkillItemLst();
  }
}

void MergeClickSkillMng::ClearSkillItemLst() {
  // The count is reset along with the markers; a leftover 1 would make the first tap of the next
  // exchange count as the second.
  exChangeNum = 0;
  for (auto marker = allSkillItemsLst.rbegin(); marker != allSkillItemsLst.rend(); ++marker) {
    if (*marker) (*marker)->GetNode()->Destroy();
  }
  allSkillItemsLst.clear();
}

}  // namespace thornvale
