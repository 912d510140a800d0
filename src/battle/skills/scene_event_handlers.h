#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// Shakes the main camera in small steps, one way after another, for the time it has left.
class ShakePosition : public Component {
 public:
  float m_shakeRange = 0.1f;
  float m_time = 1;  // Counts down, and is not restored.
  bool m_autoPlay = false;
  float m_delta = 0;
  bool m_enabled = false;
  std::vector<Vec3> m_offset{{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}};
  int m_offsetIndex = 0;

  void Fields(auto& visit) {
    visit("m_shakeRange", m_shakeRange);
    visit("m_time", m_time);
    visit("m_autoPlay", m_autoPlay);
  }

  void Play() { m_enabled = true; }

 private:
  static constexpr float kStep = 0.04f;

  void Start() override {
    if (m_autoPlay) Play();
  }
  void LateUpdate() override;
};

}  // namespace thornvale
