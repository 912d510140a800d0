/*
 * Keeps the monthly gift offers by kind, each with a timer that hides it when its time runs out.
 * Offers are requested at login; each reply replaces the held offer of the same kind, refreshes
 * the red counts and tells the hub to redraw. A purchase goes from the module through the offer to
 * the SDK, and _isPaying lets one run at a time. The timer and a finished purchase both turn off
 * isShow, which IsOpen reads.
 */
#include "activities/operating_gift/operating_gift_data_module.h"

#include <algorithm>

#include "buildings/buffs/buff_data_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/named_enum.h"
#include "engine/base/parse.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/month_card.h"
#include "services/platform/sdk_service.h"
#include "tables/OperatingCenter.h"

namespace thornvale {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

// The month activity's id doubles as the hub's item type, so a cast is enough to find the row. The
// row can be null, which RedPath turns into an empty path.
Ref<OperatingCenter_Data> HubRow(int monthActivityType) {
  return Injected<IOperatingCenterImp>()->GetTableDataSingle(
      static_cast<OperatingItemType>(monthActivityType));
}

std::string RedPath(int monthActivityType) {
  const auto row = HubRow(monthActivityType);
  return row ? row->RedConst : std::string();
}

void RequestOffers() { NetManager::Post(protos::GetMonthActivityInfo_C{}); }

}  // namespace

namespace OperatingGiftDays {

// Packs the day into one int, year times 10000 plus month times 100 plus day; text that does not
// parse gives 0.
int Today() { return engine::TryParseInt(TimeUtil::Now().ToString("yyyyMMdd")).value_or(0); }

std::string OpenDayKey(int monthActivityType) {
  return std::string(EnumName(StorageTag::OperatingGiftOpenDay)) +
         std::to_string(monthActivityType);
}

}  // namespace OperatingGiftDays

OperatingGiftData::OperatingGiftData(Ref<protos::MonthActivityInfo> info)
    : _monthActivityInfo(std::move(info)) {
  SetTimer();
  const std::string red = RedPath(_monthActivityInfo->id);
  if (!red.empty()) {
    RedManager::Instance().RegisterRedType(
        red, {this, [this](const std::string& sid) { return IsRed(sid); }});
  }
}

// An offer already over when it comes is hidden at once and gets no timer. So is one with
// less than a whole second left: a timer of 0 seconds never opens, and the hub would go on
// listing the offer after its end.
void OperatingGiftData::SetTimer() {
  // The division drops the remainder: a difference of 1999 gives a timer of 1, while 999 gives 0
  // and ends the offer below.
  const int64_t seconds =
      (_monthActivityInfo->endTime - TimeUtil::GetServerSeconds()) / kMillisecondsPerSecond;
  if (seconds < 1) {
    _monthActivityInfo->isShow = false;
    return;
  }
  StartTimer(static_cast<int>(seconds));
}

void OperatingGiftData::StartTimer(int seconds) {
  if (_timeID != 0) Timer::CloseOneTimer(std::exchange(_timeID, 0));
  _timeID = Timer::OpenOneTimerWithSecond(
      static_cast<float>(seconds),
      {this, [this](const Payload&) {
         // The timer has run out, so its id is forgotten here; otherwise Dispose or StartTimer
         // would close it a second time.
         _timeID = 0;
         if (_monthActivityInfo) _monthActivityInfo->isShow = false;
         EventSystem::Instance().Dispatch(LocalMessageType::RefreshOperatingCenterUI);
       }});
}

int OperatingGiftData::IsRed(const std::string&) const {
  if (!_monthActivityInfo) return 0;
  const auto storage = Game::Storage();
  const std::string key = OperatingGiftDays::OpenDayKey(_monthActivityInfo->id);
  // Without a saved day the page was not opened yet, and that counts as no dot rather than as a
  // new day.
  if (!storage->UserHas(key)) return 0;
  return storage->UserLoad<int>(key) != OperatingGiftDays::Today() ? 1 : 0;
}

Ref<protos::MonthActivityGift> OperatingGiftData::GetMonthActivityGift(int sort) const {
  if (!_monthActivityInfo) return nullptr;
  const auto& packs = _monthActivityInfo->giftInfo;
  const auto found =
      std::ranges::find_if(packs, [sort](const auto& pack) { return pack && pack->sort == sort; });
  return found == packs.end() ? nullptr : *found;
}

void OperatingGiftData::ReqBuy(int sort, Callback<> callBack) {
  const auto pack = GetMonthActivityGift(sort);
  if (!pack) {
    // No purchase starts without a pack, but the callback still runs, since the module waits for
    // it to drop _isPaying.
    if (callBack) callBack();
    return;
  }
  Game::Sdk()->Purchase(pack->tag, {this, [this, callBack] { OnBought(callBack); }});
}

// A bought pack takes its offer off the hub until the server sends offers again.
void OperatingGiftData::OnBought(Callback<> callBack) {
  if (_monthActivityInfo) _monthActivityInfo->isShow = false;
  // The callback comes before the event, so _isPaying is already false when the hub is told to
  // redraw.
  if (callBack) callBack();
  EventSystem::Instance().Dispatch(LocalMessageType::RefreshOperatingCenterUI);
}

// IsRed and GetMonthActivityGift check for the dropped record, so a disposed offer counts no red
// and finds no pack.
void OperatingGiftData::Dispose() {
  if (_timeID != 0) Timer::CloseOneTimer(std::exchange(_timeID, 0));
  _monthActivityInfo = nullptr;
}

void OperatingGiftDataModule::subscribeEvents(EventSystem&) {
  // The reply arrives under the id of its request, hence the _C id here and the _S type inside.
  BindEvent(protos::GetMonthActivityInfo_C::kId,
            {this, [this](const EventObject& event) {
               const auto reply =
                   event.Data<NetResponsePackage>().GetData<protos::GetMonthActivityInfo_S>();
               if (reply) SetMonthActivityInfo(reply->activitys);
             }});
  // ReqBuy refuses each purchase while _isPaying is set, so a failed payment has to drop it as
  // well.
  BindEvent(LocalMessageType::PayFaile, {this, [this] { _isPaying = false; }});
  BindEvent(LocalMessageType::LoginSuccessful, {this, [] { RequestOffers(); }});
}

void OperatingGiftDataModule::SetMonthActivityInfo(
    const std::vector<Ref<protos::MonthActivityInfo>>& list) {
  for (const auto& info : list) {
    if (!info) continue;
    // The old offer closes its timer before the new one starts its own. A kind that the list
    // leaves out keeps the offer it had.
    if (const auto old = _monthActivityInfoDic.find(info->id); old != _monthActivityInfoDic.end())
      old->second->Dispose();
    _monthActivityInfoDic[info->id] = MakeRef<OperatingGiftData>(info);
  }
  RedManager& reds = RedManager::Instance();
  for (const auto& [kind, offer] : _monthActivityInfoDic) {
    if (const std::string red = RedPath(kind); !red.empty()) reds.Refresh(red);
  }
  reds.Refresh(RedConst::Main_Ui_OperatingGift_Center);
  EventSystem::Instance().Dispatch(LocalMessageType::RefreshOperatingCenterUI);
}

Ref<OperatingGiftData> OperatingGiftDataModule::Offer(MonthActivityType type) const {
  const auto found = _monthActivityInfoDic.find(static_cast<int>(type));
  return found == _monthActivityInfoDic.end() ? nullptr : found->second;
}

void OperatingGiftDataModule::ReqBuy(MonthActivityType type, int sort) {
  if (_isPaying) return;
  // The flag goes up before the offer is asked: a missing pack calls back at once, and setting the
  // flag after that would leave it up.
  _isPaying = true;
  const auto offer = Offer(type);
  if (!offer) {
    _isPaying = false;
    return;
  }
  offer->ReqBuy(sort, {this, [this] { _isPaying = false; }});
}

Ref<protos::MonthActivityGift> OperatingGiftDataModule::GetMonthActivity(MonthActivityType type,
                                                                         int sort) const {
  const auto offer = Offer(type);
  return offer ? offer->GetMonthActivityGift(sort) : nullptr;
}

int OperatingGiftDataModule::TimeID(int params) const {
  const auto offer = Offer(static_cast<MonthActivityType>(params));
  return offer ? offer->TimeID() : 0;
}

int OperatingGiftDataModule::GetBuffID(MonthActivityType type) const {
  const auto offer = Offer(type);
  const auto info = offer ? offer->MonthActivityInfo() : nullptr;
  // The first pack alone stands for the offer's buff; 0 means no offer, no packs or a null first
  // pack.
  if (!info || info->giftInfo.empty() || !info->giftInfo.front()) return 0;
  return info->giftInfo.front()->buffId;
}

std::optional<int> OperatingGiftDataModule::TryGetBuffID(MonthActivityType type) const {
  const int buffId = GetBuffID(type);
  // An id is not enough: the buff module must hold the buff too, which lets GetBuffTimeId read it
  // without a check of its own.
  if (buffId == 0 || !BuffDataModule->GetBuffData(buffId)) return std::nullopt;
  return buffId;
}

int OperatingGiftDataModule::GetBuffTimeId(MonthActivityType type) const {
  const std::optional<int> buffId = TryGetBuffID(type);
  return buffId ? BuffDataModule->GetBuffData(*buffId)->EndTimer() : 0;
}

bool OperatingGiftDataModule::IsOpen(int param) const {
  const auto offer = Offer(static_cast<MonthActivityType>(param));
  return offer && offer->MonthActivityInfo() && offer->MonthActivityInfo()->isShow;
}

bool OperatingGiftDataModule::IsRed() const {
  return std::ranges::any_of(_monthActivityInfoDic,
                             [](const auto& entry) { return entry.second->HasRed(); });
}

void OperatingGiftDataModule::ClearAllData(bool isShutDown) {
  SystemDataModule::ClearAllData(isShutDown);
  Clear();
}

void OperatingGiftDataModule::Clear() {
  _isPaying = false;
  for (const auto& [kind, offer] : _monthActivityInfoDic) {
    offer->Dispose();
    // The path comes from the map's key, as Dispose has just dropped the record that held the id.
    if (const std::string red = RedPath(kind); !red.empty()) RedManager::Instance().UnRegister(red);
  }
  _monthActivityInfoDic.clear();
}

}  // namespace thornvale
