/*
 * Changes the letter case of a text and fills in its placeholders. WordParse with arguments does
 * both, case first, while LocalizationManager calls the two steps itself with its own language and
 * so does not go through the service.
 */
#include "services/localization/localization_parse.h"

#include <locale>

#include "core/game_app.h"
#include "engine/base/text.h"
#include "services/localization/localization_service.h"

namespace thornvale {
namespace {

// Texts come in accented and Cyrillic letters too.
char32_t UpperCase(char32_t letter) {
  // Built once, on first use; std::locale throws std::runtime_error where the platform has no
  // locale of this name.
  static const std::locale unicode("C.UTF-8");
  return static_cast<char32_t>(std::toupper(static_cast<wchar_t>(letter), unicode));
}

}  // namespace

std::string LocalizationParse::WordParse(LanguageTextMode mode, std::string_view word) {
  return ToUpper(word, mode, GameApp::Resolve<ILocalizationService>()->GetLanguage());
}

std::string LocalizationParse::WordParse(LanguageTextMode mode, std::string_view word,
                                         std::span<const FormatArg> args) {
  return WildcardParse(WordParse(mode, word), args);
}

std::string LocalizationParse::WildcardParse(std::string_view word,
                                             std::span<const FormatArg> args) {
  return FormatList(word, args);
}

std::string LocalizationParse::ToUpper(std::string_view word, LanguageTextMode mode,
                                       Language language) {
  if (!IsDefined(mode)) throw std::out_of_range("mode");
  if (mode == LanguageTextMode::Language || !IsCanToUpper(language)) return std::string(word);

  // Works on code points because a letter may take several bytes in UTF-8: FirstUpper turns "élan"
  // into "Élan", whose first letter is two bytes long.
  std::u32string letters = ToCodePoints(word);
  if (mode == LanguageTextMode::FirstUpper) {
    letters.at(0) = UpperCase(letters.at(0));
  } else {
    std::ranges::transform(letters, letters.begin(), UpperCase);
  }
  return ToUtf8(letters);
}

}  // namespace thornvale
