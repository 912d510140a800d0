/*
 * Checks timers, coroutine slots, the frame rate meter and the time taken from the server.
 * Frames(n, s) moves the simulated clock on by n frames of s seconds, and timers fire their
 * callbacks inside those frames. Most timers here report their name to one list, so its order is
 * the order of firing. The server time tests first set the device's clock and zone, then the
 * server's time, and read both back through TimeUtil and TimeUtility.
 */
#include "core/timer.h"

#include <gmock/gmock.h>

#include "core/coroutine_manager.h"
#include "core/frame_rate_meter.h"
#include "core/time_util.h"
#include "tests/support/core_test.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A moment in March 2024 as UTC milliseconds, so expected values do not depend on the zone a test
// simulates.
int64_t Utc(int day, int hour, int minute = 0, int second = 0) {
  return DateTime(2024, 3, day, hour, minute, second, Zone::kUtc).ToUnixMilliseconds();
}

class Timers : public CoreTest {
 protected:
  // The name travels as the timer's payload, and the shared handler adds it to the list of fired
  // timers.
  int Open(float seconds, const char* name) {
    return Timer::OpenOneTimerWithSecond(seconds, note, name);
  }

  std::vector<std::string> fired;
  const Timer::Handler note = {
      kNoOwner, [this](const Payload& name) { fired.push_back(name.Get<std::string>()); }};
};

TEST_F(Timers, FireOnceInTheFrameThatReachesTheirEndWhateverTheTimeScale) {
  // With a time scale of 0 scaled time would stand still, so the timers must run on unscaled time.
  Clock::SetTimeScale(0);
  // A timer of no length is not opened: the id is 0, and the first real timer gets 1.
  EXPECT_EQ(Open(0, "never"), 0);
  const int id = Open(1, "one");
  EXPECT_EQ(id, 1);
  // A frame lasts 0.02 seconds by default, so after 49 frames one frame of the second is left, and
  // the fiftieth fires the timer.
  Frames(49);
  EXPECT_TRUE(Timer::IsTimerOpen(id));
  EXPECT_FLOAT_EQ(Timer::GetRemainTimeToFloat(id), 0.02f);
  Frames(1);
  EXPECT_THAT(fired, ElementsAre("one"));
  EXPECT_FALSE(Timer::IsTimerOpen(id));

  Frames(5);
  Open(0.1f, "after a lull");
  Frames(100);
  EXPECT_THAT(fired, ElementsAre("one", "after a lull"));
}

TEST_F(Timers, ClosingTriggersAtOnceInTheNextFrameOrNever) {
  const int silent = Open(5, "silent");
  const int later = Open(5, "later");
  const int now = Open(5, "now");
  Timer::CloseOneTimer(silent);
  // The timer is already closed, so asking for its callback now has no effect.
  Timer::CloseOneTimer(silent, true);
  // This callback waits for the next frame, while the immediate close below runs its callback
  // inside the call, and just once although it is asked twice.
  Timer::CloseOneTimer(later, true);
  Timer::CloseOneTimerImmediately(now, true);
  Timer::CloseOneTimerImmediately(now, true);
  EXPECT_THAT(fired, ElementsAre("now"));
  EXPECT_FLOAT_EQ(Timer::GetRemainTimeToFloat(silent), 5);
  Frames(10, 1);
  EXPECT_THAT(fired, ElementsAre("now", "later"));
}

// Two feedings that end in one frame: the first's callback closes and restarts the second's
// timer, and the second must not also fire on its own, which asked the server twice.
TEST_F(Timers, ATimerClosedByACallbackOfTheSameFrameDoesNotFire) {
  int second = 0;
  // The id is captured by reference because the second timer is opened only afterwards. Both end
  // in the same frame, and the first opened is the first served.
  Timer::OpenOneTimerWithSecond(1, {kNoOwner, [&] {
                                      fired.push_back("first");
                                      Timer::CloseOneTimer(second);
                                    }});
  second = Open(1, "second");
  Frames(2, 1);
  EXPECT_THAT(fired, ElementsAre("first"));
  EXPECT_FALSE(Timer::IsTimerOpen(second));
}

TEST_F(Timers, APauseHoldsTheCallbackButNotTheEnd) {
  const int paused = Open(1, "paused");
  // The end moves from 1 to 4 seconds, so this timer is still running after the three frames of
  // one second.
  Timer::AppendTime(Open(1, "extended"), 3);
  Timer::TimerPause(paused);
  Frames(3, 1);
  EXPECT_THAT(fired, IsEmpty());
  // The end passed during the pause, so the callback comes in the very next short frame and not a
  // second later.
  Timer::TimerContinue(paused);
  Frames(1);
  EXPECT_THAT(fired, ElementsAre("paused"));
  Frames(1, 1);
  EXPECT_THAT(fired, ElementsAre("paused", "extended"));
}

TEST_F(Timers, ACallbackMayThrowOrClearTheTable) {
  Timer::OpenOneTimerWithSecond(1, [] { throw std::runtime_error("broken"); });
  Open(1, "survivor");
  // Clears the table while it is being walked and fills it again. The timer called "cleared", due
  // in the same frame, must not fire, and the new ones with 9 seconds must not fire early.
  Timer::OpenOneTimerWithSecond(1, {kNoOwner, [this] {
                                      Timer::ClearAllTimer(false);
                                      for (int i = 0; i < 4; ++i) Open(9, "new");
                                    }});
  Open(1, "cleared");
  Frames(2, 1);
  EXPECT_THAT(fired, ElementsAre("survivor"));
  // Id 4 belonged to "cleared" and is open again, so numbering starts over after a clear. An id
  // kept from before may then name another timer.
  EXPECT_TRUE(Timer::IsTimerOpen(4));
  EXPECT_THAT(problems, ElementsAre(HasSubstr("broken")));
}

TEST_F(Timers, ADailyTimerRunsOnceEachDay) {
  Clock::Simulate(Utc(1, 4, 30));
  Timer::InitializeTimer();
  Timer::AddCheckDailyTimer(TimeSpan::FromHours(5), note, "dawn");
  // From 04:30 the first step of an hour passes 05:00 and fires. The twenty-fourth ends at 04:30
  // the next day, still before the time, and one more step fires again.
  Frames(24, 3600);
  EXPECT_THAT(fired, ElementsAre("dawn"));
  Frames(1, 3600);
  EXPECT_THAT(fired, ElementsAre("dawn", "dawn"));
}

// Never ends by itself, so a finished task below means that it was stopped.
Task<> Forever() {
  for (;;) co_await NextFrame();
}

TEST_F(Timers, StoppingASlotStopsAllItsRoutinesAndNoOthers) {
  const Task<> first = CoroutineManager::CreateCoroutine(CoroutineManagerType::AUDIO, Forever());
  const Task<> second = CoroutineManager::CreateCoroutine(CoroutineManagerType::AUDIO, Forever());
  const Task<> other = CoroutineManager::CreateCoroutine(CoroutineManagerType::FiveCD, Forever());
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::AUDIO);
  EXPECT_TRUE(first.IsDone() && second.IsDone());
  EXPECT_FALSE(other.IsDone());
  CoroutineManager::DestroyAllCoroutine();
  EXPECT_TRUE(other.IsDone());
}

TEST(FrameRate, TheFrameThatStartsTheMeterCountsInItsFirstSecond) {
  FrameRateMeter meter;
  // Frames 0 to 30 span exactly 1000 ms and make 31 ticks, as the one at time 0 counts. The next
  // second holds frames 31 to 60, which are 30.
  for (int frame = 0; frame <= 30; ++frame) meter.UpdateTick(frame * 1000 / 30);
  EXPECT_EQ(meter.mLastFps, 31);
  for (int frame = 31; frame <= 60; ++frame) meter.UpdateTick(frame * 1000 / 30);
  EXPECT_EQ(meter.mLastFps, 30);
}

using ServerTime = CoreTest;

TEST_F(ServerTime, FollowsTheServerAndShowsItInTheDevicesZone) {
  // The device is 19 days ahead of the server and two hours east of UTC. Ten seconds later the
  // server has 22:00 UTC, which the device shows as midnight.
  Clock::Simulate(Utc(20, 3), 2 * 3600);
  TimeUtil::ResetOffTime(Utc(1, 21, 59, 50));
  Frames(10, 1);

  // Despite its name this value is in milliseconds, whereas the next midnight below is in seconds:
  // 3 March 00:00 on the device is 2 March 22:00 UTC.
  EXPECT_EQ(TimeUtil::GetServerSeconds(), Utc(1, 22));
  EXPECT_EQ(TimeUtil::Now().ToString(), "2024-03-02 00:00:00");
  EXPECT_EQ(TimeUtil::GetRestTimeStampByZero(), Utc(2, 22) / 1000);
  // A moment in the past counts as 0 here, while GetSecondRealy keeps the sign and drops the
  // fraction, so -5.9 becomes -5.
  EXPECT_EQ(TimeUtil::GetSecond(TimeUtil::Now().AddSeconds(-5)), 0);
  EXPECT_EQ(TimeUtil::GetSecondRealy(TimeUtil::Now().AddSeconds(-5.9)), -5);
  TimeUtil::UTCHours() = -5;
  EXPECT_EQ(TimeUtil::CoverToServerDateTime("0").ToString(), "1969-12-31 19:00:00");
}

TEST_F(ServerTime, DaysAreCountedFromTheServersNow) {
  Clock::Simulate(Utc(20, 3), 2 * 3600);
  TimeUtil::ResetOffTime(Utc(1, 12));
  const DateTime now = TimeUtil::Now();
  // A future moment counts the day it has begun, so 1 hour gives 1 and 24 hours give 2. A past one
  // counts full days only, so -47 hours give -1 and -48 give -2.
  const std::pair<double, int> cases[] = {
      {1, 1}, {24, 2}, {0, 0}, {-1, 0}, {-24, -1}, {-47, -1}, {-48, -2},
  };
  for (const auto& [hours, days] : cases)
    EXPECT_EQ(TimeUtility::Today(now.AddHours(hours)), days) << hours;

  // With two moments the answer is 0 while now lies between them, both ends included, 1 before the
  // span and -1 after it.
  EXPECT_EQ(TimeUtility::Today(now, now.AddHours(1)), 0);
  EXPECT_EQ(TimeUtility::Today(now.AddHours(-1), now), 0);
  EXPECT_EQ(TimeUtility::Today(now.AddHours(1), now.AddHours(2)), 1);
  EXPECT_EQ(TimeUtility::Today(now.AddHours(-2), now.AddSeconds(-1)), -1);
}

TEST_F(ServerTime, TimestampTextsAreEightHoursEastOfUtc) {
  // The device is set seven hours west of UTC to show that its zone has no part in these texts.
  Clock::Simulate(Utc(20, 3), -7 * 3600);
  EXPECT_EQ(TimeUtil::TimestampToString(0), "1970-01-01 08:00:00");
  EXPECT_EQ(TimeUtil::TimestampToString(INT64_MAX), "ArgumentOutOfRangeException");
  EXPECT_EQ(TimeUtil::StringToTimestamp("2024-03-01 08:00:05"), Utc(1, 0, 0, 5) / 1000);
  // Months and days need two digits, the date must exist, and the separators must be dashes.
  // Otherwise the answer is -1.
  for (const char* text : {"2024-3-1 08:00:05", "2024-02-30 08:00:05", "2024/03/01 08:00:05", ""}) {
    EXPECT_EQ(TimeUtil::StringToTimestamp(text), -1) << text;
  }
  EXPECT_TRUE(TimeUtil::IsYesterday(Utc(17, 3) / 1000));
  EXPECT_FALSE(TimeUtil::IsYesterday(Utc(19, 3) / 1000));
  // 90061 seconds are one day, one hour, one minute and one second, and the text leaves the day
  // out.
  EXPECT_EQ(TimeUtil::SecondToString(90061), "01:01:01");
}

}  // namespace
}  // namespace thornvale
