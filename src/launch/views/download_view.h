#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// An announcement about content that can be downloaded.
class DownloadView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}
};

// A notice whose buttons, "Close" and "Ok", both end the game.
class DownloadNotice : public Component {
  void Start() override;
};

}  // namespace thornvale
