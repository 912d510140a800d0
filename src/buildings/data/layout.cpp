// Where buildings stand and may stand, and which are stored away.

#include "buildings/building_data_module_impl.h"
#include "core/constants/c_const.h"
#include "edit/cursor_building.h"
#include "tables/Ground.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kExchangeSearchRadius = 5;
// The order decides ties: at equal distance the four straight directions are tried before the
// diagonals.
constexpr std::array<Vec3i, 8> kSearchDirections = {
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}}};

}  // namespace

// Looks up cell by cell, with the far edges left out: x from 2 to 5 covers 2, 3 and 4. GetBuilding
// matches a record's own cell, so a building that merely reaches into the rect is not found.
// Stored buildings are included here, while the overload for a list of cells leaves them out.
BuildingList BuildingDataModuleImpl::GetBuildingInRect(Rect rect) const {
  BuildingList found;
  for (int x = TruncateToInt(rect.x); x < TruncateToInt(rect.max().x); ++x) {
    for (int y = TruncateToInt(rect.y); y < TruncateToInt(rect.max().y); ++y) {
      if (const auto record = GetBuilding(Vec3i(x, y, 0))) found.push_back(record);
    }
  }
  return found;
}

BuildingList BuildingDataModuleImpl::GetBuildingInRect(const std::vector<Vec3i>& v3List) const {
  BuildingList found;
  for (const Vec3i cell : v3List) {
    if (const auto record = GetBuilding(cell); record && !record->isIdle) found.push_back(record);
  }
  return found;
}

// Rows run along y and columns along x. One blocked cell refuses the whole area, and an area of
// zero size passes.
bool BuildingDataModuleImpl::CheckRectAreaCanPlace(Vec3i origin, int row, int col) {
  for (int y = origin.y; y < origin.y + row; ++y) {
    for (int x = origin.x; x < origin.x + col; ++x) {
      if (!World::Current()->CheckPos(x, y, true, false, true)) return false;
    }
  }
  return true;
}

// Tries the old origin, then eight directions at growing distance, so a radius of 5 tests at most
// 41 origins. At distance 2 it tries (2, 0) and (2, 2) but not (2, 1). Nothing is returned when
// none fits.
std::optional<Vec3i> BuildingDataModuleImpl::FindAvailableRectOrigin(Vec3i oldOrigin, int targetRow,
                                                                     int targetCol,
                                                                     int searchRadius) {
  if (CheckRectAreaCanPlace(oldOrigin, targetRow, targetCol)) return oldOrigin;
  for (int distance = 1; distance <= searchRadius; ++distance) {
    for (const Vec3i direction : kSearchDirections) {
      const Vec3i origin = oldOrigin + direction * distance;
      if (CheckRectAreaCanPlace(origin, targetRow, targetCol)) return origin;
    }
  }
  return std::nullopt;
}

BuildingList BuildingDataModuleImpl::EditDialogUpdateBuilding(int oldBuildingId,
                                                              int newBuildingId) {
  const auto row = Ground_tile::Get(newBuildingId);
  if (!row || !Ground_tile::Get(oldBuildingId)) return {};
  BuildingList exchanged;
  // The records come as a separate list, so changing their cid inside the loop does not disturb
  // the walk.
  for (const auto& record : GetBuildingsByCid(oldBuildingId, true)) {
    const std::optional<Vec3i> origin =
        row->Row == row->Col
            ? record->Cell()
            : FindAvailableRectOrigin(record->Cell(), row->Row, row->Col, kExchangeSearchRadius);
    // A record without room keeps its old cid and cell and is missing from the result.
    if (!origin) continue;
    // The record leaves the index while it still carries its old cell. It is entered again under
    // the new one, because GetBuilding accepts an entry only if its key equals the record's cell.
    Unindex(record);
    record->x = origin->x;
    record->y = origin->y;
    record->cid = newBuildingId;
    _buildingMap[*origin] = record;
    exchanged.push_back(record);
  }
  // Tags hang on the cid, so the lists cached by GetBuildingsByTag are out of date after the
  // exchange.
  ClearCacheBuildingsByTagId();
  return exchanged;
}

bool BuildingDataModuleImpl::CanBuilding(int cid, Vec3 worldPos, Vec3i defaultPos) {
  return CursorBuilding::CreateOne(cid, CConst::FARM_STORE_SIMUL_SID, worldPos, defaultPos, true,
                                   false)
      ->CanBuilding();
}

void BuildingDataModuleImpl::TempUse(const std::string& sid) {
  const auto record = GetBuilding(sid);
  if (!record) return;
  record->SetIdleInTheEditor(false);
  Broadcast(LocalMessageType::EVENT_UPDATE_REDUCE, record->cid, this);
}

void BuildingDataModuleImpl::TempRecovery(const std::string& sid) {
  TempRecovery(std::vector{sid});
}

void BuildingDataModuleImpl::TempRecovery(const std::vector<std::string>& sids) {
  for (const std::string& sid : sids) {
    if (const auto record = GetBuilding(sid)) record->SetIdleInTheEditor(true);
  }
  // Sent once for the whole batch, even when no sid was known, and unlike the event of TempUse it
  // names no cid.
  Broadcast(LocalMessageType::EVENT_UPDATE_ADD, {}, this);
}

BuildingMap BuildingDataModuleImpl::GetIdleBuildings(int cid) const {
  BuildingMap stored;
  for (const auto& [sid, record] : buildingDatas) {
    if (record->isIdle && record->cid == cid) stored[sid] = record;
  }
  return stored;
}

// With several stored, the first in the map's order is given; with none, null.
Ref<BuildingData> BuildingDataModuleImpl::GetIdleBuilding(int cid) const {
  const BuildingMap stored = GetIdleBuildings(cid);
  return stored.empty() ? nullptr : stored.begin()->second;
}

int BuildingDataModuleImpl::GetIdleBuildingsCount(int cid) const {
  return static_cast<int>(GetIdleBuildings(cid).size());
}
bool BuildingDataModuleImpl::HasIdleBuildings(int cid) const {
  return GetIdleBuildingsCount(cid) > 0;
}

}  // namespace thornvale
