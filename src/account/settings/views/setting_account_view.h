#pragma once

#include <map>
#include <vector>

#include "services/platform/third_login.h"
#include "ui/layer_bases.h"

namespace thornvale {

class SettingAccountBind;

// The two binding rows and the ways to sign in as another account, which nothing shows yet.
class SettingAccountView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  std::map<ThirdPlatform, Handle<Node>> _goBtns;
  std::vector<Handle<SettingAccountBind>> _settingAccountBinds;
};

}  // namespace thornvale
