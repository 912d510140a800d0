#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "services/localization/language.h"

namespace thornvale {

class LocalizationManager;

// Knows the device's language and one format of dictionary files.
class ILocalizationHelper : public RefCounted {
 public:
  virtual Language SystemLanguage() const = 0;
  // Adds every entry of the text to the manager, or none and answers false.
  virtual bool ParseDictionary(std::string_view text, LocalizationManager& manager) const = 0;
};

// Reads dictionaries with a header of language names and one key to a line.
class CsvLocalizationHelper final : public ILocalizationHelper {
 public:
  Language SystemLanguage() const override;
  // Throws std::out_of_range for a line with fewer cells than the header.
  bool ParseDictionary(std::string_view text, LocalizationManager& manager) const override;
};

}  // namespace thornvale
