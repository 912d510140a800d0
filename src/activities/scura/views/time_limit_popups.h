#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

class ScuraActivityView;

// The rules of the Scura activity. Opened by the board, it tells the board when it closes.
class TimeLimitActivityTipsView : public BasePopup {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Ref<ScuraActivityView> _scura;
};

// Offered once a stage of the Scura score has paid.
class TimeLimitActivityShareView : public BasePopup {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
};

}  // namespace thornvale
