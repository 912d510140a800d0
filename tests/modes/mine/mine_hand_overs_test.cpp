#include <gtest/gtest.h>

#include "core/container.h"
#include "net/record_times.h"
#include "protos/envelope.h"
#include "protos/map_records.h"
#include "sdk/notifications/notification_kinds.h"
#include "tables/Currency.h"
#include "tests/support/fake_users.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using MineHandOvers = UiTest;

Ref<protos::Updates> MineOf(const char* buildingSid) {
  const auto updates = MakeRef<protos::Updates>();
  updates->mine.emplace_back(MakeRef<protos::Mine>())->buidlingSid = buildingSid;
  return updates;
}

// The mine tells the network which field tells its records apart, so that an older reply about
// one mine is not taken for out of date by a newer one about another.
TEST_F(MineHandOvers, EachMineKeepsTheTimeOfItsOwnLastReply) {
  constexpr int64_t kEarly = 100;
  constexpr int64_t kLate = 200;
  EXPECT_EQ(RecordTimes::KeyOf("mine", *MineOf("m1")->mine.front()), "m1");
  RecordTimes times;
  times.Fresh(MineOf("m1"), kLate);
  EXPECT_EQ(times.Fresh(MineOf("m2"), kEarly)->mine.size(), 1u);
  EXPECT_TRUE(times.Fresh(MineOf("m1"), kEarly)->mine.empty());
}

// The notifications learn from the mine how many pickaxes the player's level holds: none are held
// before the login, so all of them are still to refill.
TEST_F(MineHandOvers, PickaxesRefillUpToTheMostOfThePlayersLevel) {
  constexpr int kSecondsAPickaxe = 30;
  constexpr int kMostAtLevelOne = 20;
  ReplaceTable<Currency_currency>("id,CurrencyType,RechargeRate", {"10,10,30", "11,11,30"});
  StartDataModules();
  const auto users = MakeRef<FakeUsers>();
  users->self->ExpLevel = 1;
  Container::Current().RegisterInstance<IUserDataModule>(users);
  EXPECT_EQ(CurrencyAutoIncrement::GetRemainTimeByCurrency(CurrencyType::Pickax),
            kSecondsAPickaxe * kMostAtLevelOne);
  EXPECT_EQ(CurrencyAutoIncrement::GetRemainTimeByCurrency(CurrencyType::Dust), 0);
}

}  // namespace
}  // namespace thornvale
