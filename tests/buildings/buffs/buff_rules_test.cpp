/*
 * Pins the buff rules through direct calls, with no scene: turning a type and parameter text into
 * an effect, applying it to times and counts, admitting scopes and buildings, finding covered
 * cells and choosing which buffs count. Effects come from the factory, either through Made or
 * through hand-built rows wrapped in BuffData. An effect parameter joins its entries with "|",
 * each a bare value or scope:value, and a bare value belongs to scope 0, which is All.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "buildings/buffs/buff_data.h"
#include "buildings/buffs/buff_data_module_impl.h"
#include "buildings/buffs/buff_effect.h"
#include "buildings/buffs/buff_util.h"
#include "tables/FarmBuff.h"
#include "tables/Ground.h"

namespace thornvale {
namespace {

BuffEffect Made(int type, const std::string& param) {
  return DefaultBuffEffectFactory().CreateBuffEffect(type, param);
}

// The Math functions take a reference that may be null, while the factory returns a value, so the
// effect is moved into a shared one.
Ref<IBuffEffect> Shared(BuffEffect effect) { return MakeRef<BuffEffect>(std::move(effect)); }

constexpr int kSpeedUp = 1;
constexpr int kIncreaseGetCountPercentage = 5;

TEST(BuffEffect, TheFormulasRunInSinglePrecisionAndNeverLeaveLessThanNoTime) {
  struct Case {
    int percent;
    float seconds;
    float expected;
  };
  // Fractions of a second end on the next whole one: 33% off 10 leaves 6.7, so 7, and 5% off 30
  // leaves 28.5, so 29. At 150% the result would be -50 and is held at 0.
  for (const Case c : {Case{25, 3600, 2700},
                       {10, 61, 55},
                       {33, 10, 7},
                       {5, 30, 29},
                       {100, 100, 0},
                       {150, 100, 0},
                       {0, 40, 40}}) {
    const auto effect = Shared(Made(kSpeedUp, std::to_string(c.percent)));
    EXPECT_EQ(MathRemainSecond(effect, BuffCriteria::CreateBuffScopeAll(), c.seconds), c.expected)
        << c.percent << "% off " << c.seconds;
  }
  // Counts round up: 1% on 1 gives 1.01, so 2, and 15% on 7 gives 8.05, so 9. A product that is
  // already whole must not gain one through float error, which 3% on 100 giving 103 guards.
  for (const auto [percent, count, expected] :
       {std::tuple{50, 3, 5}, {10, 10, 11}, {1, 1, 2}, {15, 7, 9}, {3, 100, 103}}) {
    const auto effect = Shared(Made(kIncreaseGetCountPercentage, std::to_string(percent)));
    EXPECT_EQ(MathIncreaseCountPercentage(effect, BuffCriteria::CreateBuffScopeAll(), count),
              expected)
        << percent << "% on " << count;
  }
}

TEST(BuffEffect, NothingOrAnUnaskedScopeLeavesEveryInputAlone) {
  const BuffCriteria all = BuffCriteria::CreateBuffScopeAll();
  // Three ways to have no effect: a null reference, an effect with no entries, and one whose
  // entries are for scopes 1 and 2 while only All is asked.
  for (const Ref<IBuffEffect>& effect :
       {Ref<IBuffEffect>(), Shared({}), Shared(Made(kSpeedUp, "1:10|2:20|1:30"))}) {
    EXPECT_EQ(MathRemainSecond(effect, all, 30), 30);
    EXPECT_EQ(MathIncreaseCount(effect, 4), 4);
    EXPECT_EQ(MathIncreaseCountPercentage(effect, all, 4), 4);
    EXPECT_EQ(MathExtraDropPercentage(effect, all, 20), 20);
    EXPECT_EQ(MathOrderGetCoCount(effect, 50), 50);
  }
  // A negative drop bonus is ignored rather than subtracted. A positive one is added as points, so
  // 20 and 5 make 25, not 21.
  EXPECT_EQ(MathExtraDropPercentage(Shared(Made(3, "-5")), all, 20), 20);
  EXPECT_EQ(MathExtraDropPercentage(Shared(Made(3, "5")), all, 20), 25);
  EXPECT_EQ(MathOrderGetCoCount(Shared(Made(4, "5")), 50), 55);
  EXPECT_EQ(MathIncreaseCount(Shared(Made(2, "2")), 4), 6);
}

TEST(BuffEffect, CriteriaReadTheMapsByKindAndScopeAndEffectsAdd) {
  // Scope 1 is listed twice and its first entry holds: the answer is 10, neither 30 nor the sum
  // 40. Nothing is listed for All, so asking for All alone gives 0.
  const BuffEffect scoped = Made(kSpeedUp, "1:10|2:20|1:30");
  EXPECT_EQ(scoped.GetSpeedUp(BuffCriteria::CreateBuffScopeAll()), 0);
  EXPECT_EQ(scoped.GetSpeedUp(BuffCriteria::CreateBuffScopeAll().AndBuffScopeEqualTo(1)), 10);
  // A property never matches a scope of the same number; a criterion asked twice counts twice.
  EXPECT_EQ(Made(kSpeedUp, "15").GetSpeedUp(BuffCriteria().AndPropertyEqualTo(0)), 0);
  EXPECT_EQ(
      Made(kSpeedUp, "15").GetSpeedUp(BuffCriteria::CreateBuffScopeAll().AndBuffScopeEqualTo(0)),
      30);

  // Adding merges entry by entry: All gets 10 + 15 = 25 and scope 1 gets 5. A criterion for both
  // therefore reads 30, while the type 2 counts add up separately to 5.
  const BuffEffect sum =
      Made(kSpeedUp, "10") + Made(kSpeedUp, "0:15|1:5") + Made(2, "2") + Made(2, "3");
  const BuffCriteria cereal = BuffCriteria::CreateBuffScopeAll().AndBuffScopeEqualTo(1);
  EXPECT_EQ(sum.GetSpeedUp(BuffCriteria::CreateBuffScopeAll()), 25);
  EXPECT_EQ(sum.GetSpeedUp(cereal), 30);
  EXPECT_EQ(sum.IncreaseGetCount(), 5);
  // A buff exists once it has an entry, even if the value of that entry is 0.
  EXPECT_TRUE(Made(kSpeedUp, "0").ExistBuff());
  EXPECT_FALSE(BuffEffect().ExistBuff());
}

TEST(BuffEffect, AParameterItCannotReadIsRefused) {
  EXPECT_THROW(Made(2, "2.5"), FormatError);
  // EXPECT_THROW cannot look at the message, so the same call is made again and caught to compare
  // its text.
  try {
    Made(2, "2.5");
  } catch (const FormatError& error) {
    EXPECT_STREQ(error.what(), "Buff type param 'IncreaseGetCount' Count is error.");
  }
  EXPECT_THROW(Made(kSpeedUp, ""), FormatError);
  EXPECT_THROW(Made(kSpeedUp, "1:x"), FormatError);
  // Types 0 and 6 lie just outside the known 1 to 5. A bad type raises a different exception from
  // a bad parameter.
  EXPECT_THROW(Made(0, "10"), std::out_of_range);
  EXPECT_THROW(Made(6, "10"), std::out_of_range);
}

TEST(BuffUtil, ScopeAndKindTextsAdmitWhatTheyList) {
  struct Case {
    const char* text;
    bool admitsOrders;
  };
  // Scope 4 is admitted by an empty text, by 0, or by being listed at any position.
  for (const Case c : {Case{"", true}, {"0", true}, {"1|4", false}, {"4|1", true}, {"2|3", false}})
    EXPECT_EQ(BuffUtil::IsConformScope(c.text, 4), c.admitsOrders) << c.text;
  EXPECT_TRUE(BuffUtil::IsCanScopeBuilding("", 809101));
  EXPECT_TRUE(BuffUtil::IsCanScopeBuilding("43050004|43050012", 43050012));
  EXPECT_FALSE(BuffUtil::IsCanScopeBuilding("43050004|43050012", 809101));
}

Ref<Ground_tile> Tile(int rows, int cols) {
  const auto tile = MakeRef<Ground_tile>();
  tile->Row = rows;
  tile->Col = cols;
  return tile;
}

Ref<FarmBuff_Data> Range(int type, const std::string& param) {
  const auto row = MakeRef<FarmBuff_Data>();
  row->BuffRangeType = type;
  row->BuffRangeParam = param;
  return row;
}

// A 2 by 2 footprint at (10, 10) fills 10 to 11 on both axes. One ring makes a 4 by 4 square less
// the footprint, 16 - 4 = 12 cells; two rings make 6 by 6 less it, 36 - 4 = 32.
TEST(BuffUtil, RingsCoverTheCellsAroundTheFootprintRingByRing) {
  const auto one =
      BuffUtil::GetBuildingBindAllPoints(Tile(2, 2), Range(2, "1"), {10, 10, 0}, false);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->size(), 12);
  for (const Vec3i cell : *one) {
    EXPECT_TRUE(cell.x >= 9 && cell.x <= 12 && cell.y >= 9 && cell.y <= 12);
    EXPECT_FALSE(cell.x >= 10 && cell.x <= 11 && cell.y >= 10 && cell.y <= 11);
  }
  const auto two =
      BuffUtil::GetBuildingBindAllPoints(Tile(2, 2), Range(2, "2"), {10, 10, 0}, false);
  EXPECT_EQ(two->size(), 32);
  // Nearer rings come first, so the one-ring list is the exact beginning of the two-ring list.
  EXPECT_TRUE(std::equal(one->begin(), one->end(), two->begin()));
  // Range type 0 yields no list at all, which differs from the empty list a strip can give.
  EXPECT_FALSE(BuffUtil::GetBuildingBindAllPoints(Tile(2, 2), Range(0, ""), {10, 10, 0}, false));
  EXPECT_THROW(BuffUtil::GetBuildingBindAllPoints(Tile(2, 2), Range(2, "x"), {}, false),
               FormatError);
  EXPECT_THROW(BuffUtil::GetBuildingBindAllPoints(Tile(2, 2), Range(1, "1"), {}, false),
               std::out_of_range);
}

TEST(BuffUtil, AStripRunsAlongOneSideAndTurnsWithTheBuilding) {
  using Cells = std::vector<Vec3i>;
  // The parameter reads side|depth. Side 1 lies at negative x, so depth 2 gives x = -1 and -2, and
  // the strip is as long as the two columns, y = 0 and 1. Cells run outward before moving along
  // the side.
  EXPECT_EQ(*BuffUtil::GetBuildingBindAllPoints(Tile(3, 2), Range(3, "1|2"), {0, 0, 0}, false),
            (Cells{{-1, 0, 0}, {-2, 0, 0}, {-1, 1, 0}, {-2, 1, 0}}));
  // Turned, the same strip lies at negative y and runs along x, still two cells long.
  EXPECT_EQ(*BuffUtil::GetBuildingBindAllPoints(Tile(3, 2), Range(3, "1|2"), {0, 0, 0}, true),
            (Cells{{0, -1, 0}, {0, -2, 0}, {1, -1, 0}, {1, -2, 0}}));
  auto right = *BuffUtil::GetBuildingBindAllPoints(Tile(4, 4), Range(3, "3|1"), {0, 0, 0}, false);
  // Only the set of cells matters for this side, so they are sorted; y alone suffices because each
  // y occurs once.
  std::ranges::sort(right, [](Vec3i a, Vec3i b) { return a.y < b.y; });
  EXPECT_EQ(right, (Cells{{4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}}));
  // An unknown side or a depth of 0 gives an empty list, not null, so the dereference here holds.
  for (const char* nothing : {"5|1", "1|0"})
    EXPECT_TRUE(
        BuffUtil::GetBuildingBindAllPoints(Tile(4, 4), Range(3, nothing), {}, false)->empty());
}

Ref<IBuffData> Record(int type, int compatible, int level) {
  const auto row = MakeRef<FarmBuff_Data>();
  row->BuffType = type;
  row->BuffParam = std::to_string(level * 10);
  row->BuffCompatible = compatible;
  row->BuffLevel = level;
  return MakeRef<BuffData>(row, DefaultBuffEffectFactory());
}

// What a popup writes beside a buff: the value of the scope its parameter names, All where one
// of its "|"-joined entries is for All, else the first entry's.
TEST(BuffUtil, EveryKindOfBuffIsDescribedByTheScopeItsParameterNames) {
  struct Case {
    int type;
    const char* param;
    const char* shown;
  };
  // In "1:10|0:30" the second entry is for All, so 30 is shown although 10 comes first;
  // "1:20|2:10" has none for All, so its first value, 20, is shown.
  for (const Case c : {Case{kSpeedUp, "10", "10"},
                       {kSpeedUp, "1:10", "10"},
                       {kSpeedUp, "1:10|2:20", "10"},
                       {kSpeedUp, "1:10|0:30", "30"},
                       {2, "3", "3"},
                       {3, "2:15", "15"},
                       {4, "5", "5"},
                       {kIncreaseGetCountPercentage, "1:20|2:10", "20"},
                       {kIncreaseGetCountPercentage, "25", "25"}}) {
    const auto row = MakeRef<FarmBuff_Data>();
    row->BuffType = c.type;
    row->BuffParam = c.param;
    const auto buff = MakeRef<BuffData>(row, DefaultBuffEffectFactory());
    EXPECT_EQ(BuffUtil::GetBuffValueDescribe(*buff, buff->Effect()), c.shown)
        << c.type << " " << c.param;
  }
}

// The list is filtered in place. Compatible 1 stacks and is kept at any level, -1 is dropped even
// at level 9, and 0 competes within its own type. There low loses to high, highToo ties but comes
// later, and otherType has no rival.
TEST(BuffDataModule, OfBuffsThatDoNotStackOnlyTheFirstOfTheHighestLevelCounts) {
  const auto low = Record(kSpeedUp, 0, 1);
  const auto high = Record(kSpeedUp, 0, 2);
  const auto highToo = Record(kSpeedUp, 0, 2);
  const auto stacking = Record(kSpeedUp, 1, 1);
  const auto never = Record(kSpeedUp, -1, 9);
  const auto otherType = Record(3, 0, 1);
  std::vector<Ref<IBuffData>> buffs{low, never, high, stacking, highToo, otherType};
  BuffDataModuleImpl::CalibrationNotCompatibleBuffs(buffs);
  // Order is checked too: the stacking buff leads, although high stood before it in the input.
  EXPECT_EQ(buffs, (std::vector<Ref<IBuffData>>{stacking, high, otherType}));
}

}  // namespace
}  // namespace thornvale
