#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

// Gives the button on its node the normal click sound.
class SoundBtnClicked : public Component {
 protected:
  void Awake() override { Attach(); }
  void OnEnable() override { Attach(); }

 private:
  void Attach();
  void OnClick();
};

}  // namespace thornvale
