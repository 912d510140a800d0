#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The developers' test buttons, opened from the main HUD's button in developer mode.
class TestView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}

 private:
  // Opens one of the developer panels in place of this view.
  void OpenPanel(const char* key);
};

}  // namespace thornvale
