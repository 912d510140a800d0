/*
 * Lets a level-30 player onto the island with a chosen schedule of activities, keeping the largest
 * reply on the way, and can repeat the entry while timing the sandbox's answers. Both entries work
 * alike: an interception is set for all requests, the player enters, and Mend follows. The
 * interceptions get the real reply from pass() and return it unchanged.
 */
#include "bench/level_thirty.h"

#include <algorithm>
#include <memory>

#include "bench/thread_clock.h"
#include "engine/base/run_local.h"
#include "sandbox/activities.h"

namespace bench {
namespace {

// Moves the start of the player's schedule back to the instant at which the most of its activities
// run: one of their starts.
void RunTheMostActivities(sandbox::Player& player) {
  // The number of running activities rises only where one starts, so trying the starts is enough
  // to find the highest. With `now` at 100, the best start at 130 and `from` at 50, `from` becomes
  // 20.
  const int64_t now = player.Now();
  const auto activities = sandbox::AllActivities(player);
  const int64_t from = player.Part<sandbox::ActivitySchedule>().from;
  auto runningAt = [&](int64_t instant) {
    return std::ranges::count_if(activities, [&](const auto& activity) {
      // The end is exclusive: an activity that ends just as another starts does not count beside
      // it.
      return activity->startTime <= instant && instant < activity->endTime;
    });
  };
  int64_t best = now;
  for (const auto& activity : activities) {
    // Only a strictly higher count replaces the choice, so the schedule stays as it is when no
    // start beats `now`.
    if (runningAt(activity->startTime) > runningAt(best)) best = activity->startTime;
  }
  player.Part<sandbox::ActivitySchedule>().from = from - (best - now);
}

}  // namespace

LevelThirtyIsland::LevelThirtyIsland() {
  server.SetLevel(kLevel);
  server.Arrange(&RunTheMostActivities);
  // Set before the entry, so that the login's replies pass through it.
  server.Intercept(thornvale::JourneyServer::kAnyRequest, thornvale::JourneyServer::kAlways,
                   [this](const auto&, const auto& pass) {
                     sandbox::HttpReply reply = pass();
                     if (reply.body.size() > _loginReply.size()) _loginReply = reply.body;
                     return reply;
                   });
  player.EnterIsland();
  server.Mend();
}

double LevelThirtyIsland::EnterAgain(bool window) {
  player.window = window;
  // Shared with the interception, which outlives this call if the entry fails.
  const auto sandboxSeconds = std::make_shared<double>(0);
  server.Intercept(thornvale::JourneyServer::kAnyRequest, thornvale::JourneyServer::kAlways,
                   [sandboxSeconds](const auto&, const auto& pass) {
                     // Only pass() lies between the two readings, so the client's own work is not
                     // counted. The sum over all requests is what LaunchOnce subtracts from its
                     // launch.
                     const ThreadClock::time_point start = ThreadClock::now();
                     sandbox::HttpReply reply = pass();
                     *sandboxSeconds +=
                         std::chrono::duration<double>(ThreadClock::now() - start).count();
                     return reply;
                   });
  player.EnterIsland();
  server.Mend();
  return *sandboxSeconds;
}

LevelThirtyIsland::~LevelThirtyIsland() {
  player.Quit();
  engine::EndRun();
}

}  // namespace bench
