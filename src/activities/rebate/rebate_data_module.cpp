/*
 * Holds the player's rebate progress and turns changes to it into broadcasts, red dot refreshes
 * and flying drops. A record comes in through UpdateData, which keeps the previous count beside
 * the new one so that Drop can show the growth, and the getters answer from that stored state.
 * Claims go out through Request, which blocks further claims until OnClaimed hears the reply; paid
 * steps go through the SDK purchase instead. The first record after ClearAllData only sets the
 * baseline and flies nothing.
 */
#include "activities/operating/rebate_data_module.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/constants/c_const_enums.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/log.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "protos/offer_records.h"
#include "protos/rebate.h"
#include "services/platform/sdk_service.h"
#include "tables/EnterGame.h"
#include "tables/RebatePitcher.h"
#include "ui/base_ui_view.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/drop_setting.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kView[] = "RebateView";
constexpr char kHub[] = "OperatingCenterView";
constexpr ActivityType kRebates[] = {ActivityType::Rebate1, ActivityType::Rebate2,
                                     ActivityType::Rebate3};
constexpr int kFreePopup = 5;
constexpr int kPayPopup = 6;

bool IsRebate(int type) {
  return std::ranges::any_of(kRebates,
                             [type](ActivityType kind) { return static_cast<int>(kind) == type; });
}

// Splits the underscore-separated list and drops the pieces that are not numbers, so "1_x_3" gives
// 1 and 3. The order of the row is kept because IsCostStep and IsPopup both depend on which way
// comes first.
std::vector<int> Ways(const RebatePitcher_data& row) {
  std::vector<int> ways;
  for (const std::string& way : Split(row.GetType, '_')) {
    if (const auto value = TryParseInt(way)) ways.push_back(*value);
  }
  return ways;
}

}  // namespace

// The first way that is not AD decides between free and paid: AD followed by Pay is a cost step,
// while Free followed by Pay is not. A row with AD alone, or with no readable way, costs nothing.
bool RebateDataModule::IsCostStep(const RebatePitcher_data& row) {
  for (const int way : Ways(row)) {
    if (way == static_cast<int>(RebateStage::AD)) continue;
    if (way == static_cast<int>(RebateStage::Free)) return false;
    if (way == static_cast<int>(RebateStage::DIAMOND) || way == static_cast<int>(RebateStage::Pay))
      return true;
  }
  return false;
}

void RebateDataModule::Loaded() {
  SyncNetSystemDataModule<protos::RebatePitcherData>::Loaded();
  RedManager::Instance().RegisterRedType(
      RedConst::Main_Ui_Rebate_Center,
      {this, [this](const std::string& sid) { return GetRed(sid); }});
}

void RebateDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::getRebate_C::kId, {this, &RebateDataModule::OnClaimed});
  // A callback registered with the registry lasts one intake, so every phase is heard here.
  BindEvent(LocalMessageType::LimitActivityStateChange, {this, &RebateDataModule::OnActivityState});
}

// Lowering isDrop makes the next record a silent baseline, so a freshly loaded count does not fly
// as if it had just been earned. Releasing the claim lock keeps a claim whose reply never came
// from blocking later ones.
void RebateDataModule::ClearAllData(bool) {
  isDrop = false;
  _claiming = false;
}

void RebateDataModule::UpdateData(const Ref<protos::RebatePitcherData>& record, bool) {
  // The old count has to be saved before it is overwritten, since Drop subtracts the two.
  _rebateLastValue = _rebateCurValue;
  _rebateCurValue = record->count;
  _isShow = record->current > 0;
  _configData = RebatePitcher_config::Get(record->activityGroupId);
  // A record without a current step leaves the last row in place. The broadcast below still needs
  // its ID to announce the step that was just finished.
  if (record->current > 0) {
    _tableData = RebatePitcher_data::Get(record->current);
    Broadcast(LocalMessageType::RefreshRebate, _rebateCurValue);
  }
  // Below the threshold only the rebate's own dot is refreshed: with 80 of 100 the two operating
  // center dots are left alone, with 100 of 100 they are refreshed too.
  RefreshReds(!_tableData || _rebateCurValue >= _tableData->Value);
  if (isDrop) {
    Drop();
    if (!_isShow && _tableData) Broadcast(LocalMessageType::AchieveRefreshRebate, _tableData->ID);
  }
  isDrop = true;
}

void RebateDataModule::RefreshReds(bool all) {
  RedManager& reds = RedManager::Instance();
  if (all) {
    reds.Refresh(RedConst::Main_Ui_Rebate_Center);
    reds.Refresh(RedConst::Main_Ui_OperatingCenter_Main);
    reds.Refresh(RedConst::Main_Ui_OperatingGift_Center);
  }
  reds.Refresh(RedConst::Main_Ui_Rebate_Center);
}

// The growth of the count flies to the strip's rebate entrance.
void RebateDataModule::Drop() {
  if (!_isShow || _rebateCurValue == _rebateLastValue || !_configData) return;
  const int growth = _rebateCurValue - _rebateLastValue;
  // Rebate1 is not dropped from here: the HUD entry hears the broadcast and flies the score
  // itself. A count going from 30 to 45 sends 15.
  if (_configData->ActivityType == static_cast<int>(ActivityType::Rebate1)) {
    Broadcast(LocalMessageType::ShuiGuan_FlyRebateScore, growth);
    return;
  }
  const auto special = _configData->ActivityType == static_cast<int>(ActivityType::Rebate3)
                           ? CConst::SpecialType::RebateDm
                           : CConst::SpecialType::RebateCo;
  DropHelper::Drop(DropSetting(AssetsType::Special, static_cast<int>(special), growth), {});
}

void RebateDataModule::OnActivityState(const EventObject& event) {
  const auto info = event.m_eventData.As<ActivityInfo>();
  if (!info || !IsRebate(info->ActivityData().activityType)) return;
  // GetRed needs a count above zero, so this puts the dot's value out. It also makes the next
  // record measure its growth from zero instead of from the closed activity's count.
  if (info->GetActivityState() == ActivityState::Close) _rebateCurValue = 0;
}

// Zero asks whether one of the three rebate kinds is running; another value is taken as the
// activity type to check. Either way there must be a current step.
bool RebateDataModule::IsOpen(int param) const {
  if (!_isShow) return false;
  if (param != 0)
    return ActivityDataService->GetActivityState(static_cast<ActivityType>(param)) ==
           ActivityState::Starting;
  return std::ranges::any_of(kRebates, [this](ActivityType kind) {
    return ActivityDataService->GetActivityState(kind) == ActivityState::Starting;
  });
}

int RebateDataModule::GetRed(const std::string&) const {
  return _rebateCurValue > 0 && _tableData && _rebateCurValue >= _tableData->Value ? 1 : 0;
}

bool RebateDataModule::IsReceive() const {
  return _isShow && _tableData && _rebateCurValue >= _tableData->Value;
}

// Caps the count at the step's threshold, so 120 of 100 reads as 100. Comparing the capped value
// with the threshold still tells correctly whether the step is full, but the RefreshRebate
// broadcast carries the uncapped count.
int RebateDataModule::RebateCurValue() const {
  return _tableData ? std::min(_rebateCurValue, _tableData->Value) : _rebateCurValue;
}

std::optional<RebateDataModule::Config> RebateDataModule::ConfigData() const {
  if (!_configData) return std::nullopt;
  return Config{_configData->ActivityType, _configData->enterIcon};
}

// A popup row matches only when it names the configured rebate and the step is full. Unlike
// IsCostStep, this looks at the first way alone: a row with AD before Pay asks for the free popup
// type although it is a cost step.
bool RebateDataModule::IsPopup(const Ref<EnterGame_Popup>& popup) {
  if (!_tableData || !_isShow || !_configData) return false;
  if (_configData->ActivityType != popup->data_param || !IsRebate(popup->data_param)) return false;
  if (_rebateCurValue < _tableData->Value) return false;
  const auto ways = Ways(*_tableData);
  if (ways.empty()) return false;
  const int first = ways.front();
  if (first == static_cast<int>(RebateStage::DIAMOND) ||
      first == static_cast<int>(RebateStage::Pay))
    return popup->type == kPayPopup;
  if (first == static_cast<int>(RebateStage::Free) || first == static_cast<int>(RebateStage::AD))
    return popup->type == kFreePopup;
  return false;
}

void RebateDataModule::OpenView(bool sequence, const Payload& param) {
  if (!sequence) {
    // The qualified name is needed because the member function of the same name hides the free
    // one.
    thornvale::OpenView(kView, param);
    return;
  }
  Game::Sequence()->Insert(ShowUIFormChunkSetting(kView, param));
}

// Closes the operating center hub, not the rebate's own view.
void RebateDataModule::CloseView() {
  if (Game::UI()->IsOpened(kHub)) BaseUIView::CloseView(kHub);
}

void RebateDataModule::Request(RebateStage way) {
  if (!_tableData || _claiming) return;
  // A second tap while a claim is under way is ignored; OnClaimed or ClearAllData lifts the lock.
  _claiming = true;
  protos::getRebate_C request;
  request.activityGroupId = _tableData->GroupId;
  request.getType = static_cast<int>(way);
  NetManager::Post(request);
}

void RebateDataModule::ReqGetFree() { Request(RebateStage::Free); }
void RebateDataModule::ReqGetFreeWithAd() { Request(RebateStage::AD); }
void RebateDataModule::ReqGetFreeWithDiamond() { Request(RebateStage::DIAMOND); }

void RebateDataModule::OnPay() {
  if (!_tableData || _tableData->MoneyValue <= 0) return;
  // The callback changes no count and no step; it just makes the hub and the dots read their state
  // again. New progress has to come through UpdateData.
  SdkService->Purchase(_tableData->MoneyValue,
                       {this, [] {
                          Broadcast(LocalMessageType::RefreshOperatingCenterUI);
                          RedManager& reds = RedManager::Instance();
                          reds.Refresh(RedConst::Main_Ui_Rebate_Center);
                          reds.Refresh(RedConst::Main_Ui_OperatingCenter_Main);
                          reds.Refresh(RedConst::Main_Ui_OperatingGift_Center);
                        }});
}

void RebateDataModule::OnClaimed(const EventObject& event) {
  // The lock is lifted before the reply is checked, so a failed claim can be tried again.
  _claiming = false;
  const auto& package = event.Data<NetResponsePackage>();
  const auto reply = package.GetData<protos::getRebate_S>();
  if (!reply || package.HasError()) return;
  for (const AssetsEntry& asset : ProtoToAssets(reply->assets)) {
    // Only currencies fly from here; other kinds in this list get no drop, and blind box contents
    // are shown in the reward view below.
    if (asset.type == AssetsType::Currency)
      DropHelper::Drop(DropSetting(asset.type, asset.id, asset.count), {});
  }
  if (!reply->blindBoxAssets.empty()) {
    thornvale::OpenView("RewardView", RewardModule(ProtoToAssets(reply->blindBoxAssets)));
  }
  if (_tableData) Broadcast(LocalMessageType::AchieveRefreshRebate, _tableData->ID);
  Broadcast(LocalMessageType::RefreshRebate, _rebateCurValue);
  RedManager::Instance().Refresh(RedConst::Main_Ui_Rebate_Center);
}

}  // namespace thornvale
