#pragma once

#include "protos/activity_records.h"
#include "sandbox/activities.h"

namespace thornvale {

// Announces a run of the activity that began a moment ago and lasts a week, as the only one of the
// player's schedule: the sample schedule's runs are moved long past. Fill in what the feature
// reads.
inline Ref<protos::ActivityInfo> RunAlone(sandbox::Player& farmer, int type, int batch) {
  constexpr int64_t kDayMs = 86'400'000;
  const auto run = MakeRef<protos::ActivityInfo>();
  run->activityType = type;
  run->icon = batch;
  run->startTime = farmer.Now() - 1000;
  run->endTime = farmer.Now() + 7 * kDayMs;
  auto& schedule = farmer.Part<sandbox::ActivitySchedule>();
  schedule.from = farmer.Now() - 60 * kDayMs;
  schedule.announced.push_back(run);
  return run;
}

}  // namespace thornvale
