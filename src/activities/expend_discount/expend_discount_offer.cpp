/*
 * Takes the server's discounts in and opens the popup that offers them or their renewal.
 * SyncCostDiscountBean holds each running discount and sends an ended one to buffTimeEndShowView,
 * which is also where TickDiscountExpired sends a held one whose time runs out. With force set,
 * popups are collected through CollectForLogin; otherwise they open directly, once the login is
 * over. ReminderKey ties this code to the view, which saves the mark that TakeSilenceMark uses up
 * here.
 */
#include "activities/expend_discount/expend_discount_offer.h"

#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/expend_discount/expend_discount_data_module.h"
#include "core/client_state.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "player/expend_discount_data.h"
#include "protos/offer_records.h"
#include "services/guide/guide_service.h"
#include "tables/CostDiscount.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using enum ExpendDiscountType;
using enum ExpendDiscountViewOpenType;

constexpr char kPopup[] = "ExpendDiscountView";

// The wish not to be reminded counts once, and only on the day it was made.
bool TakeSilenceMark(ExpendDiscountType type) {
  const std::string key = ExpendDiscountOffer::ReminderKey(type);
  const auto storage = Game::Storage();
  if (!storage->UserHas(key)) return false;
  const DateTime marked = storage->UserLoad(key, DateTime::Now());
  // Deleted before the dates are compared, so an old mark goes too: marked at 23:50 and ended at
  // 00:10, a discount still offers its renewal.
  storage->UserDelete(key);
  return marked.Date() == DateTime::Now().Date();
}

void CollectForLogin(const Ref<ExpendDiscountInfo>& discount, ExpendDiscountViewOpenType face) {
  Injected<ExpendDiscountDataModuleImpl>()->SetAllBuffEndViewData(discount, face);
}

ExpendDiscountData& Discounts() { return *Game::Data().ExpendDiscount; }

}  // namespace

// The view saves and deletes its mark under this key, so both sides must build it here; another
// format would leave marks already stored unread.
std::string ExpendDiscountOffer::ReminderKey(ExpendDiscountType type) {
  return Format("{0}_{1}", StorageTag::ExpendDiscountStorageTag, type);
}

void ExpendDiscountOffer::SyncCostDiscountBean(
    const std::vector<Ref<protos::CostDiscountBean>>& msg, bool force) {
  // Taken before the loop, since Hold adds to the held types: read later, a type that arrives now
  // would look as if it had been there before.
  const std::vector<ExpendDiscountType> heldBefore = Discounts().Held().Keys();
  for (const auto& bean : msg) {
    const auto discount = MakeRef<ExpendDiscountInfo>();
    discount->SyncMsg(*bean);
    // A discount that the tables do not know is left out, and the rest of the list still taken.
    if (!discount->GetLocalDiscount()) {
      Log::Warning("CostDiscount_Config has no row {0}; the discount is left out", bean->cdId);
      continue;
    }
    const float left = discount->GetTimerEndSecond();
    // No seconds left means ended, except for an end of kNoEnd, which is held like a running
    // discount.
    if (left == 0 && bean->endTime != ExpendDiscountInfo::kNoEnd) {
      buffTimeEndShowView(discount, force);
      continue;
    }
    const ExpendDiscountType type = discount->Type();
    Discounts().Hold(discount);
    ExpendDiscountData::DispatchEventByType(type);
    const auto endsOtherwise = [left](const auto& held) {
      return held->GetTimerEndSecond() != left;
    };
    // Outside a login, a type held before is announced again only if one of its held discounts has
    // other seconds left than this one.
    if (force) {
      CollectForLogin(discount, triggerFaceType);
    } else if (std::ranges::count(heldBefore, type) == 0 ||
               std::ranges::any_of(Discounts().Held().at(type), endsOtherwise)) {
      AnnounceGranted(discount);
    }
  }
}

// Opened with nothing to show, the popup closes at once and so moves the login's queue on.
void ExpendDiscountOffer::AnnounceGranted(const Ref<ExpendDiscountInfo>& discount) {
  // The view notes a discount before its purchase, so what the player is just buying there opens
  // no second popup.
  if (Discounts().IsBeingBought(*discount)) return;
  if (discount->GetTS() <= 0 || !ClientState::LoginIsOver()) return;
  std::vector<ExpendDiscountViewData> entries;
  if (!Game::Guide()->HasGoingGuide() && !Injected<IEnterGamePopupImpl>()->IsPopped()) {
    entries.push_back({triggerFaceType, discount});
  }
  if (IsPopupExpendDiscountView()) OpenView(kPopup, entries);
}

void ExpendDiscountOffer::buffTimeEndShowView(const Ref<ExpendDiscountInfo>& infodata,
                                              bool hasLoginSyncAllData) {
  // The mark is used up here even if the checks below then open nothing.
  if (TakeSilenceMark(infodata->Type())) return;
  if (infodata->GetLocalDiscount()->renewalPurchaseId == 0) return;
  // After the login it offers its renewal, as it would have when it ended: on the face of a granted
  // discount it would close at once, having no time left.
  if (hasLoginSyncAllData) return CollectForLogin(infodata, buffEndRenewType);
  if (ClientState::LoginIsOver() && !Game::Guide()->HasGoingGuide() &&
      IsPopupExpendDiscountView()) {
    OpenView(kPopup, std::vector<ExpendDiscountViewData>{{buffEndRenewType, infodata}});
  }
}

void ExpendDiscountOffer::TickDiscountExpired() {
  bool anyEnded = false;
  for (const auto& [type, discounts] : Discounts().Held()) {
    for (const auto& discount : ExpendDiscountData::Discounts(discounts)) {
      if (discount->IsExpired()) continue;
      if (discount->GetTS() > 0 && discount->GetTimerEndSecond() == 0) {
        // Marked before the popup is tried, so later ticks pass over it and the renewal is offered
        // once.
        discount->MarkExpired();
        buffTimeEndShowView(discount, false);
        anyEnded = true;
      }
      if (anyEnded) ExpendDiscountData::DispatchEventByType(type);
    }
  }
}

// On a false answer the callers open nothing and keep nothing for later.
bool ExpendDiscountOffer::IsPopupExpendDiscountView() {
  const auto ui = Game::UI();
  if (!ui->IsOpened("FaneActivityView") && !ui->IsOpened("DartActivityView")) return true;
  Log::Debug("buff 弹窗  被活动玩法内 拦住");
  return false;
}

}  // namespace thornvale
