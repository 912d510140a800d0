/*
 * Keeps the state of one privilege card and answers whether it is unlocked, held or listed.
 * Records from the login and from server replies meet in TakeCards, which derives the held flag
 * from the record; a finished purchase writes the same two fields itself in OnBought. The paying
 * flag spans the time from the store request to OnBought or the failed payment event. Red dots are
 * refreshed after the state has changed, so that they are worked out from the new values.
 */
#include "activities/shop_mall/ship_vip_module.h"

#include "activities/month_card/month_card.h"

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "orders/order_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/login.h"
#include "protos/month_card.h"
#include "services/platform/sdk_service.h"
#include "tables/MonthlyPass.h"
#include "tables/Unlock.h"
#include "ui/base_ui_view.h"
#include "ui/ui_service.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

// The level that puts the card on sale, and the one from which the login's records are taken.
constexpr int kSaleUnlock = 151;
constexpr int kLoginRecordsUnlock = 147;
constexpr const char* kView = "ShipVipView";
constexpr const char* kOperatingCenter = "OperatingCenterView";
constexpr const char* kGoldMonthCardView = "GoldMonthCardView";
constexpr const char* kBuyClick = "BuyMonthCard_购买月卡按钮";
constexpr const char* kCardKindLabel = "月卡类型";
constexpr const char* kShipVipName = "ShipVip";

// A level that no table row names is never reached.
bool LevelReaches(const Ref<IUserDataModule>& user, int unlockId) {
  const auto row = UnlockUtil::getUnlockDataByID(unlockId);
  const auto self = user->GetSelfUser();
  return row && self && self->Level >= row->Level;
}

}  // namespace

// Table order decides when several rows share a kind, so a purchase takes its product and its days
// from the earliest one.
Ref<MonthlyPass_Data> FirstPassOfKind(int type) {
  for (const auto& row : MonthlyPass_Data::All()) {
    if (row->Type == type) return row;
  }
  return nullptr;
}

// The handler counts 0, so this card adds nothing of its own to the red dot at that path.
void ShipVipModule::Loaded() {
  RedManager::Instance().RegisterRedType(RedConst::Main_ui_Shipvip,
                                         {this, [](const std::string&) { return 0; }});
}

void ShipVipModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetMonthCardData_C::kId, {this, &ShipVipModule::OnCards});
  BindEvent(protos::GetMonthCardReward_C::kId, {this, &ShipVipModule::OnReward});
  BindEvent(LocalMessageType::ZeroRefreshData, {this, &ShipVipModule::OnZeroRefresh});
  BindEvent(LocalMessageType::LoginSuccessful, {this, &ShipVipModule::OnLogin});
  // Without this reset a failed payment would leave ReqBuyMonthCard refusing further purchases.
  BindEvent(LocalMessageType::PayFaile, {this, [this] { _isPaying = false; }});
  // A new level can reach the sale level, which changes what HasUnlock and IsOpen answer.
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, {this, [this] { RefreshReds(); }});
}

void ShipVipModule::ClearAllData(bool isShutDown) {
  SystemDataModule::ClearAllData(isShutDown);
  ClearFlags();
}

void ShipVipModule::ClearFlags() {
  _hasMonthCard = false;
  _isPaying = false;
}

bool ShipVipModule::HasUnlock() const { return LevelReaches(_user, kSaleUnlock); }

bool ShipVipModule::IsOpen(int) const {
  return HasUnlock() && !_hasMonthCard && !Injected<OrderDataModule>()->IsPayOrderBuff();
}

void ShipVipModule::ReqGetMonthCardData() { MonthCardDataExtension::RequestCards(); }

void ShipVipModule::ReqGetMonthCardReward(int mcType) {
  MonthCardDataExtension::RequestGift(mcType);
}

// A kind without a table row returns before the flag is set, so it cannot block later purchases.
void ShipVipModule::ReqBuyMonthCard(int mcType) {
  if (_isPaying) return;
  const Ref<MonthlyPass_Data> row = FirstPassOfKind(mcType);
  if (!row) return;
  // Set before the store is called, so that a second click during the purchase stops at the first
  // line.
  _isPaying = true;
  SdkService->ViewButtonClick(kView, kBuyClick, std::string(kCardKindLabel) + kShipVipName);
  // Copied out so that the callback carries the number of days and need not keep the table row.
  const int durationDays = row->DurationDays;
  SdkService->Purchase(row->PurchaseId,
                       {this, [this, mcType, durationDays] { OnBought(mcType, durationDays); }});
}

// The card is held from the purchase on, also when the server had sent no record of it before.
void ShipVipModule::OnBought(int mcType, int durationDays) {
  // Another kind leaves this card's record alone but still ends the purchase and refreshes the
  // views below.
  if (mcType == kCardType) {
    if (!_goldCard1Data) {
      _goldCard1Data = MakeRef<protos::MonthCardData>();
      _goldCard1Data->monthCardType = kCardType;
    }
    _goldCard1Data->isGet = false;
    _goldCard1Data->day = durationDays;
    // With 30 days in the table the card becomes held at once; a row of 0 days would leave it not
    // held.
    _hasMonthCard = _goldCard1Data->day != 0;
  }
  _isPaying = false;
  // Sent after the record and the flags are written, so listeners that ask this module see the
  // card as bought.
  EventSystem::Instance().Dispatch(LocalMessageType::RefreshMonthCardUI);
  RefreshReds();
  BaseUIView::CloseView(kOperatingCenter);
}

// The current record is passed along with the new ones, since a reply may carry records of other
// kinds. The held flag is derived again each time: no record or 0 days left means not held.
void ShipVipModule::TakeCards(const std::vector<Ref<protos::MonthCardData>>& cards) {
  _goldCard1Data = MonthCardDataExtension::CardOfKind(cards, kCardType, _goldCard1Data);
  _hasMonthCard = _goldCard1Data && _goldCard1Data->day != 0;
}

void ShipVipModule::OnCards(const EventObject& eventObject) {
  const auto reply = eventObject.Data<NetResponsePackage>().GetData<protos::GetMonthCardData_S>();
  if (!reply) return;
  TakeCards(reply->monthCardData);
  RefreshReds();
}

void ShipVipModule::OnReward(const EventObject& eventObject) {
  const auto reply = eventObject.Data<NetResponsePackage>().GetData<protos::GetMonthCardReward_S>();
  if (!reply) return;
  // A reward reply carries at most one card, wrapped in a list to go through the same path as the
  // full reply.
  if (reply->monthCardData) TakeCards({reply->monthCardData});
  RedManager::Instance().Refresh(RedConst::Main_ui_goldmonthcard_rednum);
  RedManager::Instance().Refresh(RedConst::Main_Ui_OperatingCenter_Main);
}

// An empty list is passed over, so the state stays as it was. The level asked for here has its own
// unlock row, separate from the one that opens the sale.
void ShipVipModule::OnLogin(const EventObject& eventObject) {
  const auto login = eventObject.m_eventData.GetOr<Ref<protos::LoginResponseData>>();
  if (!login || login->monthCardData.empty() || !LevelReaches(_user, kLoginRecordsUnlock)) return;
  TakeCards(login->monthCardData);
  RefreshReds();
}

// The records are asked for again only while that view is open to show them; the reply arrives in
// OnCards.
void ShipVipModule::OnZeroRefresh() {
  if (Injected<IUIService>()->IsOpened(kGoldMonthCardView)) ReqGetMonthCardData();
}

void ShipVipModule::RefreshReds() const {
  RedManager& reds = RedManager::Instance();
  for (const char* path :
       {RedConst::Main_ui_goldmonthcard_rednum, RedConst::Main_Ui_OperatingCenter_Main,
        RedConst::Main_Ui_OperatingGift_Center, RedConst::Main_ui_Shipvip})
    reds.Refresh(path);
}

}  // namespace thornvale
