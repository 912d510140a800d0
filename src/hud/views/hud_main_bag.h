#pragma once

#include "engine/scene/component.h"

namespace thornvale {

// For the guide: slides its node to the left and back, once, when it starts, and then says so.
class hud_main_Bag : public Component {
 public:
  float m_time = 1;  // Seconds of one slide.

  void Fields(auto& visit) { visit("m_time", m_time); }

 protected:
  void Start() override;

 private:
  static constexpr float kSlide = 220;
  Handle<Node> m_trans;
};

}  // namespace thornvale
