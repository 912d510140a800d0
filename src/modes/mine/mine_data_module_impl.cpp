/*
 * Holds the rules of the mine on the loaded layer: which cells may be opened, where the role can
 * walk, which tool is in hand and how many paid digs a save still owes. InitWithStorage builds the
 * grid from a reply and DropGrid takes it away; a run counts as going while both _mineData and
 * _loaded are set. A paid tap and a tool make different checks, then share TapMineGridInternal,
 * which opens the cell and frees its neighbours. Walks and searches read the same cells, so a dig
 * changes their results at once.
 */
#include "modes/mine/mine_data_module_impl.h"

#include <algorithm>
#include <stdexcept>

#include "core/game.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "modes/mine/mine_ids.h"
#include "modes/mine/mine_path_helper.h"
#include "modes/mine/mine_tools.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "tables/AccountLevelUp.h"
#include "tables/Mine.h"

namespace thornvale {
namespace {

constexpr char kNoCellError[] = "grid data is null . but clicked it. x:{0} y:{1}";

}  // namespace

// _mineData stays, but without a loaded grid IsRunning is false, so Layer gives 0 and MineData
// gives null.
void MineDataModuleImpl::ClearAllData(bool) {
  DropGrid();
  _storageLayer.clear();
}

void MineDataModuleImpl::ShutDown() {
  DropGrid();
  _mineData = nullptr;
  // The tool goes before the listeners are cleared, so they still hear that the hand is empty.
  ClearSelectMineTool();
  _selectMineTool.onChanged.Clear();
  _layerTaken.Clear();
}

void MineDataModuleImpl::DropGrid() {
  for (const Ref<MineGridData>& cell : _allMineGridDates) {
    if (cell) cell->ShutDown();
  }
  _allMineGridDates.clear();
  _loaded = false;
  // The count belongs to the marks of the dropped cells; kept, it would make UnsavedDigs negative
  // on the next layer.
  _savedDigs = 0;
}

int MineDataModuleImpl::MarkedDigs() const {
  return static_cast<int>(std::ranges::count_if(
      _allMineGridDates,
      [](const Ref<MineGridData>& cell) { return cell && cell->IsConsumeCurrency; }));
}

// With five marked digs, of which the last save brought three, two are still to be charged.
int MineDataModuleImpl::UnsavedDigs() const { return MarkedDigs() - _savedDigs; }

MineStatus MineDataModuleImpl::MineStatus() const {
  return IsRunning() ? MineStatus::Running : MineStatus::None;
}

bool MineDataModuleImpl::IsCanEnterTheMine() const {
  if (IsRunning()) return true;
  const int most = MaxPickax();
  // A missing user or level row gives a full stock of 0, which a player with no pickaxes would
  // meet; the test for more than 0 keeps the mine shut then.
  return most > 0 && Game::DataCurrency()->GetCurrencyNum(MineIds::Pickax) >= most;
}

int MineDataModuleImpl::MaxPickax() const {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  const auto row = user ? AccountLevelUp_Data::Get(user->ExpLevel) : nullptr;
  return row ? row->MaxPickax : 0;
}

Ref<MineGridData> MineDataModuleImpl::GetMineGridData(MinePoint point) const {
  // _loaded is tested as well because DropGrid leaves the old width and height in place.
  if (!_loaded || point.X < 0 || point.Y < 0 || point.X >= _width || point.Y >= _height) {
    return nullptr;
  }
  // Columns lie one after another: with a height of 5, the point (2,3) is at 2 * 5 + 3 = 13. The
  // entry is null where the reply brought no cell.
  return _allMineGridDates.at(static_cast<size_t>(point.X) * _height + point.Y);
}

// Turns the null of GetMineGridData into an exception, so callers can use the cell unchecked. That
// covers a point outside the grid, a gap in it and a grid that is not loaded.
Ref<MineGridData> MineDataModuleImpl::RequireCell(MinePoint point) const {
  const Ref<MineGridData> cell = GetMineGridData(point);
  if (!cell) throw std::runtime_error(Format(kNoCellError, point.X, point.Y));
  return cell;
}

bool MineDataModuleImpl::TapMineGrid(MinePoint point) {
  const Ref<MineGridData> cell = RequireCell(point);
  if (!cell->IsCanTap()) return false;
  // This mark is what MarkedDigs counts. It is set before the cell opens, so code that reacts to
  // the new status already finds the dig among the unsaved ones.
  cell->IsConsumeCurrency = true;
  TapMineGridInternal(cell);
  return true;
}

// Unlike a paid tap, a tool also opens a cell that is still locked, and it leaves no mark, so the
// dig is not counted as paid. Only stone refuses it; the kind of tool makes no difference here.
bool MineDataModuleImpl::DestroyMineGridByTool(MineToolType, MinePoint point) {
  const Ref<MineGridData> cell = RequireCell(point);
  if (cell->GridTypeInternal == MineGridType::StoneGrid) return false;
  TapMineGridInternal(cell);
  return true;
}

// Opening spreads to the closed side neighbours, never through stone.
void MineDataModuleImpl::TapMineGridInternal(const Ref<MineGridData>& cell) {
  if (!cell) throw std::invalid_argument("gridData");
  cell->SetTapStatusInternal(MineGridTapStatus::Unlocked);
  for (const MinePoint side : cell->Point.Surrounded()) {
    const Ref<MineGridData> neighbour = GetMineGridData(side);
    if (neighbour && neighbour->GridTypeInternal != MineGridType::StoneGrid &&
        neighbour->TapStatusInternal() == MineGridTapStatus::Lock) {
      // Only locked neighbours change; one that is already open must not fall back to CanTap.
      neighbour->SetTapStatusInternal(MineGridTapStatus::CanTap);
    }
  }
  if (cell->GridTypeInternal == MineGridType::ItemGrid ||
      cell->GridTypeInternal == MineGridType::StorageGrid) {
    // The type changes after the status, so code that reacts to the opening can still see what
    // kind of cell it was. Assets is left alone, so the reward can still be read from the cell.
    cell->GridTypeInternal = MineGridType::NullGrid;
  }
}

void MineDataModuleImpl::ForeachGridData(
    const std::function<void(const Ref<MineGridData>&)>& visit) const {
  // Callers clear their list first, so it is empty when this throws.
  if (!_loaded) throw std::runtime_error("Mine grid is not loaded.");
  for (const Ref<MineGridData>& cell : _allMineGridDates) {
    if (cell) visit(cell);
  }
}

void MineDataModuleImpl::GetAllGridDates(std::vector<Ref<MineGridData>>& collection) const {
  collection.clear();
  ForeachGridData([&](const Ref<MineGridData>& cell) { collection.push_back(cell); });
}

void MineDataModuleImpl::GetAllNullGridDates(std::vector<Ref<MineGridData>>& collection) const {
  collection.clear();
  ForeachGridData([&](const Ref<MineGridData>& cell) {
    if (cell->IsNullGrid()) collection.push_back(cell);
  });
}

// Counts from the size alone, so points whose cell is missing are included, unlike in
// GetAllGridDates.
std::vector<MinePoint> MineDataModuleImpl::ForeachCount() const {
  if (!_loaded) throw std::runtime_error("Mine grid is not loaded.");
  if (_width <= 0 || _height <= 0) throw std::invalid_argument("Mine grid has no cells.");
  std::vector<MinePoint> points;
  for (int x = 0; x < _width; ++x) {
    for (int y = 0; y < _height; ++y) points.emplace_back(x, y);
  }
  return points;
}

Ref<MineGridData> MineDataModuleImpl::GetRandomNullMineGridData() const {
  std::vector<Ref<MineGridData>> cells;
  GetAllNullGridDates(cells);
  return GetRandomNullMineGridData(cells);
}

// Every empty cell may be drawn, the last as well.
Ref<MineGridData> MineDataModuleImpl::GetRandomNullMineGridData(
    const std::vector<Ref<MineGridData>>& cells) {
  std::vector<Ref<MineGridData>> empty;
  for (const Ref<MineGridData>& cell : cells) {
    if (cell && cell->IsNullGrid()) empty.push_back(cell);
  }
  // Checked before the draw, since an empty list has no index to draw.
  if (empty.empty()) return nullptr;
  return empty.at(Random::Range(0, static_cast<int>(empty.size())));
}

void MineDataModuleImpl::OnAssetsGridByTap(const Ref<MineGridData>& cell) {
  cell->GridTypeInternal = MineGridType::NullGrid;
}

bool MineDataModuleImpl::CheckOutOfRange(int x, int y) const {
  return x >= 0 && y >= 0 && x < _width && y < _height;
}

// Gaps in the grid are passed over, while stone must be open like the rest. With no grid the
// answer is true.
bool MineDataModuleImpl::CheckEnterNextLayer() const {
  return std::ranges::all_of(
      _allMineGridDates, [](const Ref<MineGridData>& cell) { return !cell || cell->IsUnlock(); });
}

MinePoint MineDataModuleImpl::GetRolePoint() const {
  for (const Ref<MineGridData>& cell : _allMineGridDates) {
    if (cell && cell->IsExistRole) return cell->Point;
  }
  throw std::runtime_error("Mine not exist role in grid.");
}

std::optional<MinePath> MineDataModuleImpl::FindRolePath(MinePoint targetPoint) const {
  const Ref<MineGridData> target = GetMineGridData(targetPoint);
  // A cell that can be tapped but is still closed is a valid target: the role then walks to open
  // floor near it.
  if (!target || target->TapStatusInternal() == MineGridTapStatus::Lock) return std::nullopt;
  if (GetRolePoint() == targetPoint) return std::nullopt;
  std::optional<MinePath> path = AStarMinePathHelper(*this).GetRoleMovementPath(targetPoint);
  if (!path || path->empty()) return std::nullopt;
  return path;
}

std::optional<MinePath> MineDataModuleImpl::UpdateRolePoint(MinePoint targetPoint) {
  std::optional<MinePath> path = FindRolePath(targetPoint);
  if (!path) return std::nullopt;
  // The old mark goes first. GetRolePoint returns the first marked cell in walk order, so with two
  // marks set it could find the new one and clear that instead.
  RequireCell(GetRolePoint())->IsExistRole = false;
  // The mark goes to the end of the walk, which may differ from the target when that cell cannot
  // be stepped on.
  RequireCell(path->back())->IsExistRole = true;
  return path;
}

bool MineDataModuleImpl::TrySelectMineTool(int itemId) {
  if (itemId < 1) throw std::invalid_argument("item id is less 0");
  if (!Injected<IItemService>()->ItemCanUse(itemId)) {
    throw std::invalid_argument("item id is not use.");
  }
  // Too small a stock is an ordinary refusal, not an error, and comes before the old tool is
  // disposed, so that one stays in hand.
  if (!Game::DataItem()->IsEnough(itemId, 1)) return false;
  if (const Ref<IMineTool> old = _selectMineTool.Get()) old->Dispose();
  const Ref<BaseMineTool> tool = MineToolsFactory::CreateToolByItem(itemId);
  // The tool is initialised before it is published, so listeners receive it ready.
  tool->SelectInitialize();
  _selectMineTool.SetAndNotify(tool);
  return true;
}

void MineDataModuleImpl::ClearSelectMineTool() {
  const Ref<IMineTool> tool = _selectMineTool.Get();
  if (!tool) return;
  tool->Dispose();
  _selectMineTool.SetAndNotify(nullptr);
}

bool MineDataModuleImpl::IsUnlockedCell(MinePoint point) const {
  const Ref<MineGridData> cell = GetMineGridData(point);
  return cell && cell->IsUnlock();
}

std::vector<MinePoint> MineDataModuleImpl::FindUnlockPointByCentre(MinePoint centre, MineDir dir,
                                                                   int redis) const {
  // The longer side is enough from a centre inside the grid: on 5 by 7 cells the farthest one is 6
  // steps away, within 7 rings.
  if (redis < 0) redis = std::max(_width, _height);
  return dir == MineDir::EightDir ? FindUnlockPointForEightDirByCentre(centre, redis)
                                  : FindUnlockGirdForFourDirByCentre(centre, redis);
}

// Ring k starts one step left of the lower left corner's upper neighbour and goes up, right, down
// and left: 8k cells.
std::vector<MinePoint> MineDataModuleImpl::FindUnlockPointForEightDirByCentre(MinePoint centre,
                                                                              int redis) const {
  std::vector<MinePoint> found;
  MinePoint cursor = centre;
  const auto walk = [&](int steps, MinePoint step) {
    for (int s = 0; s < steps; ++s) {
      cursor = cursor + step;
      // The walk may leave the grid; points out there do not count as open, so the ring simply
      // goes on.
      if (IsUnlockedCell(cursor)) found.push_back(cursor);
    }
  };
  for (int i = 0; i < redis; ++i) {
    // Each ring ends in its lower left corner, and this step leads from there to the next ring.
    // From (0,0) the first ring begins at (-1,0) and ends at (-1,-1), so the second begins at
    // (-2,-1).
    walk(1, {-1, 0});
    walk(2 * i + 1, {0, 1});
    walk(2 * i + 2, {1, 0});
    walk(2 * i + 2, {0, -1});
    walk(2 * i + 2, {-1, 0});
  }
  return found;
}

// Each arm lists its cells from the centre outwards, and a closed cell does not end it: open cells
// behind it are found too.
std::vector<MinePoint> MineDataModuleImpl::FindUnlockGirdForFourDirByCentre(MinePoint centre,
                                                                            int redis) const {
  std::vector<MinePoint> found;
  for (const MinePoint step : MinePoint::Zero.Surrounded()) {
    for (int s = 1; s <= redis; ++s) {
      const MinePoint point = centre + step * s;
      if (IsUnlockedCell(point)) found.push_back(point);
    }
  }
  return found;
}

MinePoint MineDataModuleImpl::FindUnlockPointWithDistanceMin(MinePoint centre, MinePoint target,
                                                             MineDir dir) const {
  MinePoint best = MinePoint::None;
  int bestDistance = 0;
  for (const MinePoint candidate : FindUnlockPointByCentre(centre, dir, -1)) {
    if (candidate == centre) continue;
    const int distance = candidate.Distance(target);
    // Distance is measured to the target, not the centre. With the target at (5,2), an open (3,3)
    // at 3 beats (1,2) at 4. On a tie the earlier candidate stays, which in the ring search is the
    // one from the inner ring.
    if (best == MinePoint::None || distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

Ref<Mine_Data> MineDataModuleImpl::GetMineDataByLayer(int layer) {
  if (layer < 1) throw std::invalid_argument(Format("number is {0}.", layer));
  const auto& rows = Mine_Data::All();
  if (rows.empty()) throw std::out_of_range("Mine data is out of range");
  // With rows reaching to 10, 20 and 30, layer 10 takes the first, 11 the second and 99 the last.
  // This relies on rows in ascending order.
  const auto row = std::ranges::find_if(
      rows, [layer](const Ref<Mine_Data>& entry) { return entry->CtrlMaxLayer >= layer; });
  return row != rows.end() ? *row : rows.back();
}

void MineDataModuleImpl::InitWithStorage(const std::optional<MineStorage>& storage) {
  if (!storage) return;
  // The layer number and the cells are taken over separately, so a reply may bring one without the
  // other.
  if (storage->storageLayer) {
    _layer = storage->layer;
    _mineData = GetMineDataByLayer(_layer);
    _storageLayer = *storage->storageLayer;
  }
  if (!storage->mineGridDatas) return;
  int width = 0;
  int height = 0;
  for (const Ref<MineGridData>& cell : *storage->mineGridDatas) {
    // The size comes from the farthest cells: a highest X of 6 makes a width of 7. It needs a pass
    // of its own, as the index of a cell depends on the final height.
    width = std::max(width, cell->Point.X + 1);
    height = std::max(height, cell->Point.Y + 1);
  }
  _width = width;
  _height = height;
  _allMineGridDates.assign(static_cast<size_t>(width) * height, nullptr);
  _savedDigs = 0;
  for (const Ref<MineGridData>& cell : *storage->mineGridDatas) {
    // Checked before the cast to size_t, which would turn a negative coordinate into a huge index.
    if (cell->Point.X < 0 || cell->Point.Y < 0) {
      throw std::out_of_range(Format("mine cell {0} is outside the grid", cell->Point.ToString()));
    }
    // Cells may come in any order. Of two for the same point the later one stays, and points
    // without one remain null.
    _allMineGridDates.at(static_cast<size_t>(cell->Point.X) * height + cell->Point.Y) = cell;
  }
  _loaded = true;
}

}  // namespace thornvale
