/*
 * Keeps the player's subscription card record and answers whether its page is listed, whether it
 * pops up and whether its dot is lit. Records come with the login data and with the replies to the
 * record and gift requests; OnLogin, OnCards and OnReward pass them through TakeCards, which sets
 * _subCardData and _hasMonthCard together, and then call Refresh. RedNum reads that state and,
 * while no card runs, a rest time in user storage that SaveRed writes and CleanRed expires.
 * _isPaying bars a second purchase until a failure, a reset or CleanPlay lifts it.
 */
#include "activities/month_card/subscription_month_card_module.h"

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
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
#include "ui/common/tip.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kKind = static_cast<int>(MonthCardType::SubscriptionCard);
constexpr int kUnlockRow = 135;
constexpr int kFirstTier = 1;
constexpr int kNoRest = -1;
constexpr char kView[] = "SubscriptionMonthCardView";
constexpr char kRedKey[] = "Red_SubScriptionMonthCard";
constexpr char kRed[] = "Main.Common.SubscriptionMonthCard";

}  // namespace

void SubScriptionMonthCardModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetMonthCardData_C::kId, {this, &SubScriptionMonthCardModule::OnCards});
  BindEvent(protos::GetMonthCardReward_C::kId, {this, &SubScriptionMonthCardModule::OnReward});
  BindEvent(LocalMessageType::ZeroRefreshData, {this, &SubScriptionMonthCardModule::OnZeroRefresh});
  BindEvent(LocalMessageType::LoginSuccessful, {this, &SubScriptionMonthCardModule::OnLogin});
  // A failed payment has to drop the mark here, or ReqBuyMonthCard would go on answering with its
  // "tasking" tip.
  BindEvent(LocalMessageType::PayFaile, {this, [this] {
                                           _isPaying = false;
                                           CleanRed();
                                         }});
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, {this, [this] { CleanRed(); }});
}

void SubScriptionMonthCardModule::ClearAllData(bool isShutDown) {
  SystemDataModule::ClearAllData(isShutDown);
  ClearFlags();
}

void SubScriptionMonthCardModule::ClearFlags() {
  _hasMonthCard = false;
  _isPaying = false;
}

// A missing table row or user counts as not reached. With a row level of 10, a player at 10 passes
// and one at 9 does not.
bool SubScriptionMonthCardModule::LevelReached() const {
  const auto row = UnlockUtil::getUnlockDataByID(kUnlockRow);
  const auto self = _user->GetSelfUser();
  return row && self && self->Level >= row->Level;
}

bool SubScriptionMonthCardModule::IsOpen(int) const { return LevelReached(); }

int SubScriptionMonthCardModule::AllDays() const { return _subCardData ? _subCardData->day : 0; }

// Tells only that days are left; whether today's gift is already taken is answered by
// HasAlreadyGetGift.
bool SubScriptionMonthCardModule::IsCanGet() const { return _subCardData && _subCardData->day > 0; }

// No record and no days left also count as taken, so GiftWaits is true only for a running card:
// day 12 with isGet false waits, day 0 does not.
bool SubScriptionMonthCardModule::HasAlreadyGetGift() const {
  return !_subCardData || _subCardData->day < 1 || _subCardData->isGet;
}

bool SubScriptionMonthCardModule::GiftWaits() const { return !HasAlreadyGetGift(); }

// A running card lights the dot for an unclaimed gift and ignores the stored rest. Without one the
// dot invites to the page: a stored -1 gives 1, a rest still to come gives 0.
int SubScriptionMonthCardModule::RedNum() const {
  if (_hasMonthCard) return GiftWaits() ? 1 : 0;
  return CleanRed() < 0 ? 1 : 0;
}

// A free-receive row pops up for a player who never subscribed or whose gift is unclaimed; another
// row of this kind needs a lapsed card with isGet false.
bool SubScriptionMonthCardModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  if (!_subCardData || !row || row->data_param != static_cast<int>(OperatingItemType::SubScription))
    return false;
  if (EnterGame_Extension::IsFreeReceive(*row))
    return _subCardData->subState == kNeverSubscribed || !_subCardData->isGet;
  return _subCardData->subState == kLapsed && !_subCardData->isGet;
}

// A tier below 2 counts as the first, also in the record itself.
Ref<MonthlyPass_Data> SubScriptionMonthCardModule::GetConfigByMonthCardType(
    int monthCardType) const {
  // The loop below reads the record's tag for this kind, so it must not start without a record.
  // Other kinds need none and take the first row of their type.
  if (monthCardType == kKind && !_subCardData) return nullptr;
  // The record is held by reference, so even this const method can change it: a tag of 0 becomes 1
  // and then matches the first tier's row.
  if (_subCardData && _subCardData->tag < 2) _subCardData->tag = kFirstTier;
  for (const auto& row : MonthlyPass_Data::All()) {
    if (row->Type != monthCardType) continue;
    if (monthCardType != kKind || row->tag == _subCardData->tag) return row;
  }
  return nullptr;
}

void SubScriptionMonthCardModule::SaveRed() const {
  Injected<IStorageService>()->UserSave(kRedKey, TimeUtil::GetRestTimeStampByZero());
}

int SubScriptionMonthCardModule::CleanRed() const {
  const auto storage = Injected<IStorageService>();
  // A key that was never saved reads as -1, the same as a rest that has been cleared.
  const int restUntil = storage->UserLoad(kRedKey, kNoRest);
  // The end itself still belongs to the rest: with 1000 stored, time 1000 returns 1000, while time
  // 1001 writes -1 back and returns that.
  if (restUntil == kNoRest || restUntil >= TimeUtil::GetNowTimeStamp()) return restUntil;
  storage->UserSave(kRedKey, kNoRest);
  return kNoRest;
}

void SubScriptionMonthCardModule::ReqGetMonthCardData() { MonthCardDataExtension::RequestCards(); }

void SubScriptionMonthCardModule::ReqGetMonthCardReward(int mcType) {
  MonthCardDataExtension::RequestGift(mcType);
}

// The purchase is under way until it fails or the page closes; the server's record follows it.
void SubScriptionMonthCardModule::ReqBuyMonthCard(int mcType) {
  if (_isPaying) {
    Tip::T(Game::Localize("UI_TActivityQuenlo_tasking"));
    return;
  }
  const auto row = GetConfigByMonthCardType(mcType);
  if (!row) return;
  // Set only once a row is found, so a missing row leaves buying open, and before the purchase
  // starts, so a failure reported during the call is not overwritten.
  _isPaying = true;
  SdkService->Purchase(row->PurchaseId, {this, [this] { ReqGetMonthCardData(); }});
}

void SubScriptionMonthCardModule::TakeCards(const std::vector<Ref<protos::MonthCardData>>& cards) {
  _subCardData = MonthCardDataExtension::CardOfKind(cards, kKind, _subCardData);
  _hasMonthCard = _subCardData && _subCardData->day > 0;
}

void SubScriptionMonthCardModule::Refresh() const {
  RedManager::Instance().Refresh(kRed);
  RedManager::Instance().Refresh(RedConst::Main_Ui_OperatingCenter_Main);
  CleanRed();
}

void SubScriptionMonthCardModule::OnCards(const EventObject& eventObject) {
  const auto reply = eventObject.Data<NetResponsePackage>().GetData<protos::GetMonthCardData_S>();
  if (!reply) return;
  TakeCards(reply->monthCardData);
  Refresh();
}

void SubScriptionMonthCardModule::OnReward(const EventObject& eventObject) {
  const auto reply = eventObject.Data<NetResponsePackage>().GetData<protos::GetMonthCardReward_S>();
  if (!reply) return;
  // A reply about another kind of card changes neither the record nor the drops here, but the dots
  // are refreshed all the same.
  if (reply->monthCardData && reply->monthCardData->monthCardType == kKind) {
    TakeCards({reply->monthCardData});
    DropHelper::Drop(DropSetting(reply->rewardAssets));
  }
  Refresh();
}

void SubScriptionMonthCardModule::OnLogin(const EventObject& eventObject) {
  const auto login = eventObject.m_eventData.GetOr<Ref<protos::LoginResponseData>>();
  // Below the unlock level the login records are ignored and the present state stays as it is.
  if (!login || login->monthCardData.empty() || !LevelReached()) return;
  TakeCards(login->monthCardData);
  Refresh();
}

void SubScriptionMonthCardModule::OnZeroRefresh() {
  // The new day's record is requested only while the page is open to show it; the stored rest is
  // checked either way.
  if (Injected<IUIService>()->IsOpened(kView)) ReqGetMonthCardData();
  CleanRed();
}

}  // namespace thornvale
