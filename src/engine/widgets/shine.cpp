/*
 * Keeps a clock that runs through a delay and then a sweep, and draws the band as two slanted
 * quads placed by how much of the sweep has passed.
 */
#include "engine/widgets/shine.h"

#include <algorithm>
#include <array>

#include "engine/base/clock.h"
#include "engine/render/painter.h"

namespace engine {

std::optional<float> Shine::Progress() const {
  const float delay = std::max(loopDelay, 0.f);
  if (_time < delay || duration <= 0) return std::nullopt;
  return std::min((_time - delay) / duration, 1.f);
}

void Shine::Update() {
  _time += unscaled ? Clock::RealDeltaTime() : Clock::DeltaTime();
  // The cycle restarts from zero, dropping any excess, so each sweep has a full delay before it.
  if (_time >= std::max(loopDelay, 0.f) + std::max(duration, 0.f)) _time = 0;
}

// The band fades in from its left edge to its middle and out again to its right edge.
void Shine::Paint(Painter& painter) {
  const std::optional<float> progress = Progress();
  if (!progress) return;
  const Rect box = GetNode()->LocalRect();
  const float band = box.width * std::clamp(width, 0.f, 1.f);
  const float lean = box.height * slant;
  const float travel = box.width + band + lean;
  // In a box 100 wide and 50 high, the defaults give a band of 30 and a lean of 15. Its left edge
  // then runs from 45 before the box to its right side, so the band starts and ends wholly outside
  // and the clip hides it.
  const float left = box.x - band - lean + travel * *progress;
  const float bottom = box.y;
  const float top = box.y + box.height;
  const Color clear{color.r, color.g, color.b, 0};
  const auto edge = [&](float x, Color tint) {
    return std::array<Vertex, 2>{Vertex{{x, bottom}, {0, 0}, tint},
                                 Vertex{{x + lean, top}, {0, 1}, tint}};
  };
  const auto a = edge(left, clear);
  const auto b = edge(left + band / 2, color);
  const auto c = edge(left + band, clear);
  const std::array<Vertex, 8> quads = {a[0], b[0], b[1], a[1], b[0], c[0], c[1], b[1]};
  painter.PushClip(box);
  painter.DrawQuads(nullptr, quads);
  painter.PopClip();
}

}  // namespace engine
