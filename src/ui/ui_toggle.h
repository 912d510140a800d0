#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// Beside a toggle that is wired with SetOnValueChange: shows a node while the toggle is on.
class UIToggle : public Component {
 public:
  Handle<Node> ControlObj;

  void Fields(auto& visit) { visit("ControlObj", ControlObj); }

  Callback<void(bool)> OnValueChangeCallback() { return {this, &UIToggle::OnValueChange}; }
  void OnValueChange(bool isOn) { ControlObj->SetActive(isOn); }
};

}  // namespace thornvale
