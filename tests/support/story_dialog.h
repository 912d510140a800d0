#pragma once

#include <string>
#include <vector>

#include "tests/support/journey_player.h"

namespace thornvale {

inline constexpr char kStoryDialog[] = "WorkNodeView_StoryDialogView2";

// Taps on through the lines of a story dialog until it has closed.
inline void HearTheDialog(JourneyPlayer& player, const std::vector<std::string>& lines) {
  const std::string text = std::string(kStoryDialog) + "/TextContent";
  for (const std::string& line : lines) {
    player.WaitUntil(line, [&] { return player.Sees(kStoryDialog) && player.Reads(text) == line; });
    player.Tap(std::string(kStoryDialog) + "/FullScreenBtn");
    player.Wait(0.5);
  }
  player.WaitUntilGone(kStoryDialog);
}

// Taps on through the story dialogs that follow one another, whatever their order, and returns
// the lines that they told.
inline std::vector<std::string> LinesHeard(JourneyPlayer& player, int most = 12) {
  const std::string text = std::string(kStoryDialog) + "/TextContent";
  std::vector<std::string> heard;
  player.WaitFor(text, 5);
  while (player.Sees(kStoryDialog) && static_cast<int>(heard.size()) < most) {
    heard.push_back(player.Reads(text));
    player.Tap(std::string(kStoryDialog) + "/FullScreenBtn");
    player.Wait(1);
  }
  return heard;
}

// Taps the story dialog's screen until the dialog has gone, whatever its lines, then waits for
// what its end sends to the server.
inline void TapThroughTheDialog(JourneyPlayer& player) {
  const std::string screen = std::string(kStoryDialog) + "/FullScreenBtn";
  while (player.Sees(screen)) {
    player.Tap(screen);
    player.Wait(0.5);
  }
  player.WaitUntilQuiet();
}

}  // namespace thornvale
