/*
 * Shows the agreement and lets the caller wait until it is gone. Ask passes a completion source
 * into the view and returns its task, which onClose completes. The linked pages open in a web view
 * inside the same popup, so closing a page does not end the wait.
 */
#include "launch/views/user_agreement_view.h"

#include "core/storage_service.h"
#include "engine/input/input.h"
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
  OnClick("CloseButton", {this, [this] { ClosePage(); }});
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
  // Read before the page is switched on: changing from one page to the other must not start a
  // second back-key routine beside the first.
  const bool shown = Find("WebView")->ActiveSelf();
  Find("WebView")->SetActive(true);
  Find<Text>("TitleText")->SetText(Game::Localize(titleKey));
  Find("WebView")->GetInChildren<WebPage>()->Load(route);
  if (!shown) StartRoutine(ClosePageOnBack());
}

void UserAgreementView::ClosePage() { Find("WebView")->SetActive(false); }

// Before the island there is no back stack to hear the back key, so the page listens itself: it
// goes back to the agreement, as its cross does, and the agreement stays.
Task<> UserAgreementView::ClosePageOnBack() {
  // The cross ends the loop too, as it hides the page. Waiting a frame first keeps a key press
  // from the opening frame from closing the page.
  while (Find("WebView")->ActiveSelf()) {
    co_await NextFrame();
    if (Input::KeyWentDown(Key::Escape)) ClosePage();
  }
}

void UserAgreementView::Confirm() {
  Game::Storage()->ConfigureSave(StorageTag::UserAgreement, false);
  CloseView();
  Game::Sdk()->OpenAppleATT();
}

}  // namespace thornvale
