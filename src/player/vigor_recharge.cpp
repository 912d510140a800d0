/*
 * Asks the server to top up vigor while the player is below the cap. Check posts a request, and a
 * successful reply opens a timer that calls Check again when the next point is due. Tick also
 * calls Check at a fixed interval, which restarts the chain after a failure or once vigor has been
 * spent. The timer and _isSendToServer together keep it to one pending request or wait at a time.
 */
#include "player/vigor_recharge.h"

#include "core/client_state.h"
#include "core/game.h"
#include "core/timer.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/currency.h"
#include "services/buildings/building_records.h"
#include "services/guide/guide_service.h"
#include "tables/Currency.h"
#include "ui/sequence/sequence_line_service.h"

namespace thornvale {
namespace {

constexpr float kCheckSeconds = 120;

// The first currency with a recharge rate decides.
bool IsBelowCap() {
  if (!Injected<IUserDataModule>()->GetSelfUser()) return false;
  for (const auto& row : Currency_currency::All()) {
    if (row->CurrencyType == 0 || row->RechargeRate < 1) continue;
    const bool isVigor = row->CurrencyType == static_cast<int>(CurrencyType::Vi);
    const int cap = isVigor ? Injected<IBuildingRecords>()->GetMaxVigor() : row->RechargeMaximum;
    return Game::DataCurrency()->GetCurrencyNum(row->CurrencyType) < cap;
  }
  // No currency with a recharge rate in the table means no cap to respect, so the server is asked.
  return true;
}

// On the player's own island the gain is announced at once. Elsewhere in the game it waits in the
// sequence for the return, and outside the game it is dropped.
void AnnounceGain(int vigor) {
  const auto announce = [vigor] {
    Game::Event().Dispatch(LocalMessageType::CC_SEND_AUTO_ADD_VI, vigor);
  };
  if (Utility::IsSelfCityScene()) {
    announce();
  } else if (ClientState::IsInGameState()) {
    Game::Sequence()->Insert(
        RunSyncFuncChunkSetting(SequenceLineChunkGroupType::FarmState, {kNoOwner, announce}));
  }
}

}  // namespace

void VigorRecharge::Check() {
  if (!IsBelowCap()) return CloseTimer();
  if (Timer::IsTimerOpen(timer.Get()) || _isSendToServer || Game::Guide()->HasGoingGuide()) return;
  _isSendToServer = true;
  // The failure handler must clear the flag, or no later Check could send. It opens no timer, so
  // the next try comes from Tick.
  NetManager::Post(protos::Refresh_Vigor_C(), {this, &VigorRecharge::OnReply},
                   {this, [this] { _isSendToServer = false; }});
}

void VigorRecharge::Tick(float seconds) {
  _sinceCheck += seconds;
  if (_sinceCheck < kCheckSeconds) return;
  // Starts again from 0 and drops the excess, so a late tick leads to one check, not several.
  _sinceCheck = 0;
  Check();
}

// A request in flight is never answered once the login has ended.
void VigorRecharge::Stop() {
  _isSendToServer = false;
  CloseTimer();
}

void VigorRecharge::OnReply(const Ref<protos::Refresh_Vigor_S>& reply) {
  _isSendToServer = false;
  // Announced before the success test, so vigor granted in an unsuccessful reply still shows.
  if (reply->appendVigor >= 1) AnnounceGain(reply->appendVigor);
  if (!reply->successful) return CloseTimer();
  timer.Set(Timer::OpenOneTimerWithSecond(static_cast<float>(reply->nextSecond),
                                          {this, &VigorRecharge::Check}));
}

void VigorRecharge::CloseTimer() {
  Timer::CloseOneTimer(timer.Get());
  timer.Set(0);
}

}  // namespace thornvale
