#pragma once

#include "buildings/building_utils.h"
#include "engine/render/camera.h"
#include "tests/support/journey_player.h"

// Where a player looks for a building on the island.
namespace thornvale {

// The middle of the building's picture, where a player taps it.
inline Handle<Node> PictureOf(Vec2i cell) {
  return BuildingUtils::GetBuildingGoByCellPos(Vec3i(cell, 0))->FindDeep("locktip");
}

// Bubbles keep their size as the camera comes near, so from close by they no longer hide the
// buildings behind them.
inline void CloseUpOn(JourneyPlayer& player, Vec2i cell) {
  constexpr int kNotchesToTheNearest = 7;
  for (int notch = 0; notch < kNotchesToTheNearest; ++notch) {
    const Vec3 picture = Camera::Main()->WorldToScreen(PictureOf(cell)->Position());
    player.Wheel(ScreenPoint{picture.x, picture.y}, 1);
  }
  player.Wait(1);
}

}  // namespace thornvale
