#include "tests/support/text_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <regex>

#include "core/game.h"
#include "engine/base/text.h"
#include "engine/widgets/text.h"
#include "services/localization/localization_service.h"
#include "tests/support/screen_search.h"

namespace thornvale::text_check {
namespace {

// A text id is one word that names a row of the text tables whose text is another.
bool IsTextId(const std::string& shown) {
  const bool oneWord = !shown.empty() && shown.find_first_of(" \t\n") == std::string::npos;
  if (!oneWord || std::ranges::all_of(shown, [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const Ref<ILocalizationService> texts = Game::LocalizationService();
  return texts && texts->HasRawString(shown) && texts->GetRawString(shown) != shown;
}

bool HoldsAPlaceholder(const std::string& shown) {
  static const std::regex kPlaceholder(R"(\{[0-9]+\})");
  return std::regex_search(shown, kPlaceholder);
}

// A text of the text tables, or words: what the template gave a counter, a sample number, is
// its own to blank.
bool HoldsWords(const std::string& given) {
  return std::ranges::any_of(given, [](char c) {
    return c == '@' || std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80) != 0;
  });
}

// What is wrong with the label, or nothing.
std::string FaultOf(const Text& label) {
  const std::string shown = Trim(screen_search::AsShown(label.GetText()));
  if (IsTextId(shown)) return fmt::format("the text id \"{}\"", shown);
  if (HoldsAPlaceholder(shown)) return fmt::format("an unfilled placeholder in \"{}\"", shown);
  const std::string given = label.TemplateText();
  if (shown.empty() && HoldsWords(given))
    return fmt::format("nothing, where its template has \"{}\"", given);
  return "";
}

std::string PathBelow(const Handle<Node>& view, const std::string& key, Handle<Node> node) {
  std::string path;
  for (; node && node != view; node = node->Parent()) path = "/" + node->name + path;
  return key + path;
}

}  // namespace

std::vector<std::string> FaultyLabels() {
  std::vector<std::string> faults;
  for (const std::string& key : screen_search::OpenViews()) {
    for (const Handle<Node>& view : screen_search::FindAll(key)) {
      for (const Handle<Text>& label : view->GetAllInChildren<Text>()) {
        if (!label->Enabled() || !screen_search::IsVisible(label->GetNode())) continue;
        const std::string fault = FaultOf(*label);
        if (!fault.empty())
          faults.push_back(PathBelow(view, key, label->GetNode()) + " shows " + fault);
      }
    }
  }
  return faults;
}

}  // namespace thornvale::text_check
