/*
 * Shows one of two faces by comparing the node's scale along FlipAxis with ScaleThreshold on each
 * Update, and raises OnFlip when the side has changed.
 */
#include "heroes/photos/views/jounery_card_two_side.h"

#include "engine/scene/node.h"

namespace thornvale {

float JouneryCardTwoSide::GetScaleValue() const {
  return GetNode()->LocalScale()[static_cast<int>(FlipAxis)];
}

void JouneryCardTwoSide::ShowFaces(bool backVisible) {
  if (Front) Front->SetActive(!backVisible);
  if (Back) Back->SetActive(backVisible);
}

void JouneryCardTwoSide::Initialization() {
  _initialized = true;
  _backVisible = GetScaleValue() < ScaleThreshold;
  ShowFaces(_backVisible);
}

void JouneryCardTwoSide::Update() {
  if (!_initialized) Initialization();
  const bool below = GetScaleValue() < ScaleThreshold;
  // With threshold 0, a scale running 0.2, -0.1, -0.6 flips once, at -0.1; the first state, set by
  // Initialization, raises no signal.
  if (below == _backVisible) return;
  _backVisible = below;
  ShowFaces(below);
  OnFlip.Invoke();
}

void JouneryCardTwoSide::IfEditor() {
  if (!_initialized) Initialization();
  if (!DebugMode) return;
  Vec3 scale = GetNode()->LocalScale();
  scale[static_cast<int>(FlipAxis)] = ScaleValue;
  GetNode()->SetLocalScale(scale);
}

}  // namespace thornvale
