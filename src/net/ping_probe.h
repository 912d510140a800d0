#pragma once

namespace thornvale {

// Measures the round trip to the game server, and offers a restart when pings go unanswered.
class PingProbe {
 public:
  static void Ping();
  static void Reset();
  // Asks whether to restart, unless a guide runs or the home island is not on show.
  static void OnPingTimeOutCallBack();

  // Pings sent since the last answer, and whether they are still few enough.
  static int HasNetNumber();
  static bool HasNet();
  // The last round trip in milliseconds.
  static int PingRequestTime();
  // Whether pings have gone unanswered for long enough to show the spinner.
  static bool GetIsCheckNet();
  static void ResetCheckNet();
};

}  // namespace thornvale
