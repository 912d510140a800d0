// The rules by which the scraps features read their reward texts: a placeholder item is replaced
// first by the rows of the running activity, then by the group's own replacement.
#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "activities/scraps/scraps_battle_pass.h"
#include "activities/scraps/scraps_data.h"
#include "core/container.h"
#include "protos/activity_records.h"
#include "tables/LimitTimeActivity.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kScrapsActivityType = 21;
// Positions 0, 1 and 2 in the list of gifts still to come count as near.
constexpr int kWindow = 3;

// The fields are filled by position in ApplyOwn and ApplyRow, so their order must not change
// without changing both.
struct Replacement {
  int itemId, type, id, coe;
};

// Matching is by id alone, and the entry's type, id and count are all rewritten. With {100, type,
// 200, 3}, an entry of 5 of item 100 becomes 15 of item 200. Once rewritten, it no longer matches
// a later rule for item 100.
void Apply(std::vector<AssetsEntry>& entries, const Replacement& replacement) {
  for (AssetsEntry& entry : entries) {
    if (entry.id != replacement.itemId) continue;
    entry = {static_cast<AssetsType>(replacement.type), replacement.id,
             entry.count * replacement.coe};
  }
}

// A template because the paper's and the pass's config rows are different types with the same four
// columns. A null config leaves the entries as they are.
template <class Row>
void ApplyOwn(std::vector<AssetsEntry>& entries, const Row* config) {
  if (config)
    Apply(entries, {config->ItemId, config->ReplaceType, config->ReplaceId, config->ReplaceCoe});
}

void ApplyRow(std::vector<AssetsEntry>& entries, const ScrapsPaper_RewardReplaceConfig& row) {
  Apply(entries, {row.ItemId, row.ReplaceType, row.ReplaceId, row.ReplaceCoe});
}

// The rows whose activity is open to the player and runs their group.
void ApplyOpenActivities(std::vector<AssetsEntry>& entries) {
  const auto registry = Injected<ILimitTimeActivityImp>();
  const auto opened = Injected<ILimitTimeActivityMag>();
  for (const auto& row : ScrapsPaper_RewardReplaceConfig::All()) {
    const auto type = static_cast<ActivityType>(row->ActivityType);
    if (!opened->LimitTimeActivityIsOpen(type, 0)) continue;
    const auto activity = registry->GetActivityInfo(type, 0);
    // The rule's row names a group as well as a type: an open activity of the right type that runs
    // another group does not bring the rule into force.
    if (!activity || !activity->activityDataInfo ||
        activity->activityDataInfo->giftGroupId != row->GroupID) {
      continue;
    }
    ApplyRow(entries, *row);
  }
}

// The second columns serve while the running pass is of the second variant.
bool SecondColumns() {
  const auto activity = Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::CopyBp, 0);
  if (!activity || !activity->activityDataInfo) return false;
  const auto pass =
      Injected<ScrapsBattlePassDataModule>()->GetData(activity->activityDataInfo->giftGroupId);
  return pass && pass->tag == 2;
}

bool HoldsItem(const std::vector<AssetsEntry>& entries, int itemId) {
  return std::ranges::any_of(entries, [itemId](const AssetsEntry& entry) {
    return entry.type == AssetsType::Item && entry.id == itemId;
  });
}

}  // namespace

namespace ScrapsConst {

// The result refers to a string inside the level row, so it must not be used after that row is
// gone. With a pass whose tag is 2, pay picks PayRewardItems_2; with another tag,
// PayRewardItems_1.
const std::string& RewardText(const ScrapsPaper_BpData& level, bool pay) {
  if (SecondColumns()) return pay ? level.PayRewardItems_2 : level.RewardItems_2;
  return pay ? level.PayRewardItems_1 : level.RewardItems_1;
}

std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_ScoreData& step, int instanceId) {
  const auto config = ScrapsPaper_Config::Get(step.Gid);
  return CovertToMultAssets(step, config.get(), instanceId);
}

std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_ScoreData& step,
                                            const ScrapsPaper_Config* config, int instanceId) {
  if (step.Item.empty()) return {};
  // The namespace must be written out: inside ScrapsConst the plain name finds the overloads
  // declared here, which hide the one that parses text.
  auto entries = thornvale::CovertToMultAssets(step.Item);
  const auto activity =
      Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::Duplicate, instanceId);
  if (activity && activity->activityDataInfo &&
      activity->GetActivityState() != ActivityState::Close) {
    for (const auto& row : ScrapsPaper_RewardReplaceConfig::All()) {
      if (row->GroupID == activity->activityDataInfo->scReplaceTbGroupId) ApplyRow(entries, *row);
    }
  }
  // Comes last so that the activity's rows take precedence. If a row turns item 100 into 200 and
  // the group's config turns 100 into 300, the entry ends as 200; with no matching row it ends as
  // 300.
  ApplyOwn(entries, config);
  return entries;
}

std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_ScoreReward& milestone) {
  const auto config = ScrapsPaper_Config::Get(milestone.GroupID);
  return CovertToMultAssets(milestone, config.get());
}

std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_ScoreReward& milestone,
                                            const ScrapsPaper_Config* config) {
  if (milestone.Reward.empty()) return {};
  auto entries = thornvale::CovertToMultAssets(milestone.Reward);
  // No island is passed in for a milestone, so the rules are chosen by the open activities and not
  // by one instance's record as for a gift.
  ApplyOpenActivities(entries);
  ApplyOwn(entries, config);
  return entries;
}

std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_BpData& level, bool pay) {
  const auto config = ScrapsPaper_BpConfig::Get(level.Gid);
  return CovertToMultAssets(level, config.get(), pay);
}

std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_BpData& level,
                                            const ScrapsPaper_BpConfig* config, bool pay) {
  const std::string& text = RewardText(level, pay);
  if (text.empty()) return {};
  auto entries = thornvale::CovertToMultAssets(text);
  ApplyOpenActivities(entries);
  ApplyOwn(entries, config);
  return entries;
}

bool ContainsItemId(const ScrapsPaper_ScoreReward& milestone, int itemId) {
  // Searches the rewards after replacement, so a placeholder that has been replaced is not found.
  return HoldsItem(CovertToMultAssets(milestone), itemId);
}

bool ContainsItemId(const ScrapsPaper_BpData& level, bool pay) {
  const auto config = ScrapsPaper_BpConfig::Get(level.Gid);
  const std::string& text = RewardText(level, pay);
  // Searches the text before replacement, because afterwards the placeholder would no longer be
  // there to find. A missing config or an empty text gives false.
  return config && !text.empty() && HoldsItem(thornvale::CovertToMultAssets(text), config->ItemId);
}

std::string GetRewardIcon(const ScrapsPaper_BpData* level, bool pay) {
  if (!level) return {};
  if (SecondColumns()) return pay ? level->PayRewardIcon_2 : level->RewardIcon_2;
  return pay ? level->PayRewardIcon_1 : level->RewardIcon_1;
}

// An island whose next three gifts offer the placeholder comes before one that offers it later
// in its chain. Entries are compared by their item, not as text.
int GetInstanceIdByReplaceId(int replaceId) {
  const auto scraps = Injected<IScrapsDataImpl>();
  // Holds the fallback while the search goes on. Suppose island 4 has no match, island 7 has one
  // at position 5 and island 9 one at position 1: 4 is remembered, then 7 takes its place, then 9
  // is returned at once. Without island 9 the result is 7.
  int remembered = 0;
  for (const auto& activity : Injected<ILimitTimeActivityImp>()->GetOpenActivityInfoList()) {
    const auto& record = activity->activityDataInfo;
    if (!record || record->activityType != static_cast<int>(ActivityType::Duplicate) ||
        activity->GetActivityState() == ActivityState::Close) {
      continue;
    }
    if (record->scReplaceTbGroupId != replaceId) continue;
    // A replacement group without a single row in the table makes every island be skipped, and the
    // result is then 0.
    const bool replaced =
        std::ranges::any_of(ScrapsPaper_RewardReplaceConfig::All(),
                            [&](const auto& row) { return row->GroupID == replaceId; });
    const auto paper = replaced ? scraps->GetPaperData(record->instanceId) : nullptr;
    if (!paper) continue;
    const auto config = ScrapsPaper_Config::Get(record->giftGroupId);
    const auto& texts = paper->mAllRewardItemList;
    const auto found = std::ranges::find_if(texts, [&](const std::string& text) {
      // Without a config there is no placeholder to compare with, so the first gift left counts as
      // a match.
      if (!config) return true;
      return std::ranges::any_of(
          thornvale::CovertToMultAssets(text),
          [&](const AssetsEntry& entry) { return entry.id == config->ItemId; });
    });
    // The list holds the gifts not yet exchanged in chain order and the search stops at the first
    // match, so this position is the number of exchanges that come before that gift.
    if (found != texts.end() && found - texts.begin() < kWindow) return record->instanceId;
    // A late match replaces whatever was remembered, even an earlier late match; an island without
    // a match is kept just when nothing is remembered yet.
    if (found != texts.end() || remembered == 0) remembered = record->instanceId;
  }
  return remembered;
}

std::vector<Ref<LimitTimeActivity_ChangeBg>> GetBgList(const ScrapsPaper_ThemeConfig& theme) {
  std::vector<Ref<LimitTimeActivity_ChangeBg>> rows;
  for (const auto& row : LimitTimeActivity_ChangeBg::All()) {
    // The background ids are shared out per activity type, so the id alone would not be enough to
    // pick the paper's rows.
    if (row->ActivityType == kScrapsActivityType && row->BgId == theme.Id) rows.push_back(row);
  }
  return rows;
}

}  // namespace ScrapsConst
}  // namespace thornvale
