/*
 * Keeps the live currency offers that the server grants, each with a timer to its end, and decides
 * when to ask for more. Gifts come in through OnLogin or OnGifts, and both pass them to SetGifts,
 * which rebuilds the list and the timers together; OnGiftEnded takes a gift out of both.
 * TriggerDirectionGift and ReqBuy send requests and leave the list alone until the answer arrives
 * as an event. LoadTriggerCDData relies on OnLoginCallBack having read _triggerCD. The rest opens
 * pages of the hub and counts the day's logins and exchange showings in device storage.
 */
#include <algorithm>

#include "activities/blind_box/blind_box_activity_module.h"
#include "activities/gifts/activity_gift_module.h"
#include "activities/operating/direction_gift.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/score/elf_temple_data_module.h"
#include "activities/score/integral_activity_data_module.h"
#include "config/common_cfg.h"
#include "core/data_manager.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/currency_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/gift.h"
#include "protos/login.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "social/prosperity/prosperity_fund_data.h"
#include "tables/Common.h"
#include "tables/DirectionalGiftBag.h"
#include "tables/Unlock.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kUnlockRow = 137;
constexpr int kLoginCountLevelRow = 198;
constexpr int kVigorThresholdRow = 255;
constexpr int kCoinThresholdRow = 256;
constexpr char kPauseKey[] = "DirectionalGiftBag_CD";
constexpr char kView[] = "DirectionGiftView";
constexpr char kLastRoleUid[] = "LastRoleUid";
constexpr char kLoginCount[] = "LoginCount";
constexpr char kToDay[] = "ToDay";
// {0} takes the player's uid, so players who share a device are counted apart. LoginCount has one
// key for the device instead, which SetLoginCount deletes when the uid changes.
constexpr char kExchangeShown[] = "IntegralActivityShown_{0}";
constexpr int kExchangeShowsADay = 3;
constexpr int64_t kSecondMs = 1000;

using TriggerRecords = std::map<int, int64_t>;

int SecondsLeft(int64_t endTimeMs) { return static_cast<int>(TimeUtil::SecondsLeft(endTimeMs)); }

// A missing row or a value that is no number reads as 0. Used as a least level, 0 holds nobody
// back; used as a threshold, it is one that no balance of 0 or more falls below.
int CommonValue(int id) {
  const auto row = Common_items::Get(id);
  return row ? engine::TryParseInt(row->value).value_or(0) : 0;
}

bool LevelReaches(int unlockRow) {
  const auto row = Unlock_Data::Get(unlockRow);
  return row && SelfLevel() >= row->Level;
}

bool TableHasType(CurrencyType currency) {
  return std::ranges::any_of(DirectionalGiftBag_Data::All(), [currency](const auto& row) {
    return row->Type == static_cast<int>(currency);
  });
}

int Held(CurrencyType currency) { return Game::DataCurrency()->GetCurrencyNum(currency); }

// The day of the server's clock, zero-padded, so that no two days read alike.
std::string ToDayText() { return TimeUtil::Now().ToString("yyyyMMdd"); }

void OpenHubOn(OperatingItemType entry) {
  OpenView("OperatingCenterView", OperatingCenterViewData{.itemtype = entry});
}

bool InTheWay() {
  return Game::Guide()->HasGoingGuide() || Game::UI()->IsOpened("MovieView") ||
         Game::UI()->IsOpened("AccountLevelUpView");
}

// The points exchange is put before the player a few times a day, counted on this device for each
// player as "day|times".
bool TakeAnExchangeShowing() {
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  if (!self) return false;
  const Ref<IStorageService> storage = Game::Storage();
  const std::string key = engine::Format(kExchangeShown, self->Uid);
  const std::vector<std::string> stored = engine::Split(storage->ConfigureLoad(key, ""), '|');
  const std::string today = ToDayText();
  // Text of another day, or not of the form day|times, starts again at 0, while a count that
  // cannot be parsed is taken as the full 3 and refuses the showing. With today's date and 2
  // stored, shown is 2, a 3 is saved and the call returns true; the next call today returns false.
  const int shown = stored.size() == 2 && stored[0] == today
                        ? engine::TryParseInt(stored[1]).value_or(kExchangeShowsADay)
                        : 0;
  if (shown >= kExchangeShowsADay) return false;
  storage->ConfigureSave(key, engine::Format("{0}|{1}", today, shown + 1));
  return true;
}

}  // namespace

void DirectionGiftDataModule::ShowIntegralActivityView(bool isFront) {
  if (InTheWay()) return;
  // The order matters: TakeAnExchangeShowing spends one of the day's showings as it answers, so it
  // is asked only once the activity is known to be open. With the showings used up, control goes
  // on to the elf temple below.
  if (Injected<IntegralActivityDataModule>()->IsOpen(-1) && TakeAnExchangeShowing()) {
    OpenHubOn(OperatingItemType::IntegralActivity);
    return;
  }
  if (!isFront) Injected<ElfTempleDataModule>()->OpenView(false, false);
}

void DirectionGiftDataModule::ShowProsperityFund() {
  if (Game::Data().Get<ProsperityFundData>()->IsUnlocked())
    OpenHubOn(OperatingItemType::ProsperityFund);
}

void DirectionGiftDataModule::ShowBlindBoxView() {
  if (Injected<BlindBoxActivityModule>()->IsOpen(static_cast<int>(BlindBoxSubType::Normal)))
    OpenHubOn(OperatingItemType::BlindBoxActivity_Normal);
}

void DirectionGiftDataModule::ClearAllData(bool) {
  _isReqBuy = false;
  IsFirstEnterGame = true;
}

void DirectionGiftDataModule::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::LoginSuccessful, {this, &DirectionGiftDataModule::OnLogin});
  BindEvent(LocalMessageType::PayFaile, {this, [this] { _isReqBuy = false; }});
  BindEvent(protos::GetAllDirectionalGiftInfo_C::kId, {this, &DirectionGiftDataModule::OnGifts});
  BindEvent(LocalMessageType::ZeroRefreshData, {this, [] {}});
}

void DirectionGiftDataModule::OnLoginCallBack() {
  _triggerCD = engine::TryParseInt(CommonCfg::Instance().Get(kPauseKey)).value_or(0);
}

void DirectionGiftDataModule::OnLogin(const EventObject& event) {
  if (!LevelReaches(kUnlockRow)) return;
  LoadTriggerCDData();
  const auto data = event.m_eventData.As<protos::LoginResponseData>();
  if (data && !data->giftDatas.empty()) SetGifts(data->giftDatas);
  if (SelfLevel() >= CommonValue(kLoginCountLevelRow)) SetLoginCount();
}

void DirectionGiftDataModule::OnGifts(const EventObject& event) {
  const auto reply =
      event.Data<NetResponsePackage>().GetData<protos::GetAllDirectionalGiftInfo_S>();
  if (reply) SetGifts(reply->dataInfos);
}

// The gifts are kept in the reverse of the server's order, each with its own end.
void DirectionGiftDataModule::SetGifts(const std::vector<Ref<DirectionGiftInfo>>& gifts) {
  _directionGiftLst.clear();
  // The old timers must be closed before their ids are forgotten: one left running would call
  // OnGiftEnded later and take out a renewed gift of the same key.
  for (const auto& [key, timer] : _directionGiftTimeDic) Timer::CloseOneTimerImmediately(timer);
  _directionGiftTimeDic.clear();
  // Gifts sent as A, B, C are kept as C, B, A, so FindDirectionGift, which returns the first
  // match, prefers the one sent last.
  for (auto gift = gifts.rbegin(); gift != gifts.rend(); ++gift) {
    if (SecondsLeft((*gift)->endTime) < 1) continue;
    _directionGiftLst.push_back(*gift);
    StartTimer(*gift);
  }
  Broadcast(LocalMessageType::RefreshDirectionIcon);
}

void DirectionGiftDataModule::StartTimer(const Ref<DirectionGiftInfo>& gift) {
  // When one message names a key twice, the second gift takes over the key and the first timer is
  // closed here; otherwise its id would be overwritten and nothing could close it.
  if (const auto running = _directionGiftTimeDic.find(gift->key);
      running != _directionGiftTimeDic.end()) {
    Timer::CloseOneTimerImmediately(running->second);
  }
  _directionGiftTimeDic[gift->key] =
      Timer::OpenOneTimerWithSecond(static_cast<float>(SecondsLeft(gift->endTime)),
                                    {this, &DirectionGiftDataModule::OnGiftEnded}, gift);
}

void DirectionGiftDataModule::OnGiftEnded(const Payload& payload) {
  const auto gift = payload.Get<Ref<DirectionGiftInfo>>();
  _directionGiftTiggerCDDic[gift->key] = gift->endTime;
  _directionGiftTimeDic.erase(gift->key);
  std::erase_if(_directionGiftLst, [&](const auto& live) { return live->key == gift->key; });
  // The list and the timers are updated before the broadcasts, so listeners that read them back
  // find the gift gone.
  Broadcast(LocalMessageType::RefreshDirectionGiftUI);
  Broadcast(LocalMessageType::RefreshDirectionIcon);
  if (_directionGiftLst.empty() && Game::UI()->IsOpened(kView)) BaseUIView::CloseView(kView);
}

Ref<DirectionalGiftBag_Data> DirectionGiftDataModule::GetTalbleData(int key) const {
  return DirectionalGiftBag_Data::Get(key);
}

int DirectionGiftDataModule::GetDirectionGiftTimeDic(int key) const {
  const auto found = _directionGiftTimeDic.find(key);
  return found == _directionGiftTimeDic.end() ? 0 : found->second;
}

int DirectionGiftDataModule::GetShortGiftTimer() const {
  // Gifts that end at 100, 300 and 200 give the timer of the second; of equal ends the first in
  // the list is taken.
  const auto last = std::ranges::max_element(_directionGiftLst, std::less{},
                                             [](const auto& gift) { return gift->endTime; });
  return last == _directionGiftLst.end() ? 0 : GetDirectionGiftTimeDic((*last)->key);
}

Ref<DirectionGiftInfo> DirectionGiftDataModule::FindDirectionGift(CurrencyType currency) const {
  for (const auto& gift : _directionGiftLst) {
    const auto row = GetTalbleData(gift->key);
    if (row && row->Type == static_cast<int>(currency)) return gift;
  }
  return nullptr;
}

bool DirectionGiftDataModule::IsCanReqTrigger(CurrencyType currency) const {
  const auto gift = FindDirectionGift(currency);
  // With no live gift of the currency a request is allowed at once, and that test must stay first,
  // as the last one reads gift->endTime. With one live, a balance under its threshold is enough:
  // for thresholds of 50 and 1000, holdings of 60 and 900 pass because 900 is below 1000.
  return !gift || Held(CurrencyType::Vi) < CommonValue(kVigorThresholdRow) ||
         Held(CurrencyType::Co) < CommonValue(kCoinThresholdRow) || SecondsLeft(gift->endTime) < 1;
}

void DirectionGiftDataModule::TriggerDirectionGift(CurrencyType currency, Callback<> callback) {
  if (!LevelReaches(kUnlockRow) || !TableHasType(currency) || !IsCanReqTrigger(currency)) return;
  // The callback is only a signal that the answer came; the gifts in it are not read here but in
  // OnGifts.
  NetManager::Post(protos::GetAllDirectionalGiftInfo_C{},
                   {this, [callback](const Ref<protos::GetAllDirectionalGiftInfo_S>&) {
                      if (callback) callback();
                    }});
}

void DirectionGiftDataModule::ReqBuy(int key) {
  const auto live =
      std::ranges::find_if(_directionGiftLst, [key](const auto& g) { return g->key == key; });
  const auto row = GetTalbleData(key);
  // Leaving before the flag is set keeps IsReqBuy from staying true for a purchase that never
  // starts.
  if (live == _directionGiftLst.end() || !row) return;
  _isReqBuy = true;
  Game::Sdk()->Purchase(row->PurchaseID, {this, [this] {
                                            _isReqBuy = false;
                                            NetManager::Post(protos::GetAllDirectionalGiftInfo_C{});
                                            if (Game::UI()->IsOpened(kView)) {
                                              BaseUIView::CloseView(kView);
                                            }
                                          }});
}

void DirectionGiftDataModule::LoadTriggerCDData() {
  const int64_t now = TimeUtil::GetServerSeconds();
  const auto recent = [&](StorageTag tag) {
    TriggerRecords kept;
    for (const auto& [key, at] : Game::Storage()->UserLoad<TriggerRecords>(tag)) {
      if (at <= now && now - at < _triggerCD * kSecondMs) kept[key] = at;
    }
    return kept;
  };
  _directionGiftTiggerCDDic = recent(StorageTag::DirectionGiftTiggerCD);
  _directionGiftTiggerCDDic2 = recent(StorageTag::DirectionGiftTiggerCDGift);
}

void DirectionGiftDataModule::SaveTirggerCDData() {
  if (!_directionGiftTiggerCDDic.empty()) {
    Game::Storage()->UserSave(StorageTag::DirectionGiftTiggerCD, _directionGiftTiggerCDDic);
  }
  if (_directionGiftLst.empty()) return;
  // Live gifts have not passed through OnGiftEnded, so their ends go under a tag of their own. The
  // map is built afresh, which leaves out gifts that have gone since the last save.
  TriggerRecords live;
  for (const auto& gift : _directionGiftLst) live[gift->key] = gift->endTime;
  Game::Storage()->UserSave(StorageTag::DirectionGiftTiggerCDGift, live);
}

// The logins of the day on this device, counted afresh for another player and on a new day.
void DirectionGiftDataModule::SetLoginCount() {
  const Ref<IStorageService> storage = Game::Storage();
  const std::string uid = std::to_string(Injected<IUserDataModule>()->GetSelfUser()->Uid);
  const std::string last = storage->ConfigureLoad(kLastRoleUid, "");
  // The deletion must come before the load below, which then yields 0 for the new player. With no
  // uid stored there is no earlier player to tell apart, and the count is kept.
  if (!last.empty() && last != uid) storage->ConfigDelete(kLoginCount);
  storage->ConfigureSave(kLastRoleUid, uid);
  if (const int stored = storage->ConfigureLoad<int>(kLoginCount, 0); stored != -1) {
    LoginCount = stored;
  }
  const std::string today = ToDayText();
  const std::string lastDay = storage->ConfigureLoad(kToDay, "");
  // A new day starts from 0 and the increment below makes this login the first: a stored 4 becomes
  // 5 on the same day, but 1 on the next. ToDay is saved only after this comparison, which would
  // otherwise find today's text and miss the change.
  if (!lastDay.empty() && lastDay != today) {
    LoginCount = 0;
    Injected<ActivityGiftModule>()->ResetSkipGroupData();
  }
  storage->ConfigureSave(kToDay, today);
  storage->ConfigureSave(kLoginCount, ++LoginCount);
}

}  // namespace thornvale
