#pragma once

#include <cstdint>

namespace engine {

// The only source of time for the client. The frame loop advances it; tests can set it.
class Clock {
 public:
  // The longest step that game time takes, however long the frame was.
  static constexpr float kMaxDeltaTime = 1.0f / 3;
  static constexpr float kFixedDeltaTime = 0.02f;

  // Begins a frame, `realSeconds` after the last one began.
  static void BeginFrame(double realSeconds);

  static int64_t FrameCount();
  // Game time: it follows the time scale.
  static double Time();
  static float DeltaTime();
  // Time since the run began, whatever the time scale.
  static double RealTime();
  static float RealDeltaTime();

  static float TimeScale();
  static void SetTimeScale(float scale);

  // The device's calendar time, in milliseconds since the Unix epoch.
  static int64_t UnixMilliseconds();
  // How far the device's time zone is ahead of UTC at that moment.
  static int UtcOffsetSeconds(int64_t unixMilliseconds);
  // The same outside summer time: the zone's standard offset in the year of that moment.
  static int StandardUtcOffsetSeconds(int64_t unixMilliseconds);
  // Cuts the calendar loose from the device: it stands at this time and moves with the frames.
  static void Simulate(int64_t unixMilliseconds, int utcOffsetSeconds = 0);
};

}  // namespace engine
