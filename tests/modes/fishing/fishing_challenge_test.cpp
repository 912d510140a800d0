/*
 * Checks the scoring rules on values built by hand. A ring goes through ScoreCheck and the two
 * spring timings; a score bar goes through UpdateData, which books a judged tap, and then
 * NextStep, which reads the bar to say whether another ring follows. ScoreFill and ScorePercent
 * read the same score.
 */
#include <gtest/gtest.h>

#include <vector>

#include "modes/fishing/fishing_challenge.h"
#include "tables/Fishing.h"

namespace thornvale {
namespace {

// Bands of 0.5 to 0.7 (inner nice), 0.7 to 0.9 (perfect) and 0.9 to 1.1 (outer nice).
FishingQTEData Ring() {
  FishingQTEData ring;
  ring.qteData = MakeRef<Fishing_QTEData>();
  ring.qteData->PerfectValue = 0.8f;
  ring.qteData->PerfectError = 0.1f;
  ring.qteData->OuterNiceError = 0.2f;
  ring.qteData->InerNiceError = 0.2f;
  ring.qteData->springSpeed = 0.5f;
  ring.liftTime = 2;
  ring.startScale = 2.5f;
  ring.springValues = {1.5f};
  ring.springDistance = {2};
  return ring;
}

// The full score is left at its default; 45 points filling 0.45 of the bar below shows it to be
// 100.
FishingScoreData Bar(int tries) {
  FishingScoreData bar;
  bar.perfectAddScore = 40;
  bar.niceAdScore = 20;
  bar.comboAaddScore = 10;
  bar.godTotalCount = tries;
  return bar;
}

TEST(FishingRing, ATapIsJudgedByTheBandTheRingIsIn) {
  const FishingQTEData ring = Ring();
  struct Case {
    float scale;
    ComboType judged;
  };
  // The edges come from the ring's own methods so that they compare exactly. An edge gets the
  // worse judgement of its two sides: 1.1 is a miss, 0.9 is nice.
  for (const auto [scale, judged] :
       {Case{2.5f, ComboType::Miss}, Case{ring.MaxNiceValue(), ComboType::Miss},
        Case{1, ComboType::Nice}, Case{ring.MaxPerfectValue(), ComboType::Nice},
        Case{0.8f, ComboType::Perfect}, Case{ring.MinPerfecrValue(), ComboType::Nice},
        Case{0.6f, ComboType::Nice}, Case{ring.MinNiceValue(), ComboType::Miss},
        Case{0, ComboType::Miss}}) {
    EXPECT_EQ(ScoreCheck(ring, scale), judged) << scale;
  }
}

// Shrinking to a spring point goes at half the straight speed of 2.5 in 2 s; springing back goes
// on the same scale, slowed by the spring speed.
TEST(FishingRing, ItsSpringPointsTakeTheirShareOfTheLifetime) {
  const FishingQTEData ring = Ring();
  // Half the straight speed is 0.625, so 2.5 down to 1.5 takes 1.6 s. From 1.5 out to 2 would take
  // 0.8 s at that speed, and the slowing makes it 1.2 s.
  EXPECT_FLOAT_EQ(BeforeSpringSeconds(ring, 2.5f), 1.6f);
  EXPECT_FLOAT_EQ(TriggerSpringSeconds(ring), 1.2f);
}

TEST(FishingScoreBar, HitsInARowAddTheComboUntilTheFishIsLandedOrTheTriesRunOut) {
  using enum ComboType;
  struct Case {
    std::vector<ComboType> rings;
    std::vector<int> scores;
    BiteStep last;
  };
  // A hit straight after another adds a flat 10: 40, then 40 + 40 + 10 = 90, then 90 + 20 + 10 =
  // 120. A miss breaks the row and still uses up a try, so the fifth ring at 70 points lets the
  // fish escape.
  for (const auto& [rings, scores, last] : {
           Case{{Perfect, Perfect, Nice}, {40, 90, 120}, BiteStep::Landed},
           Case{{Perfect, Miss, Perfect}, {40, 40, 80}, BiteStep::NextRing},
           Case{{Nice, Nice, Miss, Nice, Miss}, {20, 50, 50, 70, 70}, BiteStep::Escaped},
       }) {
    FishingScoreData bar = Bar(5);
    for (size_t i = 0; i < rings.size(); ++i) {
      UpdateData(bar, rings[i]);
      EXPECT_EQ(bar.currnetScore, scores[i]) << i;
      EXPECT_EQ(bar.godUseCount, static_cast<int>(i) + 1);
      if (i + 1 < rings.size()) EXPECT_EQ(NextStep(bar), BiteStep::NextRing) << i;
    }
    EXPECT_EQ(NextStep(bar), last);
  }
}

TEST(FishingScoreBar, TheBarFillsToFullAndReadsAWholePercentage) {
  FishingScoreData bar = Bar(5);
  EXPECT_EQ(ScorePercent(bar), 0);
  bar.currnetScore = 45;
  EXPECT_FLOAT_EQ(ScoreFill(bar), 0.45f);
  EXPECT_EQ(ScorePercent(bar), 45);
  bar.currnetScore = 120;
  EXPECT_FLOAT_EQ(ScoreFill(bar), 1);
  EXPECT_EQ(ScorePercent(bar), 100);
}

}  // namespace
}  // namespace thornvale
