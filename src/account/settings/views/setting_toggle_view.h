#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The settings hub: tabs of head icons, head frames, mail and the settings menu, each opened inside
// it. Its argument "MailView" starts on the mail.
class SettingToggleView : public BasePopup, public ITabView {
 public:
  using BasePopup::OnEscape;
  void OnEscape(ITabItem& item) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OpenTab(const std::string& key, const Payload& arg = {});
  void CloseTabViews();
  void RefreshReds();
  void CloseAll();
};

}  // namespace thornvale
