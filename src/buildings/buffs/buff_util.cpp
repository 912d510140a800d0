/*
 * Decides which buildings a buff reaches and which cells it covers. GetBuildingBindAllPoints turns
 * a buff's row and a building's place into cells, and IsCanUseBuffByBuilding weighs such cells
 * together with the scope and the list of building kinds. In both, no list at all means the whole
 * island, while an empty list means no cell, so the two must not be swapped. The functions keep no
 * state of their own and read the tables at each call.
 */
#include "buildings/buffs/buff_util.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "buildings/building_data.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/FarmBuff.h"
#include "tables/Ground.h"
#include "util/cells.h"

namespace thornvale {
namespace {

struct Footprint {
  int rows = 0;  // Along x.
  int cols = 0;  // Along y.
};

// A turn swaps the sides: a tile with Row 2 and Col 3 takes 2 by 3 cells, and 3 by 2 when turned.
Footprint FootprintOf(const Ground_tile& tile, bool isTurn) {
  return isTurn ? Footprint{tile.Col, tile.Row} : Footprint{tile.Row, tile.Col};
}

// The result can be dereferenced at once, because a kind without a row throws here instead of
// coming back null.
Ref<Ground_tile> TileOf(int cid) {
  const auto tile = Ground_tile::Get(cid);
  if (!tile) throw std::out_of_range(fmt::format("Ground_tile has no row {0}", cid));
  return tile;
}

}  // namespace

bool BuffUtil::IsConformScope(const std::string& scopeStr, int buffScope) {
  if (scopeStr.empty()) return true;
  for (const std::string& entry : Split(scopeStr, '|')) {
    // The number is cut to one byte before it is compared, so an entry of 258 counts as 2.
    const auto scope = static_cast<int>(static_cast<uint8_t>(ParseInt(entry)));
    // Entries are read from left to right and the first that decides wins, so All ahead of Nope
    // admits and Nope ahead of All refuses.
    if (scope == static_cast<int>(FarmBuffScope::Nope)) return false;
    if (scope == static_cast<int>(FarmBuffScope::All) || scope == buffScope) return true;
  }
  return false;
}

bool BuffUtil::IsCanScopeBuilding(const std::string& buffScopeBuildingId, int buildingId) {
  if (buffScopeBuildingId.empty()) return true;
  const auto ids = Split(buffScopeBuildingId, '|');
  return std::ranges::any_of(ids,
                             [&](const std::string& id) { return ParseInt(id) == buildingId; });
}

bool BuffUtil::IsCanUseBuffByBuilding(const Ref<FarmBuff_Data>& farmBuffData, bool isFullScreen,
                                      int x, int y, int cid, bool isTurn,
                                      const std::optional<std::vector<Vec3i>>& range) {
  if (!IsConformScope(farmBuffData->BuffScope, static_cast<int>(FarmBuffScope::Building)))
    return false;
  // The range test is skipped for a full-screen buff. When it runs with a list, it looks the tile
  // up and throws for an unknown cid.
  if (!isFullScreen && !BuildingIsInBuffRange(x, y, cid, isTurn, range)) return false;
  return IsCanScopeBuilding(farmBuffData->BuffScopeBuildingId, cid);
}

bool BuffUtil::BuildingIsInBuffRange(int x, int y, int cid, bool isTurn,
                                     const std::optional<std::vector<Vec3i>>& buffRange) {
  if (!buffRange) return true;
  const Footprint footprint = FootprintOf(*TileOf(cid), isTurn);
  if (footprint.rows <= 0) return false;
  for (int i = 0; i < footprint.rows; ++i) {
    for (int j = 0; j < footprint.cols; ++j) {
      // Cells are compared with z 0. A footprint of 2 by 1 at (4, 7) tries (4, 7, 0) and (5, 7,
      // 0), and one hit is enough.
      if (std::ranges::count(*buffRange, Vec3i(x + i, y + j, 0)) > 0) return true;
    }
  }
  return false;
}

bool BuffUtil::BuildingIsInBuffRange(const BuildingData& building,
                                     const std::optional<std::vector<Vec3i>>& buffRange) {
  return BuildingIsInBuffRange(building.x, building.y, building.cid, building.isTurn, buffRange);
}

std::optional<std::vector<Vec3i>> BuffUtil::GetBuildingBindAllPoints(
    const Ref<Ground_tile>& groundTile, const Ref<FarmBuff_Data>& farmBuffData, Vec3i cellPos,
    bool isTurn) {
  switch (static_cast<FarmBuffRangeType>(farmBuffData->BuffRangeType)) {
    case FarmBuffRangeType::Screen:
      return std::nullopt;
    case FarmBuffRangeType::Rectangle: {
      const auto rings = TryParseInt(farmBuffData->BuffRangeParam);
      if (!rings) throw FormatError("Circle range is not redis property.");
      // A negative ring count covers nothing; returning no list here would mean the whole island
      // instead.
      if (*rings < 0) return std::vector<Vec3i>{};
      const Footprint footprint = FootprintOf(*groundTile, isTurn);
      return GetSurrounded(cellPos, footprint.rows, footprint.cols, *rings);
    }
    case FarmBuffRangeType::DirRectangle:
      return GetDirRectanglePoints(*groundTile, *farmBuffData, cellPos, isTurn);
    default:
      throw std::out_of_range(
          fmt::format("CConst.FarmBuffRangeType {0}", farmBuffData->BuffRangeType));
  }
}

// A turned building's sides turn with it: side 1 becomes 4, and any other side v becomes v - 1.
std::optional<std::vector<Vec3i>> BuffUtil::GetDirRectanglePoints(const Ground_tile& groundTile,
                                                                  const FarmBuff_Data& farmBuffData,
                                                                  Vec3i cellPos, bool isTurn) {
  const auto parts = Split(farmBuffData.BuffRangeParam, '|');
  // The parameter holds side and length in that order, as in "2|5"; any other number of parts
  // throws.
  if (parts.size() != 2) throw FormatError("");
  int side = ParseInt(parts[0]);
  const int length = ParseInt(parts[1]);
  if (isTurn) side = side == 1 ? 4 : side - 1;
  const Footprint footprint = FootprintOf(groundTile, isTurn);
  if (side < 1 || side > 4 || length <= 0 || footprint.rows <= 0 || footprint.cols <= 0)
    return std::vector<Vec3i>{};
  auto cells = GetDirSurrounded(cellPos, footprint.rows, footprint.cols, side, length);
  // BuildingIsInBuffRange looks for cells with z 0, so the cells of these two sides are flattened
  // to be found.
  if (side == 2 || side == 3) {
    for (Vec3i& cell : cells) cell.z = 0;
  }
  return cells;
}

bool BuffUtil::IsBuffBuilding(int cid) {
  // A kind without a tile answers false here, where TileOf would throw.
  if (!Ground_tile::Get(cid)) return false;
  return std::ranges::any_of(FarmBuff_Data::All(), [cid](const Ref<FarmBuff_Data>& row) {
    return row->BindType == static_cast<int>(FarmBuffBindType::Building) && row->BindId == cid;
  });
}

std::vector<Ref<FarmBuff_Data>> BuffUtil::GetAllFarmBuffDates(FarmBuffBindType bindType, int cid,
                                                              int level) {
  std::vector<Ref<FarmBuff_Data>> rows;
  for (const auto& row : FarmBuff_Data::All()) {
    if (row->BindType == static_cast<int>(bindType) && row->BindId == cid &&
        row->BuffRangeType != static_cast<int>(FarmBuffRangeType::Screen) &&
        row->BindLevel == level)
      rows.push_back(row);
  }
  return rows;
}

}  // namespace thornvale
