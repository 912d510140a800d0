/*
 * Works out which rewards of the level fund are locked, claimable or claimed, and sends the
 * claims. A claim changes nothing here by itself: the server's `LevelFundBean` arrives in
 * `UpdateData`, which extends the claimed lists, refreshes the red points and tells the views.
 * Status is derived on each call from the account level, the purchase flag and those lists, so
 * there is no stored status to keep in step.
 */
#include "activities/level_fund/level_fund_data_module.h"

#include <algorithm>

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/level_fund.h"
#include "protos/offer_records.h"
#include "tables/LevelFund.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kConfigRow = 1;
constexpr int kFirstVariant = 1;

bool Holds(const std::optional<std::vector<int>>& levels, int index) {
  return levels && std::ranges::find(*levels, index) != levels->end();
}

// An empty batch leaves an absent list absent, so absence means that no claim on that side has
// been recorded.
void Append(std::optional<std::vector<int>>& levels, const std::vector<int>& received) {
  if (received.empty()) return;
  if (!levels) levels.emplace();
  levels->insert(levels->end(), received.begin(), received.end());
}

}  // namespace

// A recorded type of 1 wins over the table. With any other record the config row's `Type` decides,
// or 0 if the row is missing.
int LevelFundDataModuleImpl::PayType() const {
  if (_recordPayType == kFirstVariant) return kFirstVariant;
  const auto config = LevelFund_Config::Get(kConfigRow);
  return config ? config->Type : 0;
}

// Refills one shared vector and returns a reference to it. A loop over the result must not call
// this again, directly or through another method, or its iterators break.
const std::vector<Ref<LevelFund_Data>>& LevelFundDataModuleImpl::LevelFundDatas() const {
  _levelFundDatas.clear();
  const int variant = PayType();
  for (const auto& row : LevelFund_Data::All()) {
    if (row->PayType == variant) _levelFundDatas.push_back(row);
  }
  return _levelFundDatas;
}

int LevelFundDataModuleImpl::AccountLevel() const {
  const auto user = UserDataModule ? UserDataModule->GetSelfUser() : nullptr;
  return user ? user->ExpLevel : 0;
}

LevelFundStatus LevelFundDataModuleImpl::GetStatus(int index, bool isPay) const {
  return GetStatus(index, AccountLevel(), isPay);
}

// The lock is tested first. At level 10, reward 12 is locked, paid reward 8 is locked until the
// fund is bought, and free reward 8 is claimable until its level is in the list.
LevelFundStatus LevelFundDataModuleImpl::GetStatus(int index, int level, bool isPay) const {
  if (index > level || (isPay && !_isPay)) return LevelFundStatus::Lock;
  return Holds(isPay ? _alreadyPayReward : _alreadyNormalReward, index)
             ? LevelFundStatus::AlreadyReceive
             : LevelFundStatus::CanReceive;
}

// The rows stand in level order, so the walk ends at the first one out of reach.
int LevelFundDataModuleImpl::GetCanReceiveCount() const {
  const int level = AccountLevel();
  int count = 0;
  for (const auto& row : LevelFundDatas()) {
    if (row->Level > level) break;
    if (GetStatus(row->Level, level, false) == LevelFundStatus::CanReceive) ++count;
    // Free and paid count apart: at level 3 with rows 1 to 3, the fund bought and only free reward
    // 1 claimed, the count is 2 + 3 = 5.
    if (_isPay && GetStatus(row->Level, level, true) == LevelFundStatus::CanReceive) ++count;
  }
  return count;
}

bool LevelFundDataModuleImpl::TryReceiveAll() {
  if (GetCanReceiveCount() <= 0) return false;
  NetManager::Post(protos::TryReceiveLevelFundReward_C{});
  return true;
}

bool LevelFundDataModuleImpl::TryReceiveOnce(int index, bool isPay) {
  if (isPay && !_isPay) return false;
  if (GetStatus(index, isPay) != LevelFundStatus::CanReceive) return false;
  protos::TryReceiveOneceLevelFuncReward_C request;
  request.index = index;
  request.isPay = isPay;
  NetManager::Post(request);
  return true;
}

// Ignores the account level, so rewards still out of reach count as left. It turns false only when
// both lists hold the level of each row.
bool LevelFundDataModuleImpl::IsHaveReceiveRewards() const {
  if (!_alreadyNormalReward || !_alreadyPayReward) return true;
  return std::ranges::any_of(LevelFundDatas(), [this](const auto& row) {
    return !Holds(_alreadyNormalReward, row->Level) || !Holds(_alreadyPayReward, row->Level);
  });
}

bool LevelFundDataModuleImpl::IsOpen(int) const {
  return UserDataModule && UnlockUtil::IsUnlockById(_unLockId) &&
         (!_isPay || IsHaveReceiveRewards());
}

void LevelFundDataModuleImpl::Loaded() {
  RedManager::Instance().RegisterRedType(
      RedConst::Common_Level_Fund,
      {this, [this](const std::string&) { return GetCanReceiveCount(); }});
}

void LevelFundDataModuleImpl::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP,
            {this, [] {
               RefreshReds();
               RedManager::Instance().Refresh(RedConst::Main_Ui_OperatingGift_Center);
             }});
}

// `UpdateData` only adds to the lists and only turns `_isPay` on, so without this reset the next
// account would inherit claims and purchase.
void LevelFundDataModuleImpl::ClearAllData(bool isShutDown) {
  UpdatedDataModule::ClearAllData(isShutDown);
  _alreadyNormalReward.reset();
  _alreadyPayReward.reset();
  _isPay = false;
  RedManager::Instance().UnRegister(RedConst::Common_Level_Fund);
}

void LevelFundDataModuleImpl::UpdateData(const Ref<protos::LevelFundBean>& bean,
                                         bool hasLoginSyncAllData) {
  _recordPayType = bean->payType;
  // Only the change from unbought to bought is announced, and not during the login sync. Levels
  // that arrive twice do no harm, as `Holds` just looks for one match.
  if (!_isPay && bean->isPay) {
    _isPay = true;
    if (!hasLoginSyncAllData) Broadcast(LocalMessageType::RefreshLevelFundPay);
  }
  Append(_alreadyNormalReward, bean->alreadyNormal);
  Append(_alreadyPayReward, bean->alreadyPay);
  RefreshReds();
  if (!hasLoginSyncAllData) Broadcast(LocalMessageType::RefreshLevelFundReceive);
}

void LevelFundDataModuleImpl::RefreshReds() {
  RedManager::Instance().Refresh(RedConst::Common_Level_Fund);
  RedManager::Instance().Refresh(RedConst::Main_Ui_OperatingCenter_Main);
}

}  // namespace thornvale
