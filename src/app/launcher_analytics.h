#pragma once

#include <string>

namespace thornvale {

struct AE_AppPause {
  bool isAppPause = false;

  void Fields(auto& visit) { visit("isAppPause", isAppPause); }
};

struct AE_AppQuit {
  bool isAppQuit = false;

  void Fields(auto& visit) { visit("isAppQuit", isAppQuit); }
};

// The player left the window while a popup of the login was showing.
struct AE_PopupWindowLose {
  int EnterGameConfigId = 0;
  std::string uikey;
  std::string subkey;

  void Fields(auto& visit) {
    visit("EnterGameConfigId", EnterGameConfigId);
    visit("uikey", uikey);
    visit("subkey", subkey);
  }
};

}  // namespace thornvale
