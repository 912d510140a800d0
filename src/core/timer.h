#pragma once

#include <cstdint>

#include "core/payload.h"
#include "engine/base/date_time.h"

namespace thornvale {

// Countdowns, known by their ids; 0 is no timer, and an unknown id is ignored. They run on a clock
// of their own, which starts at the device's time and follows the frames, whatever the time scale.
class Timer {
 public:
  // The function may leave the user data out.
  using Handler = Callback<void(const Payload& userData)>;

  static void InitializeTimer();

  // The callback runs in the first frame that finds the time over. No time opens nothing, giving 0.
  static int OpenOneTimerWithSecond(float totalTime, Handler callBack, Payload userData = {},
                                    bool loop = false);
  // Despite its name, the length is in ticks.
  static int OpenOneTimerWithMillisecond(int64_t totalTime, Handler callBack, Payload userData = {},
                                         bool loop = false);

  // With `isTrgger` the callback still runs: in the next frame, or for the second form at once.
  static void CloseOneTimer(int onlyId, bool isTrgger = false);
  static void CloseOneTimerImmediately(int onlyId, bool isTrgger = false);
  static void RecycleTimer(int onlyId);
  static void ClearAllTimer(bool isTrigger);

  static bool IsTimerOpen(int onlyId);
  static float GetRemainTimeToFloat(int onlyId);
  static int64_t GetRemainTimeToLong(int onlyId);

  // Starts over for the full length.
  static void Reset(int onlyId);
  // A paused timer does not fire, but its end does not move either.
  static void TimerPause(int onlyId);
  static void TimerContinue(int onlyId);
  static void AppendTime(int onlyId, float delayTime);
  // Moves the clock, and every running timer with it.
  static void RefreshServerTime(int64_t ticks);

  // The clock, in ticks. It is not the server's; for that see TimeUtil.
  static int64_t s_ServerTimeStamp();
  static DateTime GetDateTime() { return DateTime(s_ServerTimeStamp()); }
  static DateTime GetToday() { return GetDateTime().Date(); }
  static int64_t ToTicks(float seconds);
  static float ToSecond(int64_t ticks);

  // Whether the clock has passed that time of day since `lastRefreshTicks`.
  static bool CheckDailyReset(int64_t lastRefreshTicks, TimeSpan node);
  static bool CheckDailyReset(int64_t lastRefreshTicks, int hours, int minutes, int seconds);
  // Calls back each day as the clock passes that time. The argument must not be empty.
  static void AddCheckDailyTimer(TimeSpan timeSpan, Handler callBack, Payload arg);
};

}  // namespace thornvale
