#pragma once

#include <optional>
#include <vector>

#include "buildings/buffs/buff_data_module.h"
#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

// The buffs that buildings give to the buildings around them: their rows, the cells they reach,
// and the markers and glow that show them on the island.
class BuffUtil {
 public:
  // Whether buildings of this kind carry a building-bound buff.
  static bool IsBuffBuilding(int cid);
  // The range markers of every buff building on the island, and their end.
  static void ShowAllBuffBuildingCursor();
  static void HideAllBuffBuildingCursor();
  // The range markers of the kind's buffs for a building of it standing at the cell.
  static std::optional<std::vector<int>> GeneralBindRangeCursor(FarmBuffBindType bindType, int cid,
                                                                Vec3i cellPos, bool isTurn,
                                                                int level);
  static void RecycleCursor(const std::vector<int>& serialIds);
  static std::vector<Ref<FarmBuff_Data>> GetAllFarmBuffDates(FarmBuffBindType bindType, int cid,
                                                             int level);
  // The cells that a buff of that row covers from a building of that kind at the cell; none for
  // the whole island.
  static std::optional<std::vector<Vec3i>> GetBuildingBindAllPoints(
      const Ref<Ground_tile>& groundTile, const Ref<FarmBuff_Data>& farmBuffData, Vec3i cellPos,
      bool isTurn);
  static bool IsCanUseBuffByBuilding(const Ref<FarmBuff_Data>& farmBuffData, bool isFullScreen,
                                     int x, int y, int cid, bool isTurn,
                                     const std::optional<std::vector<Vec3i>>& range);
  // The glow on an object and everything under it.
  static void ShowBrightness(Handle<Node> go);
  static void HideBrightness(Handle<Node> go);
};

}  // namespace thornvale
