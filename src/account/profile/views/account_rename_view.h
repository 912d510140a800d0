#pragma once

#include <string>

#include "ui/layer_bases.h"

namespace thornvale {

// A new name for the account: free the first time, then for diamonds.
class AccountRenameView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnInputChanged();
  void OnRandom();
  Task<> OnSure();

  bool _isPay = false;
  std::string _nameStr;
};

}  // namespace thornvale
