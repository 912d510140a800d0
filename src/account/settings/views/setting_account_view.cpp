/*
 * Shows a bind row for Facebook and one for Google, and wires the buttons that switch to another
 * account. The rows are made on opening and disposed of on closing; the buttons are wired once the
 * view is set up and stay hidden.
 */
#include "account/settings/views/setting_account_view.h"

#include "account/settings/setting_account_bind.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "SettingAccountView";
constexpr char BindPath[] = "Prefab/UI/SettingAccountView/BindAccount";

}  // namespace

void SettingAccountView::InitUI() {
  for (const auto& [platform, name] : {std::pair{ThirdPlatform::Facebook, "GoFacebook"},
                                       {ThirdPlatform::Google, "GoGoogle"},
                                       {ThirdPlatform::Apple, "GoApple"}}) {
    _goBtns[platform] = Find(name);
    Find(name)->SetActive(false);
    const ThirdPlatform chosen = platform;
    // `true` signs the platform out before the restart.
    OnClick(name, {this, [chosen] { SwitchAccount(chosen, kKey, true); }});
  }
  OnClick("Close", {this, [] { CloseView(kKey); }});
}

void SettingAccountView::onOpen(const Payload&) {
  for (const ThirdPlatform platform : {ThirdPlatform::Facebook, ThirdPlatform::Google}) {
    const auto row = AddItem(BindPath, Find("BindRoot"))->Get<SettingAccountBind>();
    row->Initialize(platform);
    _settingAccountBinds.push_back(row);
  }
}

void SettingAccountView::onClose() {
  BasePopup::onClose();
  for (const auto& row : _settingAccountBinds) {
    // Dispose unhooks the button and the subscription, so it must run before ClearItem removes the
    // rows' nodes.
    if (row) row->Dispose();
  }
  ClearItem();
  _settingAccountBinds.clear();
}

}  // namespace thornvale
