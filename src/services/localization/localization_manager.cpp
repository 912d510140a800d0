/*
 * Answers lookups from the Language_Info table in the current language and passes the texts
 * through LocalizationParse for case and placeholders. Dictionary files take another path: the
 * resource service loads the text, the helper parses it and calls back into AddRawString, and a
 * success or an exception goes out as a signal. The helper must be set before the device's
 * language is asked for or a dictionary is parsed, and the resource service before LoadDictionary.
 */
#include "services/localization/localization_manager.h"

#include "core/log.h"
#include "engine/base/log.h"
#include "services/localization/localization_helper.h"
#include "services/localization/localization_parse.h"
#include "services/missing_content.h"
#include "services/resources/resources_service.h"
#include "tables/Language.h"

namespace thornvale {
namespace {

// ShownText recognises a missing text by this prefix, so IsLanguageHasKey has to build its answer
// from the same constant.
constexpr std::string_view kNoKey = "<NoKey>";

// By the value of Language.
constexpr std::array kShortNames = {"en", "zh", "en", "ru",    "it", "de", "fr", "pt",
                                    "ko", "ja", "th", "zh-HK", "pl", "id", "es", "fil"};

// The languages that the game is not released in read English.
const std::string& Column(const Language_Info& row, Language language) {
  switch (language) {
    case Language::SimpleChinese:
      return row.SimpleChinese;
    case Language::Russia:
      return row.Russia;
    case Language::Italian:
      return row.Italian;
    case Language::German:
      return row.German;
    case Language::French:
      return row.French;
    case Language::Korean:
      return row.Korean;
    case Language::Japanese:
      return row.Japanese;
    case Language::Polish:
      return row.Polish;
    case Language::Spanish:
      return row.Spanish;
    // Unspecified ends here too, so lookups already work before a language is set.
    default:
      return row.English;
  }
}

void RequireKey(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("Key is invalid.");
}

}  // namespace

void LocalizationManager::SetResourceService(Ref<IResourcesService> service) {
  if (!service) throw std::invalid_argument("resource service is null.");
  _resourcesService = std::move(service);
}

// The helper, the resource service and the signals' handlers stay in place, and no language signal
// is sent.
void LocalizationManager::Dispose() {
  m_dictionary.clear();
  m_language = Language::Unspecified;
}

void LocalizationManager::SetLanguage(Language language) {
  if (language == Language::Unspecified) throw std::invalid_argument("Language is invalid.");
  // Stored before the signal goes out, so handlers that ask for the language get the new one.
  // Setting the same language again still sends it.
  m_language = language;
  LanguageUpdateEventArgs.Invoke(language);
}

Language LocalizationManager::SystemLanguage() const { return Helper().SystemLanguage(); }

std::string LocalizationManager::LanguageShortName() const {
  // The array follows the order of the enum, so a new language needs its short name at the same
  // position: Korean is 8 and gives "ko". A value outside the enum uses entry 0, "en".
  return kShortNames.at(IsDefined(m_language) ? static_cast<size_t>(m_language) : 0);
}

std::string LocalizationManager::GetString(LanguageTextMode mode, std::string_view key,
                                           std::span<const FormatArg> args) const {
  if (key.empty()) {
    Log::Warning("Key is invalid.----IsNullOrEmpty");
    return {};
  }
  const std::string text = ShownText(key);
  try {
    // The case is changed before the arguments go in, so they keep their own: in Upper mode, "Hi
    // {0}" with "Bob" reads "HI Bob" in English. FirstUpper on an empty text throws
    // std::out_of_range, a logic_error, and so ends in the handler below.
    return LocalizationParse::WildcardParse(LocalizationParse::ToUpper(text, mode, m_language),
                                            args);
  } catch (const std::logic_error& error) {
    std::string complaint = Format("<Error>{0},{1}", key, text);
    for (const FormatArg& arg : args) complaint += "," + arg.ToString();
    complaint += std::string(",") + error.what();
    LogError(complaint);
    return complaint;
  }
}

std::string LocalizationManager::IsLanguageHasKey(std::string_view key) const {
  const auto row = Language_Info::Get(std::string(key));
  // Only a missing row counts as unknown; an empty cell in an existing row comes back as an empty
  // text.
  return row ? Column(*row, m_language) : std::string(kNoKey).append(key);
}

std::string LocalizationManager::GetRawString(LanguageTextMode mode, std::string_view key) const {
  RequireKey(key);
  // Nothing is caught here, unlike in GetString, so an error from the case change reaches the
  // caller.
  return LocalizationParse::ToUpper(ShownText(key), mode, m_language);
}

bool LocalizationManager::HasRawString(std::string_view key) const {
  RequireKey(key);
  return Language_Info::Get(std::string(key)) != nullptr;
}

void LocalizationManager::LoadDictionary(const std::string& dictionaryAssetName,
                                         const Payload& loadData) {
  // Fetched before the load, so a missing helper throws to the caller instead of being sent as a
  // failure event.
  const ILocalizationHelper& helper = Helper();
  // The service wraps the caller's data in LoadDictionaryInfo, while a direct caller passes it
  // bare; either way the events carry the bare data.
  const Payload userData =
      loadData.Is<LoadDictionaryInfo>() ? loadData.Get<LoadDictionaryInfo>().UserData : loadData;
  const std::string text = _resourcesService->LoadDataStr(dictionaryAssetName);
  if (text.empty()) {
    const std::string message = "Load dictionary failure, asset name " + dictionaryAssetName +
                                ", status error, error message .";
    LoadDictionaryFailure.Invoke({dictionaryAssetName, message, userData});
    return;
  }
  try {
    // The entries are in the manager before the success handlers run.
    if (helper.ParseDictionary(text, *this)) {
      LoadDictionarySuccess.Invoke({dictionaryAssetName, 0, userData});
    }
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    const std::string message = TypeName(typeid(error)) + ": " + error.what();
    LoadDictionaryFailure.Invoke({dictionaryAssetName, message, userData});
  }
}

bool LocalizationManager::ParseDictionary(std::string_view text) {
  return Helper().ParseDictionary(text, *this);
}

bool LocalizationManager::AddRawString(Language language, const std::string& key,
                                       const std::string& value) {
  // emplace leaves an existing entry alone and then answers false; the language's dictionary is
  // created on first use.
  return m_dictionary[language].emplace(key, value).second;
}

// Needs a language that is set and has had at least one entry added. The reference is good until
// Dispose clears the dictionaries.
const LocalizationManager::Dictionary& LocalizationManager::GetWordByLanguage() const {
  if (m_language == Language::Unspecified) throw std::logic_error("Lanauage is invaild");
  const auto found = m_dictionary.find(m_language);
  if (found == m_dictionary.end()) throw std::logic_error(Format("<NoLanguage>{0}", m_language));
  return found->second;
}

const ILocalizationHelper& LocalizationManager::Helper() const {
  if (!m_helper) throw std::logic_error("You must set localization helper first.");
  return *m_helper;
}

std::string LocalizationManager::ShownText(std::string_view key) const {
  std::string text = IsLanguageHasKey(key);
  if (text.starts_with(kNoKey)) MissingContent::Report("text", key);
  return text;
}

}  // namespace thornvale
