/*
 * Wires the buttons of the account, support and legal popups: they open web pages, turn pages or
 * close the window, and the reset sends an analytics record before it hands over to another view.
 * The agreement popup takes its title and text from the payload and fits its window to them. The
 * paged agreement reads its text from the settings by language and page number, and index holds
 * the page last turned to, counted from 1.
 */
#include "account/about/about_views.h"

#include <algorithm>

#include "core/config_service.h"
#include "core/game_app.h"
#include "engine/widgets/layout.h"
#include "launch/web_site.h"
#include "player/user_data_module.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "ui/view_kit.h"

namespace thornvale {

// The analytics record of a reset; the strings in Fields are the keys that the visitor receives.
struct AE_Acount {
  std::string acount_name;
  std::string acount_type;

  void Fields(auto& visit) {
    visit("acount_name", acount_name);
    visit("acount_type", acount_type);
  }
};

namespace {

constexpr int kAgreementPages = 3;

}  // namespace

void AboutGameView::InitUI() {
  SetOnClickWithAudio(Find<Button>("ResetGame"), {this, &AboutGameView::ResetGame});
  SetOnClickWithAudio(Find<Button>("Privacy"), [] { WebSite::Open(WebSite::kPrivacy); });
  SetOnClickWithAudio(Find<Button>("Team"), [] { WebSite::Open(WebSite::kTerms); });
  SetOnClickWithAudio(Find<Button>("Deletion"), {this, [this] {
                                                   OpenView<AccountDeletionView>();
                                                   CloseView();
                                                 }});
  OnClick("CloseButton", {this, [this] { CloseView(); }});
}

void AboutGameView::ResetGame() {
  // Without a user module or a user of its own both fields stay empty, and the record is sent all
  // the same.
  AE_Acount record;
  const auto users = GameApp::Resolve<IUserDataModule>();
  if (const auto self = users ? users->GetSelfUser() : nullptr)
    record = {std::to_string(self->Uid), self->GetBindChanel_name()};
  Game::Sdk()->AnalyticsTrigger(record);
  OpenView("TipsPopupAccountResetView");
  CloseView();
}

void AccountDeletionView::InitUI() {
  SetOnClickWithAudio(Find<Button>("Continue"), [] { WebSite::Open(WebSite::kDeletionForm); });
  for (const char* button : {"Cancel", "CloseBtn"})
    SetOnClickWithAudio(Find<Button>(button), {this, [this] { CloseView(); }});
}

void OfficeSupport::InitUI() {
  OnClick("ConfirmBtn", &WebSite::OpenSupportPage);
  OnClick("CancelBtn", &WebSite::OpenSupportMail);
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
}

void OfficeSupport::onOpen(const Payload&) {
  Find<Text>("content")->SetText(WithLineBreaks(Game::Localize("UI_SET_UI_10001")));
  SelfSetActive(Find("CancelBtn"), WebSite::HasSupportMail());
}

void AgreementView::InitUI() {
  OnClick("ClostBtn", {this, [this] { CloseView(); }});
  // Read once, before FitToPage ever shrinks the scroll, since a later reading could take a short
  // window for the full height.
  _tallest = Find("TextScroll")->Size().y;
}

void AgreementView::onOpen(const Payload& arg) {
  const auto [title, content] = arg.Get<std::pair<std::string, std::string>>();
  Find<Text>("TitleText")->SetText(title);
  Find<Text>("Content")->SetText(content);
  FitToPage();
  ScrollToTop(Find("Page"));
}

// A short page, as the support page is, stands in a short window, with no empty band under it; a
// long one scrolls in the window's full height.
void AgreementView::FitToPage() {
  const Handle<Node> scroll = Find("TextScroll");
  const Handle<Node> page = Find("Page");
  // The text has just changed, so the layout is rebuilt before its sizes are read.
  RebuildLayout(gameobject);
  const float viewportMargins = scroll->Size().y - Find("Viewport")->Size().y;
  // The scroll needs the page's length plus what surrounds the viewport. With a scroll and a limit
  // of 800 and a viewport of 780, a page of 300 gets 320, while a page of 1500 wants 1520 and is
  // held at 800.
  const float wanted = engine::PreferredLength(page, engine::kAxisY) + viewportMargins;
  scroll->SetSize({scroll->Size().x, std::min(wanted, _tallest)});
  RebuildLayout(gameobject);
}

void PrivacyView::InitUI() {
  OnClick("NextBtn", {this, [this] { TurnTo(index + 1); }});
  OnClick("PreBtn", {this, [this] { TurnTo(index - 1); }});
  OnClick("PrivacyBtn1", {this, [this] { ShowPage(1, false); }});
  OnClick("PrivacyBtn2", {this, [this] { ShowPage(2, true); }});
  TurnTo(1);
}

void PrivacyView::TurnTo(int page) {
  // The clamp keeps the index on an existing page, so a turn past either end shows the same page
  // again.
  index = std::clamp(page, 1, kAgreementPages);
  Find("PreBtn")->SetActive(index > 1);
  ShowPage(index, index < kAgreementPages);
}

// A page that the player's language lacks reads in English.
void PrivacyView::ShowPage(int page, bool hasNext) {
  const auto config = GameApp::Resolve<IConfigService>();
  const std::string key = Format("txt_UserAgreement_{0}", page);
  // The English text is fetched first in any case, as it is the default for the lookup in the
  // player's language.
  const std::string text = config->GetValue(EnumName(Game::LocalizationService()->GetLanguage()),
                                            key, config->GetValue<std::string>("English", key));
  Find<Text>("privacyContent")->SetText(WithLineBreaks(text));
  Find("NextBtn")->SetActive(hasNext);
  ScrollToTop(Find("Page"));
}

}  // namespace thornvale
