/*
 * Keeps the player's balances in step with the server and tells the game when they move. Adding,
 * paying and converting post a request whose callback carries the verdict; the balances themselves
 * change in UpdateData, which adds a reply's changes and then corrects them to the server's
 * totals. Outside a login sync, AfterChange follows the stored change, checks the vigor recharge
 * and informs listeners and the HUD. While the beginner guide runs on device data,
 * LocalUpdateCurrency moves the balances and UpdateData leaves them alone.
 */
#include "player/currency_data_module_impl.h"

#include <stdexcept>

#include "core/game.h"
#include "core/timer.h"
#include "net/net_manager.h"
#include "player/currency_counts.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/currency.h"
#include "protos/envelope.h"
#include "services/buildings/building_records.h"
#include "services/guide/guide_progress.h"
#include "services/guide/guide_service.h"
#include "services/islands/current_island.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Currency.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/tip_service.h"

namespace thornvale {
namespace {

using Answer = ICurrencyDataModule::Answer;

constexpr char kPaymentSound[] = "1037";

// Amounts go out as given; `isPay` alone tells paying from adding.
protos::CurrencyChanged_C ChangeRequest(bool isPay, const CurrencyAmounts& amounts) {
  protos::CurrencyChanged_C request;
  request.uid = Injected<IUserDataModule>()->UiD;
  request.isPay = isPay;
  request.content = ToCurrencyList(amounts);
  return request;
}

// `onReply` gets the server's verdict; `callBack` gets false when there is none.
void PostChange(bool isPay, const CurrencyAmounts& amounts, Answer onReply, Answer callBack) {
  NetManager::Post(
      ChangeRequest(isPay, amounts),
      {kNoOwner,
       [onReply](const Ref<protos::CurrencyChanged_S>& reply) { onReply(reply->isSuccessful); }},
      {kNoOwner, [callBack] { callBack(false); }});
}

// Throws when there is no row, so callers may use the result without a null check.
Ref<Currency_currency> PriceRow(CurrencyType type) {
  if (type == CurrencyType::UnKnow) throw std::invalid_argument("currencyType is UnKnow.");
  const auto row = Currency_currency::Get(static_cast<int>(type));
  if (!row) throw std::out_of_range("currencyData error.");
  return row;
}

// The HUD hears of a change only once it can show it.
void TellHud(const CurrencyList& changes) {
  // Holds its own copy of the changes, as the sequence may run it after this function has
  // returned.
  const auto tell = [changes] {
    Game::Event().Dispatch(LocalMessageType::EVENT_UPDATE_CURRENCY_HUD, changes);
  };
  const bool onOwnIsland = Utility::IsSelfCityScene();
  // The HUD is told at once during a guide or on the player's own island once its map has loaded.
  // Otherwise the news waits in the sequence, in a group chosen by whether this is the own island.
  if (Game::Guide()->HasGoingGuide() ||
      (onOwnIsland && !Injected<ICurrentIsland>()->IsLoadingMap)) {
    return tell();
  }
  using enum SequenceLineChunkGroupType;
  Game::Sequence()->Insert(
      RunSyncFuncChunkSetting(onOwnIsland ? Other : FarmState, {kNoOwner, tell}));
}

}  // namespace

void ICurrencyDataModule::AddCurrency(CurrencyType type, int value, Answer callBack) {
  AddCurrency(CurrencyAmounts{{type, value}}, std::move(callBack));
}

// Bridges the callback form to a task. With empty amounts the callback fires inside the call, and
// the task is already complete when it is returned.
Task<bool> ICurrencyDataModule::AddCurrency(const CurrencyAmounts& amounts) {
  const CompletionSource<bool> answer;
  AddCurrency(amounts, answer.Setter());
  return answer.task();
}

Task<bool> ICurrencyDataModule::AddCurrency(CurrencyType type, int value) {
  return AddCurrency(CurrencyAmounts{{type, value}});
}

Task<bool> ICurrencyDataModule::Pay(const CurrencyAmounts& amounts, bool isTip) {
  const CompletionSource<bool> answer;
  Pay(amounts, isTip, answer.Setter());
  return answer.task();
}

// Goes to the overload for a single currency and not through a map, because that one plays the
// payment sound and picks its tip by currency.
Task<bool> ICurrencyDataModule::Pay(CurrencyType type, int value, bool isTip) {
  const CompletionSource<bool> answer;
  Pay(type, value, isTip, answer.Setter());
  return answer.task();
}

// Experience and satisfaction are answered from the user's profile first, since CurrencyData
// throws for them.
int CurrencyDataModuleImpl::GetCurrencyNum(CurrencyType type) const {
  switch (type) {
    case CurrencyType::UnKnow:
      throw std::invalid_argument("UnKnow none value");
    case CurrencyType::Ex:
      return Injected<IUserDataModule>()->GetSelfUser()->Exp;
    case CurrencyType::Satisfaction:
      return Injected<IUserDataModule>()->GetSelfUser()->SatisfactionTotalValue;
    default:
      break;
  }
  // A feature's own count goes before the stored balance.
  if (const CurrencyCounts::Count count = CurrencyCounts::Instance().Find(type)) return count();
  return _currencyData.GetCurrencyNum(type);
}

bool CurrencyDataModuleImpl::IsOpenVigorTime() const {
  return Timer::IsTimerOpen(_recharge->timer.Get());
}

float CurrencyDataModuleImpl::GetRemainSecondInVigor() const {
  return IsOpenVigorTime() ? Timer::GetRemainTimeToFloat(_recharge->timer.Get()) : 0;
}

bool CurrencyDataModuleImpl::IsOutOfMaxVi() const {
  return IsEnough(CurrencyType::Vi, Injected<IBuildingRecords>()->GetMaxVigor());
}

bool CurrencyDataModuleImpl::IsOutOfMaxViThreeRate() const {
  // With a cap of 50 this holds from 150 on.
  return IsEnough(CurrencyType::Vi, 3 * Injected<IBuildingRecords>()->GetMaxVigor());
}

// Rounds up, so that a part of a diamond costs a whole one: 25 coins at 10 to the diamond cost 3.
int CurrencyDataModuleImpl::GetSourceDiWithOtherCurrency(CurrencyType currencyType,
                                                         int value) const {
  if (currencyType == CurrencyType::Di) return value;
  const int perDiamond = PriceRow(currencyType)->DiamondPrice;
  // Marks a currency that is not for sale, and keeps the division below from a zero.
  if (perDiamond < 1) return 0;
  return CeilToInt(static_cast<float>(value) / static_cast<float>(perDiamond));
}

// Here the row gives diamonds per unit, so 4 units at a needDiamondNum of 3 cost 12.
int CurrencyDataModuleImpl::GetNeedDiWithCurrency(CurrencyType currencyType, int value) const {
  return currencyType == CurrencyType::Di ? value : value * PriceRow(currencyType)->needDiamondNum;
}

// Bad arguments throw before anything is posted, and the callback is then not called.
void CurrencyDataModuleImpl::ConvertCurrencyUseDi(CurrencyType currencyType, int value,
                                                  bool isDirectPay,
                                                  ConvertCurrencyUseDiCallBack callBack) {
  if (currencyType == CurrencyType::Di) throw std::invalid_argument("currencyType is  Di.");
  if (currencyType == CurrencyType::UnKnow) throw std::invalid_argument("currencyType is UnKnow.");
  if (value <= 0) throw std::invalid_argument("price value is less zero");
  protos::ConvertCurrencyUseDi_C request;
  request.currencyType = static_cast<int>(currencyType);
  request.number = value;
  request.isDirectPay = isDirectPay;
  // The currency and both amounts are taken from the reply, not from what was asked.
  const auto onReply = [callBack](const Ref<protos::ConvertCurrencyUseDi_S>& reply) {
    callBack(reply->result, static_cast<CurrencyType>(reply->currencyType), reply->currencyValue,
             reply->diValue);
  };
  // Without a reply the callback gets the currency that was asked for, with zero amounts.
  NetManager::Post(request, {kNoOwner, onReply},
                   {kNoOwner, [callBack, currencyType] { callBack(false, currencyType, 0, 0); }});
}

void CurrencyDataModuleImpl::AddCurrency(const CurrencyAmounts& amounts, Answer callBack) {
  // Nothing to add succeeds without a request. RequestAllBalances needs an empty request to go
  // out, so it posts its own.
  if (amounts.empty()) return callBack(true);
  PostChange(false, amounts, callBack, callBack);
}

void CurrencyDataModuleImpl::Pay(const CurrencyAmounts& amounts, Answer callBack) {
  Pay(amounts, false, std::move(callBack));
}

void CurrencyDataModuleImpl::Pay(CurrencyType type, int value, Answer callBack) {
  Pay(type, value, false, std::move(callBack));
}

// With `isTip` a refusal is answered once the player confirms the message, so the callback can
// come much later than the reply. If the server cannot be reached the callback gets false
// directly, without a message.
void CurrencyDataModuleImpl::Pay(const CurrencyAmounts& amounts, bool isTip, Answer callBack) {
  const auto onReply = [isTip, callBack](bool paid) {
    if (paid || !isTip) return callBack(paid);
    Injected<ITipService>()->P1("购买失败金币不足.", {kNoOwner, [callBack] { callBack(false); }},
                                "确定", "金币不足");
  };
  PostChange(true, amounts, {kNoOwner, onReply}, callBack);
}

void CurrencyDataModuleImpl::Pay(CurrencyType type, int value, bool isTip, Answer callBack) {
  // A price of 0 is paid without a request or a sound.
  if (value == 0) return callBack(true);
  const auto onReply = [type, value, isTip, callBack](bool paid) {
    // Plays for a refusal as well as for a payment, but not when no reply came.
    PlayUISound(kPaymentSound);
    // Diamonds and coins have a tip of their own; other currencies are refused without one. Unlike
    // the form that takes a map, the answer below does not wait for the tip to close.
    if (!paid && isTip && type == CurrencyType::Di)
      Injected<ITipService>()->CommonDiamondTip(value, {}, {});
    if (!paid && isTip && type == CurrencyType::Co)
      Injected<ITipService>()->CommonGoldTip(value, {});
    callBack(paid);
  };
  PostChange(true, {{type, value}}, {kNoOwner, onReply}, callBack);
}

void CurrencyDataModuleImpl::GoldSkipHandle(AssetsType lacking) {
  // `lacking` tells just the kind of asset, so the coin sources are shown whichever currency is
  // short.
  if (lacking == AssetsType::Currency) Injected<ITipService>()->ItemNotEnough(CurrencyType::Co, -1);
}

void CurrencyDataModuleImpl::SwitchInstanceGetBaseRes(const CurrencyList& balances) {
  // Stored before the announcement, so that listeners read the new balances.
  _currencyData.ResetData(balances);
  AfterChange(balances);
}

void CurrencyDataModuleImpl::LocalUpdateCurrency(const CurrencyList& changes) {
  if (changes.empty()) return;
  _currencyData.UpdateData(changes);
  AfterChange(changes);
  // Saves every balance and not just the changed ones, so the local copy is complete after each
  // change.
  Injected<IGuideProgress>()->SaveCurrency2Local(ToCurrencyList(_currencyData.AllCurrencies()));
}

// Writes into the caller's entries and leaves the balances as they are. With 100 held, a change of
// -30 gets a total of 70. A currency that is not held keeps the total it came with.
void CurrencyDataModuleImpl::FixCurrencyTotalData(const CurrencyList& changes) const {
  for (const auto& change : changes) {
    const int* held = _currencyData.AllCurrencies().Find(static_cast<CurrencyType>(change->type));
    if (held) change->totalNum = *held + change->num;
  }
}

void CurrencyDataModuleImpl::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::CC_ENTER_FARMSCENE,
            {this, &CurrencyDataModuleImpl::RequestAllBalances});
}

void CurrencyDataModuleImpl::ShutDown() {
  _currencyData.Clear();
  _recharge->Stop();
}

// A reply's changes are taken with its time, below.
void CurrencyDataModuleImpl::UpdateData(const CurrencyList&, bool) {}

// A reply of the server carries each balance after its changes. A reply that comes late is older:
// its changes are in the newer balance already, and the road to the modules has taken them out. A
// predicted reply has no time and only adds.
void CurrencyDataModuleImpl::UpdateData(const CurrencyList& changes, bool hasLoginSyncAllData,
                                        const Ref<protos::Common_response_S>& response) {
  // Server changes must not mix with the balances that the device keeps during the guide.
  if (!Injected<IGuideProgress>()->CheckLocalTaskInfo()) return;
  // The changes are added and announced before the totals are compared, so the totals only have to
  // mend a difference.
  TakeChanges(changes, hasLoginSyncAllData);
  if (!response || response->unixTime < 1) return;
  OrderedMap<int, Ref<protos::Currency>> latest;
  // A reply may list a currency more than once, and its last total is the one that counts. With
  // 100 held, changes of +10 (total 110) and -30 (total 80) add up to 80. Comparing 110 as well
  // would report a difference and refresh the HUD for nothing.
  for (const auto& change : changes) latest[change->type] = change;
  if (_currencyData.FixUpdateCurrencyData(latest.Values())) {
    Broadcast(LocalMessageType::UpdateRefreshHudCurrencies, changes);
  }
}

void CurrencyDataModuleImpl::TakeChanges(const CurrencyList& changes, bool hasLoginSyncAllData) {
  if (changes.empty()) return;
  _currencyData.UpdateData(changes);
  // A login sync skips the broadcasts and the HUD, though CurrencyData still sends its events for
  // single currencies.
  if (!hasLoginSyncAllData) AfterChange(changes);
}

// Adding nothing is how the server is asked for every balance. A balance that moved while the
// question was out came from a newer reply than the answer, which may be a resend's old one.
void CurrencyDataModuleImpl::RequestAllBalances() {
  // Done before the guide check below, so the vigor recharge is looked at in either case.
  _recharge->Check();
  // The device keeps the balances while the beginner guide runs on its own data.
  if (!Injected<IGuideProgress>()->CheckLocalTaskInfo()) return;
  // A copy, since the live balances may move before the reply comes.
  const CurrencyAmounts asked = _currencyData.AllCurrencies();
  NetManager::Post(ChangeRequest(false, {}),
                   {this, [this, asked](const Ref<protos::CurrencyChanged_S>& reply) {
                      // Also a copy, so that the reply's own list stays whole when entries are
                      // erased.
                      CurrencyList unmoved = reply->newCurrency;
                      // Say 100 were held when asking and a payment has since left 70. The two
                      // differ, so the answer's entry is dropped and 70 stays.
                      std::erase_if(unmoved, [&](const Ref<protos::Currency>& balance) {
                        const auto type = static_cast<CurrencyType>(balance->type);
                        return _currencyData.AllCurrencies().GetOr(type) != asked.GetOr(type);
                      });
                      SwitchInstanceGetBaseRes(unmoved);
                    }});
}

// Call this once the balances are stored. The recharge is checked first, so a listener that asks
// for the vigor timer sees it after that check. The HUD is told apart from the broadcast because
// its news may have to wait.
void CurrencyDataModuleImpl::AfterChange(const CurrencyList& changes) {
  _recharge->Check();
  Broadcast(LocalMessageType::EVENT_UPDATE_CURRENCY, changes);
  TellHud(changes);
}

}  // namespace thornvale
