/*
 * Tracks the player's online time against the OnlineReward table and claims the reward of the
 * current step. OnLoginCallBack loads the level limit and the thresholds, which must be there
 * before Initialize takes the server's time and step from the login data or an info reply.
 * Threshold picks the step's time, and the countdown, the progress and the claim check all compare
 * Elapsed with it. A claim raises _claiming until OnPaid receives the answer, stores the next step
 * and shows the drops.
 */
#include "activities/online_reward/online_reward_data_module.h"

#include <algorithm>

#include "config/common_cfg.h"
#include "core/event_object.h"
#include "core/game.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/assets.h"
#include "protos/login.h"
#include "protos/online_reward.h"
#include "tables/OnlineReward.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "util/assets_entry.h"

namespace thornvale {
namespace {

constexpr int kNone = -1;
constexpr char kLimitKey[] = "limit_OnlineReward";

Ref<OnlineReward_Data> StepRow(int step) { return OnlineReward_Data::Get(step); }

}  // namespace

void OnLineRewardDataModule::Loaded() { _allTime.clear(); }

void OnLineRewardDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetOnlineRewardInfo_C::kId, {this, &OnLineRewardDataModule::OnInfo});
  BindEvent(protos::GetOnlineReward_C::kId, {this, &OnLineRewardDataModule::OnPaid});
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, {this, &OnLineRewardDataModule::OnLevelUp});
  BindEvent(LocalMessageType::LoginSuccessful, {this, &OnLineRewardDataModule::OnLogin});
}

void OnLineRewardDataModule::OnLoginCallBack() {
  _limitLevel = CommonCfg::Instance().GetInt(kLimitKey);
  _allTime.clear();
  for (const auto& row : OnlineReward_Data::All()) _allTime.push_back(row->Time);
  // The Time of the last row, not a sum over the rows, so the table's order matters here.
  _sumTimer = _allTime.empty() ? 0 : _allTime.back();
}

void OnLineRewardDataModule::ClearAllData(bool) {
  // With the start mark down, a later level-up may request the info again.
  _isStartTime = false;
  _claiming = false;
  _onlineTime = 0;
}

int OnLineRewardDataModule::Threshold() const {
  if (_allTime.empty()) return 0;
  // Steps count from 1. With times 60, 180 and 300, step 2 gives 180, steps 0 and -1 fall back to
  // 60, and step 9 stays at 300. The check for an empty table comes first because clamp needs an
  // upper bound not below the lower.
  const int at = std::clamp(_rewardID - 1, 0, static_cast<int>(_allTime.size()) - 1);
  return _allTime[at];
}

int OnLineRewardDataModule::OnLineTime() const {
  const int elapsed = Elapsed();
  const int threshold = Threshold();
  return elapsed <= threshold ? threshold - elapsed : threshold;
}

float OnLineRewardDataModule::CurProgress() const {
  // Reached when the reported time is at or past the last row's Time, and also after ClearAllData;
  // the bar then shows full.
  if (_onlineTime <= 0) return 1;
  const int elapsed = Elapsed();
  const int threshold = Threshold();
  // Returns before the division, which also covers a threshold of 0 with nothing elapsed.
  // Otherwise 45 of 60 gives 0.75.
  if (elapsed >= threshold) return 1;
  return static_cast<float>(elapsed) / static_cast<float>(threshold);
}

std::string OnLineRewardDataModule::Reward() const {
  const auto row = StepRow(_rewardID);
  return row ? row->RewardID : std::string();
}

float OnLineRewardDataModule::Scale() const {
  const auto row = StepRow(_rewardID);
  return row ? row->Scale : 0;
}

void OnLineRewardDataModule::ReqGetOnlineReward() {
  // A second press while the answer is pending is dropped without a tip, so one step is not
  // requested twice.
  if (_claiming) return;
  // Only a positive step can be claimed; -1 and 0 get the hint, just like a step whose time has
  // not come.
  if (_rewardID > 0 && Elapsed() >= Threshold()) {
    _claiming = true;
    NetManager::Post(protos::GetOnlineReward_C{});
    return;
  }
  Tip::T(Game::Localize("OnlineReward_Hint"));
}

void OnLineRewardDataModule::Initialize(int onlineTime, int rewardId) {
  _onlineTimeRecord = onlineTime;
  SetRewardID(rewardId);
  _isStartTime = true;
  // With 300 as the last row's Time and 120 reported, 180 remains.
  _onlineTime = _sumTimer - onlineTime;
  // SetRewardID has already broadcast for -1, so a call broadcasts at most once, and an id of 0
  // not at all.
  if (rewardId > 0) Broadcast(LocalMessageType::RefreshOnlineTime);
}

void OnLineRewardDataModule::SetRewardID(int rewardId) {
  _rewardID = rewardId;
  if (rewardId == kNone) Broadcast(LocalMessageType::RefreshOnlineTime);
}

void OnLineRewardDataModule::OnInfo(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  if (const auto reply =
          event.Data<NetResponsePackage>().GetData<protos::GetOnlineRewardInfo_S>()) {
    Initialize(reply->onlineTime, reply->rewardId);
  }
}

// The server has granted the step, or refused it; what it paid only flies.
void OnLineRewardDataModule::OnPaid(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  // Lowered before the reply is examined, so that an answer without data does not block later
  // claims.
  _claiming = false;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetOnlineReward_S>();
  if (!reply) return;
  SetRewardID(reply->rewardId);
  for (const auto& asset : reply->assets) {
    if (!asset) continue;
    // Currencies and items need different drop settings; assets of another type are passed over.
    if (asset->AssetsType == static_cast<int>(AssetsType::Currency)) {
      DropHelper::Drop(DropSetting(static_cast<CurrencyType>(asset->AssetsCid), asset->AssetsNum),
                       {});
    } else if (asset->AssetsType == static_cast<int>(AssetsType::Item)) {
      DropHelper::Drop(DropSetting(asset->AssetsCid, asset->AssetsNum), {});
    }
  }
}

// A level-up that jumps past the limit opens the ladder as well as one that lands on it.
void OnLineRewardDataModule::OnLevelUp() {
  // Once Initialize has run, further level-ups do not ask again.
  if (!_isStartTime && SelfLevel() >= _limitLevel) {
    NetManager::Post(protos::GetOnlineRewardInfo_C{});
  }
}

void OnLineRewardDataModule::OnLogin(const EventObject& event) {
  const auto login = event.m_eventData.GetOr<Ref<protos::LoginResponseData>>();
  // A player below the limit starts nothing at login; OnLevelUp requests the info when the level
  // is reached.
  if (!login || !login->onlineRewardData || SelfLevel() < _limitLevel) return;
  Initialize(login->onlineRewardData->onlineTime, login->onlineRewardData->rewardId);
}

}  // namespace thornvale
