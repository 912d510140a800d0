#pragma once

#include "core/system_data_module.h"

namespace thornvale {

// Decides when the player is invited to update the app, and from when on is made to.
class UpdateTipDataModule : public SystemDataModule {
 public:
  // Whether a prompt holds the enter-game popups back. Opens the invitation when its time has come.
  bool IsNeedUpdate();
  void CloseUpdateTip() { mCloseUpdateTip = true; }
  bool GetCloseUpdateTip() const { return mCloseUpdateTip; }

  void Update(float elapseSeconds, float realElapseSeconds) override;

 private:
  bool mIsShowTip = false;
  bool mCloseUpdateTip = false;
};

}  // namespace thornvale
