/*
 * Holds the player's state in the battle pass: the claims come from the server's replies, the
 * config row from the activity's record. A claim is posted once BeginClaim lets it through, and
 * its reply marks the reward as taken and shows it. Buying goes through the platform SDK, whose
 * callback sets isPay. Until an activity has supplied configData, the texts and levels are empty
 * and nothing can be bought.
 */
#include "activities/battle_pass/battle_pass_data.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/battle_pass/battle_pass_data_module.h"
#include "activities/battle_pass/battle_pass_ids.h"
#include "activities/battle_pass/pass_rewards.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/game.h"
#include "net/net_manager.h"
#include "protos/activity_records.h"
#include "protos/battle_pass.h"
#include "services/platform/sdk_service.h"
#include "tables/BattlePass.h"
#include "tables/Item.h"
#include "ui/base_ui_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kPayView[] = "BattlePassPayRewardView";

}  // namespace

void BattlePassData::Init(const protos::TryGetBattlePassData_S& data) { TakeClaims(data); }

void BattlePassData::Init(const ActivityInfo& activityInfo) {
  const auto& record = activityInfo.activityDataInfo;
  // The record's giftGroupId picks the config row. Without a record both fields are cleared, and
  // the red dot is refreshed last, once they are set.
  configData = record ? BattlePass_Config::Get(record->giftGroupId) : nullptr;
  icon = record ? record->icon : 0;
  RedManager::Instance().Refresh(RedConst::Main_Ui_BattlePass_Center);
}

void BattlePassData::TryGetBattlePassData_S(const protos::TryGetBattlePassData_S& response) {
  // Claims go in before the activity, because the second Init refreshes the red dot. With no
  // current activity the earlier config stays.
  Init(response);
  if (const auto info = Injected<BattlePassDataModule>()->GetInfo()) Init(*info);
}

void BattlePassData::TryGetBattlePassReward_C(BattlePassRewardType rewardType, int bpId) {
  if (!BeginClaim(rewardType, bpId)) return;
  protos::TryGetBattlePassReward_C request;
  request.bpId = bpId;
  request.rewardType = static_cast<int>(rewardType);
  NetManager::Post(request);
}

// The claim is marked even when its row or config is missing; only the display is left out. Level
// claims are kept by bpId in separate lists for pay and free, so one level can be in both, while
// the small and final rewards are single flags.
void BattlePassData::TryGetBattlePassReward_S(const protos::TryGetBattlePassReward_S& response) {
  const auto row = BattlePass_Data::Get(response.bpId);
  switch (static_cast<BattlePassRewardType>(response.rewardType)) {
    case BattlePassRewardType::SmallRewardType:
      isGetFreeReward = true;
      if (configData)
        DropReward(BattlePassRewardType::SmallRewardType,
                   CovertToMultAssets(configData->smallReward));
      return;
    case BattlePassRewardType::PayRewardType:
      getPayRewardIds.push_back(response.bpId);
      if (row)
        DropReward(BattlePassRewardType::PayRewardType, CovertToMultAssets(row->PayRewardItems));
      return;
    case BattlePassRewardType::FreeRewardType:
      getRewardIds.push_back(response.bpId);
      if (row)
        DropReward(BattlePassRewardType::FreeRewardType, CovertToMultAssets(row->RewardItems));
      return;
    case BattlePassRewardType::FinalRewardType:
      isGetFinalReward = true;
      if (configData) {
        OpenView("RewardView",
                 RewardModule(CovertToMultAssets(configData->finalRewardItems), {}, true));
      }
      return;
  }
}

void BattlePassData::Purchase() {
  if (!configData) return;
  Game::Sdk()->Purchase(
      configData->PurchaseId,
      {this, [this] {
         // Set before the event goes out, so that its listeners already see the pass as paid.
         isPay = true;
         EventSystem::Instance().Dispatch(BattlePassIds::BattlePassPayRewardView_PaySuccess);
         PassRewards::ClosePayViewLater(kPayView);
       }});
}

void BattlePassData::TryGetBattlePassUpLev_C() const {
  NetManager::Post(protos::TryGetBattlePassUpLev_C{});
}

bool BattlePassData::HaveDiamondReward(const std::string& rewards) {
  return PassRewards::HaveDiamonds(CovertToMultAssets(rewards));
}

bool BattlePassData::IsHaveDiamondReward() const {
  if (!configData) return false;
  std::vector<PassLevelRewards> levels;
  // Every level goes in with its experience and both reward sets, whether reached or not;
  // HasDiamondReward gets curScore to weigh them.
  for (const auto& row : Levels()) {
    levels.push_back({row->ID, row->AllExperience, CovertToMultAssets(row->RewardItems),
                      CovertToMultAssets(row->PayRewardItems)});
  }
  return HasDiamondReward(CovertToMultAssets(configData->smallReward), levels, curScore,
                          CovertToMultAssets(configData->finalRewardItems));
}

std::string BattlePassData::GetBPNameKey() const { return configData ? configData->name : ""; }
std::string BattlePassData::GetBPIconKey() const { return configData ? configData->Icon : ""; }
std::string BattlePassData::GetBPTipsIcon2Key() const {
  return configData ? configData->TipIcon2 : "";
}

std::string BattlePassData::GetBPScoreIconKey() const {
  // The score has no icon of its own in the config: PointID leads to an item, whose icon is used.
  const auto item = configData ? Item_items::Get(configData->PointID) : nullptr;
  return item ? item->icon : "";
}

std::vector<Ref<BattlePass_Data>> BattlePassData::Levels() const {
  std::vector<Ref<BattlePass_Data>> levels;
  if (!configData) return levels;
  for (const auto& row : BattlePass_Data::All()) {
    // Levels of all passes share one table, and Gid ties a row to its config; table order is kept.
    if (row->Gid == configData->ID) levels.push_back(row);
  }
  return levels;
}

}  // namespace thornvale
