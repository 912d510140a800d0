/*
 * Runs the settings window, whose four toggles open three views: the icon view serves both the
 * head and the frame tab. Choosing a tab closes the tab views, refreshes the red marks and opens
 * the new view, which gets a reference back to this window. Closing takes the tab views down first
 * and then the window.
 */
#include "account/settings/views/setting_toggle_view.h"

#include "account/head_icon_data_module.h"
#include "account/mail/mail_data_module.h"
#include "activities/enter_game/enter_game_popup.h"
#include "engine/widgets/toggle.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "SettingToggleView";
constexpr char kIcons[] = "AccountSelectHeadIconView";
constexpr char kMail[] = "MailView";
constexpr char kMenu[] = "SettingAllView";
// The payload that tells the icon view which of its two tabs to show.
constexpr int kHeadTab = 1;
constexpr int kFrameTab = 2;
constexpr std::array kTabs = {"HeadToggle", "FrameToggle", "EmailToggle", "SettingToggle"};

}  // namespace

void SettingToggleView::InitUI() { OnClick("Close", {this, &SettingToggleView::CloseAll}); }

void SettingToggleView::onOpen(const Payload& arg) {
  SetOnValueChange(Find<Toggle>("HeadToggle"), {this, [this] { OpenTab(kIcons, kHeadTab); }});
  SetOnValueChange(Find<Toggle>("FrameToggle"), {this, [this] { OpenTab(kIcons, kFrameTab); }});
  SetOnValueChange(Find<Toggle>("EmailToggle"), {this, [this] {
                                                   // Without this test a toggle event while the mail is
                                                   // open would close it and open it again.
                                                   if (!Game::UI()->IsOpened(kMail)) OpenTab(kMail);
                                                 }});
  SetOnValueChange(Find<Toggle>("SettingToggle"), {this, [this] { OpenTab(kMenu); }});
  BindEvent(LocalMessageType::EVENT_HEAD_FRAME_RED, {this, &SettingToggleView::RefreshReds});
  BindEvent(LocalMessageType::EVENT_UPDATE_MAIL, {this, &SettingToggleView::RefreshReds});
  // Only the text "MailView" opens the mail tab; another payload, or none, opens the head icons.
  const bool mail = arg.Is<std::string>() && arg.Get<std::string>() == kMail;
  // The toggle is set without its event, because the handlers are already in place and the tab
  // would open twice. The view is therefore opened by hand below.
  Find<Toggle>(mail ? "EmailToggle" : "HeadToggle")->SetOnSilently(true);
  if (mail) {
    OpenTab(kMail);
  } else {
    OpenTab(kIcons, kHeadTab);
  }
}

void SettingToggleView::onClose() {
  BasePopup::onClose();
  // The handlers are dropped so that a toggle changed after closing opens nothing; onOpen sets
  // them again.
  for (const char* tab : kTabs) SetOnValueChange(Find<Toggle>(tab), {});
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

void SettingToggleView::OpenTab(const std::string& key, const Payload& arg) {
  // The old view goes first, even between head and frame, which are the same view with another
  // payload.
  CloseTabViews();
  // Opening can give nothing, and then there is no view to link back.
  if (const Ref<BaseUIView> opened = OpenView(key, arg))
    opened->view = Ref<SettingToggleView>(this);
}

void SettingToggleView::RefreshReds() {
  Find("HeadIconRed")->SetActive(Injected<HeadIconDataModule>()->HasRed());
  Find("FrameIconRed")->SetActive(Injected<FrameIconDataModule>()->HasRed());
  Find("EmailIconRed")->SetActive(Injected<IMailDataModule>()->GetNewMailCount() > 0);
}

void SettingToggleView::CloseTabViews() {
  // The marks are brought up to date at each change of tab and at closing, in addition to the two
  // events bound in onOpen.
  RefreshReds();
  for (const char* key : {kIcons, kMail, kMenu}) CloseView(key);
}

// Escape in a tab closes the whole settings window, not just that tab.
void SettingToggleView::OnEscape(ITabItem&) { CloseAll(); }

void SettingToggleView::CloseAll() {
  // The tab views stand on this window's page, so they are closed before it.
  CloseTabViews();
  CloseView(kKey);
}

}  // namespace thornvale
