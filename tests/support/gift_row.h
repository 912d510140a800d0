#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/support/journey_player.h"

namespace thornvale {

// Slides the strip's row of gift icons out when it is folded away.
inline void ShowTheGiftRow(JourneyPlayer& player) {
  constexpr char kShow[] = "HudGiftAndActivityView/GiftShowBtn";
  if (!player.Sees(kShow)) return;
  player.Tap(kShow);
  player.Wait(1);
}

// Waits until the strip's carousel has brought the named offer round into its window, so that a
// tap has its whole turn before the next offer slides in.
inline void WaitForCarouselPanel(JourneyPlayer& player, const std::string& panel) {
  constexpr char kCarousel[] = "HudGiftAndActivityView/CarouselActivityRoot";
  const std::string path = std::string(kCarousel) + "/" + panel;
  const auto inWindow = [&] {
    return player.Sees(path) && std::abs(player.Find(path)->AnchoredPosition().x) < 0.5f;
  };
  const auto panels = player.Find(kCarousel)->Children();
  const auto shown =
      std::ranges::count_if(panels, [](const auto& node) { return node->ActiveSelf(); });
  bool cameRound = shown < 2 || !inWindow();
  player.WaitUntil(
      panel + " in the carousel",
      [&] {
        if (!inWindow()) return (cameRound = true, false);
        return cameRound;
      },
      20);
}

}  // namespace thornvale
