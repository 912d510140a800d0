// How discounts arrive and end, and the popups that follow.
#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "core/client_state.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "player/expend_discount_data.h"
#include "player/expend_discount_data_module.h"
#include "protos/offer_records.h"
#include "services/guide/guide_service.h"
#include "tables/CostDiscount.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using enum ExpendDiscountType;
using enum ExpendDiscountViewOpenType;
using Event = LocalMessageType;

constexpr char kPopup[] = "ExpendDiscountView";

constexpr std::pair<ExpendDiscountType, Event> kEvents[] = {
    {Di, Event::EVENT_UPDATE_EXPEND_DISCOUNT_DIAMOND},
    {Vi, Event::EVENT_UPDATE_EXPEND_DISCOUNT},
    {FarmBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_Farm},
    {FactoryBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_Factory},
    {RankScoreBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_RankScore},
    {ActivityLevelRankScoreBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_LevelRankScore},
    {OrderBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_Order},
    {AdventureEnhancementBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_AdventureEnhancement},
    {LevelEntranceBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_LevelEntrance},
    {DayRewardBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_DayRewar},
    {RewardBoxBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_RewardBox},
    {LevelStageRewardBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_LevelStage},
    {PhotoAlbumCardSetBuff, Event::EVENT_UPDATE_EXPEND_DISCOUNT_PhotoAlbumCardSet},
};

// The wish not to be reminded counts once, and only on the day it was made.
bool TakeSilenceMark(ExpendDiscountType type) {
  const std::string key = ExpendDiscountData::ReminderKey(type);
  const auto storage = Game::Storage();
  if (!storage->UserHas(key)) return false;
  const DateTime marked = storage->UserLoad(key, DateTime::Now());
  // Deleted before the dates are compared, so an outdated mark is used up as well: one made
  // yesterday returns false and is gone.
  storage->UserDelete(key);
  return marked.Date() == DateTime::Now().Date();
}

void CollectForLogin(const Ref<ExpendDiscountInfo>& discount) {
  Injected<ExpendDiscountDataModuleImpl>()->SetAllBuffEndViewData(discount);
}

}  // namespace

std::span<const std::pair<ExpendDiscountType, Event>> ExpendDiscountData::DiscountEvents() {
  return kEvents;
}

std::string ExpendDiscountData::ReminderKey(ExpendDiscountType type) {
  // One mark is kept for each type, not for each discount. Code that stores the mark must build
  // its key here, or TakeSilenceMark will not find it.
  return Format("{0}_{1}", StorageTag::ExpendDiscountStorageTag, type);
}

void ExpendDiscountData::SyncCostDiscountBean(const std::vector<Ref<protos::CostDiscountBean>>& msg,
                                              bool force) {
  // Taken before the loop adds anything. Read later, the list would already contain the type just
  // added, and no type would count as new.
  const std::vector<ExpendDiscountType> heldBefore = _discountInfos.Keys();
  for (const auto& bean : msg) {
    const auto discount = MakeRef<ExpendDiscountInfo>();
    discount->SyncMsg(*bean);
    const float left = discount->GetTimerEndSecond();
    // A discount without an end also has 0 seconds left, so the second test keeps it from being
    // treated as ended. An ended one is never held; it only goes on to the renewal popup.
    if (left == 0 && bean->endTime != ExpendDiscountInfo::kNoEnd) {
      buffTimeEndShowView(discount, force);
      continue;
    }
    const ExpendDiscountType type = discount->Type();
    _discountInfos[type].push_back(discount);
    // Sent after the discount is stored, so that listeners who query at once find it.
    DispatchEventByType(type);
    const auto endsOtherwise = [left](const auto& held) {
      return held->GetTimerEndSecond() != left;
    };
    // At login the discounts are handed over for collecting rather than announced one by one.
    // Later, a discount is announced if its type is new or if the times left differ: 900 seconds
    // beside a held 600 is announced, 600 beside 600 is not.
    if (force) {
      CollectForLogin(discount);
    } else if (std::ranges::count(heldBefore, type) == 0 ||
               std::ranges::any_of(_discountInfos.at(type), endsOtherwise)) {
      AnnounceGranted(discount);
    }
  }
}

// Opened with nothing to show, the popup closes at once and so moves the login's queue on.
void ExpendDiscountData::AnnounceGranted(const Ref<ExpendDiscountInfo>& discount) const {
  const int* bought = purchaseBuffIdDic.Find(discount->Type());
  // Matches the exact id, so another discount of the same type is still announced during a
  // purchase.
  if (bought && *bought == discount->GetId()) return;
  if (discount->GetTS() <= 0 || !ClientState::LoginIsOver()) return;
  std::vector<ExpendDiscountViewData> entries;
  // A running guide or an enter-game popup already shown only empties the list; the view is opened
  // all the same, as long as no activity view blocks it.
  if (!Game::Guide()->HasGoingGuide() && !Injected<IEnterGamePopupImpl>()->IsPopped()) {
    entries.push_back({triggerFaceType, discount});
  }
  if (IsPopupExpendDiscountView()) OpenView(kPopup, entries);
}

void ExpendDiscountData::buffTimeEndShowView(const Ref<ExpendDiscountInfo>& infodata,
                                             bool hasLoginSyncAllData) {
  // Comes first, so the mark is used up even when a later test would have prevented the popup
  // anyway.
  if (TakeSilenceMark(infodata->Type())) return;
  // Without a renewal purchase in the row there is nothing to offer.
  if (infodata->GetLocalDiscount()->renewalPurchaseId == 0) return;
  // Must precede the LoginIsOver test, which would drop discounts that end while login is still
  // syncing.
  if (hasLoginSyncAllData) return CollectForLogin(infodata);
  // The popup check stands last because it writes a log line when it refuses. A refused popup is
  // not queued here or tried again.
  if (ClientState::LoginIsOver() && !Game::Guide()->HasGoingGuide() &&
      IsPopupExpendDiscountView()) {
    OpenView(kPopup, std::vector<ExpendDiscountViewData>{{buffEndRenewType, infodata}});
  }
}

void ExpendDiscountData::TickDiscountExpired() {
  bool anyEnded = false;
  for (const auto& [type, discounts] : _discountInfos) {
    // Loops over a copy, because the popup or an event handler may add to this type's list, and
    // growing the original would invalidate the iterators.
    for (const auto& discount : Discounts(discounts)) {
      if (discount->IsExpired()) continue;
      // The test of the timestamp leaves out discounts without an end, which also report 0
      // seconds.
      if (discount->GetTS() > 0 && discount->GetTimerEndSecond() == 0) {
        // Marked before the popup is opened, so that later ticks skip this discount and the
        // renewal is offered once. The ended discount stays in the held list.
        discount->MarkExpired();
        buffTimeEndShowView(discount, false);
        anyEnded = true;
      }
      if (anyEnded) DispatchEventByType(type);
    }
  }
}

bool ExpendDiscountData::IsPopupExpendDiscountView() {
  const auto ui = Game::UI();
  // Either activity view holds the popup back while it is open.
  if (!ui->IsOpened("FaneActivityView") && !ui->IsOpened("DartActivityView")) return true;
  Log::Debug("buff 弹窗  被活动玩法内 拦住");
  return false;
}

void ExpendDiscountData::DispatchEventByType(ExpendDiscountType type) {
  for (const auto& [each, event] : kEvents) {
    if (each == type) DispatchEvent(event);
  }
}

}  // namespace thornvale
