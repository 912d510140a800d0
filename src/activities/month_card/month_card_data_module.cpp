/*
 * Holds the card records of two pairs of privilege cards and runs their purchase, daily claim, red
 * dots and enter-game popups through one shared class. Two constant descriptors carry what differs
 * between the pairs, and each constructor picks one. Records arrive with the login, the card reply
 * and the claim reply, while a purchase writes a local estimate first and then asks the server for
 * the real ones. After a record changes, the privilege flag is recomputed before the red dots
 * refresh, because RedNum chooses its rule by that flag.
 */
#include "activities/month_card/month_card_data_module.h"

#include "activities/shop_mall/ship_vip_data.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/storage_service.h"
#include "engine/base/named_enum.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/login.h"
#include "protos/month_card.h"
#include "services/platform/sdk_service.h"
#include "tables/EnterGame.h"
#include "tables/MonthlyPass.h"
#include "tables/Unlock.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr const char* kBuyClick = "BuyMonthCard_购买月卡按钮";
constexpr const char* kCardKindLabel = "月卡类型";

// Serves only the click report in Buy. Kinds outside the two pairs give an empty label.
const char* KindName(MonthCardType kind) {
  switch (kind) {
    case MonthCardType::GoldCard:
      return "GoldCard";
    case MonthCardType::DiamondCard:
      return "DiamondCard";
    case MonthCardType::GoldMonthCard1:
      return "GoldMonthCard1";
    case MonthCardType::GoldMonthCard2:
      return "GoldMonthCard2";
    default:
      return "";
  }
}

int Kind(MonthCardType kind) { return static_cast<int>(kind); }

// Kinds 1 and 2 are also the row Ids in the pass table, so RowOf can look them up directly.
constexpr MonthCardPair kGoldAndDiamond{
    .first = MonthCardType::GoldCard,
    .second = MonthCardType::DiamondCard,
    .rowsById = true,
    .unlockRow = 135,
    .red = RedConst::Main_ui_monthcard_rednum,
    .seenKey = "UI_MonthCardRed",
    .view = "MonthCardView",
    .hubEntry = OperatingItemType::MonthCard,
    .redsCollection = false,
};

// Kinds 4 and 5 are matched through FirstPassOfKind instead of being used as row Ids.
constexpr MonthCardPair kCoinCards{
    .first = MonthCardType::GoldMonthCard1,
    .second = MonthCardType::GoldMonthCard2,
    .rowsById = false,
    .unlockRow = 147,
    .red = RedConst::Main_ui_goldmonthcard_rednum,
    .seenKey = "UI_GoldMonthCardRed",
    .view = "GoldMonthCardView",
    .hubEntry = OperatingItemType::GoldMonthCard,
    .redsCollection = true,
};

}  // namespace

namespace MonthCardDataExtension {

bool IsFreeReceive(const Ref<protos::MonthCardData>& record) {
  return record && record->day >= 1 && !record->isGet;
}

// Day 0 passes whatever isGet says. With 5 days left the card passes only until today's gift is
// taken. A null record never passes, so nothing is offered before the records arrive.
bool IsPurchasable(const Ref<protos::MonthCardData>& record) {
  return record && (record->day == 0 || !record->isGet);
}

void RequestCards() { NetManager::Post(protos::GetMonthCardData_C{}); }

// The gift itself comes back through the event bound to this request's id, which OnReward handles;
// the callback only hears of an error.
void RequestGift(int mcType, ErrorCallback refused) {
  protos::GetMonthCardReward_C request;
  request.monthCardType = mcType;
  NetManager::Post(request, {}, std::move(refused));
}

Ref<protos::MonthCardData> CardOfKind(const std::vector<Ref<protos::MonthCardData>>& cards,
                                      int mcType, Ref<protos::MonthCardData> held) {
  for (const auto& card : cards) {
    if (card && card->monthCardType == mcType) held = card;
  }
  return held;
}

}  // namespace MonthCardDataExtension

MonthCardDataModule::MonthCardDataModule() : MonthCardPairModule(kGoldAndDiamond) {}
GoldMonthCardDataModule::GoldMonthCardDataModule() : MonthCardPairModule(kCoinCards) {}

// Both pair modules listen to the same replies, so each handler has to pick out its own kinds. A
// level-up refreshes the dots because LevelReached may now hold.
void MonthCardPairModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetMonthCardData_C::kId, {this, &MonthCardPairModule::OnCards});
  BindEvent(protos::GetMonthCardReward_C::kId, {this, &MonthCardPairModule::OnReward});
  BindEvent(LocalMessageType::ZeroRefreshData, {this, &MonthCardPairModule::OnZeroRefresh});
  BindEvent(LocalMessageType::LoginSuccessful, {this, &MonthCardPairModule::OnLogin});
  BindEvent(LocalMessageType::PayFaile, {this, [this] { _isPaying = false; }});
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, {this, [this] { RefreshReds(false); }});
}

void MonthCardPairModule::ClearAllData(bool isShutDown) {
  SystemDataModule::ClearAllData(isShutDown);
  ClearFlags();
}

// Shared by ShutDown and ClearAllData. A leftover paying or claiming mark would make Buy or
// SendClaim return at once.
void MonthCardPairModule::ClearFlags() {
  _hasMonthCard = false;
  _isPaying = _isClaiming = false;
}

Ref<MonthlyPass_Data> MonthCardPairModule::RowOf(MonthCardType kind) const {
  return _pair.rowsById ? MonthlyPass_Data::Get(Kind(kind)) : FirstPassOfKind(Kind(kind));
}

Ref<protos::MonthCardData> MonthCardPairModule::Record(int mcType) const {
  return mcType == Kind(_pair.second) ? _secondCard : _firstCard;
}

// Any kind but the second lands on the first card, so writers must check the kind beforehand: in
// the coin pair, kind 1 would overwrite the record of kind 4.
Ref<protos::MonthCardData>& MonthCardPairModule::Slot(int mcType) {
  return mcType == Kind(_pair.second) ? _secondCard : _firstCard;
}

// Stays 0 while one record is missing, even if the other has days left.
int MonthCardPairModule::AllDays() const {
  return HasPair() ? _firstCard->day + _secondCard->day : 0;
}

// Reaching the row's level exactly is enough. A missing unlock row or user counts as not reached.
bool MonthCardPairModule::LevelReached() const {
  const auto row = UnlockUtil::getUnlockDataByID(_pair.unlockRow);
  const auto self = _user->GetSelfUser();
  return row && self && self->Level >= row->Level;
}

// Listed from the unlock level on, not only while a card runs: the hub entry is where a first card
// is bought, as no enter-game popup offers it.
bool MonthCardPairModule::IsCanOpen(int) const { return LevelReached(); }

bool MonthCardPairModule::IsCanGet() const {
  return HasPair() && (_firstCard->day >= 1 || _secondCard->day > 0);
}

// With the privilege the dot waits for a gift of the day; without it, for the first visit.
int MonthCardPairModule::RedNum() const {
  if (_hasMonthCard) {
    const bool waits = (_firstCard && !_firstCard->isGet) || (_secondCard && !_secondCard->isGet);
    return waits ? 1 : 0;
  }
  return Injected<IStorageService>()->UserLoad(_pair.seenKey, false) ? 0 : 1;
}

// Takes only rows that point at this pair's hub entry. With one card at day 0 and the other at day
// 4 and collected, a free-gift row stays shut while any other row pops up.
bool MonthCardPairModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  if (!row || row->data_param != static_cast<int>(_pair.hubEntry)) return false;
  using namespace MonthCardDataExtension;
  if (EnterGame_Extension::IsFreeReceive(*row))
    return IsFreeReceive(_firstCard) || IsFreeReceive(_secondCard);
  return IsPurchasable(_firstCard) || IsPurchasable(_secondCard);
}

Payload MonthCardPairModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  return static_cast<OperatingItemType>(row->data_param);
}

void MonthCardPairModule::SetMonthCardDatas(const std::vector<Ref<protos::MonthCardData>>& cards) {
  for (const auto& card : cards) SetMonthCardData(card);
}

void MonthCardPairModule::SetMonthCardData(const Ref<protos::MonthCardData>& card) {
  if (!card) return;
  if (card->monthCardType == Kind(_pair.first) || card->monthCardType == Kind(_pair.second))
    Slot(card->monthCardType) = card;
}

// Running is not enough: the card's table row must also carry the privilege, and a missing row
// grants none.
bool MonthCardPairModule::Grants(const Ref<protos::MonthCardData>& card) const {
  if (!card || card->day < 1) return false;
  const auto row = RowOf(static_cast<MonthCardType>(card->monthCardType));
  return row && row->PrivilegeFunction == 1;
}

// The flag is cached, so this must run after any change to a record.
void MonthCardPairModule::SetHasMonthCard() {
  _hasMonthCard = Grants(_firstCard) || Grants(_secondCard);
}

void MonthCardPairModule::SendCards() const { MonthCardDataExtension::RequestCards(); }

// A quick second tap on Collect waits for the first one's answer instead of asking again.
void MonthCardPairModule::SendClaim(int mcType) {
  if (_isClaiming) return;
  _isClaiming = true;
  // An error releases the mark here and a reply releases it in OnReward, so a refused claim can be
  // tried again.
  MonthCardDataExtension::RequestGift(mcType, {this, [this](int) { _isClaiming = false; }});
}

void MonthCardPairModule::Buy(int mcType) {
  if (_isPaying) return;
  const auto kind = static_cast<MonthCardType>(mcType);
  const auto row = RowOf(kind);
  if (!row) return;
  // Set after the row check, so a missing row cannot block later purchases, and before the store
  // call, so a callback that comes at once still clears it. A failed payment clears it through the
  // PayFaile event.
  _isPaying = true;
  SdkService->ViewButtonClick(_pair.view, kBuyClick, std::string(kCardKindLabel) + KindName(kind));
  SdkService->Purchase(row->PurchaseId, {this, [this, mcType] { OnBought(mcType); }});
}

// A purchase adds its days to those left, also before the server had sent the card's record;
// the server's records then replace the guess.
void MonthCardPairModule::SetBuyMonthCardData(int mcType) {
  Ref<protos::MonthCardData>& card = Slot(mcType);
  if (!card) {
    card = MakeRef<protos::MonthCardData>();
    card->monthCardType = mcType;
  }
  const auto row = RowOf(static_cast<MonthCardType>(mcType));
  card->isGet = false;
  // With 3 days left and a 30-day row this gives 33. A negative count is raised to 0 first, so -1
  // gives 30, and a missing row adds nothing.
  card->day = std::max(card->day, 0) + (row ? row->DurationDays : 0);
  SetHasMonthCard();
}

void MonthCardPairModule::OnBought(int mcType) {
  // The estimate goes in before the UI event, so listeners that read the record see the new days.
  // The server is asked last, and its reply then passes through OnCards.
  SetBuyMonthCardData(mcType);
  _isPaying = false;
  EventSystem::Instance().Dispatch(LocalMessageType::RefreshMonthCardUI);
  RefreshReds(false);
  SendCards();
}

void MonthCardPairModule::OnCards(const EventObject& eventObject) {
  const auto reply = eventObject.Data<NetResponsePackage>().GetData<protos::GetMonthCardData_S>();
  if (!reply) return;
  // Kinds absent from the reply keep the record they had.
  SetMonthCardDatas(reply->monthCardData);
  SetHasMonthCard();
  RefreshReds(_pair.redsCollection);
}

void MonthCardPairModule::OnReward(const EventObject& eventObject) {
  // Cleared before the reply is checked, so an empty answer does not block the next claim.
  _isClaiming = false;
  const auto reply = eventObject.Data<NetResponsePackage>().GetData<protos::GetMonthCardReward_S>();
  if (!reply) return;
  const auto& card = reply->monthCardData;
  // The other pair's module receives this reply too; without the kind check both would drop the
  // same rewards.
  if (card &&
      (card->monthCardType == Kind(_pair.first) || card->monthCardType == Kind(_pair.second))) {
    SetMonthCardData(card);
    DropHelper::Drop(DropSetting(reply->rewardAssets));
  }
  SetHasMonthCard();
  RefreshReds(_pair.redsCollection);
}

void MonthCardPairModule::OnLogin(const EventObject& eventObject) {
  const auto login = eventObject.m_eventData.GetOr<Ref<protos::LoginResponseData>>();
  // Below the unlock level the login's records are ignored and the ones held stay.
  if (!login || login->monthCardData.empty() || !LevelReached()) return;
  SetMonthCardDatas(login->monthCardData);
  SetHasMonthCard();
  RefreshReds(_pair.redsCollection);
}

void MonthCardPairModule::OnZeroRefresh() {
  // While the page is closed no request goes out, and the held records stand until a later reply
  // or login.
  if (Injected<IUIService>()->IsOpened(_pair.view)) SendCards();
}

// Callers update the records and the flag first. Replies and login pass the pair's own setting,
// while a purchase and a level-up leave the gift collection alone.
void MonthCardPairModule::RefreshReds(bool withCollection) const {
  RedManager& reds = RedManager::Instance();
  reds.Refresh(_pair.red);
  reds.Refresh(RedConst::Main_Ui_OperatingCenter_Main);
  if (withCollection) reds.Refresh(RedConst::Main_Ui_OperatingGift_Center);
}

}  // namespace thornvale
