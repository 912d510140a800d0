#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/format.h"
#include "services/localization/language.h"

namespace thornvale {

// The case and formatting rules of localized texts.
class LocalizationParse {
 public:
  // These two take the language from the localization service.
  static std::string WordParse(LanguageTextMode mode, std::string_view word);
  static std::string WordParse(LanguageTextMode mode, std::string_view word,
                               std::span<const FormatArg> args);
  static std::string WildcardParse(std::string_view word, std::span<const FormatArg> args);

  // Throws std::out_of_range for an unknown mode, and for FirstUpper on an empty word.
  static std::string ToUpper(std::string_view word, LanguageTextMode mode, Language language);
  static bool IsCanToUpper(Language language) { return language != Language::SimpleChinese; }
};

}  // namespace thornvale
