#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

// What a building's level means for it: its upgrade row, its art, and whether it can go up now.
// Each lookup takes the first matching row in table order.
class BuildingUpdateUtils {
 public:
  static Ref<BuildUpdate_data> GetDataFromCidAndLevel(int cid, int level);
  static Ref<BuildUpdate_data> GetDataFromID(int id);
  // The id of its model: the level's row's, else the kind it borrows its art from, else its own.
  static int GetPrefabFromCidAndLevel(int cid, int level);
  static int GetBuildOriginPrefab(int cid) { return GetPrefabFromCidAndLevel(cid, 1); }
  // A row with `flag` 0 keeps the first level's art.
  static int GetBuildPrefabByFlag(int cid, int level);

  enum class BuildingUpdateState { LevelLimit, Updata, StuffLimit, Max };
  struct Verdict {
    BuildingUpdateState state;
    std::string hint;
  };
  // Whether the player can start on that row's upgrade now.
  static Verdict GetBuildingUpdateState(const Ref<BuildUpdate_data>& row);
  static Verdict GetBuildingUpdateState(int id);
  // Whether the player holds every currency and item of the list.
  static bool JudgeStuffList(std::string_view stuffList);

 private:
  static int FallbackPrefab(int cid);
};

}  // namespace thornvale
