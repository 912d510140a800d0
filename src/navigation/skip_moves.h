#pragma once

#include <span>
#include <string>

#include "core/prelude.h"
#include "guide/arrow_helper.h"

namespace thornvale {

class BuildingData;

// How the navigator moves the camera and points once it is there.
namespace skip_moves {

inline constexpr float kGlideSeconds = 0.5f;
inline constexpr float kArrowSeconds = 4;

// The cell under the camera's centre.
Vec3i CameraCell();
// How far apart two cells are, z included.
float CellDistance(Vec3i cell, Vec3i camera);
// Glides the camera to a place and runs `arrived` there.
void GlideTo(Vec3 world, Callback<> arrived = {});
// Glides to the cell and shows the arrow at it.
void GlideAndPoint(Vec3i cell, const ArrowSetting& setting);
void GlideAndPoint(Vec3 world, const ArrowSetting& setting);
// Glides to the cell and taps it for the player, which opens what a finger tap there would.
void GlideAndTap(Vec3i cell);
// The tip of a chosen building that is not on the map.
void NotPlacedTip(bool tips);
// While a guide other than the forced task guide runs, a jump does nothing.
bool GuideHoldsJumps();
void TipKey(const std::string& key);
// Glides to the building's centre and points at it with the building arrow.
void PointAtBuilding(const BuildingData& building, int cid);
// Points at the first building of those kinds that stands; false when none does.
bool PointAtFirstOf(std::span<const int> cids, bool includeSimulation);
// Glides to the shoal on the water and points at it; false when no shoal is there.
bool PointAtShoal();
// The arrow that points down at a button of the HUD's strip, for a few seconds.
ArrowSetting HudStripArrow();
// Points at the button of that name in the HUD's strip; false when the strip does not show it.
bool PointAtHudButton(const std::string& button);
// A lock building of that kind stands on the map and is known to the building module.
bool LockBuildingStands(int cid, bool includeSimulation);

}  // namespace skip_moves
}  // namespace thornvale
