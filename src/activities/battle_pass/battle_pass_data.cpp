#include "activities/battle_pass/battle_pass_data.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/battle_pass/battle_pass_data_module.h"
#include "activities/battle_pass/pass_rewards.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/game.h"
#include "net/net_manager.h"
#include "protos/activity_records.h"
#include "protos/battle_pass.h"
#include "sdk/sdk_service.h"
#include "tables/BattlePass.h"
#include "tables/Item.h"
#include "ui/base_ui_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kPayView[] = "BattlePassPayRewardView";

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

void BattlePassData::Init(const protos::TryGetBattlePassData_S& data) {
  dropItemPosGO.clear();
  getRewardIds = data.getRewardIds;
  getPayRewardIds = data.getPayRewardIds;
  isGetFreeReward = data.isGetFreeReward;
  isGetFinalReward = data.isGetFinalReward;
  isPay = data.isPay;
}

void BattlePassData::Init(const ActivityInfo& activityInfo) {
  const auto& record = activityInfo.activityDataInfo;
  configData = record ? BattlePass_Config::Get(record->giftGroupId) : nullptr;
  icon = record ? record->icon : 0;
  RedManager::Instance().Refresh(RedConst::Main_Ui_BattlePass_Center);
}

void BattlePassData::TryGetBattlePassData_S(const protos::TryGetBattlePassData_S& response) {
  Init(response);
  if (const auto info = Injected<BattlePassDataModule>()->GetInfo()) Init(*info);
}

void BattlePassData::TryGetBattlePassReward_C(BattlePassRewardType rewardType, int bpId) const {
  protos::TryGetBattlePassReward_C request;
  request.bpId = bpId;
  request.rewardType = static_cast<int>(rewardType);
  NetManager::Post(request);
}

void BattlePassData::SetDropItemPosGO(BattlePassRewardType rewardType, Handle<Node> go) {
  dropItemPosGO[rewardType] = std::move(go);
}

void BattlePassData::TryGetBattlePassReward_S(const protos::TryGetBattlePassReward_S& response) {
  const auto row = BattlePass_Data::Get(response.bpId);
  switch (static_cast<BattlePassRewardType>(response.rewardType)) {
    case BattlePassRewardType::SmallRewardType:
      isGetFreeReward = true;
      if (configData)
        Drop(BattlePassRewardType::SmallRewardType, CovertToMultAssets(configData->smallReward));
      return;
    case BattlePassRewardType::PayRewardType:
      getPayRewardIds.push_back(response.bpId);
      if (row) Drop(BattlePassRewardType::PayRewardType, CovertToMultAssets(row->PayRewardItems));
      return;
    case BattlePassRewardType::FreeRewardType:
      getRewardIds.push_back(response.bpId);
      if (row) Drop(BattlePassRewardType::FreeRewardType, CovertToMultAssets(row->RewardItems));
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

void BattlePassData::Drop(BattlePassRewardType rewardType,
                          const std::vector<AssetsEntry>& rewards) const {
  const auto origin = dropItemPosGO.find(rewardType);
  PassRewards::Drop(rewards, origin == dropItemPosGO.end() ? Handle<Node>() : origin->second);
}

void BattlePassData::Purchase() {
  if (!configData) return;
  Game::Sdk()->Purchase(
      configData->PurchaseId,
      {this, [this] {
         isPay = true;
         EventSystem::Instance().Dispatch(LocalMessageType::BattlePassPayRewardView_PaySuccess);
         PassRewards::ClosePayViewLater(kPayView);
       }});
}

void BattlePassData::TryGetBattlePassUpLev_C() const {
  NetManager::Post(protos::TryGetBattlePassUpLev_C{});
}

bool BattlePassData::HaveDiamondReward(const std::string& rewards) {
  return PassRewards::HaveDiamonds(CovertToMultAssets(rewards));
}

// The final reward counts once the pass's own last level is reached, wherever its rows stand in
// the table.
bool BattlePassData::IsHaveDiamondReward() const {
  if (!configData) return false;
  if (!isGetFreeReward && HaveDiamondReward(configData->smallReward)) return true;
  const auto levels = Levels();
  for (const auto& row : levels) {
    if (row->AllExperience > curScore) continue;
    if (!IsFreeTaken(row->ID) && HaveDiamondReward(row->RewardItems)) return true;
    if (isPay && !IsPaidTaken(row->ID) && HaveDiamondReward(row->PayRewardItems)) return true;
  }
  const bool lastReached = !levels.empty() && levels.back()->AllExperience <= curScore;
  return lastReached && isPay && !isGetFinalReward &&
         HaveDiamondReward(configData->finalRewardItems);
}

std::string BattlePassData::GetBPNameKey() const { return configData ? configData->name : ""; }
std::string BattlePassData::GetBPIconKey() const { return configData ? configData->Icon : ""; }
std::string BattlePassData::GetBPTipsIcon2Key() const {
  return configData ? configData->TipIcon2 : "";
}

std::string BattlePassData::GetBPScoreIconKey() const {
  const auto item = configData ? Item_items::Get(configData->PointID) : nullptr;
  return item ? item->icon : "";
}

std::vector<Ref<BattlePass_Data>> BattlePassData::Levels() const {
  std::vector<Ref<BattlePass_Data>> levels;
  if (!configData) return levels;
  for (const auto& row : BattlePass_Data::All()) {
    if (row->Gid == configData->ID) levels.push_back(row);
  }
  return levels;
}

bool BattlePassData::IsPaidTaken(int bpId) const { return Holds(getPayRewardIds, bpId); }
bool BattlePassData::IsFreeTaken(int bpId) const { return Holds(getRewardIds, bpId); }

}  // namespace thornvale
