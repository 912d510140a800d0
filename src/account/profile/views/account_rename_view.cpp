/*
 * Runs the rename popup on the rules of AccountName. onOpen asks once whether the rename is paid
 * and shows one of two confirm buttons, both of which lead to OnSure. Edits pass through Filter,
 * which keeps the last accepted text in _nameStr, and OnSure leaves the final checks and the
 * request to Save.
 */
#include "account/profile/views/account_rename_view.h"

#include "account/profile/account_name.h"
#include "engine/widgets/input_field.h"
#include "instances/instance_data_module.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "tasks/main_task_module.h"
#include "ui/view_kit.h"
#include "util/random_name_helper.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "AccountRenameView";
constexpr char kProfile[] = "AccountInfoView";
constexpr int kRenameTask = 601022;

std::string Raw(std::string_view key) { return Game::LocalizationService()->GetRawString(key); }

}  // namespace

void AccountRenameView::InitUI() {
  Find<Text>("Title")->SetText(Raw("10031"));
  Find<Text>("Describe")->SetText(Raw("10032"));
  Find<Text>("SureText")->SetText(Raw("10006"));
}

void AccountRenameView::onOpen(const Payload&) {
  // Opening the popup is enough to complete this task, whether or not a name is saved.
  if (Injected<IInstanceDataModule>()->ExistMajorCity())
    Injected<IMainTaskModule>()->ForceCompletedRunningTask(kRenameTask);
  _isPay = AccountName::IsPay();
  OnClick("Close", {this, [this] { CloseView(); }});
  OnClick("Random", {this, &AccountRenameView::OnRandom});
  OnClick("Sure", {this, [this] { OnSure(); }});
  OnClick("FirstSure", {this, [this] { OnSure(); }});
  Find<InputField>("InputField")->onValueChanged.Set({this, &AccountRenameView::OnInputChanged});
  Find("FirstSure")->SetActive(!_isPay);
  Find("Sure")->SetActive(_isPay);
  Find("SureText")->SetActive(_isPay);
  Find("FirstText")->SetActive(!_isPay);
  SetContent(Find<Text>("SureText/Text"), AccountName::Price());
  // Comes after the price is set, since the number of digits can change the room the text needs.
  RebuildLayout(Find("Sure"));
}

void AccountRenameView::onClose() {
  BasePopup::onClose();
  for (const char* button : {"Close", "Random", "Sure", "FirstSure"}) OnClick(button, {});
  Find<InputField>("InputField")->onValueChanged.Clear();
}

void AccountRenameView::OnInputChanged() {
  // A text over 12 bytes is put back too, but Filter returns false for it, so the tip is blank
  // then.
  const bool refused = AccountName::Filter(Find<InputField>("InputField"), _nameStr);
  Find<Text>("InputTipTxt")->SetText(refused ? Game::Localize("NAME_MAST_HAVE") : "");
}

void AccountRenameView::OnRandom() {
  Find<InputField>("InputField")->SetText(GenerateSurname());
  Game::Sdk()->ViewButtonClick(kKey, "RandomBtn_随机按钮", "");
}

Task<> AccountRenameView::OnSure() {
  const std::string text = Find<InputField>("InputField")->GetText();
  // Save does not ask about the price here, as the button already shows it. On a diamond shortage
  // the callback closes this popup and the profile behind it.
  const bool renamed = co_await AccountName::Save(text, {this, [this] {
                                                           CloseView();
                                                           CloseView(kProfile);
                                                         }});
  if (renamed) CloseView();
}

}  // namespace thornvale
