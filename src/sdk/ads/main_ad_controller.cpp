/*
 * Decides whether a due offer should be an ad or an energy purchase, and keeps the numbers behind
 * that choice. A request sets checkFlag, by event or through NoViAndShowView, and
 * Check2ShowMainAdView spends it and passes its choice to OpenView. Used and missed ads raise the
 * stored chance, while bought and expired purchases move the level and discount step. Those values
 * live in the device preferences under the player's id, whereas the flag and the last opening time
 * are held in memory. MainAdViewHelper separately reports ads to the server and keeps the time of
 * the last purchase.
 */
#include "sdk/ads/main_ad_controller.h"

#include <algorithm>

#include "config/common_cfg.h"
#include "config/vi_gift_cfg.h"
#include "core/event_object.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/time_util.h"
#include "engine/base/random.h"
#include "engine/device/preferences.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/ads.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/offers/main_purch_data_module.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kMaxDraw = 100;
constexpr int kRewarded = 1;
constexpr int kNotRewarded = 2;

// Without a user the id is "0", so values written before the player is known land under keys of
// their own.
std::string UserId() {
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  return self ? std::to_string(self->Uid) : "0";
}

}  // namespace

std::string MainAdController::Key(std::string_view name) { return std::string(name) + UserId(); }

void MainAdController::Init() {
  // The exchange makes repeated calls harmless: the first one registers the listener and later
  // ones return, so an event is not handled twice.
  if (std::exchange(_listening, true)) return;
  EventSystem::Instance().Listen(LocalMessageType::CC_NOVI_TO_MAINAD,
                                 {this, &MainAdController::OnNoViToMainAd});
}

void MainAdController::OnNoViToMainAd(const EventObject& event) {
  // An event without a bool clears the flag, just as false does.
  checkFlag = event.m_eventData.GetOr<bool>(false);
}

bool MainAdController::IsFirstAd() const {
  return Preferences::GetInt(Key(MainAD_FirstAd_key), 0) != 1;
}

void MainAdController::SetNoFirstAd() { Preferences::SetInt(Key(MainAD_FirstAd_key), 1); }

float MainAdController::GetProbability() const {
  return Preferences::GetFloat(Key(MainAD_PurchProbability_key), 0);
}

void MainAdController::SetProbability(float probability) {
  Preferences::SetFloat(Key(MainAD_PurchProbability_key), probability);
}

void MainAdController::AddProbability(float probability) {
  // The sum is not capped. Three missed offers from 0 give 105, which is above kMaxDraw.
  SetProbability(GetProbability() + probability);
}

int MainAdController::GetPurchLevel() const {
  return Preferences::GetInt(Key(MainAD_Purch_Level_key), MainAdConst::DefaultLevel);
}

void MainAdController::SetPurchLevel(int level) {
  Preferences::SetInt(Key(MainAD_Purch_Level_key), level);
}

void MainAdController::AddPurchLevel(int change) {
  const ViGiftCfg& gifts = ViGiftCfg::Instance();
  // std::clamp needs a low bound no greater than the high one, so the inner max guards against a
  // table whose maximum lies below its minimum.
  SetPurchLevel(std::clamp(GetPurchLevel() + change, gifts.GetMinLevel(),
                           std::max(gifts.GetMinLevel(), gifts.GetMaxLevel())));
}

int MainAdController::GetDiscountLevel() const {
  return Preferences::GetInt(Key(MainAD_Purch_Discount_key), MainAdConst::DefaultDiscout);
}

void MainAdController::SetDiscountLevel(int step) {
  Preferences::SetInt(Key(MainAD_Purch_Discount_key), step);
}

void MainAdController::AddDiscountLevel(int change) {
  // DISCOUNT has 10 entries, so steps run from 0 to 9. One step up from 9 stays at 9 and one down
  // from 0 stays at 0, which keeps the step a valid index.
  const int last = static_cast<int>(MainAdConst::DISCOUNT.size()) - 1;
  SetDiscountLevel(std::clamp(GetDiscountLevel() + change, 0, last));
}

std::pair<int, int> MainAdController::GetCurPurchLevelAndDiscount() const {
  return {GetPurchLevel(), GetDiscountLevel()};
}

void MainAdController::OnPurchSuccess() {
  AddPurchLevel(1);
  AddDiscountLevel(1);
}

void MainAdController::OnPurchFail() {
  AddPurchLevel(-1);
  AddDiscountLevel(-1);
}

void MainAdController::OnShowAd() { AddProbability(addProWhenAdSuccuss); }

void MainAdController::OnCloseAd() { AddProbability(addProWhenAdFail); }

void MainAdController::NoViAndShowView() {
  if (!MainPurchDataModule::IsShortOfEnergy()) return;
  checkFlag = true;
  Injected<MainPurchDataModule>()->ReqShowView();
}

void MainAdController::Check2ShowMainAdView() {
  // The flag is cleared even if an offer is already open, so one request leads to at most one
  // choice and does not wait for the view to close.
  if (!std::exchange(checkFlag, false) || IsOpenView()) return;
  // Until a first offer is recorded the ad is chosen. After that the purchase needs both its pause
  // to be over and the draw to succeed; otherwise the choice falls back to the ad.
  if (!IsFirstAd() && IsReadyPurch() && RandomPurch()) return OpenView(OpenType::Purch);
  OpenView(OpenType::AD);
}

bool MainAdController::IsOpenView() const {
  return Game::UI()->IsOpened("MainAdView") || Game::UI()->IsOpened("MainPurchView");
}

bool MainAdController::RandomPurch() const {
  // With one used ad and one missed one the chance is 7 + 35 = 42, so a draw of 42 or less picks
  // the purchase. A chance of 0 still wins on a draw of 0.
  return GetProbability() >= static_cast<float>(Random::Range(0, kMaxDraw));
}

bool MainAdController::IsReadyPurch() const {
  // The pause must be fully past: with an interval of 60 and a last opening at 1000, 1060 is too
  // early and 1061 is ready. LastOpenTime starts at 0 in each run.
  return LastOpenTime + CommonCfg::Instance().GetInt("Vi_Purch_IntervalTime") <
         TimeUtil::GetNowTimeStamp();
}

bool MainAdController::AdIsReady() { return AdManager::CanShow(false); }

// Records the choice; the offers themselves open on their own pacing.
void MainAdController::OpenView(OpenType type) {
  if (type == OpenType::AD && AdIsReady()) return;
  SetNoFirstAd();
  // The chance starts again from nothing, so it has to be built up by further ads before a
  // purchase becomes likely.
  SetProbability(0);
  SetLastOpenTime();
}

void MainAdController::SetLastOpenTime() { LastOpenTime = TimeUtil::GetNowTimeStamp(); }

void MainAdViewHelper::Report(int hasReward, Callback<> cb) {
  protos::Ad2BuyCurrency_C request;
  request.hasReward = hasReward;
  NetManager::Post(request, {kNoOwner, [cb](const Ref<protos::Ad2BuyCurrency_S>& reply) {
                               // The server's time replaces the provisional one from TempAddTimes.
                               // It is stored before the callback runs, so a callback that asks
                               // DisplayAdView gets the new answer.
                               LastBuyTimes = reply->lastBuyTimes;
                               if (cb) cb();
                             }});
}

void MainAdViewHelper::AdSuccess(Callback<> cb) { Report(kRewarded, std::move(cb)); }

void MainAdViewHelper::AdFail(Callback<> cb) { Report(kNotRewarded, std::move(cb)); }

void MainAdViewHelper::RefeshTimes(Callback<> cb) {
  NetManager::Post(protos::Ad2BuyCurrencyRefesh_C{},
                   {kNoOwner, [cb](const Ref<protos::Ad2BuyCurrencyRefesh_S>& reply) {
                      LastBuyTimes = reply->lastBuyTimes;
                      if (cb) cb();
                    }});
}

bool MainAdViewHelper::DisplayAdView() {
  // With an interval of 300 and a last purchase at 1000, this holds from 1301 on. A tap moves the
  // last purchase 60 seconds later, and so this moment too.
  return CommonCfg::Instance().GetInt("AD_Reward_Interval_Time") + LastBuyTimes <
         TimeUtil::GetNowTimeStamp();
}

}  // namespace thornvale
