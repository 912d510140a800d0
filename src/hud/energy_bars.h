#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

// Sent when the player steps the energy multiple.
struct AE_AddMultiple {
  int Multiple = 0;
  void Fields(auto& visit) { visit("Multiple", Multiple); }
};

// How the energy bar and the bar that trails it move.
struct EnergyBarTimes {
  float trailDelay = 0;
  float trailSeconds = 0.3f;
  float riseSeconds = 0.3f;
};

// A loss drops the bar at once and lets the trailing bar slide after it; a gain slides the bar up
// and snaps the trailing bar behind it.
void MoveEnergyBars(Handle<engine::Slider> bar, Handle<engine::Slider> trail, int shown,
                    int previous, int maxVigor, const EnergyBarTimes& times);

// Shows the energy multiple on its button: gold at the highest, blue below it.
void ShowEnergyMultiple(Handle<Node> button, Handle<engine::Text> label);
// Steps to the next multiple and restarts the button's pulse; gives the new multiple.
int StepEnergyMultiple(Handle<Node> button, Handle<engine::Text> label);
void StopEnergyPulse(Handle<Node> button);

// How long the multiple's button pulses after a tap.
inline constexpr float kEnergyPulseSeconds = 3;

}  // namespace thornvale
