#include "launch/views/user_agreement_view.h"

#include "core/storage_service.h"
#include "launch/web_site.h"
#include "services/platform/sdk_service.h"
#include "ui/view_kit.h"

namespace thornvale {

Task<> UserAgreementView::Ask() {
  const CompletionSource<> closed;
  OpenView<UserAgreementView>(closed);
  return closed.task();
}

void UserAgreementView::InitUI() {
  OnClick("Privacy", {this, [this] { OpenPage(WebSite::kPrivacy, "UI_SET_UserAgreement"); }});
  OnClick("Terms", {this, [this] { OpenPage(WebSite::kTerms, "UI_SET_UserAgreement_Terms"); }});
  OnClick("Confirm", {this, &UserAgreementView::Confirm});
  OnClick("CloseButton", {this, [this] { Find("WebView")->SetActive(false); }});
}

void UserAgreementView::onOpen(const Payload& arg) {
  _source = arg.GetOr<CompletionSource<>>();
  Find("WebView")->SetActive(false);
  Find<Text>("Content")->SetText(WithLineBreaks(Game::Localize("USER_AGREEMENT_CONTENT")));
}

void UserAgreementView::onClose() {
  BaseToast::onClose();
  _source.SetResult();
}

void UserAgreementView::OpenPage(const std::string& route, const std::string& titleKey) {
  Find("WebView")->SetActive(true);
  Find<Text>("TitleText")->SetText(Game::Localize(titleKey));
  Find("WebView")->GetInChildren<WebPage>()->Load(route);
}

void UserAgreementView::Confirm() {
  Game::Storage()->ConfigureSave(StorageTag::UserAgreement, false);
  CloseView();
  Game::Sdk()->OpenAppleATT();
}

}  // namespace thornvale
