/*
 * Keeps the balance of each currency and changes it in one of three ways: by adding a change, by
 * taking over a total, or by replacing the balance. Adding and replacing send out events for some
 * currencies as each entry is stored. Taking totals sends none, so its caller has to act on the
 * returned flag.
 */
#include "player/currency_data.h"

#include <algorithm>
#include <stdexcept>

#include "core/event_system.h"
#include "engine/base/format.h"
#include "protos/assets.h"

namespace thornvale {
namespace {

CurrencyType TypeOf(const Ref<protos::Currency>& entry) {
  return static_cast<CurrencyType>(entry->type);
}

// Guards reading and resetting. The two update methods do not call it and store any kind they are
// given.
void RequireHoldable(CurrencyType type) {
  using enum CurrencyType;
  if (type == UnKnow || type == Ex || type == Satisfaction) {
    throw std::invalid_argument(Format("Currency Type error:{0}", type));
  }
}

// Called after the balance is stored, so a listener that reads it finds the new amount.
void AnnounceChange(CurrencyType type) {
  EventSystem& events = EventSystem::Instance();
  if (type == CurrencyType::Fish) events.Dispatch(LocalMessageType::CC_Refresh_FishTicket);
  if (type == CurrencyType::Co) events.Dispatch(LocalMessageType::EVENT_UPDATE_COIN);
  if (type == CurrencyType::Vi) events.Dispatch(LocalMessageType::TASK_UPDATE_READY_STATE);
}

}  // namespace

Ref<protos::Currency> MakeCurrency(CurrencyType type, int num) {
  const auto currency = MakeRef<protos::Currency>();
  currency->type = static_cast<int>(type);
  currency->num = num;
  return currency;
}

CurrencyList ToCurrencyList(const CurrencyAmounts& amounts) {
  CurrencyList list;
  for (const auto& [type, num] : amounts) list.push_back(MakeCurrency(type, num));
  return list;
}

int CurrencyData::GetCurrencyNum(CurrencyType type) const {
  RequireHoldable(type);
  return _allCurrencies.GetOr(type);
}

void CurrencyData::UpdateData(const CurrencyList& changes) {
  for (const auto& change : changes) {
    int& balance = _allCurrencies[TypeOf(change)];
    // A balance of 5 with a change of -8 ends at 0, not at -3.
    balance = std::max(balance + change->num, 0);
    AnnounceChange(TypeOf(change));
  }
}

bool CurrencyData::FixUpdateCurrencyData(const CurrencyList& totals) {
  bool changed = false;
  for (const auto& entry : totals) {
    // Looked up before the write below creates the entry. A kind not held so far counts as changed
    // even if its total is 0.
    const int* held = _allCurrencies.Find(TypeOf(entry));
    changed |= !held || *held != entry->totalNum;
    _allCurrencies[TypeOf(entry)] = entry->totalNum;
  }
  return changed;
}

// Currencies that are not listed keep their balance. When an entry throws, those before it are
// already stored.
void CurrencyData::ResetData(const CurrencyList& balances) {
  for (const auto& entry : balances) {
    RequireHoldable(TypeOf(entry));
    _allCurrencies[TypeOf(entry)] = entry->num;
    AnnounceChange(TypeOf(entry));
  }
}

}  // namespace thornvale
