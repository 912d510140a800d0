/*
 * Opens the game's web pages, in the browser when a site is configured and otherwise from packaged
 * text files. A route such as "#/term1" serves both ways: it is appended to the site's address, or
 * cut down to a file name by PackagedPage.
 */
#include "launch/web_site.h"

#include "core/app_version.h"
#include "core/config_service.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "engine/assets/content.h"
#include "engine/base/text.h"
#include "engine/device/device.h"
#include "engine/widgets/text.h"
#include "launch/loader_bar_ui.h"
#include "player/user_data_module.h"
#include "services/localization/localization_service.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

std::string Setting(const char* key) {
  return GameApp::Resolve<IConfigService>()->GetValue<std::string>("web", key);
}

// The page in the player's language where it has one, else in English.
std::string PageInLanguage(const std::string& name) {
  const Language language = Game::LocalizationService()->GetLanguage();
  if (auto page = Content::Read("Web/" + name + "." + engine::EnumName(language) + ".txt"))
    return *std::move(page);
  // The plain file is the last resort and has to exist for each page, as value() needs something
  // to return.
  return Content::Read("Web/" + name + ".txt").value();
}

// A title and a text.
std::pair<std::string, std::string> PackagedPage(const std::string& route) {
  // Drops the leading "#/" and any query: "#/input1?UID=7" has its "?" at 8, so 6 characters are
  // taken, "input1". Without a "?" the count is huge and substr stops at the end, giving "term1".
  const std::string page = PageInLanguage(route.substr(2, route.find('?') - 2));
  const size_t titleEnd = page.find('\n');
  // The first line is the title and the rest, trimmed, the text. A page needs a line break, since
  // substr throws when it starts past the end.
  return {page.substr(0, titleEnd), Trim(page.substr(titleEnd))};
}

std::string SupportRoute() {
  return Format("#/input1?UID={0}&DID={1}&VER={2}&Platform={3}",
                Game::Storage()->ConfigureLoad(LoaderBarUI::LoadBarUidKey, ""),
                GameApp::Resolve<IUserDataModule>()->UiD, kAppVersion, "Linux");
}

}  // namespace

void WebSite::Open(const std::string& route) {
  if (const std::string site = Setting("site"); !site.empty()) return Device::OpenUrl(site + route);
  OpenView("AgreementView", PackagedPage(route));
}

void WebSite::OpenSupportPage() { Open(SupportRoute()); }

bool WebSite::HasSupportMail() { return !Setting("support_mail").empty(); }

void WebSite::OpenSupportMail() {
  if (HasSupportMail()) Device::OpenUrl("mailto:" + Setting("support_mail"));
}

void WebPage::Load(const std::string& route) {
  // The title is left out, because the caller sets its own heading.
  Get<Text>()->SetText(PackagedPage(route).second);
  // The scroll position of the page shown before would otherwise carry over to the new text.
  ScrollToTop(GetNode()->Parent());
}

void ScrollToTop(const Handle<Node>& page) {
  page->SetAnchoredPosition({page->AnchoredPosition().x, 0});
}

std::string WithLineBreaks(const std::string& text) { return Replace(text, "\\n", "\n"); }

}  // namespace thornvale
