/*
 * Keeps the client's copy of an offer with one pack on each of two sides, and the timer that
 * counts to its end. The server's answer goes from OnGiftInfo into the side map and then to
 * SetIceTimer, whose expiry posts the same request again. A purchase rewrites only the bought
 * side. IsClose combines this state with the three-day gift and the player's level, so whether the
 * offer is open is worked out at each call and not stored.
 */
#include "activities/gifts/ice/ice_gift_data_module.h"

#include "activities/gifts/activity_gift_module.h"
#include "activities/gifts/ice/ice_gift_new_data_module.h"
#include "core/event_system.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/gift.h"
#include "protos/offer_records.h"
#include "sdk/store/purchase_response.h"
#include "services/platform/sdk_service.h"
#include "tables/Unlock.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kUnlockRow = 131;
constexpr int kOpenAboveLevel = 2;
constexpr int64_t kNoCountdown = -1;

}  // namespace

void IceGiftDataModule::Loaded() {
  _iceGiftInfoDic = {{IceGiftSite::Left, nullptr}, {IceGiftSite::Right, nullptr}};
}

// A new login starts the offer afresh and asks for its sides, which nothing else would ask for
// before a first answer.
void IceGiftDataModule::OnLoginCallBack() {
  _isClearData = false;
  const auto row = UnlockUtil::getUnlockDataByID(kUnlockRow);
  // Without a table row the limit is 0, and the level check in IsClose then holds back nobody at
  // level 0 or above.
  _limitLevel = row ? row->Level : 0;
  ReqIceGiftInfo();
}

void IceGiftDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::getAllIceBreakingGiftInfo_C::kId, {this, &IceGiftDataModule::OnGiftInfo});
  BindEvent(LocalMessageType::PayFaile, {this, [this] { IsReq = false; }});
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, {this, [this] {
                                                         // At level 2 or below the login request is not
                                                         // posted, so passing to level 3 asks here. Once a
                                                         // side has a pack, further level-ups ask for
                                                         // nothing.
                                                         if (BothEmpty()) ReqIceGiftInfo();
                                                       }});
}

void IceGiftDataModule::ClearAllData(bool isShutDown) {
  SystemDataModule::ClearAllData(isShutDown);
  _isShowTime = false;
  // Keeps IsClose true until the next login, whatever packs the map still holds.
  _isClearData = true;
  if (_timerID != 0) Timer::CloseOneTimer(_timerID);
  _timerID = 0;
}

bool IceGiftDataModule::IsOpen() const { return SelfLevel() > kOpenAboveLevel; }

void IceGiftDataModule::ReqIceGiftInfo() {
  if (IsOpen()) NetManager::Post(protos::getAllIceBreakingGiftInfo_C{});
}

void IceGiftDataModule::OnGiftInfo(const EventObject& event) {
  const auto reply =
      event.Data<NetResponsePackage>().GetData<protos::getAllIceBreakingGiftInfo_S>();
  if (!reply || reply->info.empty()) return;
  SetIceGiftInfo(reply->info);
  SetIceTimer(reply->endTime);
}

void IceGiftDataModule::SetIceGiftInfo(const std::vector<Ref<protos::iceBreakingInfo>>& list) {
  for (const auto& info : list) {
    // Other site values are dropped, since the cast would add a key that is neither side. A side
    // that the list leaves out keeps its earlier pack.
    if (info->site == static_cast<int>(IceGiftSite::Left) ||
        info->site == static_cast<int>(IceGiftSite::Right))
      _iceGiftInfoDic[static_cast<IceGiftSite>(info->site)] = info;
  }
}

void IceGiftDataModule::SetIceTimer(int64_t endTime) {
  if (_timerID != 0) Timer::CloseOneTimer(_timerID);
  _timerID = 0;
  _isShowTime = endTime != kNoCountdown;
  if (!_isShowTime) return;
  const int64_t seconds = TimeUtil::SecondsLeft(endTime);
  // An end already reached asks again at once. Until the answer comes, IsShowTime is true while
  // TimerID is 0, so a caller has to check both.
  if (seconds < 1) return ReqIceGiftInfo();
  _timerID = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds),
                                           {this, [this](const Payload&) { ReqIceGiftInfo(); }});
}

Ref<protos::iceBreakingInfo> IceGiftDataModule::GetIceGift(IceGiftSite site) const {
  const auto found = _iceGiftInfoDic.find(site);
  return found == _iceGiftInfoDic.end() ? nullptr : found->second;
}

bool IceGiftDataModule::BothEmpty() const {
  return !GetIceGift(IceGiftSite::Left) && !GetIceGift(IceGiftSite::Right);
}

bool IceGiftDataModule::IsClose() const {
  const auto newGift = Injected<IceGiftNewDataModule>();
  // The three-day gift blocks this one only while it is shown and unbought. The level limit itself
  // is enough: with a limit of 5, level 4 is closed and level 5 is not.
  return _isClearData || (newGift->IsShow() && !newGift->IsBuy()) || SelfLevel() < _limitLevel ||
         BothEmpty();
}

void IceGiftDataModule::BuyIceGift(int purchaseId, IceGiftSite site) {
  // One purchase at a time: further calls are ignored until OnBought or a PayFaile event lowers
  // the flag.
  if (IsReq) return;
  IsReq = true;
  sdkServer->Purchase<IceBreakingJsonBean>(
      purchaseId,
      {this, [this, site](const IceBreakingJsonBean& result) { OnBought(site, result); }});
}

// The bought side shows the pack that the result names, or none.
void IceGiftDataModule::OnBought(IceGiftSite site, const IceBreakingJsonBean& result) {
  Injected<ActivityGiftModule>()->ReqPurchaseIds();
  IsReq = false;
  _isShowTime = false;
  Ref<protos::iceBreakingInfo> next;
  if (result.purchaseId != 0) {
    next = MakeRef<protos::iceBreakingInfo>();
    next->giftId = result.giftId;
    // The side comes from the call that began the purchase; result.site is not read.
    next->site = static_cast<int>(site);
    next->purchase_id = result.purchaseId;
    next->json_info = result.jsonInfo;
  }
  // A purchaseId of 0 leaves null here. When the other side is null too, BothEmpty closes the
  // offer and lets the next level-up ask again.
  _iceGiftInfoDic[site] = next;
  Broadcast(LocalMessageType::RefreshIceGift, site);
}

}  // namespace thornvale
