#include <gmock/gmock.h>

#include "core/game_app.h"
#include "modes/fishing/fishing_data_module_imp.h"
#include "tables/Fishing.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using testing::FloatEq;
using testing::Pointwise;

constexpr int kPlainRod = 1;
constexpr int kBonusRod = 2;
constexpr int kFish = 10;
constexpr int kTwoRingFish = 11;
constexpr int kSmallestRingFish = 12;
constexpr int kLargestRingFish = 13;

// One timing row whose bands are 0.5 to 0.7 (inner nice), 0.7 to 0.9 (perfect) and 0.9 to 1.1
// (outer nice), rings of start sizes 20, 150 and -50 between scales 1 and 3, and a rod with the
// bonuses of lifetime, perfect, nice and combo beside a kind nothing reads.
class FishingChallengeNumbers : public UiTest {
 protected:
  void SetUp() override {
    ReplaceTable<Fishing_QTEData>(
        "Id,springSpeed,MinSize,MaxSize,InerNiceError,PerfectError,PerfectValue,OuterNiceError",
        {"1,0.5,1,3,0.2,0.1,0.8,0.2"});
    ReplaceTable<Fishing_Ring>("Id,Size,Random",
                               {"7,20,50_20", "8,150,0_100|120_-10", "9,-50,10_10"});
    ReplaceTable<Fishing_FishingRod>("Id,Num,QTEDataID,Value1,Value2",
                                     {"1,5,1,,", "2,6,1,2_3_4_5_9,50_10_7_3_99"});
    ReplaceTable<Fishing_Fish>(
        "ID,Perfect,Nice,Combo,Time,Ring",
        {"10,40,20,10,2.5,7", "11,40,20,10,2.5,7|8", "12,40,20,10,2,8", "13,40,20,10,2,9"});
    StartDataModules();
    fishing = RefCast<FishingDataModuleImp>(GameApp::Resolve<IFishingDataModule>());
    fishing->SwitchUsingRod(kPlainRod);
  }

  Ref<FishingDataModuleImp> fishing;
};

TEST_F(FishingChallengeNumbers, TheRingStartsWithinItsSizesAndSpringsOnTheWayToTheNiceBand) {
  const FishingQTEData ring = fishing->GetFishQTEData(kFish, kPlainRod);
  EXPECT_FLOAT_EQ(ring.liftTime, 2.5f);
  EXPECT_FLOAT_EQ(ring.startScale, 2.6f);
  EXPECT_FLOAT_EQ(ring.MinNiceValue(), 0.5f);
  EXPECT_FLOAT_EQ(ring.MinPerfecrValue(), 0.7f);
  EXPECT_FLOAT_EQ(ring.MaxPerfectValue(), 0.9f);
  EXPECT_FLOAT_EQ(ring.MaxNiceValue(), 1.1f);
  EXPECT_FLOAT_EQ(ring.SpringSpeed(), 0.5f);
  ASSERT_EQ(ring.springValues.size(), 1u);
  EXPECT_FLOAT_EQ(ring.springValues[0], 1.85f);
  EXPECT_FLOAT_EQ(ring.springDistance[0], 2.3f);
  EXPECT_EQ(ring.springCount, 0);
  EXPECT_FALSE(ring.isEnd);

  // A size past either end starts at the smallest or the largest scale, and a percentage past
  // either end of the way in stops at the start or at the nice band.
  const FishingQTEData smallest = fishing->GetFishQTEData(kSmallestRingFish, kPlainRod);
  EXPECT_FLOAT_EQ(smallest.startScale, 1);
  EXPECT_THAT(smallest.springValues, Pointwise(FloatEq(), {1.f, 1.1f}));
  EXPECT_THAT(smallest.springDistance, Pointwise(FloatEq(), {1.1f, 1.f}));
  EXPECT_FLOAT_EQ(fishing->GetFishQTEData(kLargestRingFish, kPlainRod).startScale, 3);
}

// The rod's bonuses go to the lifetime and the points; its timing row is the one in use.
TEST_F(FishingChallengeNumbers, ARodAddsItsBonusesToTheRingAndTheBar) {
  EXPECT_FLOAT_EQ(fishing->GetFishQTEData(kFish, kBonusRod).liftTime, 3);

  const FishingScoreData plain = fishing->GetRodData(kFish, kPlainRod);
  EXPECT_EQ(plain.totalScore, 100);
  EXPECT_EQ(plain.godTotalCount, 5);
  EXPECT_EQ(plain.perfectAddScore, 40);
  EXPECT_EQ(plain.niceAdScore, 20);
  EXPECT_EQ(plain.comboAaddScore, 10);
  EXPECT_EQ(plain.currnetScore + plain.comboCount + plain.godUseCount, 0);

  const FishingScoreData bonus = fishing->GetRodData(kFish, kBonusRod);
  EXPECT_EQ(bonus.godTotalCount, 6);
  EXPECT_EQ(bonus.perfectAddScore, 50);
  EXPECT_EQ(bonus.niceAdScore, 27);
  EXPECT_EQ(bonus.comboAaddScore, 13);
}

TEST_F(FishingChallengeNumbers, EachOfAFishsRingsComesAboutHalfTheTime) {
  int sevens = 0;
  constexpr int kDraws = 400;
  for (int draw = 0; draw < kDraws; ++draw) {
    if (fishing->GetFishQTEData(kTwoRingFish, kPlainRod).springValues.size() == 1) ++sevens;
  }
  EXPECT_GT(sevens, kDraws * 4 / 10);
  EXPECT_LT(sevens, kDraws * 6 / 10);
}

}  // namespace
}  // namespace thornvale
