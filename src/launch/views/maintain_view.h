#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

struct MaintainParam {
  int seconds = 0;
  Callback<> retry;
};

// Counts the game server's maintenance down, and then tries again. Its argument is a MaintainParam.
class MaintainView : public BaseToast {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void Retry();

  Callback<> _loginCallBack;
};

}  // namespace thornvale
