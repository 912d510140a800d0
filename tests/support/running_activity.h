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

// Moves the sample schedule so many days back, to a minute into that day, as for a player who first
// logged in so long ago.
inline void BeginTheScheduleDaysAgo(sandbox::Player& farmer, int days) {
  constexpr int64_t kDayMs = 86'400'000;
  farmer.Part<sandbox::ActivitySchedule>().from = farmer.Now() - days * kDayMs - 60'000;
}

// Runs the scraps island of that group as a duplicate, with the pass of its scraps activity.
inline Ref<protos::ActivityInfo> RunScrapsPass(sandbox::Player& farmer, int group) {
  constexpr int kDuplicate = 2;
  constexpr int kScrapsPass = 46;
  const auto island = RunAlone(farmer, kDuplicate, 3020);
  island->instanceId = group;
  island->giftGroupId = group;
  island->show = 2;
  const auto pass = MakeRef<protos::ActivityInfo>(*island);
  pass->activityType = kScrapsPass;
  pass->icon = 4601;
  farmer.Part<sandbox::ActivitySchedule>().announced.push_back(pass);
  return pass;
}

}  // namespace thornvale
