/*
 * Settles what was predicted against what the server says. EffectOf works out the change that a
 * prediction will make, and ReduceToCorrections later takes that change off the server's records,
 * leaving only the difference to apply. Items and currencies share the same templates, with IdOf
 * hiding which field holds the id.
 */
#include "net/prediction/corrections.h"

#include <algorithm>
#include <optional>

namespace thornvale {
namespace {

using Amounts = engine::OrderedMap<int, int>;

int& IdOf(protos::Item& item) { return item.cid; }
int& IdOf(protos::Currency& currency) { return currency.type; }

template <class Record>
Amounts Effect(const std::vector<engine::Ref<Record>>& records,
               const std::function<int(int)>& held) {
  Amounts effect;
  for (const auto& record : records) {
    int& change = effect[IdOf(*record)];
    // Records of one id add up, but never to more than is held. With 5 held, changes of -3 and -4
    // give -3, then max(-7, -5) = -5.
    change = std::max(change + record->num, -held(IdOf(*record)));
  }
  return effect;
}

struct Correction {
  int num = 0;
  std::optional<int> serverTotal;
};

template <class Record>
void Reduce(std::vector<engine::Ref<Record>>& records, const Amounts& predicted,
            const Amounts& unanswered, const std::function<int(int)>& held) {
  engine::OrderedMap<int, Correction> corrections;
  for (const auto& record : records) {
    Correction& correction = corrections[IdOf(*record)];
    correction.num += record->num;
    // Changes of one id are summed, while the last record's total wins.
    correction.serverTotal = record->totalNum;
  }
  // A predicted id that the server does not mention gets an entry too: a predicted +4 becomes a
  // correction of -4.
  for (const auto& [id, num] : predicted) corrections[id].num -= num;

  records.clear();
  for (const auto& [id, correction] : corrections) {
    // The held amount already contains the prediction. From 10, a predicted -3 leaves 7; if the
    // server says -5 with a total of 5, the correction is -2 and both totals are 5.
    const int corrected = held(id) + correction.num;
    const int stillPredicted = unanswered.contains(id) ? unanswered.at(id) : 0;
    // The server's total knows nothing of predictions still waiting, so their changes are added to
    // it. Without that, the correction would wipe them out.
    const int total = correction.serverTotal ? *correction.serverTotal + stillPredicted : corrected;
    // Another reply's total may have wiped a predicted currency change; item changes only add up.
    const bool drifted = std::is_same_v<Record, protos::Currency> && total != corrected;
    if (correction.num == 0 && !drifted) continue;

    const auto record = records.emplace_back(engine::MakeRef<Record>());
    IdOf(*record) = id;
    if constexpr (std::is_same_v<Record, protos::Item>) record->sid = id;
    record->num = correction.num;
    record->totalNum = std::max(total, 0);
  }
}

}  // namespace

AmountChanges EffectOf(const protos::Updates& updates, const HeldAmounts& held) {
  return {Effect(updates.item, held.item), Effect(updates.currency, held.currency)};
}

void ReduceToCorrections(protos::Updates& updates, const AmountChanges& predicted,
                         const std::vector<AmountChanges>& unanswered, const HeldAmounts& held) {
  // Sums the waiting predictions by id, as several may touch the same one.
  AmountChanges waiting;
  for (const AmountChanges& other : unanswered) {
    for (const auto& [cid, num] : other.items) waiting.items[cid] += num;
    for (const auto& [type, num] : other.currencies) waiting.currencies[type] += num;
  }
  Reduce(updates.item, predicted.items, waiting.items, held.item);
  Reduce(updates.currency, predicted.currencies, waiting.currencies, held.currency);
}

}  // namespace thornvale
