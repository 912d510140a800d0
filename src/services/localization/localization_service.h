#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/format.h"
#include "services/localization/language.h"

namespace thornvale {

class LanguageText;

// Every text that the player reads, by key. docs/content.md tells how to add one.
class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;

  virtual Language GetLanguage() const = 0;
  // Throws for Unspecified.
  virtual void SetLanguage(Language language) = 0;
  virtual Language SystemLanguage() const = 0;
  // Such as "en": the folder of localized pictures.
  virtual std::string LanguageShortName() const = 0;

  // The text with "{0}", "{1}"... filled in. A missing key is reported and reads "<NoKey>key".
  template <class... Args>
  std::string GetString(std::string_view key, const Args&... args) const {
    const std::initializer_list<FormatArg> list = {FormatArg(args)...};
    return GetStringList(key, list);
  }
  virtual std::string GetStringList(std::string_view key,
                                    std::span<const FormatArg> args) const = 0;
  // With the key and the case of a label.
  virtual std::string GetString(const Handle<LanguageText>& setting,
                                std::span<const FormatArg> args = {}) const = 0;

  // The stored text or "<NoKey>key", for callers that look before they format; reports nothing.
  virtual std::string IsLanguageHasKey(std::string_view key) const = 0;

  // These leave placeholders as they are, and throw for an empty key.
  virtual std::string GetRawString(std::string_view key) const = 0;
  virtual std::string GetRawString(const Handle<LanguageText>& setting) const = 0;
  virtual bool HasRawString(std::string_view key) const = 0;
};

}  // namespace thornvale
