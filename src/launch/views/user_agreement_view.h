#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The user agreement, shown before the first login on a device. Its argument is a
// CompletionSource<>, which any closing completes.
class UserAgreementView : public BaseToast {
 public:
  // Opens it, and ends when it has closed.
  static Task<> Ask();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OpenPage(const std::string& route, const std::string& titleKey);
  void ClosePage();
  Task<> ClosePageOnBack();
  void Confirm();

  CompletionSource<> _source;
};

}  // namespace thornvale
