/*
 * Checks how a server reply is reduced to what the client's predictions got wrong.
 * ReduceToCorrections rewrites the updates in place from the change predicted for this request,
 * the changes still unanswered and the amounts held now. Each case is run on an item and a
 * currency at once, so both must follow the same rules.
 */
#include "net/prediction/corrections.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

constexpr int kId = 1;
using Entries = std::vector<std::pair<int, int>>;  // num, totalNum

struct Case {
  const char* name;
  int held;  // With every prediction applied.
  // Empty when nothing was predicted for this request.
  std::optional<int> predicted;
  // The sum of other predictions that still wait for their reply.
  int unanswered;
  Entries server;
  Entries corrections;
};

protos::Updates UpdatesOf(const Entries& entries) {
  protos::Updates updates;
  for (const auto& [num, total] : entries) {
    const auto item = updates.item.emplace_back(engine::MakeRef<protos::Item>());
    const auto currency = updates.currency.emplace_back(engine::MakeRef<protos::Currency>());
    item->cid = currency->type = kId;
    item->num = currency->num = num;
    item->totalNum = currency->totalNum = total;
  }
  return updates;
}

Entries EntriesOf(const auto& records) {
  Entries entries;
  for (const auto& record : records) entries.emplace_back(record->num, record->totalNum);
  return entries;
}

// Answers with the same amount for whatever id is asked.
HeldAmounts Holding(int amount) {
  return {[=](int) { return amount; }, [=](int) { return amount; }};
}

AmountChanges ChangeOf(std::optional<int> num) {
  return num ? AmountChanges{{{kId, *num}}, {{kId, *num}}} : AmountChanges();
}

// The num is the server's sum less the prediction, and the total is the server's last one plus
// what is unanswered: -12 + 10 = -2 and 88 - 7 = 81. Without a server entry the prediction is
// undone: 103 - 3 = 100.
TEST(Corrections, LeaveTheClientWithTheServersAmounts) {
  const Case cases[] = {
      {"confirmed", 90, -10, 0, {{-10, 90}}, {}},
      {"dearer", 90, -10, 0, {{-12, 88}}, {{-2, 88}}},
      {"in two entries", 103, 3, 0, {{1, 101}, {4, 105}}, {{2, 105}}},
      {"not predicted", 100, {}, 0, {{5, 105}}, {{5, 105}}},
      {"not granted", 103, 3, 0, {}, {{-3, 100}}},
      {"not charged", 90, -10, 0, {}, {{10, 100}}},
      {"a gain that was a loss", 105, 5, 0, {{-3, 97}}, {{-8, 97}}},
      {"confirmed while another waits", 83, -10, -7, {{-10, 90}}, {}},
      {"dearer while another waits", 83, -10, -7, {{-12, 88}}, {{-2, 81}}},
  };
  for (const Case& test : cases) {
    protos::Updates updates = UpdatesOf(test.server);
    ReduceToCorrections(updates, ChangeOf(test.predicted), {ChangeOf(test.unanswered)},
                        Holding(test.held));
    EXPECT_EQ(EntriesOf(updates.item), test.corrections) << test.name;
    EXPECT_EQ(EntriesOf(updates.currency), test.corrections) << test.name;
  }
}

TEST(Corrections, RestoreACostThatAnotherReplysTotalWiped) {
  protos::Updates updates = UpdatesOf({{-10, 90}});
  // The change matches the prediction, but 100 is held where 90 is due, so an entry with num 0
  // remains to carry the total.
  ReduceToCorrections(updates, ChangeOf(-10), {}, Holding(100));
  EXPECT_EQ(EntriesOf(updates.currency), (Entries{{0, 90}}));
}

TEST(Corrections, ACostTakesNoMoreThanIsHeld) {
  // Only 3 of the 5 can be taken, then 1 is gained: -3 + 1 = -2, not -4.
  const AmountChanges effect = EffectOf(UpdatesOf({{-5, 0}, {1, 0}}), Holding(3));
  EXPECT_EQ(effect.items.at(kId), -2);
  EXPECT_EQ(effect.currencies.at(kId), -2);
}

}  // namespace
}  // namespace thornvale
