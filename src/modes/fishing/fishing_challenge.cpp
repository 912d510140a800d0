/*
 * Judges a tap, times the ring's moves and keeps the score in the struct passed in; NextStep reads
 * the tries and score that UpdateData changes, so it is asked after it.
 */
#include "modes/fishing/fishing_challenge.h"

#include <algorithm>
#include <cmath>

namespace thornvale {

ComboType ScoreCheck(const FishingQTEData& data, float currentScale) {
  if (data.MinPerfecrValue() < currentScale && currentScale < data.MaxPerfectValue())
    return ComboType::Perfect;
  if (currentScale >= data.MaxPerfectValue())
    return currentScale < data.MaxNiceValue() ? ComboType::Nice : ComboType::Miss;
  return currentScale > data.MinNiceValue() ? ComboType::Nice : ComboType::Miss;
}

float BeforeSpringSeconds(const FishingQTEData& data, float currentScale) {
  const float stop = data.springValues.at(data.springCount);
  return 2 * (currentScale - stop) * data.liftTime / data.startScale;
}

float TriggerSpringSeconds(const FishingQTEData& data) {
  const float stop = data.springValues.at(data.springCount);
  const float back = data.springDistance.at(data.springCount);
  // A higher SpringSpeed makes the way back longer, not shorter: at 1 it takes twice the time it
  // takes at 0.
  return 2 * (back - stop) * (data.liftTime / data.startScale) * (data.SpringSpeed() + 1);
}

void UpdateData(FishingScoreData& data, ComboType type) {
  ++data.godUseCount;
  if (type == ComboType::Perfect) data.currnetScore += data.perfectAddScore;
  if (type == ComboType::Nice) data.currnetScore += data.niceAdScore;
  if (type != ComboType::Perfect && type != ComboType::Nice) {
    data.comboCount = 0;
    return;
  }
  // With 10 for a perfect and a bonus of 5, three perfects running bring the score to 10, 25 and
  // 40.
  if (++data.comboCount > 1) data.currnetScore += data.comboAaddScore;
}

BiteStep NextStep(const FishingScoreData& data) {
  // The score is tested before the tries, so a last ring that fills the bar still lands the fish.
  if (data.currnetScore >= data.totalScore) return BiteStep::Landed;
  return data.godUseCount < data.godTotalCount ? BiteStep::NextRing : BiteStep::Escaped;
}

float ScoreFill(const FishingScoreData& data) {
  return std::min(1.f, static_cast<float>(data.currnetScore) / static_cast<float>(data.totalScore));
}

int ScorePercent(const FishingScoreData& data) {
  return static_cast<int>(std::lround(ScoreFill(data) * 100));
}

}  // namespace thornvale
