#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/buffs/buff_data_module.h"
#include "core/prelude.h"
#include "engine/scene/node.h"
#include "tables/fwd.h"

namespace thornvale {

class BuffCursorView;

// Where buffs reach: the scope tests, the cells a building's buff covers, the range markers and
// glow that show them on the island, and the lines that describe a building's buffs.
class BuffUtil {
 public:
  // The icon, the description and the value of one kind of buff, and that kind (a FarmBuffType).
  using Describe = std::tuple<std::string, std::string, std::string, int>;

  // Whether a BuffScope text admits the scope asked for; "1" (Nope) refuses at once.
  static bool IsConformScope(const std::string& scopeStr, int buffScope);
  // Whether a BuffScopeBuildingId text admits a building kind; empty admits all.
  static bool IsCanScopeBuilding(const std::string& buffScopeBuildingId, int buildingId);
  static bool IsCanUseBuffByBuilding(const Ref<FarmBuff_Data>& farmBuffData, bool isFullScreen,
                                     int x, int y, int cid, bool isTurn,
                                     const std::optional<std::vector<Vec3i>>& range);
  // Whether a building of that kind at the cell stands on a covered cell; no cells: everywhere.
  static bool BuildingIsInBuffRange(int x, int y, int cid, bool isTurn,
                                    const std::optional<std::vector<Vec3i>>& buffRange);
  static bool BuildingIsInBuffRange(const BuildingData& building,
                                    const std::optional<std::vector<Vec3i>>& buffRange);
  // The cells that a buff of that row covers from a building of that kind at the cell; none for
  // the whole island.
  static std::optional<std::vector<Vec3i>> GetBuildingBindAllPoints(
      const Ref<Ground_tile>& groundTile, const Ref<FarmBuff_Data>& farmBuffData, Vec3i cellPos,
      bool isTurn);

  // Whether buildings of this kind carry a building-bound buff.
  static bool IsBuffBuilding(int cid);
  // The ranged rows of a kind at a level, in table order.
  static std::vector<Ref<FarmBuff_Data>> GetAllFarmBuffDates(FarmBuffBindType bindType, int cid,
                                                             int level);
  // The range markers of the kind's buffs for a building of it standing at the cell, by serial
  // id; none when the kind has no ranged buff at that level.
  static std::optional<std::vector<int>> GeneralBindRangeCursor(FarmBuffBindType bindType, int cid,
                                                                Vec3i cellPos, bool isTurn,
                                                                int level);
  static int GeneralBuildingBuffBindRangeCursor(const Ref<Ground_tile>& groundTile,
                                                const Ref<FarmBuff_Data>& farmBuffData,
                                                Vec3i cellPos, bool isTurn);
  static Handle<BuffCursorView> GetCursorViewById(int serialId);
  static void RecycleCursor(const std::vector<int>& serialIds);
  // The range markers of every buff building on the island, and their end.
  static void ShowAllBuffBuildingCursor();
  static void HideAllBuffBuildingCursor();
  // The glow on an object and everything under it.
  static void ShowBrightness(Handle<Node> go);
  static void HideBrightness(Handle<Node> go);

  // One line for each kind of buff that reaches the building, its card-slot heroes' included;
  // none for no building.
  static std::optional<std::vector<Describe>> GetBuffIconAndDescribeFromBuilding(
      const std::string& buildingSid, bool isnext);
  // The value of a buff's own scope in an effect, as a plain number.
  static std::string GetBuffValueDescribe(const IBuffData& buffData, const IBuffEffect& buffEffect);

 private:
  static std::optional<std::vector<Vec3i>> GetDirRectanglePoints(const Ground_tile& groundTile,
                                                                 const FarmBuff_Data& farmBuffData,
                                                                 Vec3i cellPos, bool isTurn);
};

}  // namespace thornvale
