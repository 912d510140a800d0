/*
 * Keeps the state of each points exchange offer and the red mark that tells the player one can be
 * taken. The offers are requested once activity data has arrived, and the reply fills
 * ExchangeDataDic through StateOf. An exchange adds one to the offer's count here and opens the
 * reward view. A change of items recomputes what the player can afford and then refreshes the red
 * marks, which read those same entries.
 */
#include "activities/score/integral_activity_data_module.h"

#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_object.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/points_exchange.h"
#include "tables/ActivityCenter.h"
#include "tables/EnterGame.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kUnlimited = -1;
constexpr char kNoSid[] = "noSid";
constexpr int kPointsItem = static_cast<int>(CurrencyType::Integra);
constexpr ActivityType kType = ActivityType::IntegralActivity;

// Only the count of the parsed asset is used; its kind is not checked, as the price is compared
// with the points item.
int Need(const ActivityCenter_data& row) { return CovertToAssets(row.NeedRequiredPoints).count; }

}  // namespace

void IntegralActivityDataModule::Loaded() {
  SystemDataModule::Loaded();
  // Registered under kNoSid, and ClearAllData must pass the same pair to take it off again.
  RedManager::Instance().RegisterRedType(
      RedConst::Main_ui_IntegralActivity_rednum,
      {this, [this](const std::string& sid) { return IsRed(sid); }}, kNoSid);
}

void IntegralActivityDataModule::ShutDown() {
  // Lets exchanges through again even if the reply to the last one never came.
  _isCanClick = true;
  ExchangeDataDic.clear();
}

void IntegralActivityDataModule::ClearAllData(bool) {
  ShutDown();
  RedManager::Instance().UnRegister(RedConst::Main_ui_IntegralActivity_rednum, kNoSid);
}

void IntegralActivityDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(ITEM_CHANGED, {this, &IntegralActivityDataModule::OnPointsChanged});
  BindEvent(protos::GetExchangeData_C::kId, {this, &IntegralActivityDataModule::OnOffers});
  BindEvent(protos::TryExchangeItem_C::kId, {this, &IntegralActivityDataModule::OnExchanged});
  BindEvent(ActivityDataGetEnd, {this, [this](const EventObject&) {
                                   if (IsOpen(-1)) GetExchangeData(static_cast<int>(kType));
                                 }});
}

// A missing config row or user counts as closed, and the level is tested before the activity state
// is asked for.
bool IntegralActivityDataModule::IsOpen(int) const {
  const auto config = ActivityCenter_config::Get(static_cast<int>(kType));
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  if (!config || !user || user->Level < config->EnableLevel) return false;
  return Injected<ILimitTimeActivityImp>()->GetActivityState(kType, 0) != ActivityState::Close;
}

Payload IntegralActivityDataModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  return static_cast<OperatingItemType>(row->data_param);
}

// A flag, not a tally: three offers within reach still give 1.
int IntegralActivityDataModule::IsRed(const std::string&) const {
  for (const auto& [id, offer] : ExchangeDataDic) {
    if (offer.IsCanExchange) return 1;
  }
  return 0;
}

int IntegralActivityDataModule::Points() {
  return Injected<IItemDataModule>()->getItemNumById(kPointsItem);
}

// With a limit of 3, a price of 100 and 120 points, num 2 leaves one exchange and the offer can be
// taken; num 3 leaves none and marks it as ended. An unlimited offer depends on the points alone
// and is not marked as ended here. An id without a table row gets only its count.
ExchangeData IntegralActivityDataModule::StateOf(int exchangeId, int num) {
  ExchangeData state{.Num = num};
  const auto row = ActivityCenter_data::Get(exchangeId);
  if (!row) return state;
  const bool affordable = Points() >= Need(*row);
  if (row->RedemptionTimes == kUnlimited) {
    state.IsCanExchange = affordable;
    return state;
  }
  state.IsExchangeEnd = row->RedemptionTimes - num < 1;
  state.IsCanExchange = affordable && row->RedemptionTimes - num > 0;
  return state;
}

void IntegralActivityDataModule::GetExchangeData(int activityType) {
  protos::GetExchangeData_C request;
  request.activityType = activityType;
  NetManager::Post(request);
}

void IntegralActivityDataModule::TryExchangeItem(int activityType, int exchangeID) {
  // Takes the latch, so further taps are dropped until OnExchanged or ShutDown sets it back.
  if (!std::exchange(_isCanClick, false)) return;
  protos::TryExchangeItem_C request;
  request.activityType = activityType;
  request.exchangeId = exchangeID;
  NetManager::Post(request);
}

void IntegralActivityDataModule::OnOffers(const EventObject& event) {
  if (!IsOpen(-1) || !event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetExchangeData_S>();
  if (!reply) return;
  for (const auto& record : reply->exchangeData) {
    // Entries are merged by id: an offer in the reply replaces its old state, and one not in it
    // keeps what it had.
    ExchangeDataDic.insert_or_assign(record->exchangeId, StateOf(record->exchangeId, record->num));
  }
}

void IntegralActivityDataModule::OnExchanged(const EventObject& event) {
  const auto reply = event.m_eventData.Is<NetResponsePackage>()
                         ? event.Data<NetResponsePackage>().GetData<protos::TryExchangeItem_S>()
                         : nullptr;
  if (reply) {
    // The new count is worked out here from the stored one: an offer at 1 goes to 2 and its flags
    // are derived again. An id not held yet is not added, though its reward is still shown below.
    if (const ExchangeData* offer = ExchangeDataDic.Find(reply->exchangeId)) {
      ExchangeDataDic.insert_or_assign(reply->exchangeId,
                                       StateOf(reply->exchangeId, offer->Num + 1));
    }
    if (const auto row = ActivityCenter_data::Get(reply->exchangeId)) {
      OpenView("RewardView",
               RewardModule(CovertToMultAssets(row->Reward), {kNoOwner, [] {}}, true));
    }
  }
  // Outside the reply check on purpose of the latch: a failed exchange with no reply data must
  // open it too, or no later one could be sent.
  _isCanClick = true;
}

void IntegralActivityDataModule::OnPointsChanged(const EventObject& event) {
  if (!event.m_eventData.HasValue()) return;
  if (event.m_eventData.Is<ItemCounts>()) {
    const ItemCounts changed = event.m_eventData.Get<ItemCounts>();
    // Only a gain is shown as a drop: 50 points received drop, while 100 spent do not.
    if (const int* gained = changed.Find(kPointsItem); gained && *gained >= 1)
      DropHelper::Drop(DropSetting(kPointsItem, *gained), {});
  }
  for (auto& [id, offer] : ExchangeDataDic) {
    // Just the affordable flag is renewed. The count has not moved, so whether the offer has ended
    // stays as it was.
    offer.IsCanExchange = StateOf(id, offer.Num).IsCanExchange;
  }
  // Comes after the loop because IsRed reads the flags set there; refreshed earlier, the mark
  // would show the old points.
  RedManager& reds = RedManager::Instance();
  reds.Refresh(RedConst::Main_ui_IntegralActivity_rednum, "");
  reds.Refresh(RedConst::Main_Ui_OperatingCenter_Main, "");
  reds.Refresh(RedConst::Main_Ui_OperatingGift_Center, "");
}

}  // namespace thornvale
