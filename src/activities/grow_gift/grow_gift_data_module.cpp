/*
 * Holds the current grow gift offers, runs a countdown for those that end, and remembers which new
 * offer should pop up. A synced list arrives as an event and reaches UpdateDartData, which
 * compares it with the held one before replacing it. Offers leave when their countdown ends or the
 * store confirms a purchase through its callback. New lists and removals both finish in
 * AfterChange, which tells listeners and closes the hub once nothing is open. Two further events
 * open the popup for the remembered offer.
 */
#include "activities/grow_gift/grow_gift_data_module.h"

#include <algorithm>

#include "activities/operating/operating_center_view_data.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/offer_records.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/AgeLevelUp.h"
#include "tables/EnterGame.h"
#include "tables/OperatingCenter.h"
#include "tables/Unlock.h"
#include "ui/base_ui_view.h"
#include "ui/ui_service.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kUnlockRow = 163;
constexpr char kHub[] = "OperatingCenterView";
constexpr int64_t kMillisecondsPerSecond = 1000;

// A missing row counts as level 0, which holds back no player of level 0 or above.
int UnlockLevel() {
  const auto row = UnlockUtil::getUnlockDataByID(kUnlockRow);
  return row ? row->Level : 0;
}

int SecondsLeft(const protos::AgeLevelPurchaseIdBean& offer) {
  const int64_t left = (offer.endTime - TimeUtil::GetServerSeconds()) / kMillisecondsPerSecond;
  return static_cast<int>(std::max<int64_t>(left, 0));
}

}  // namespace

void GrowGiftUpdateModule::UpdateData(const GrowGiftBeans& list, bool) {
  Broadcast(LocalMessageType::GrowGiftUpdateBean, list);
}

// The parameter is ignored: the player's level and a list that isn't empty decide.
bool GrowGiftDataModule::IsOpen(int) const {
  const auto user = _user->GetSelfUser();
  return user && user->Level >= UnlockLevel() && !GrowGiftBeanDatas.empty();
}

Payload GrowGiftDataModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  return static_cast<OperatingItemType>(row->data_param);
}

void GrowGiftDataModule::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::GrowGiftUpdateBean, {this, [this](const EventObject& event) {
                                                     UpdateDartData(event.Data<GrowGiftBeans>());
                                                   }});
  BindEvent(LocalMessageType::GrowGiftHaveNewDataPopup,
            {this, [this] { PopupAtEraLevelGift(false); }});
  BindEvent(LocalMessageType::GrowGiftHaveNewDataPopup2,
            {this, [this] { PopupAtEraLevelGift(true); }});
}

void GrowGiftDataModule::UpdateDartData(const GrowGiftBeans& list) {
  const auto user = _user->GetSelfUser();
  // The starting -1 means that no list has been handled yet. With an unlock level of 5, a player
  // of level 6 has the first list taken as already known, so nothing pops up; at level 5 its
  // offers count as new.
  if (popupPurchaseId == -1 && user && user->Level > UnlockLevel()) {
    popupPurchaseId = 0;
  } else {
    // Must run before the held list is replaced, or no offer would look new.
    CheckIsPopup(&list, false);
  }
  GrowGiftBeanDatas = list;
  // Offers that DealTimer finds already over are dropped before the last broadcast.
  DealTimer();
  AfterChange();
}

// The last offer that the held list lacks is the one to pop up; a popup is tried only at the
// moments of the era level gift.
void GrowGiftDataModule::CheckIsPopup(const GrowGiftBeans* list, bool isPopup) {
  // This mode only records and needs a list; the other only opens and takes null. Holding 11 and
  // receiving 11, 12 and 13 leaves 13 to pop up.
  if (!isPopup) {
    for (const auto& offer : *list) {
      const bool held = std::ranges::any_of(
          GrowGiftBeanDatas, [&](const auto& old) { return old->purchaseId == offer->purchaseId; });
      if (!held) popupPurchaseId = offer->purchaseId;
    }
    return;
  }
  // Returning here keeps the recorded id, so a popup held up by a guide or an open hub is tried
  // again at the next such event.
  if (popupPurchaseId < 1 || Injected<IGuideService>()->HasGoingGuide() ||
      Injected<IEnterGamePopupImpl>()->IsPopped() || Game::UI()->IsOpened(kHub))
    return;
  // The hub opens on the page that lists the entry.
  const auto row =
      Injected<IOperatingCenterImp>()->GetTableDataSingle(OperatingItemType::GrowGiftGift);
  OpenView(kHub, OperatingCenterViewData{.uitype = row ? static_cast<OperatingUIType>(row->isShow)
                                                       : OperatingUIType::LimitTimeActivityUI,
                                         .itemtype = OperatingItemType::GrowGiftGift,
                                         .uiData = popupPurchaseId});
  // Cleared so that the same offer does not pop up twice.
  popupPurchaseId = 0;
}

void GrowGiftDataModule::PopupAtEraLevelGift(bool hasLevelReward) {
  const auto user = _user->GetSelfUser();
  const auto era = user ? AgeLevelUp_Data::Get(user->Level) : nullptr;
  // The flag must match the level's row: true needs a level reward, false needs none. A missing
  // user or row opens nothing.
  if (era && era->LevelReward.empty() != hasLevelReward) CheckIsPopup(nullptr, true);
}

// Every offer with an end gets a countdown, and one already over goes at once. Unlike a pass that
// stops at the first ended offer, the offers behind it get their countdowns too.
void GrowGiftDataModule::DealTimer() {
  // Works on a copy because RemoveGrowGiftBeanDatas erases from the held list during the loop.
  const GrowGiftBeans offers = GrowGiftBeanDatas;
  for (const auto& offer : offers) {
    // An end time of 0 means no end. An offer already in the map keeps its running timer, so a
    // repeated list does not start a second one.
    if (offer->endTime == 0 || _giftTimeDic.contains(offer->purchaseId)) continue;
    const int seconds = SecondsLeft(*offer);
    if (seconds < 1) {
      RemoveTimer(offer->purchaseId);
      RemoveGrowGiftBeanDatas(offer->purchaseId);
      continue;
    }
    _giftTimeDic[offer->purchaseId] = Timer::OpenOneTimerWithSecond(
        static_cast<float>(seconds), {this, [this](const Payload&) { JudgeTimer(); }});
  }
}

// The timer does not say which offer it was for, so the list is searched. One offer goes per call;
// others that ended have timers of their own.
void GrowGiftDataModule::JudgeTimer() {
  const auto ended = std::ranges::find_if(GrowGiftBeanDatas, [](const auto& offer) {
    return offer->endTime != 0 && SecondsLeft(*offer) < 1;
  });
  if (ended == GrowGiftBeanDatas.end()) return;
  // Copied out because the removal below makes the iterator invalid.
  const int purchaseId = (*ended)->purchaseId;
  RemoveTimer(purchaseId);
  RemoveGrowGiftBeanDatas(purchaseId);
}

void GrowGiftDataModule::RemoveTimer(int purchaseId) {
  const auto found = _giftTimeDic.find(purchaseId);
  if (found == _giftTimeDic.end()) return;
  Timer::CloseOneTimer(found->second);
  _giftTimeDic.erase(found);
}

// Drops all entries with this id and announces the list even when none matched.
void GrowGiftDataModule::RemoveGrowGiftBeanDatas(int purchaseId) {
  std::erase_if(GrowGiftBeanDatas,
                [purchaseId](const auto& offer) { return offer->purchaseId == purchaseId; });
  AfterChange();
}

void GrowGiftDataModule::AfterChange() {
  Broadcast(LocalMessageType::GrowGiftDataRefresh, GrowGiftBeanDatas);
  // The refresh goes out in any case; the finish follows only when the list is empty or the player
  // is below the level.
  if (IsOpen(0)) return;
  Broadcast(LocalMessageType::GrowGiftFinish);
  if (Game::UI()->IsOpened(kHub)) BaseUIView::CloseView(kHub);
}

// Returns a timer's id, not a time. Offers without an end are passed over, and of two that end
// together the earlier in the list is taken.
int GrowGiftDataModule::GetEndGrowGiftTime() const {
  Ref<protos::AgeLevelPurchaseIdBean> last;
  for (const auto& offer : GrowGiftBeanDatas) {
    if (offer->endTime != 0 && (!last || offer->endTime > last->endTime)) last = offer;
  }
  if (!last) return 0;
  const auto found = _giftTimeDic.find(last->purchaseId);
  return found == _giftTimeDic.end() ? 0 : found->second;
}

void GrowGiftDataModule::BuyGrowGiftFun(int purchaseId) {
  // Nothing is removed until the store calls back, so until then the offer stays listed and its
  // countdown goes on.
  sdkServer->Purchase(purchaseId, {this, [this, purchaseId] {
                                     RemoveTimer(purchaseId);
                                     RemoveGrowGiftBeanDatas(purchaseId);
                                   }});
}

}  // namespace thornvale
