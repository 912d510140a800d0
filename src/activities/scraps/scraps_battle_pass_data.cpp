/*
 * Keeps the record of one scraps pass: fills it from the server's message and the tables, answers
 * the views' questions, and carries out claims and the purchase. Init has to run before the
 * getters are of use, since they read the table rows it looks up; where a row is missing they fall
 * back to zero, an empty string or an empty list. A claim leaves through TryGetActivityBpReward_C
 * and is booked only when TryGetActivityBpReward_S handles the reply. Views learn of a purchase or
 * a level-up through local events.
 */
#include <algorithm>

#include "activities/activity_info.h"
#include "activities/battle_pass/pass_rewards.h"
#include "activities/limit_time_activity.h"
#include "activities/scraps/scraps_battle_pass.h"
#include "activities/scraps/scraps_data.h"
#include "core/event_system.h"
#include "core/game.h"
#include "devtools/is_gm.h"
#include "net/net_manager.h"
#include "player/item_data_module.h"
#include "protos/activity_records.h"
#include "protos/battle_pass.h"
#include "services/platform/sdk_service.h"
#include "tables/Item.h"
#include "tables/ScrapsPaper.h"
#include "ui/base_ui_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kPayView[] = "ScrapsBattlePassPayRewardView";
constexpr char kPassView[] = "ScrapsBattlePassView";
constexpr char kViewFolder[] = "Prefab/UI/ScrapsBattlePassView/";
constexpr int kSecondVariant = 2;

}  // namespace

// Read from the player's items at each call and not cached, so it follows gains and spending at
// once. Without a theme there is no points item to count, and the score is 0, as it is after
// Reset.
int ScrapsBattlePassData::curScore() const {
  return themeData ? Injected<IItemDataModule>()->getItemNumById(themeData->PointID) : 0;
}

// The price tier is the pass's own.
int ScrapsBattlePassData::GetPurchaseId() const {
  if (!configData) return 0;
  // A tag of 2 picks PurchaseId_2; any other value, 0 included, picks PurchaseId_1.
  return tag == kSecondVariant ? configData->PurchaseId_2 : configData->PurchaseId_1;
}

int ScrapsBattlePassData::configData_PointID() const { return themeData ? themeData->PointID : 0; }

// Takes one column of each table as pointers to members, so that the getters below share a single
// rule. The theme wins as soon as its row exists: an empty theme column is returned empty and does
// not fall back to the config. With neither row the result is an empty string.
std::string ScrapsBattlePassData::ThemeOr(std::string ScrapsPaper_ThemeConfig::* theme,
                                          std::string ScrapsPaper_BpConfig::* config) const {
  if (themeData) return (*themeData).*theme;
  return configData ? (*configData).*config : std::string();
}

using Theme = ScrapsPaper_ThemeConfig;
using Config = ScrapsPaper_BpConfig;

// The two tables name their columns differently here, tileDesc against name, so the pair has to be
// matched by hand.
std::string ScrapsBattlePassData::configData_name() const {
  return ThemeOr(&Theme::tileDesc, &Config::name);
}
std::string ScrapsBattlePassData::configData_desc() const {
  return ThemeOr(&Theme::ActivityDesc, &Config::desc);
}
std::string ScrapsBattlePassData::configData_StartItemBgPath() const {
  return ThemeOr(&Theme::StartItemBgPath, &Config::StartItemBgPath);
}
std::string ScrapsBattlePassData::configData_StartItemPath() const {
  return ThemeOr(&Theme::StartItemPath, &Config::StartItemPath);
}
std::string ScrapsBattlePassData::configData_EndItemPath() const {
  return ThemeOr(&Theme::EndItemPath, &Config::EndItemPath);
}
std::string ScrapsBattlePassData::configData_BgPath() const {
  return ThemeOr(&Theme::BgPath, &Config::BgPath);
}
std::string ScrapsBattlePassData::configData_TopPath() const {
  return ThemeOr(&Theme::TopPath, &Config::TopPath);
}
std::string ScrapsBattlePassData::configData_TipsPath() const {
  return ThemeOr(&Theme::TipsPath, &Config::TipsPath);
}
// The tables hold this path relative to the view's folder, and GetPath puts the folder in front. A
// column value of "A" becomes "Prefab/UI/ScrapsBattlePassView/A"; the getters above return their
// column as it stands.
std::string ScrapsBattlePassData::configData_ItemPath() const {
  return GetPath(ThemeOr(&Theme::ItemPath, &Config::ItemPath));
}
std::string ScrapsBattlePassData::configData_PayRewardItemPath() const {
  return GetPath(ThemeOr(&Theme::PayRewardItemPath, &Config::PayRewardItemPath));
}

std::string ScrapsBattlePassData::GetPath(const std::string& path) { return kViewFolder + path; }

// This key and the two after it come from the config row even when the pass has a theme, unlike
// configData_name.
std::string ScrapsBattlePassData::GetBPNameKey() const {
  return configData ? configData->name : "";
}
std::string ScrapsBattlePassData::GetBPIconKey() const {
  return configData ? configData->Icon : "";
}
std::string ScrapsBattlePassData::GetBPTipsIcon2Key() const {
  return configData ? configData->TipIcon2 : "";
}

std::string ScrapsBattlePassData::GetBPScoreIconKey() const {
  // The config row decides whether there is an icon at all, but the item is the theme's points
  // item. Without a theme the lookup runs with id 0.
  const auto item = configData ? Item_items::Get(configData_PointID()) : nullptr;
  return item ? item->icon : "";
}

std::vector<Ref<ScrapsPaper_BpData>> ScrapsBattlePassData::Levels() const {
  std::vector<Ref<ScrapsPaper_BpData>> levels;
  if (!configData) return levels;
  for (const auto& row : ScrapsPaper_BpData::All()) {
    // Gid ties a level to its pass. The loop keeps the table's order, which Levels promises its
    // callers.
    if (row->Gid == configData->ID) levels.push_back(row);
  }
  return levels;
}

void ScrapsBattlePassData::Init(const protos::ActivityBpData& data) {
  // The claims are taken over from the message, while the rows below are looked up afresh. Both
  // config rows share the group id as their key; the theme has an id of its own. Any of the three
  // may come back null, which the getters allow for.
  TakeClaims(data);
  config = ScrapsPaper_Config::Get(data.groupId);
  configData = ScrapsPaper_BpConfig::Get(data.groupId);
  themeData = ScrapsPaper_ThemeConfig::Get(data.themeId);
  activityId = data.aid;
  activityType = data.activityType;
  instanceId = data.instanceId;
  groupId = data.groupId;
  themeId = data.themeId;
  overflowScore = data.overflowScore;
  tag = data.tag;
}

// Clears the claims, the bought state and the rows that the texts and the score depend on. The
// group id, theme id, config, tag and overflow score keep their values until the next Init
// overwrites them.
void ScrapsBattlePassData::Reset() {
  canGetRewardNum = 0;
  getRewardIds.clear();
  getPayRewardIds.clear();
  isGetFreeReward = isGetFinalReward = isPay = false;
  configData = nullptr;
  themeData = nullptr;
  activityId = 0;
  activityType = 0;
  instanceId = 0;
}

bool ScrapsBattlePassData::IsHaveDiamondReward() const {
  if (!configData) return false;
  std::vector<PassLevelRewards> levels;
  for (const auto& row : Levels()) {
    // The order within the braces matters: the level's id, the score it needs, its free rewards,
    // then its paid ones.
    levels.push_back({row->ID, row->AllExperience, ScrapsConst::CovertToMultAssets(*row, false),
                      ScrapsConst::CovertToMultAssets(*row, true)});
  }
  return HasDiamondReward(CovertToMultAssets(configData->smallReward), levels, curScore(),
                          CovertToMultAssets(configData->finalRewardItems));
}

void ScrapsBattlePassData::TryGetActivityBpReward_C(ScrapsBattlePassRewardType rewardType,
                                                    int bpId) {
  // BeginClaim may refuse, and then nothing is sent. No claim is recorded in this method, so a
  // request without a reply leaves the lists as they were.
  if (!BeginClaim(rewardType, bpId)) return;
  protos::TryGetActivityBpReward_C request;
  request.activityType = activityType;
  // The request's instanceId carries the pass's group id, not the record's own instanceId field.
  request.instanceId = groupId;
  request.bpId = bpId;
  request.rewardType = static_cast<int>(rewardType);
  NetManager::Post(request);
}

void ScrapsBattlePassData::TryGetActivityBpReward_S(
    const protos::TryGetActivityBpReward_S& response) {
  const auto row = ScrapsPaper_BpData::Get(response.bpId);
  const auto type = static_cast<ScrapsBattlePassRewardType>(response.rewardType);
  switch (type) {
    case ScrapsBattlePassRewardType::SmallRewardType:
      // This reward belongs to the whole pass and not to a level, so a flag records it and the
      // reply's bpId plays no part.
      isGetFreeReward = true;
      if (configData) DropReward(type, CovertToMultAssets(configData->smallReward));
      return;
    case ScrapsBattlePassRewardType::PayRewardType:
      // The claim is booked even if the level's row is not in the table; the drop then gets an
      // empty list. The free case below works the same way with its own list of ids.
      getPayRewardIds.push_back(response.bpId);
      DropReward(type,
                 row ? ScrapsConst::CovertToMultAssets(*row, true) : std::vector<AssetsEntry>{});
      return;
    case ScrapsBattlePassRewardType::FreeRewardType:
      getRewardIds.push_back(response.bpId);
      DropReward(type,
                 row ? ScrapsConst::CovertToMultAssets(*row, false) : std::vector<AssetsEntry>{});
      return;
    case ScrapsBattlePassRewardType::FinalRewardType: {
      // Set before the check for an empty reply, so the claim counts even when there is nothing to
      // show. What is shown comes from the server's blindBoxAssets and not from the config's
      // finalRewardItems, and it opens in a reward view instead of going through DropReward.
      isGetFinalReward = true;
      if (response.blindBoxAssets.empty()) return;
      std::vector<RewardTemplate> rewards;
      for (const auto& asset : response.blindBoxAssets) rewards.emplace_back(*asset);
      OpenView("RewardView", RewardModule(std::move(rewards), {}, true));
      return;
    }
  }
}

void ScrapsBattlePassData::Purchase() {
  Game::Sdk()->Purchase(GetPurchaseId(),
                        {this, [this] {
                           // Set before the event goes out, so that listeners redrawing on it
                           // already find the pass paid. The pay view is closed afterwards, with a
                           // delay.
                           isPay = true;
                           EventSystem::Instance().Dispatch(
                               LocalMessageType::ScrapsBattlePassPayRewardView_PaySuccess);
                           PassRewards::ClosePayViewLater(kPayView);
                         }});
}

void ScrapsBattlePassData::InitTestData(int giftGroupId) {
  if (!IsGM::Get()) return;
  // Only the config row is swapped. A theme already loaded stays in place and still supplies the
  // texts and paths.
  configData = ScrapsPaper_BpConfig::Get(giftGroupId);
  // The view shows the record it is given; without one it would keep the last it showed.
  OpenView(kPassView, Ref<ScrapsBattlePassData>(this));
}

// Sends the event alone: the score and the claims stay as they are, so views act out a level-up
// without one having happened.
void ScrapsBattlePassData::TestUpLev() const {
  if (!IsGM::Get()) return;
  EventSystem::Instance().Dispatch(LocalMessageType::ScrapsBattlePassPayRewardView_UpLevSuccess);
}

void ScrapsBattlePassData::TestPay() {
  if (!IsGM::Get()) return;
  // Changes this record locally and posts nothing to the server. The same event as after a real
  // purchase follows, but here the pay view closes at once.
  isPay = true;
  EventSystem::Instance().Dispatch(LocalMessageType::ScrapsBattlePassPayRewardView_PaySuccess);
  BaseUIView::CloseView(kPayView);
}

}  // namespace thornvale
