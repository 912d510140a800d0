#pragma once

#include <string>
#include <vector>

#include "ui/layer_bases.h"

namespace thornvale {

class SettingAccountBind;

// The settings popup: the account (head, name, bindings, sound, language, ids), the notification
// switches and the help. Opened with 1 or nothing on the account's page, with any other number on
// the notifications.
class SettingView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnSettingToggle(bool on);
  void OnNotificationToggle(bool on);
  void OnHelperToggle(bool on);
  void HidePages();
  void ShowAccountPage();
  void ShowNotificationPage();
  void ShowHelpPage();
  void DisposeBindRows();
  void OnSoundToggle(bool muted);
  void OnMusicToggle(bool muted);
  void OnNameChanged();
  void OnNameButton();
  Task<> SaveName();
  void ShowSavedName();
  void ShowProfile();

  int _toggleIndex = 1;
  bool _notificationIsInit = false;
  std::string _nameStr;
  std::string mOldName;
  std::vector<Handle<SettingAccountBind>> _bindRows;
};

}  // namespace thornvale
