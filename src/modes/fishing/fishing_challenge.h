#pragma once

#include "modes/fishing/fishing_data_module.h"

namespace thornvale {

// The rules of a bite's rings and score bar, which the challenge panel plays out.

// A tap on the ring at that scale: inside the perfect band, on either nice band, else a miss. A
// scale on a band's edge belongs to the band outside it.
ComboType ScoreCheck(const FishingQTEData& data, float currentScale);

// Seconds to shrink from the scale to the next spring point, at half the speed of a straight
// shrink from the start to nothing, and to spring back from it.
float BeforeSpringSeconds(const FishingQTEData& data, float currentScale);
float TriggerSpringSeconds(const FishingQTEData& data);

// What comes once a ring has been counted.
enum class BiteStep { NextRing, Landed, Escaped };

// Counts a ring: a try is used, a hit scores, and each hit after the first of a run adds the
// combo bonus, which a miss ends.
void UpdateData(FishingScoreData& data, ComboType type);
BiteStep NextStep(const FishingScoreData& data);
// The bar's fill, at most full, and as a whole percentage.
float ScoreFill(const FishingScoreData& data);
int ScorePercent(const FishingScoreData& data);

}  // namespace thornvale
