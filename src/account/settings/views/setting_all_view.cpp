/*
 * Fills the settings menu with the player's ids and the version, and wires its buttons to other
 * views, the support page and the clipboard. Most buttons go through Reported, which records the
 * press and then runs the action. As a tab, the menu is laid on the settings' page by
 * PlaceOnSettingsPage.
 */
#include "account/settings/views/setting_all_view.h"

#include "account/settings/settings_page.h"
#include "core/app_version.h"
#include "core/storage_service.h"
#include "engine/device/device.h"
#include "launch/loader_bar_ui.h"
#include "launch/web_site.h"
#include "player/user_data_module.h"
#include "services/platform/sdk_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "SettingAllView";
constexpr char kSettingView[] = "SettingView";
// Sent to SettingView as its payload, to choose the page that it opens on.
constexpr int kAccountPage = 1;
constexpr int kNotificationPage = 2;

// Each button reports its press before it acts.
Callback<> Reported(const char* button, Callback<> action) {
  // `button` is kept as a bare pointer, so callers must pass text that outlives the handler, as
  // string literals do.
  return {kNoOwner, [button, action] {
            Game::Sdk()->ViewButtonClick(kKey, button, "");
            action();
          }};
}

}  // namespace

std::string AccountIds::CustomerServiceId() {
  return Game::Storage()->ConfigureLoad(LoaderBarUI::LoadBarUidKey, "");
}

int64_t AccountIds::Uid() { return Injected<IUserDataModule>()->UiD; }

void AccountIds::Show(BaseUIView& view) {
  // The labels do not follow the function names: "UID:" shows the stored customer service id, and
  // "DID:" shows Uid(), so a Uid of 42 reads "DID:42".
  view.Find<Text>("UID")->SetText("UID:" + CustomerServiceId());
  view.Find<Text>("VersionText")->SetText(std::string("VER:") + kAppVersion);
  view.Find<Text>("DID")->SetText("DID:" + std::to_string(Uid()));
}

void AccountIds::CopyCustomerServiceId() { Device::SetClipboard(CustomerServiceId()); }

void AccountIds::CopyUid() { Device::SetClipboard(std::to_string(Uid())); }

Handle<Node> SettingAllView::ChangeRootParent() { return PlaceOnSettingsPage(Find("Panel")); }

void SettingAllView::onOpen(const Payload&) {
  AccountIds::Show(*this);
  OnClick("BtnSystem",
          Reported("SystemClick_系统设置", [] { OpenView(kSettingView, kAccountPage); }));
  OnClick("BtnPushMessage",
          Reported("PushMessageClick_推送", [] { OpenView(kSettingView, kNotificationPage); }));
  OnClick("BtnScore", Reported("ScoreClick_评论", [] { OpenView("CommentView"); }));
  OnClick("BtnAbout", Reported("AboutClick_关于游戏", [] { OpenView("AboutGameView"); }));
  OnClick("BtnSupport", Reported("SupportClick_官方支持", &WebSite::OpenSupportPage));
  OnClick("BtnEmailUs", &WebSite::OpenSupportMail);
  // The mail button is shown only when there is a support address to write to.
  SelfSetActive(Find("BtnEmailUs"), WebSite::HasSupportMail());
  // Copies the bare id, without the "UID:" that the label puts before it.
  OnClick("UIDCopy", &AccountIds::CopyCustomerServiceId);
  OnClick("DIDCopy", &AccountIds::CopyUid);
  OnClick("BtnInvitation", Reported("Invitation_邀请奖励", [] { OpenView("InvitationView"); }));
}

}  // namespace thornvale
