// The merge board of a visit and its rules: drops, the equal items joined through their sides,
// merges that slide onto the dropped cell and chain there, removals and swaps.
#include <algorithm>

#include "buildings/building_utils.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "modes/merge/merge_game_data_module_impl.h"
#include "modes/merge/merge_game_guider.h"
#include "modes/merge/merge_game_item_model.h"
#include "modes/merge/views/merge_game_item.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Merge.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr char kItemRootName[] = "[mergeItemRoot]";
constexpr float kEffectSeconds = 2;
constexpr int kEffectOrder = 14002;
// Merges of items from this level up sound grander.
constexpr int kGrandMergeLevel = 2;

// The result is written back through the reference, so later calls skip the scene search for as
// long as the kept handle tests true.
Handle<Node> FindOrCreate(Handle<Node>& kept, const char* name) {
  if (kept) return kept;
  kept = Node::FindInScene(name);
  if (!kept) kept = Node::Create(name);
  return kept;
}

}  // namespace

Handle<Node> MergeGameDataModuleImpl::MergeItemNode() {
  return FindOrCreate(_mergeItemNode, kItemRootName);
}

// The upper bounds are exclusive. The x test against the array comes before the column is indexed
// with it, and an array that holds no columns makes every cell at or above x 0 fail.
bool MergeGameDataModuleImpl::CheckPos(Vec3i cellPos) const {
  return cellPos.x >= _minX && cellPos.x < _maxX && cellPos.y >= _minY && cellPos.y < _maxY &&
         cellPos.x < static_cast<int>(_itemModelArr.size()) &&
         cellPos.y < static_cast<int>(_itemModelArr[cellPos.x].size());
}

// Returns the slot itself, not a copy, which lets ExchangeModel swap two slots. Callers check the
// cell with CheckPos first, since at() throws outside the array.
MergeGameDataModuleImpl::Model& MergeGameDataModuleImpl::ModelAt(Vec3i cellPos) {
  return _itemModelArr.at(cellPos.x).at(cellPos.y);
}

const MergeGameDataModuleImpl::Model& MergeGameDataModuleImpl::ModelAt(Vec3i cellPos) const {
  return _itemModelArr.at(cellPos.x).at(cellPos.y);
}

Ref<MergeGameItemModel> MergeGameDataModuleImpl::TryGetModel(Vec3i cellPos) const {
  return CheckPos(cellPos) ? ModelAt(cellPos) : nullptr;
}

Handle<MergeGameItem> MergeGameDataModuleImpl::TryGetItemObj(Vec3i cellPos) const {
  return CheckPos(cellPos) ? _itemObjArr.at(cellPos.x).at(cellPos.y) : nullptr;
}

// Off the board this is false, and so is HasBuilding: neither is the plain negation of the other.
// CheckDead counts on it to treat the border as blocked.
bool MergeGameDataModuleImpl::CheckNotHasItem(Vec3i cellPos) const {
  const auto model = TryGetModel(cellPos);
  return model && model->IsEmpty();
}

bool MergeGameDataModuleImpl::HasBuilding(Vec3i cellPos) const {
  const auto model = TryGetModel(cellPos);
  return model && !model->IsEmpty();
}

// A guide step that points at a cell lets the next item go there only.
bool MergeGameDataModuleImpl::CheckPlace(Vec3i cellPos) const {
  const MergeGameGuider& guider = MergeGameGuider::Instance();
  if (_startFlag && guider.InCommonGuide()) return cellPos == guider.cacheCellPos;
  return CheckNotHasItem(cellPos);
}

bool MergeGameDataModuleImpl::TryPlaceOnly(Vec3i cellPos, Ref<Merge_Reward> item) {
  if (!item || !CheckNotHasItem(cellPos)) return false;
  const Model& model = ModelAt(cellPos);
  model->cfgData = item;
  // A later item gets a higher index, by which StartMoveTime and TryDeadAndMerge sort. The model
  // object stays in its slot for good; placing only fills its cfgData, so a Ref held from before
  // sees the new item.
  model->index = ++_itemIndex;
  _itemObjArr.at(cellPos.x).at(cellPos.y) = MergeGameItem::GenerateOne(cellPos, model);
  return true;
}

// One link of a merge chain: place, then try to merge on the same cell. FinishMerge comes back
// here with the product, until no group is large enough or the item's NextID is 0, the end of its
// chain.
bool MergeGameDataModuleImpl::TryPlaceAndMerge(Vec3i cellPos, Ref<Merge_Reward> item) {
  if (!TryPlaceOnly(cellPos, item)) return false;
  if (item->NextID != 0) TryMerge(ModelAt(cellPos));
  if (MergeGameGuider::Instance().InCommonGuide()) {
    Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_GUIDE_NEXT);
  }
  RefreshCurReward();
  return true;
}

// Depth-first fill through the sides; sameList is both the result and the record of visited cells,
// which ends the recursion. From the first item of a row A A A B it adds the second, then from
// there the third, and stops at B. The start model is not added here: TryMerge seeds the list with
// it. Items already in a merge are passed over, so that two merges don't share one.
void MergeGameDataModuleImpl::SearchAllSame(const Model& model,
                                            std::vector<Model>& sameList) const {
  for (const Vec3i offset : MergeGameConst::CheckOffset) {
    const Model neighbour = TryGetModel(model->GetV3Int() + offset);
    if (!neighbour || neighbour->GetCfgId() != model->GetCfgId() || neighbour->isMerging ||
        std::ranges::count(sameList, neighbour) > 0) {
      continue;
    }
    sameList.push_back(neighbour);
    SearchAllSame(neighbour, sameList);
  }
}

void MergeGameDataModuleImpl::TryMerge(const Model& model) {
  if (!model || model->IsEmpty()) return;
  // The dropped item goes first, and PlayMergeAnim reads the level for its sound from the front of
  // the list.
  std::vector<Model> sameList{model};
  SearchAllSame(model, sameList);
  if (static_cast<int>(sameList.size()) >= MergeGameConst::MergeNeedCount &&
      model->IsReachLevel()) {
    StartMerge(model, sameList);
  }
}

void MergeGameDataModuleImpl::TryMerge(const std::vector<Model>& models) {
  // A merge begun for an earlier model may have emptied a later one; the call for that one returns
  // at once.
  for (const Model& model : models) TryMerge(model);
}

// The target and product are read up front because FinishMerge empties the models before it places
// anything. Without _startFlag the whole chain resolves within this call, with no slide.
void MergeGameDataModuleImpl::StartMerge(const Model& model, const std::vector<Model>& sameList) {
  const Vec3i target = model->GetV3Int();
  const Ref<Merge_Reward> product = model->GetNextStep();
  for (const Model& same : sameList) same->isMerging = true;
  if (!_startFlag) return FinishMerge(target, product, sameList);
  // A chained merge counts itself inside FinishMerge, before this one is taken off: the count goes
  // 1, 2, 1 and not through 0 between two links, so the board does not look settled halfway.
  ++_mergesInFlight;
  PlayMergeAnim(target, sameList, {this, [this, target, product, sameList] {
                                     FinishMerge(target, product, sameList);
                                     _mergesInFlight = std::max(_mergesInFlight - 1, 0);
                                     SendReportsOnceSettled();
                                   }});
}

// The product lands on the target cell and may merge again there: chains resolve one level at a
// time on the same cell.
void MergeGameDataModuleImpl::FinishMerge(Vec3i target, Ref<Merge_Reward> product,
                                          const std::vector<Model>& sameList) {
  // Cleared before the board check, so that no model stays marked when the method leaves early.
  for (const Model& same : sameList) same->isMerging = false;
  // The board may have been dropped while the slide played.
  if (!CheckPos(target)) return;
  // The target's own item is in the list too. It has to go before the product comes, as
  // TryPlaceOnly refuses an occupied cell.
  for (const Model& same : sameList) RemoveItem(same);
  TryPlaceAndMerge(target, product);
}

void MergeGameDataModuleImpl::PlayMergeAnim(Vec3i targetCellPos, const std::vector<Model>& sameList,
                                            Callback<> cb) {
  const Vec3 target = WorldUtil::CellPos2WorldPos(targetCellPos);
  const auto& first = sameList.front()->cfgData;
  // The level is that of the merged items, not of their product: level 2 still plays "1049", level
  // 3 plays "1050".
  PlayUISound(first && first->BuidingLevel > kGrandMergeLevel ? "1050" : "1049");
  const Ref<Sequence> slides = TweenSequence();
  for (const Model& same : sameList) {
    if (const auto view = TryGetItemObj(same->GetV3Int()))
      slides->Join(view->MergeMove(target, {}));
  }
  // The slides are joined to run side by side; the callback is appended behind them, so the items
  // are removed only once they have arrived.
  slides->AppendCallback({this, [this, target, cb] {
                            AddMergeEff(target);
                            cb();
                          }});
}

void MergeGameDataModuleImpl::AddMergeEff(Vec3 worldPos) {
  const int id =
      ShowParticleEntity(MergeGameConst::MergeNormalEff, MergeItemNode(), Vec3(0), kEffectSeconds);
  const auto entity = Injected<IEntityService>()->GetEntity(id);
  if (!entity) return;
  const Handle<Node> effect = entity->GetNode();
  effect->SetPosition(worldPos + Vec3(0, CConst::Tile_Height, 0));
  // The cell for the sorting order comes from the position before the lift by Tile_Height, so that
  // the lift can't put the effect in another cell's order.
  const Vec3i cell = WorldUtil::WorldPos2CellPos(worldPos);
  BuildingUtils::TrySetBuilding2TileMapSortingOrder(
      kEffectOrder - WorldUtil::GetOrderByCellPos(cell, 1, 1), effect);
}

// Empties a cell: the view is destroyed and its slot cleared, while the model stays in the array
// without cfgData. An empty model returns early, so the event goes out only for a real removal.
void MergeGameDataModuleImpl::RemoveItem(const Model& model) {
  if (!model || model->IsEmpty()) return;
  if (CheckPos(model->GetV3Int())) {
    Handle<MergeGameItem>& view = _itemObjArr.at(model->X()).at(model->Y());
    if (view) MergeGameItem::DestroyOne(view->GetNode());
    view = nullptr;
  }
  model->cfgData = nullptr;
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_OVER, false);
}

// Swaps models and views between two cells and then corrects the models' coordinates, which must
// match their slots for RemoveItem and TryGetItemObj to reach the right view. An empty target
// works as well, since its model simply changes places. The views' nodes are not moved here. The
// model passed in must not be a reference into _itemModelArr, because after the swap that slot
// holds the other model.
void MergeGameDataModuleImpl::ExchangeModel(const Model& model, Vec3i targetPos) {
  if (!model || !CheckPos(targetPos) || !CheckPos(model->GetV3Int())) return;
  const Vec3i from = model->GetV3Int();
  Model other = ModelAt(targetPos);
  std::swap(ModelAt(from), ModelAt(targetPos));
  std::swap(_itemObjArr.at(from.x).at(from.y), _itemObjArr.at(targetPos.x).at(targetPos.y));
  model->x = targetPos.x;
  model->y = targetPos.y;
  other->x = from.x;
  other->y = from.y;
}

std::vector<Ref<MergeGameItemModel>> MergeGameDataModuleImpl::GetModels() const {
  std::vector<Model> models;
  for (int x = _minX; x < _maxX; ++x) {
    for (int y = _minY; y < _maxY; ++y) {
      if (const Model model = TryGetModel({x, y, 0}); model && !model->IsEmpty()) {
        models.push_back(model);
      }
    }
  }
  return models;
}

std::vector<Handle<MergeGameItem>> MergeGameDataModuleImpl::GetCurItemModel() const {
  std::vector<Handle<MergeGameItem>> views;
  for (int x = _minX; x < _maxX; ++x) {
    for (int y = _minY; y < _maxY; ++y) {
      if (const auto view = TryGetItemObj({x, y, 0})) views.push_back(view);
    }
  }
  return views;
}

void MergeGameDataModuleImpl::ClearMap() { RemoveEveryItem(); }

void MergeGameDataModuleImpl::RemoveEveryItem() {
  for (int x = _minX; x < _maxX; ++x) {
    for (int y = _minY; y < _maxY; ++y) RemoveItem(TryGetModel({x, y, 0}));
  }
}

// True when no cell is empty; the items themselves are not asked whether they could walk.
bool MergeGameDataModuleImpl::IsCanNotMove() const {
  for (int x = _minX; x < _maxX; ++x) {
    for (int y = _minY; y < _maxY; ++y) {
      if (CheckNotHasItem({x, y, 0})) return false;
    }
  }
  return true;
}

void MergeGameDataModuleImpl::StartMoveTime() {
  std::vector<Model> walkers;
  for (const Model& model : GetModels()) {
    if (model->IsMoveItem()) walkers.push_back(model);
  }
  // Newest first: in this order the walkers get their turn with the shared exceptList.
  std::ranges::sort(walkers, std::greater{}, &MergeGameItemModel::index);
  std::vector<Vec3i> exceptList;
  std::vector<Vec3i> movers;
  for (const Model& walker : walkers) {
    if (walker->ReadyMove(exceptList)) movers.push_back(walker->GetV3Int());
  }
  // A second pass, so that every walker has made its choice on the unmoved board before the first
  // one moves. The cells were noted then, and each model is looked up again by its cell.
  for (const Vec3i cell : movers) {
    if (const Model model = TryGetModel(cell)) model->DoMove();
  }
}

// Dead means that no side cell is empty; an item in a corner needs only its neighbours on the
// board to be occupied. Cells already in _checkedList are skipped as if blocked, so the list must
// be cleared before each separate check, as TryDeadAndMerge does.
bool MergeGameDataModuleImpl::CheckDead(const Model& model) {
  for (const Vec3i offset : MergeGameConst::CheckOffset) {
    const Vec3i cell = model->GetV3Int() + offset;
    if (std::ranges::count(_checkedList, cell) > 0) continue;
    _checkedList.push_back(cell);
    if (CheckNotHasItem(cell)) return false;
  }
  return true;
}

// A walking item that can go nowhere turns into the next of its chain where it stands.
void MergeGameDataModuleImpl::TryDeadAndMerge(const std::vector<Vec3i>& cellPosList,
                                              std::vector<Model>& changeModel) {
  std::vector<Model> dead;
  for (const Vec3i cell : cellPosList) {
    // A newly filled cell can shut in its neighbours as well as its own item, so the four sides
    // are looked at too. Cells close together share neighbours, hence the check against dead.
    for (const Vec3i offset :
         {Vec3i(0), MergeGameConst::CheckOffset[0], MergeGameConst::CheckOffset[1],
          MergeGameConst::CheckOffset[2], MergeGameConst::CheckOffset[3]}) {
      const Model model = TryGetModel(cell + offset);
      if (!model || model->IsEmpty() || !model->IsMoveItem() ||
          std::ranges::count(dead, model) > 0) {
        continue;
      }
      _checkedList.clear();
      if (CheckDead(model)) dead.push_back(model);
    }
  }
  std::ranges::sort(dead, std::greater{}, &MergeGameItemModel::index);
  // These stay valid after the change, because the next item is put into the same model objects.
  // That is also why settle can hand the list to TryMerge.
  changeModel = dead;
  if (dead.empty()) return;
  float longest = 0;
  for (const Model& model : dead) {
    const auto view = TryGetItemObj(model->GetV3Int());
    const auto walker = view ? view->GetNode()->Get<MergeGameMoveItem>() : nullptr;
    if (!walker) {
      DeadItemChangeNewItem(model);
      continue;
    }
    // The merges wait for the slowest animation: with 0.4, 0.6 and 0.5 seconds, settle runs after
    // 0.6, when each item has had its time to change. An item without a walker view changes at
    // once and adds no wait.
    longest = std::max(longest,
                       walker->DeadAnim({this, [this, model] { DeadItemChangeNewItem(model); }}));
  }
  const auto settle = [this, dead] {
    TryMerge(dead);
    Game::Event().Dispatch(LocalMessageType::CC_MERGEGAME_ISAUTO_RUNNING, false);
  };
  if (!_startFlag || longest <= 0) return settle();
  DelayedCall(longest, {this, settle});
}

void MergeGameDataModuleImpl::DeadItemChangeNewItem(const Model& model) {
  // The next step and the cell are taken before RemoveItem clears cfgData. TryPlaceOnly is used so
  // that no merge starts here, while other dead items may still be changing; settle tries them
  // together.
  const Ref<Merge_Reward> next = model->GetNextStep();
  const Vec3i cell = model->GetV3Int();
  RemoveItem(model);
  TryPlaceOnly(cell, next);
}

void MergeGameDataModuleImpl::DoAuto(const std::vector<Vec3i>& cellPoslist) {
  std::vector<Model> changed;
  TryDeadAndMerge(cellPoslist, changed);
}

}  // namespace thornvale
