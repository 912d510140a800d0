#include <gtest/gtest.h>

#include "buildings/tags/building_tag.h"
#include "core/container.h"
#include "core/local_message_names.h"
#include "engine/base/named_enum.h"
#include "modes/mine/mine_ids.h"
#include "modes/mine/mine_tool_param.h"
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
  EXPECT_EQ(CurrencyAutoIncrement::GetRemainTimeByCurrency(MineIds::Pickax),
            kSecondsAPickaxe * kMostAtLevelOne);
  EXPECT_EQ(CurrencyAutoIncrement::GetRemainTimeByCurrency(MineIds::Dust), 0);
}

// The mine's events keep the numbers that the client's own events leave them, and are known by
// their names, as a guide row waits for a dig; the events after the gap keep theirs.
TEST_F(MineHandOvers, TheMinesEventsAreKnownByTheirNames) {
  EXPECT_EQ(static_cast<uint32_t>(MineIds::CC_MINE_TOOL_SELECT), 0x8000015bu);
  for (const auto& [type, name] : MineIds::kEvents) {
    EXPECT_EQ(FindLocalMessageType(name), type) << name;
    EXPECT_EQ(NameOfEvent(static_cast<int32_t>(type)), name);
  }
  EXPECT_EQ(ParseLocalMessageType("CC_MINE_MINING"), MineIds::CC_MINE_MINING);
  EXPECT_EQ(static_cast<uint32_t>(LocalMessageType::CC_MainTaskDisableAutoClosePanel), 0x80000160u);
  EXPECT_EQ(FindLocalMessageType("CC_MainTaskDisableAutoClosePanel"),
            LocalMessageType::CC_MainTaskDisableAutoClosePanel);
  EXPECT_FALSE(FindLocalMessageType(""));
}

// The mine's currencies are known by their names, as a dug cell's cover shows the dust's sprite
// by its name and the phone's analytics name what an order paid.
TEST_F(MineHandOvers, TheMinesCurrenciesAreKnownByTheirNames) {
  EXPECT_EQ(EnumName(MineIds::Dust), "Dust");
  EXPECT_EQ(EnumName(MineIds::Pickax), "Pickax");
  EXPECT_EQ(ParseEnum<CurrencyType>("Pickax"), MineIds::Pickax);
  EXPECT_EQ(EnumName(CurrencyType::Power), "Power");
}

// The mine's building and its holes open the mine's own views, so a tap shows no name plate on
// them, as on the game's other special buildings.
TEST_F(MineHandOvers, TheMinesBuildingsShowNoNamePlate) {
  for (const int cid : MineIds::kBuildings) EXPECT_TRUE(BuildingTagLogic::IsSpecialBuilding(cid));
  EXPECT_TRUE(BuildingTagLogic::IsSpecialBuilding(static_cast<int>(CConst::BuildingIds::Pier)));
  EXPECT_FALSE(BuildingTagLogic::IsSpecialBuilding(843101));
}

// The items learn from the mine how a tool's function text reads: its tool kind, as a number.
TEST_F(MineHandOvers, AToolItemReadsItsKindOfTool) {
  const auto bomb = BaseItemFuncParam::CreateParam(1, MineToolTypeParam::kFuncType, "2");
  ASSERT_TRUE(RefCast<MineToolTypeParam>(bomb));
  EXPECT_EQ(RefCast<MineToolTypeParam>(bomb)->MineToolType, MineToolType::Bomb);
  const auto unread = BaseItemFuncParam::CreateParam(1, MineToolTypeParam::kFuncType, "pick");
  EXPECT_EQ(RefCast<MineToolTypeParam>(unread)->MineToolType, MineToolType::None);
  EXPECT_THROW(BaseItemFuncParam::AddKind(MineToolTypeParam::kFuncType, nullptr),
               std::invalid_argument);
}

}  // namespace
}  // namespace thornvale
