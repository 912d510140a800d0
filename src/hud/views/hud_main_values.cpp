// The values that the top bar shows, and how gains wait for their drops and costs come early.
#include <algorithm>
#include <cstdlib>

#include "activities/operating/direction_gift.h"
#include "buildings/building_data_module.h"
#include "config/common_cfg.h"
#include "core/data_manager.h"
#include "engine/anim/tween.h"
#include "engine/base/run_local.h"
#include "hud/views/hud_main.h"
#include "orders/airport/airport_event.h"
#include "player/currency_data_module.h"
#include "protos/assets.h"
#include "social/prosperity/prosperity_data.h"
#include "tables/Common.h"
#include "ui/common/currency_blank.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr int kViMaxRow = 255;
constexpr int kCoMaxRow = 256;
constexpr float kResyncSeconds = 3;

int CommonInt(int row) {
  const auto item = Common_items::Get(row);
  return item ? std::atoi(item->value.c_str()) : 0;
}

}  // namespace

hud_main::PendingDrops& hud_main::S_CACHE_DROP_CURRENCIES() {
  static constinit engine::RunLocal<PendingDrops> drops;
  return *drops;
}

std::map<CurrencyType, int>& hud_main::S_CacheBeforehandCurrencies() {
  static constinit engine::RunLocal<std::map<CurrencyType, int>> costs;
  return *costs;
}

int& hud_main::SERIAL_ID() {
  static constinit engine::RunLocal<int> next;
  if (*next < 1) *next = 1;
  return *next;
}

int hud_main::AddCacheDropCurrencies(CurrencyType type, int amount) {
  const int id = SERIAL_ID()++;
  S_CACHE_DROP_CURRENCIES()[id] = {type, amount};
  return id;
}

void hud_main::RmCacheDropCurrencies(int dropId) {
  if (dropId > 0) S_CACHE_DROP_CURRENCIES().erase(dropId);
}

void hud_main::InsertBeforehandCurrency(CurrencyType type, int amount) {
  S_CacheBeforehandCurrencies()[type] += amount;
  Game::Event().Dispatch(LocalMessageType::BeforehandCurrencies, std::pair(type, amount));
}

void hud_main::ClearBeforehandCurrency(CurrencyType type) {
  S_CacheBeforehandCurrencies().erase(type);
}

// The cost shown early is used up by the decreases that confirm it, so that none is taken twice
// and none is left to swallow a later, unrelated decrease.
int hud_main::ConsumeCacheBeforehandCurrency(CurrencyType type, int amount) {
  auto& costs = S_CacheBeforehandCurrencies();
  const auto entry = costs.find(type);
  if (entry == costs.end()) return amount;
  const int decrease = std::abs(amount);
  const int covered = std::min(entry->second, decrease);
  entry->second -= covered;
  if (entry->second <= 0) costs.erase(entry);
  return covered - decrease;
}

int hud_main::CoMaxValue() const { return CommonInt(kCoMaxRow); }
int hud_main::ViMaxValue() const { return CommonInt(kViMaxRow); }
int hud_main::MaxVigor() const { return BuildingDataModule()->GetMaxVigor(); }

void hud_main::ReportGain(int targetId, int gain) const {
  Game::Event().Dispatch(LocalMessageType::CC_AIRPORTTASK_MAKE,
                         AirportTaskMakeData{.triggertype = AirportTaskTriggerType::GetType,
                                             .targettype = AirportTaskTargetType::CurrencyType,
                                             .targetid = targetId,
                                             .targetnum = gain});
}

void hud_main::SetCo(int value) {
  if (value > _coValue) ReportGain(static_cast<int>(CurrencyType::Co), value - _coValue);
  _coValue = value;
  if (_coCtl) _coCtl->SetCount(value, true, false);
}

void hud_main::SetDi(int value) {
  if (value > _diValue) ReportGain(static_cast<int>(CurrencyType::Di), value - _diValue);
  _diValue = value;
  if (_diCtl) _diCtl->SetCount(value, true, false);
}

void hud_main::SetEn(int value) {
  const int previous = _enValue;
  _enValue = value;
  const int shown = std::max(value, 0);
  if (_enCtl) _enCtl->SetCount(shown, true, false);
  SetEnergyBars(shown, previous);
}

void hud_main::SetSatisfactionValue(int value) {
  _satisfactionValue = value;
  if (_satisfactionCtrl) _satisfactionCtrl->SetCount(value, true, false);
}

void hud_main::SetSatisfactionLevelValue(int value) {
  _satisfactionLevelValue = value;
  if (_satisfactionLevelValueTex) _satisfactionLevelValueTex->SetText(std::to_string(value));
}

// A score above what the prosperity data holds would be a guess; it waits for the data.
void hud_main::SetProsperNum(int value) {
  if (Game::Data().Get<ProsperityData>()->GetProsperityNum() < value) return;
  _prosperityValue = value;
  if (_prosperityText) _prosperityText->SetText(std::to_string(value));
}

void hud_main::AddToShown(CurrencyType type, int amount) {
  switch (type) {
    case CurrencyType::Co:
      return SetCo(_coValue + amount);
    case CurrencyType::Di:
      return SetDi(_diValue + amount);
    case CurrencyType::Vi:
      return SetEn(_enValue + amount);
    case CurrencyType::Ex:
      return ExpValueChanged(_expValue + amount);
    case CurrencyType::Prosperity:
      return SetProsperNum(_prosperityValue + amount);
    default:
      return;
  }
}

int hud_main::Flying(CurrencyType type) {
  int flying = 0;
  for (const auto& [id, drop] : S_CACHE_DROP_CURRENCIES()) {
    if (drop.first == type) flying += drop.second;
  }
  return flying;
}

// Left behind, a shown value would let the next decrease take the counter below the balance, to
// climb back at the next re-sync. It keeps its figure while that lies between the balance less the
// gains still flying to it and the balance: shown in full, the balance would fall back as the
// first of the drops landed, and a gain that an earlier re-sync showed before its drop set off
// would be taken off again, to climb back as it landed.
int hud_main::TakeBalance(CurrencyType type, int balance) {
  int* shown = type == CurrencyType::Co   ? &_coValue
               : type == CurrencyType::Di ? &_diValue
               : type == CurrencyType::Vi ? &_enValue
                                          : nullptr;
  if (!shown) return balance;
  *shown = std::clamp(*shown, balance - Flying(type), balance);
  return *shown;
}

void hud_main::ApplyPendingDrops() {
  const bool prosperityPending = Game::Data().Get<ProsperityData>()->GetProsperityNum() <= 0;
  for (const auto& [id, drop] : S_CACHE_DROP_CURRENCIES()) {
    const auto [type, amount] = drop;
    if (type == CurrencyType::Prosperity && !prosperityPending) continue;
    AddToShown(type, amount);
  }
  S_CACHE_DROP_CURRENCIES().clear();
}

// Decreases show at once; gains wait for their drops.
void hud_main::OnCurrencyChanges(const EventObject& event) {
  for (const Ref<protos::Currency>& change : event.Data<CurrencyList>()) {
    const auto type = static_cast<CurrencyType>(change->type);
    if (change->num < 0) {
      if (type == CurrencyType::Vi) {
        _enCtl->Stop();
        SetEn(_enValue + change->num);
      } else if (type == CurrencyType::Di) {
        _diCtl->Stop();
        SetDi(_diValue + change->num);
      } else if (type == CurrencyType::Co) {
        _coCtl->Stop();
        SetCo(_coValue + ConsumeCacheBeforehandCurrency(CurrencyType::Co, change->num));
      }
    } else if (type == CurrencyType::Vi && change->totalNum > 0) {
      AddVimultipleHandShow(false);
      RefreshMultiple();
    }
  }
  CheckDirectionGift();
}

void hud_main::OnDropLanded(const EventObject& event) {
  if (!event.m_eventData.Is<CurrencyArrival>()) throw std::invalid_argument("refresh arg error.");
  const auto arrival = event.Data<CurrencyArrival>();
  if (arrival.type == CurrencyType::Satisfaction) {
    SetSatisfactionValue(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Satisfaction));
  } else {
    // A re-sync leaves its counter still until told otherwise, and a landing must count.
    if (const Handle<CurrencyBlank> counter = CounterOf(arrival.type)) counter->Stop();
    AddToShown(arrival.type, LandedGain(arrival));
  }
  RmCacheDropCurrencies(arrival.holdBackId);
}

Handle<CurrencyBlank> hud_main::CounterOf(CurrencyType type) const {
  switch (type) {
    case CurrencyType::Co:
      return _coCtl;
    case CurrencyType::Di:
      return _diCtl;
    case CurrencyType::Vi:
      return _enCtl;
    default:
      return {};
  }
}

// A re-sync may already show a gain whose drop set off after it: the card of a finished task flies
// its coins only when the player is back on the island. Landing, such a drop takes the counter no
// higher than the balance less the other drops still in the air, or it would run past the real sum
// and fall back at the next re-sync. Energy is the same: the player's record jumps its counter to
// the balance while the level's energy is still in the air.
int hud_main::LandedGain(const CurrencyArrival& arrival) {
  int shown = 0;
  switch (arrival.type) {
    case CurrencyType::Co:
      shown = _coValue;
      break;
    case CurrencyType::Di:
      shown = _diValue;
      break;
    case CurrencyType::Vi:
      shown = _enValue;
      break;
    default:
      return arrival.count;
  }
  const int othersFlying = Flying(arrival.type) - (arrival.holdBackId > 0 ? arrival.count : 0);
  const int room = Game::DataCurrency()->GetCurrencyNum(arrival.type) - othersFlying - shown;
  return std::clamp(room, 0, arrival.count);
}

void hud_main::OnCurrenciesNoAnim(const EventObject& event) {
  if (!event.m_eventData.Is<CurrencyAmounts>()) throw std::invalid_argument("refresh arg error.");
  for (const auto& [type, amount] : event.Data<CurrencyAmounts>()) AddToShown(type, amount);
}

void hud_main::OnCurrencyTotals(const EventObject& event) {
  try {
    for (const Ref<protos::Currency>& total : event.Data<CurrencyList>()) {
      const auto type = static_cast<CurrencyType>(total->type);
      switch (type) {
        case CurrencyType::Co:
          _coCtl->Refresh(TakeBalance(type, total->totalNum));
          break;
        case CurrencyType::Di:
          _diCtl->Refresh(TakeBalance(type, total->totalNum));
          break;
        case CurrencyType::Vi:
          RefreshEnergyCounter(TakeBalance(type, total->totalNum));
          break;
        default:
          break;
      }
    }
  } catch (const std::exception& e) {
    Log::FirebaseException(e);
    return;
  }
  CheckDirectionGift();
}

void hud_main::OnBeforehand(const EventObject& event) {
  const auto [type, amount] = event.Data<std::pair<CurrencyType, int>>();
  if (type != CurrencyType::Co) return;
  _coCtl->Stop();
  SetCo(_coValue - amount);
}

void hud_main::CheckDirectionGift() {
  const auto gifts = Injected<DirectionGiftDataModule>();
  if (_coValue < CoMaxValue()) {
    gifts->TriggerDirectionGift(CurrencyType::Co, {});
  } else if (_enValue < ViMaxValue()) {
    gifts->TriggerDirectionGift(CurrencyType::Vi, {});
  }
}

void hud_main::ScheduleResync() {
  DelayedCall(kResyncSeconds, {this, [this] { Resync(); }}, false);
}

// The counters come back to the balances, whatever the flights and the shown values did.
void hud_main::Resync() {
  if (!gameobject) return;
  const auto currencies = Game::DataCurrency();
  _coCtl->Refresh(TakeBalance(CurrencyType::Co, currencies->GetCurrencyNum(CurrencyType::Co)));
  _diCtl->Refresh(TakeBalance(CurrencyType::Di, currencies->GetCurrencyNum(CurrencyType::Di)));
  RefreshEnergyCounter(TakeBalance(CurrencyType::Vi, currencies->GetCurrencyNum(CurrencyType::Vi)));
}

}  // namespace thornvale
