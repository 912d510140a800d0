#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// Beside a toggle: shows a node while the toggle is on. It listens to the toggle while it is
// shown, and SetOnValueChange keeps it listening after its own action.
class UIToggle : public Component {
 public:
  Handle<Node> ControlObj;

  void Fields(auto& visit) { visit("ControlObj", ControlObj); }

  Callback<void(bool)> OnValueChangeCallback() { return {this, &UIToggle::OnValueChange}; }
  // A template may leave the node unset; there is then nothing to show.
  void OnValueChange(bool isOn) {
    if (ControlObj) ControlObj->SetActive(isOn);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace thornvale
