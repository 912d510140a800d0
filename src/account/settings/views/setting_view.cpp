/*
 * Drives the settings popup with its three pages. InitUI wires the buttons; onOpen attaches the
 * toggle handlers, chooses the first page and fills in the profile, and onClose detaches those
 * handlers again. A page method first calls HidePages, then shows its own root and records itself
 * in _toggleIndex, which the tab handlers read to ignore a repeated choice. The name field is
 * compared with mOldName, the last saved name, both on the name button and on closing, and
 * SaveName runs when they differ.
 */
#include "account/settings/views/setting_view.h"

#include "account/profile/account_name.h"
#include "account/settings/setting_account_bind.h"
#include "account/settings/views/setting_all_view.h"
#include "core/frame_rate_meter.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "engine/scene/screen.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "launch/web_site.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/story.h"
#include "sdk/notifications/views/notification_setting_view.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AccountHeadIcon.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "SettingView";
constexpr char BindPath[] = "Prefab/UI/SettingAccountView/Bind";
// As a storage key this holds 1 once the rating has been asked for; a missing entry is read as 0.
constexpr char kRatingShownKey[] = "CommentView";
constexpr int kAccountPage = 1;
constexpr int kNotificationPage = 2;
constexpr int kHelpPage = 3;
constexpr std::array kPageTabs = {"SettingToggle", "NotificationToggle", "HelperToggle"};

// Only the settings of the device keep the mute; the server hears of it as a record, "0" muted.
void ReportMute(const char* key, bool muted) {
  protos::SaveRecordData_C request;
  request.recordData = MakeRef<protos::RecordData>();
  request.recordData->dataKey = key;
  request.recordData->dataValue = muted ? "0" : "1";
  NetManager::Post(request);
}

// Exactly one of the two labels is active after this call, so both have to be set on every change.
void ShowTabLabels(Handle<Toggle> toggle, bool on) {
  toggle->GetNode()->FindDeep("selectLabel")->SetActive(on);
  toggle->GetNode()->FindDeep("unselectLabel")->SetActive(!on);
}

// The tab swells for 0.03 seconds and then shrinks back to its normal size. The callback holds its
// own copy of the node handle, because it runs after this function has returned.
void PlayTabFeedback(Handle<Toggle> toggle) {
  const Handle<Node> graphic = toggle->GetNode();
  TweenScale(graphic, {1.0375f, 1.2506f, 1}, 0.03f)->OnComplete({kNoOwner, [graphic] {
                                                                   TweenScale(graphic, {1, 1, 1},
                                                                              0.05f);
                                                                 }});
}

void Report(const std::string& button) { Game::Sdk()->ViewButtonClick(kKey, button, ""); }

}  // namespace

void SettingView::InitUI() {
  OnClick("Language", {this, [this] {
                         // The tap is reported before the guide check, so a tap that a running
                         // guide blocks is reported too.
                         Report("OnLanguageClick_切换语言");
                         if (GuideRuns()) return;
                         CloseView();
                         OpenView("ChooseLanguageView");
                         PlayNormalUIBtnSound();
                       }});
  OnClick("GoFacebook", {this, [] {
                           if (!GuideRuns()) SwitchAccount(ThirdPlatform::Facebook, kKey);
                         }});
  OnClick("GoGoogle", {this, [] {
                         if (!GuideRuns()) SwitchAccount(ThirdPlatform::Google, kKey);
                       }});
  OnClick("Score", {this, [this] {
                      OpenView("CommentView");
                      CloseView();
                      PlayNormalUIBtnSound();
                    }});
  OnClick("AboutGame", {this, [] {
                          OpenView("AboutGameView");
                          PlayNormalUIBtnSound();
                        }});
  OnClick("OfficialHelp", {this, [] {
                             WebSite::OpenSupportMail();
                             PlayNormalUIBtnSound();
                           }});
  OnClick("emailBtn", &WebSite::OpenSupportMail);
  OnClick("supportBtn", {this, [] {
                           Report("SupportClic_官方支持");
                           WebSite::OpenSupportPage();
                         }});
  OnClick("UIDCopy", {this, [] {
                        AccountIds::CopyCustomerServiceId();
                        PlayNormalUIBtnSound();
                      }});
  OnClick("DIDCopy", {this, [] {
                        AccountIds::CopyUid();
                        PlayNormalUIBtnSound();
                      }});
  OnClick("Btn", {this, &SettingView::OnNameButton});
}

void SettingView::onOpen(const Payload& arg) {
  // A payload of 3, the number of the help page, also lands on the notifications; the help is
  // shown through its tab.
  const int page =
      !arg.Is<int>() || arg.Get<int>() == kAccountPage ? kAccountPage : kNotificationPage;
  SetOnValueChange(Find<Toggle>("SettingToggle"), {this, &SettingView::OnSettingToggle});
  SetOnValueChange(Find<Toggle>("NotificationToggle"), {this, &SettingView::OnNotificationToggle});
  SetOnValueChange(Find<Toggle>("HelperToggle"), {this, &SettingView::OnHelperToggle});
  SetOnValueChange(Find<Toggle>("SoundToggle"), {this, &SettingView::OnSoundToggle});
  SetOnValueChange(Find<Toggle>("MusicToggle"), {this, &SettingView::OnMusicToggle});
  // The toggle is set silently and the page's handler is called by hand below, which fills the
  // page even if the toggle was already on from an earlier opening.
  Find<Toggle>(page == kAccountPage ? "SettingToggle" : "NotificationToggle")->SetOnSilently(true);
  if (page == kAccountPage) {
    OnSettingToggle(true);
  } else {
    OnNotificationToggle(true);
  }
  AccountIds::Show(*this);
  for (const char* mail : {"emailBtn", "OfficialHelp"})
    SelfSetActive(Find(mail), WebSite::HasSupportMail());
  // Set at each opening in both directions: a guide locks the three tabs, and an opening without a
  // guide unlocks them.
  for (const char* tab : kPageTabs) Find<Toggle>(tab)->interactable = !GuideRuns();
  ShowProfile();
  Find<InputField>("InputField")->onValueChanged.Set({this, &SettingView::OnNameChanged});
  // Shows the last measured rate and then the target, for example "FPS:58-60".
  Find<Text>("FpsText")->SetText(Format("FPS:{0}-{1}", FrameRateMeter::Instance().mLastFps,
                                        engine::Application::TargetFrameRate()));
}

// Without a user the method leaves the fields and mOldName as they were. A head icon or frame that
// its table lacks keeps the current picture, while the rest is still filled in.
void SettingView::ShowProfile() {
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  if (!self) return;
  if (const auto icon = AccountHeadIcon_event::Get(self->Icon))
    LoadSprite(Find<Image>("HeadIcon"), icon->ImageUrl);
  if (const auto frame = AccountHeadIcon_HeadFrame::Get(self->IconBg))
    LoadSprite(Find<Image>("rim"), frame->Image);
  Find("IconRed")->SetActive(false);
  SetContent(Find<Text>("LevelValue"), self->ExpLevel);
  Find<InputField>("InputField")->SetTextSilently(self->Name);
  // This is the baseline for later comparisons; it must match the text just put in the field, or
  // closing without an edit would start a rename.
  mOldName = self->Name;
}

// Closing keeps an edited name, and the first closing outside a guide asks for a rating.
void SettingView::onClose() {
  DisposeBindRows();
  BasePopup::onClose();
  const auto storage = Game::Storage();
  // While a guide runs the flag is not written either, so the question waits for a later closing
  // instead of being lost.
  if (!GuideRuns() && storage->ConfigureLoad(kRatingShownKey, 0) != 1) {
    storage->ConfigureSave(kRatingShownKey, 1);
    OpenView("CommentView");
  }
  const Handle<InputField> input = Find<InputField>("InputField");
  input->onValueChanged.Clear();
  if (input->GetText() != mOldName) SaveName();
  // An empty callback removes the handler, so a toggle changed after closing no longer reaches
  // this view; onOpen attaches the handlers again.
  for (const char* toggle :
       {"SettingToggle", "NotificationToggle", "HelperToggle", "SoundToggle", "MusicToggle"}) {
    SetOnValueChange(Find<Toggle>(toggle), {});
  }
}

// Unlike the other two tab handlers this one has no guide check, so onOpen can fill the account
// page while a guide runs.
void SettingView::OnSettingToggle(bool on) {
  const Handle<Toggle> toggle = Find<Toggle>("SettingToggle");
  ShowTabLabels(toggle, on);
  ShowAccountPage();
  PlayNormalUIBtnSound();
  PlayTabFeedback(toggle);
}

void SettingView::OnNotificationToggle(bool on) {
  if (GuideRuns()) return;
  const Handle<Toggle> toggle = Find<Toggle>("NotificationToggle");
  ShowTabLabels(toggle, on);
  // Switching off changes just the labels, since the page that takes over hides this one.
  // Switching on while _toggleIndex is already 2 stops here as well, so the items are not
  // initialized a second time.
  if (!on || _toggleIndex == kNotificationPage) return;
  ShowNotificationPage();
  PlayNormalUIBtnSound();
  PlayTabFeedback(toggle);
}

void SettingView::OnHelperToggle(bool on) {
  if (GuideRuns()) return;
  const Handle<Toggle> toggle = Find<Toggle>("HelperToggle");
  ShowTabLabels(toggle, on);
  if (!on || _toggleIndex == kHelpPage) return;
  ShowHelpPage();
  PlayNormalUIBtnSound();
  PlayTabFeedback(toggle);
}

void SettingView::HidePages() {
  for (const char* page : {"AccountSettingRoot", "NotificationToggleRoot", "HelperToggleRoot"})
    Find(page)->SetActive(false);
  // The flag pairs each Initialize of the items with one Dispose. The search includes inactive
  // nodes because the page's root has just been switched off above.
  if (!_notificationIsInit) return;
  for (const auto& item :
       Find("ItemRoot")->GetAllInChildren<NotificationSettingItem>(Include::Inactive))
    item->Dispose();
  _notificationIsInit = false;
}

// Called before the rows are built and again on closing. Emptying the list makes a repeated call
// harmless: it finds no row to dispose a second time.
void SettingView::DisposeBindRows() {
  for (const auto& row : _bindRows) {
    if (row) row->Dispose();
  }
  _bindRows.clear();
  ClearItem();
}

void SettingView::ShowAccountPage() {
  HidePages();
  Find("AccountSettingRoot")->SetActive(true);
  // The rows are rebuilt at each showing; without this a second visit would leave four rows
  // instead of two.
  DisposeBindRows();
  for (const ThirdPlatform platform : {ThirdPlatform::Facebook, ThirdPlatform::Google}) {
    const Handle<Node> row = AddItem(BindPath, Find("BindRoot"));
    const Handle<SettingAccountBind> bind = row->Get<SettingAccountBind>();
    // The prefab must carry the component. A missing one stops here with the path in the message,
    // before a null handle is used.
    if (!bind) throw std::logic_error(std::string(BindPath) + " has no SettingAccountBind");
    bind->Initialize(platform);
    _bindRows.push_back(bind);
  }
  // On means muted for both toggles. The Sound group answers for UISound too, since OnSoundToggle
  // mutes the two together.
  Find<Toggle>("SoundToggle")->SetOn(Game::Audio()->IsMute(SoundGroup::Sound));
  Find<Toggle>("MusicToggle")->SetOn(Game::Audio()->IsMute(SoundGroup::Bgm));
  _toggleIndex = kAccountPage;
}

void SettingView::ShowNotificationPage() {
  HidePages();
  Find("NotificationToggleRoot")->SetActive(true);
  for (const auto& item :
       Find("ItemRoot")->GetAllInChildren<NotificationSettingItem>(Include::Inactive))
    item->Initialize();
  _toggleIndex = kNotificationPage;
  // Set after HidePages, which clears it, so that the next change of page disposes the items
  // initialized here.
  _notificationIsInit = true;
}

void SettingView::ShowHelpPage() {
  HidePages();
  Find("HelperToggleRoot")->SetActive(true);
  _toggleIndex = kHelpPage;
}

// One switch covers the effects and the interface sounds, and the server gets a single record for
// both. During a guide neither the mute nor the record changes.
void SettingView::OnSoundToggle(bool muted) {
  if (GuideRuns()) return;
  Game::Audio()->Mute(SoundGroup::Sound, muted);
  Game::Audio()->Mute(SoundGroup::UISound, muted);
  ReportMute("SoundEffects", muted);
}

void SettingView::OnMusicToggle(bool muted) {
  if (GuideRuns()) return;
  Game::Audio()->Mute(SoundGroup::Bgm, muted);
  ReportMute("Music", muted);
}

void SettingView::OnNameChanged() { AccountName::Filter(Find<InputField>("InputField"), _nameStr); }

// The button has two uses. With "Ann" saved and "Bob" in the field it saves; with "Ann" still in
// the field it puts the cursor there for editing.
void SettingView::OnNameButton() {
  Game::Sdk()->ViewButtonClick(getName(), "SureBtnClicked_修改名字确定按钮", "");
  const Handle<InputField> input = Find<InputField>("InputField");
  if (input->GetText() != mOldName) {
    SaveName();
    return;
  }
  input->Focus();
}

Task<> SettingView::SaveName() {
  // The text is copied before the wait, because the field can change while the save is under way;
  // mOldName must become the name that was sent.
  const std::string text = Find<InputField>("InputField")->GetText();
  // Spending diamonds by a tap of the pencil, or by closing the settings, would be a charge that
  // the player never saw: the page shows no price, so a paid rename asks first.
  if (co_await AccountName::Save(text, {}, AccountName::PriceQuestion::Ask,
                                 {this, &SettingView::ShowSavedName})) {
    Tip::T(Game::Localize("tip_farm_edit_saveSuccess"));
    // Moved on only after a successful save, so a failed name still differs from the baseline and
    // can be sent again.
    mOldName = text;
  }
}

// A name whose price was turned down is not the player's: the field shows the saved one again, or
// it would read as taken, and closing the settings would put the same price to the player again.
void SettingView::ShowSavedName() {
  // The silent set does not run OnNameChanged, so _nameStr has to be brought back in step by hand.
  Find<InputField>("InputField")->SetTextSilently(mOldName);
  _nameStr = mOldName;
}

}  // namespace thornvale
