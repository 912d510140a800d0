#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

struct ScreenMaskParam {
  bool IsOpen = false;  // True reveals the screen; false covers it.
  float Time = 0;
};

// Fades the whole screen out or in, around a change of scene. Whoever opens it closes it.
class ScreenMaskView : public BaseBlocker {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Handle<Image> _mask;
};

// Saves the preferences, fades out and starts the client afresh.
Task<> RestartGame();

}  // namespace thornvale
