/*
 * Answers questions about the merge tables: which item to hand out, what it costs, whether it can
 * go further and which map to play. The random draw depends on the building level, so RandomGet
 * rebuilds its id and weight lists each time before it picks. Lookups that find nothing fall back
 * to a fixed value or a random map.
 */
#include "modes/merge/merge_game_cfg.h"

#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "config/common_cfg.h"
#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "modes/merge/merge_game_data_module.h"
#include "tables/Merge.h"
#include "util/string_extension.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kMissingPrice = 999;

}  // namespace

void MergeGameCfg::Init() {
  cfgs = Merge_Reward::All();
  mapList = Merge_InfoMap::All();
  SetMergeDataLstOfBuildingLevel();
}

int MergeGameCfg::CurrentLevel() {
  const auto data = GameApp::Resolve<IMergeGameDataModule>();
  return data ? data->Level() : 0;
}

// idList and weightList are filled in step, so an index picked from the weights is valid for the
// ids. Rows above the current level stay out of both and out of totalWeight.
void MergeGameCfg::SetMergeDataLstOfBuildingLevel() {
  idList.clear();
  weightList.clear();
  totalWeight = 0;
  const int level = CurrentLevel();
  for (const auto& row : cfgs) {
    if (row->BuidingLevel > level) continue;
    totalWeight += row->Weight;
    idList.push_back(row->ID);
    weightList.push_back(row->Weight);
  }
}

Ref<Merge_Reward> MergeGameCfg::Get(int id) const { return Merge_Reward::Get(id); }

// Returns the first index whose running sum exceeds r. With weights {2, 0, 3}, r of 0 or 1 gives
// index 0 and 2 to 4 give index 2. An r at or past the total gives -1.
int MergeGameCfg::PickByWeight(const std::vector<int>& weights, int r) {
  int sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (r < sum) return static_cast<int>(i);
  }
  return -1;
}

// Drawn so that each row's share is its weight, and a row of weight 0 is never drawn.
Ref<Merge_Reward> MergeGameCfg::RandomGet() {
  SetMergeDataLstOfBuildingLevel();
  if (idList.empty()) return nullptr;
  // When all weights are 0, r is 0, nothing is picked and the first row is returned.
  const int r = totalWeight > 0 ? Random::Range(0, totalWeight) : 0;
  const int picked = PickByWeight(weightList, r);
  return Get(idList.at(picked < 0 ? 0 : picked));
}

int MergeGameCfg::GetSkillItemPrice(MergeGameSkillItemType tp) const {
  const auto row = Merge_ItemPrice::Get(static_cast<int>(tp));
  return row ? row->Price : kMissingPrice;
}

// An unknown id is neither at its maximum here nor held back in IsLimitLevel.
bool MergeGameCfg::IsMax(int id) const {
  const auto row = Get(id);
  return row && row->NextID == 0;
}

bool MergeGameCfg::IsLimitLevel(int id) const {
  const auto row = Get(id);
  return row && CurrentLevel() < row->BuidingLevel;
}

Ref<Merge_InfoMap> MergeGameCfg::RandomMap() const {
  if (mapList.empty()) return nullptr;
  return mapList.at(Random::Range(0, static_cast<int>(mapList.size())));
}

Ref<Merge_InfoMap> MergeGameCfg::GetGuideMap() const {
  // A setting that is no number, or names no map in the list, ends in a random map.
  const std::optional<int> id = TryParseInt(CommonCfg::Instance().Get("MERGE_GAME_GUIDE_MAP"));
  for (const auto& map : mapList) {
    if (id && map->ID == *id) return map;
  }
  return RandomMap();
}

int MergeBuildingLevel() {
  if (!World::Current()) return 0;
  const auto data = GameApp::Resolve<IMergeGameDataModule>();
  const auto building = BuildingUtils::GetModelPosByCid(data ? data->MergeGameBuldingCid() : 0);
  return building ? building->level : 0;
}

// Parts after the second are ignored: "1.5,2,9" gives (1.5, 2). If either of the first two is not
// a number, there is no offset at all, rather than half of one.
std::optional<Vec2> MergeGameUtils::ParseOffset(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() < 2) return std::nullopt;
  const auto x = TryToFloat(parts[0]);
  const auto y = TryToFloat(parts[1]);
  if (!x || !y) return std::nullopt;
  return Vec2(*x, *y);
}

int MergeGameUtils::GetMaxPowerNum() {
  return TryParseInt(CommonCfg::Instance().Get("MergeGameStep")).value_or(0);
}

}  // namespace thornvale
