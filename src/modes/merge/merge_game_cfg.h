#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"
#include "modes/merge/merge_game_const.h"

namespace thornvale {

struct Merge_Reward;
struct Merge_InfoMap;

// The merge board's tables, and the weighted draw of the next item. Reached as ShortName::MergeCfg.
class MergeGameCfg : public Singleton<MergeGameCfg> {
 public:
  MergeGameCfg() { Init(); }

  void Init();
  // The rows that may be drawn at the merge level of now.
  void SetMergeDataLstOfBuildingLevel();
  Ref<Merge_Reward> Get(int id) const;
  // Null when no row may be drawn.
  Ref<Merge_Reward> RandomGet();
  // 999 for a skill without a price.
  int GetSkillItemPrice(MergeGameSkillItemType tp) const;
  // The item ends its chain.
  bool IsMax(int id) const;
  // The merge level is below the item's.
  bool IsLimitLevel(int id) const;
  Ref<Merge_InfoMap> RandomMap() const;
  Ref<Merge_InfoMap> GetGuideMap() const;

  // The first eligible row with r below the running sum of weights; r is in [0, totalWeight).
  static int PickByWeight(const std::vector<int>& weights, int r);

  std::vector<Ref<Merge_Reward>> cfgs;
  int totalWeight = 0;
  std::vector<int> idList;
  std::vector<int> weightList;
  std::vector<Ref<Merge_InfoMap>> mapList;

 private:
  static int CurrentLevel();
};

// The level of the magic sandbox on the home island; 0 without one, or while no island is there.
int MergeBuildingLevel();

struct MergeGameUtils {
  // The number that "MergeGameStep" holds, read whole.
  static int GetMaxPowerNum();
  // The "x,y" of a row's offsets; none without both numbers.
  static std::optional<Vec2> ParseOffset(std::string_view text);
};

}  // namespace thornvale
