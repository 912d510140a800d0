/*
 * Turns currency changes into the timed energy offer and the diamond offer. A shortage leads
 * through MainAdController to ReqShowView, which asks the server or first sits out the wait it
 * gave; the reply stores the next wait and the gift id, and may open the view. _isReq keeps a
 * second request from going out before the first is answered.
 */
#include "sdk/offers/main_purch_data_module.h"

#include "config/common_cfg.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/currency_data_module.h"
#include "player/user_data.h"
#include "sdk/ads/main_ad_controller.h"
#include "sdk/offers/main_dm_controller.h"
#include "ui/ui_service.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr float kRetrySeconds = 1;

int Setting(std::string_view key) { return CommonCfg::Instance().GetInt(key); }

int Energy() { return Injected<ICurrencyDataModule>()->GetCurrencyNum(CurrencyType::Vi); }

bool AnyOpen(std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (Game::UI()->IsOpened(key)) return true;
  }
  return false;
}

}  // namespace

// Strictly below the setting: with 20 set, 19 is short and 20 is not.
bool MainPurchDataModule::IsShortOfEnergy() { return Energy() < Setting("AD_Reward_Currency"); }

void MainPurchDataModule::subscribeEvents(EventSystem&) {
  // The reply comes under the request's id and, with no handler named here, is read in
  // handleEvent.
  BindEvent(protos::ShowViGift_C::kId);
  BindEvent(LocalMessageType::EVENT_UPDATE_CURRENCY,
            {this, &MainPurchDataModule::OnCurrencyChanged});
}

void MainPurchDataModule::ClearAllData(bool) {
  Timer::CloseOneTimer(_timerID);
  Timer::CloseOneTimer(_retryID);
  _timerID = _retryID = 0;
  _timer = 0;
  _curGiftID = 0;
  // Cleared too, or a request whose reply never came would block every later Ask.
  _isReq = false;
  _lastDiamonds = 0;
}

void MainPurchDataModule::ShutDown() {
  ClearAllData(true);
  // The controller's timers have no owner, so they are closed explicitly through its Dispose.
  MainDmController::Instance().Dispose();
}

// A spend that leaves the player short of energy is the moment to offer energy; one of diamonds,
// the moment to offer diamonds. Nothing else in the game opens these two offers, so without this
// no player would ever meet them.
void MainPurchDataModule::OnCurrencyChanged(const EventObject&) {
  if (!UserDataService->GetSelfUser()) return;
  MainAdController::Instance().NoViAndShowView();
  const int diamonds = Injected<ICurrencyDataModule>()->GetCurrencyNum(CurrencyType::Di);
  // Only a drop counts as a spend: going from 0 to 120 just moves the mark, then 120 to 100
  // triggers the offer.
  if (diamonds < _lastDiamonds) MainDmController::Instance().TryTriggerDmGift();
  _lastDiamonds = diamonds;
}

void MainPurchDataModule::ReqShowView() {
  const auto user = UserDataService->GetSelfUser();
  if (!user || user->Level < Setting("Vi_Purch_View_MinLevel")) return;
  if (_timer <= 0) return Ask();
  // One timer serves the whole wait; further shortages meanwhile start nothing.
  if (Timer::IsTimerOpen(_timerID)) return;
  // Once the server's wait has run out, the next shortage asks at once.
  _timerID = Timer::OpenOneTimerWithSecond(static_cast<float>(_timer), {this, [this] {
                                                                          _timerID = 0;
                                                                          _timer = 0;
                                                                          AskWhenStillShort();
                                                                        }});
}

void MainPurchDataModule::AskWhenStillShort() {
  if (IsShortOfEnergy()) Ask();
}

void MainPurchDataModule::Ask() {
  if (_isReq) return;
  _isReq = true;
  NetManager::Post(protos::ShowViGift_C{});
}

void MainPurchDataModule::handleEvent(const EventObject& event) {
  // Released before the payload is looked at, so a reply without data still allows another ask.
  _isReq = false;
  if (const auto reply = event.Data<NetResponsePackage>().GetData<protos::ShowViGift_S>()) {
    OnShowView(*reply);
  }
}

void MainPurchDataModule::OnShowView(const protos::ShowViGift_S& reply) {
  _timer = TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(reply.showTimer));
  // Stored before OpenUI, because the view looks up its gift by this id as it opens.
  _curGiftID = reply.giftID;
  if (reply.canShow) OpenUI();
}

void MainPurchDataModule::OpenUI() {
  Timer::CloseOneTimer(_retryID);
  _retryID = 0;
  if (AnyOpen({"MainAdView", "MainDmView"})) {
    _retryID = Timer::OpenOneTimerWithSecond(kRetrySeconds, {this, [this] { OpenUI(); }});
    return;
  }
  // Checked again, as energy may have come in while the reply or a retry was pending.
  if (IsShortOfEnergy()) OpenView("MainPurchView");
}

}  // namespace thornvale
