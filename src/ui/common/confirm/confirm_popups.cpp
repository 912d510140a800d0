/*
 * Runs the plain question and notice popups. Opening settles whether a tap outside closes the
 * popup, and Init must follow to fill the texts and supply the actions. The ConfirmPopup family
 * runs an action and then closes, whereas TwoButtonPopup closes first and keeps its actions in
 * fields that opening clears. The update notice has no Init; on opening it picks its buttons by
 * comparing server time with two configured times.
 */
#include "ui/common/confirm/confirm_popups.h"

#include "core/config_service.h"
#include "core/constants/c_const.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/widgets/toggle.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {

void ConfirmPopup::onOpen(const Payload& arg) {
  _autoClose = arg.GetOr(true);
  if (_autoClose) Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
}

void ConfirmPopup::SetTexts(const std::string& title, const std::string& content) {
  Find<Text>("title")->SetText(title);
  Find<Text>("content")->SetText(content);
}

void ConfirmPopup::Answer(std::string_view button, Callback<> action) {
  // The lambda holds its own copy of the action, because it runs after Answer has returned.
  OnClick(button, {this, [this, action] {
                     action();
                     CloseView();
                   }});
}

void ConfirmPopup::ShowMask(bool isMask) {
  Find("Mask")->SetActive(isMask);
  // The mask is part of the view, so the service does not count a tap on it as outside.
  OnClick("Mask", {this, [this] {
                     if (_autoClose) CloseView();
                   }});
}

void PopupTipOneBtn::Init(const std::string& content, const std::string& confirmStr,
                          const std::string& title, Callback<> confirmCb, bool isMask) {
  SetTexts(title, content);
  Find<Text>("Text")->SetText(confirmStr);
  Answer("ConfirmBtn", std::move(confirmCb));
  ShowMask(isMask);
}

void popup_tip4::Init(const std::string& content, const std::string& title, Callback<> closeCb,
                      bool isMask) {
  // The title widget has another name here, so SetTexts does not fit.
  Find<Text>("titleMeshPro")->SetText(title);
  Find<Text>("content")->SetText(content);
  Answer("CloseBtn", std::move(closeCb));
  ShowMask(isMask);
}

void PopupTipOneBtnWithIcon::Init(const std::string& content, int itemId,
                                  const std::string& confirmStr, const std::string& title,
                                  Callback<> confirmCb) {
  SetTexts(title, content);
  Find<Text>("ConfirmBtn/Text")->SetText(confirmStr);
  LoadSpriteChangedRect(Find<Image>("itemIcon"), itemId);
  Answer("ConfirmBtn", std::move(confirmCb));
}

void Popup_tip_notice::Init(const std::string& content, const std::string& confirmStr,
                            const std::string& title, Callback<> confirmCb) {
  SetTexts(title, content);
  Find<Text>("ConfirmBtn/Text")->SetText(confirmStr);
  Answer("ConfirmBtn", std::move(confirmCb));
}

void Popup_tip_twoBtnOneX::Init(const std::string& content, const std::string& confirmStr,
                                const std::string& cancelStr, const std::string& title,
                                Callback<> confirmCb, Callback<> cancelCb,
                                Tip3FunToggleType funtoggletype, bool isMask) {
  SetTexts(title, content);
  Find<Text>("ConfirmBtn/Text")->SetText(confirmStr);
  Find<Text>("CancelBtn/Text")->SetText(cancelStr);
  Answer("ConfirmBtn", std::move(confirmCb));
  Answer("CancelBtn", std::move(cancelCb));
  Answer("CloseBtn", {});
  Find("CloseBtn")->SetActive(!isMask);
  // Kept for onClose, which must know whether the toggle was offered before it touches the stored
  // silence.
  _funtoggletype = funtoggletype;
  Find("Toggle")->SetActive(funtoggletype != Tip3FunToggleType::None);
}

void Popup_tip_twoBtnOneX::onClose() {
  ConfirmPopup::onClose();
  if (_funtoggletype == Tip3FunToggleType::None) return;
  // The toggle counts however the popup closes, cancel included. Left off, it clears an earlier
  // silence.
  if (Find<Toggle>("Toggle")->IsOn()) {
    Game::Storage()->UserSave(CConst::NetTimeOutTag, DateTime::Now());
  } else {
    Game::Storage()->UserDelete(CConst::NetTimeOutTag);
  }
}

template <class Layer>
void TwoButtonPopup<Layer>::InitUI() {
  this->OnClick("ConfirmBtn", {this, &TwoButtonPopup::Confirm});
  this->OnClick("CancelBtn", {this, &TwoButtonPopup::Cancel});
}

template <class Layer>
void TwoButtonPopup<Layer>::onOpen(const Payload&) {
  // Drops the actions of the last use. Init must therefore come after the opening, or its
  // callbacks would be lost.
  _confirmAction = _cancelAction = {};
  Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
}

template <class Layer>
void TwoButtonPopup<Layer>::Init(const std::string& content, const std::string& confirmStr,
                                 const std::string& cancelStr, const std::string& title,
                                 Callback<> confirmCb, Callback<> cancelCb) {
  // Layer is a dependent base, so going through BaseUIView lets Find<Text> parse without the
  // template keyword.
  const BaseUIView& view = *this;
  view.Find<Text>("title")->SetText(title);
  view.Find<Text>("content")->SetText(content);
  view.Find<Text>("ConfirmTxt")->SetText(confirmStr);
  view.Find<Text>("CancelTxt")->SetText(cancelStr);
  _confirmAction = std::move(confirmCb);
  _cancelAction = std::move(cancelCb);
}

template <class Layer>
void TwoButtonPopup<Layer>::Confirm() {
  // The action is taken out before the close, so a second tap finds the field empty. It runs last,
  // after the view has closed and the guide has moved on, so this close cannot shut what the
  // action opens.
  const Callback<> action = std::exchange(_confirmAction, {});
  this->CloseView();
  Game::Guide()->Next();
  action();
}

template <class Layer>
void TwoButtonPopup<Layer>::Cancel() {
  // The same order as in Confirm, but the guide does not advance.
  const Callback<> action = std::exchange(_cancelAction, {});
  this->CloseView();
  action();
}

// The member definitions are in this source, so each layer in use must be instantiated here, below
// them, and declared extern in the header.
template class TwoButtonPopup<BaseBlocker>;
template class TwoButtonPopup<BasePopup>;

void PopupUpdateTip::InitUI() {
  OnClick("AfterUpdateButton", {this, [this] { CloseView(); }});
  OnClick("NowUpdateButton1", {this, [this] {
                                 ISdkService::JumpMarketShop();
                                 CloseView();
                               }});
  // Unlike NowUpdateButton1, this one leaves the popup open.
  OnClick("NowUpdateButton2", [] { ISdkService::JumpMarketShop(); });
}

void PopupUpdateTip::onOpen(const Payload&) {
  const Injected<IConfigService> config;
  const int64_t now = TimeUtil::GetServerSeconds();
  const bool required = now > config->GetUpdateMustTime();
  // With a weak time of 100 and a must time of 200, the update is advised at 150 and required at
  // 250. At 50 neither holds, and the buttons stay as they are.
  const bool advised = now > config->GetUpdateWeakTime() && now < config->GetUpdateMustTime();
  if (!required && !advised) return;
  Find("AfterUpdateButton")->SetActive(advised);
  Find("NowUpdateButton2")->SetActive(advised);
  Find("NowUpdateButton1")->SetActive(required);
}

}  // namespace thornvale
