#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/payload.h"
#include "core/prelude.h"
#include "engine/base/format.h"
#include "services/localization/language.h"

namespace thornvale {

class ILocalizationHelper;
class IResourcesService;

// What the service hands the manager with a dictionary to load: the caller's own data goes back to
// it in the load's events.
struct LoadDictionaryInfo {
  std::string DictionaryName;
  Payload UserData;
};

struct LoadDictionarySuccessEventArgs {
  std::string ConfigAssetName;
  float Duration = 0;
  Payload UserData;
};

struct LoadDictionaryFailureEventArgs {
  std::string ConfigAssetName;
  std::string ErrorMessage;
  Payload UserData;
};

// Holds the current language and looks texts up in the Language_Info table. It can also load
// dictionary files, which the lookups do not consult.
class LocalizationManager {
 public:
  using Dictionary = std::map<std::string, std::string>;

  void SetHelper(Ref<ILocalizationHelper> helper) { m_helper = std::move(helper); }
  void SetResourceService(Ref<IResourcesService> service);
  void Dispose();

  Language GetLanguage() const { return m_language; }
  void SetLanguage(Language language);
  Language SystemLanguage() const;
  std::string LanguageShortName() const;

  // A text that cannot be formatted is logged, and the complaint is answered in its place.
  std::string GetString(LanguageTextMode mode, std::string_view key,
                        std::span<const FormatArg> args) const;
  std::string IsLanguageHasKey(std::string_view key) const;
  std::string GetRawString(LanguageTextMode mode, std::string_view key) const;
  bool HasRawString(std::string_view key) const;

  void LoadDictionary(const std::string& dictionaryAssetName, const Payload& userData = {});
  bool ParseDictionary(std::string_view text);
  // The first text of a key wins.
  bool AddRawString(Language language, const std::string& key, const std::string& value);
  int DictionaryCount() const { return static_cast<int>(m_dictionary.size()); }
  const Dictionary& GetWordByLanguage() const;

  Signal<const LoadDictionarySuccessEventArgs&> LoadDictionarySuccess;
  Signal<const LoadDictionaryFailureEventArgs&> LoadDictionaryFailure;
  Signal<Language> LanguageUpdateEventArgs;

 private:
  const ILocalizationHelper& Helper() const;
  // As IsLanguageHasKey, for a text that the player is about to see.
  std::string ShownText(std::string_view key) const;

  std::map<Language, Dictionary> m_dictionary;
  Language m_language = Language::Unspecified;
  Ref<ILocalizationHelper> m_helper;
  Ref<IResourcesService> _resourcesService;
};

}  // namespace thornvale
