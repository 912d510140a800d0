#pragma once

#include "protos/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The come-back gift: its rewards and its discount buff. Every way out claims it.
class LeaveReturnRewardView : public BaseToast {
 public:
  bool OnBgClick() override { return false; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void ShowBackground();
  void ShowRewards();
  void ShowBuff(const protos::Assets& buff);
  void ClaimAndClose();

  Ref<protos::ReturnGiftDataBean> returnGiftdata;
};

}  // namespace thornvale
