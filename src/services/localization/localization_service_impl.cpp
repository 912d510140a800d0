/*
 * Connects the LocalizationManager to its helper, the resource service and the widgets, and
 * forwards lookups to it. SetUp has to come first, since it supplies what the manager needs and
 * then chooses the device's language; ShutDown detaches the language handler and empties the
 * manager. Lookups take either a plain key or a label's LanguageText, which brings its own key and
 * case.
 */
#include "services/localization/localization_service_impl.h"

#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/text.h"
#include "engine/widgets/hooks.h"
#include "services/localization/language_text.h"
#include "services/localization/localization_helper.h"

namespace thornvale {
namespace {

// A null setting is looked up under the key "0" with the text's stored case, so callers need no
// check of their own.
std::string KeyOf(const Handle<LanguageText>& setting) { return setting ? setting->key : "0"; }

LanguageTextMode ModeOf(const Handle<LanguageText>& setting) {
  return setting ? setting->languageTextMode : LanguageTextMode::Language;
}

}  // namespace

void LocalizationServiceImpl::SetUp() {
  m_LocalizationManager.SetHelper(MakeRef<CsvLocalizationHelper>());
  m_LocalizationManager.SetResourceService(GameApp::Resolve<IResourcesService>());
  // Labels already on the screen when the language is set, as at launch when the saved choice
  // replaces the device's, read their texts again rather than keep the old language until shown
  // anew.
  m_LocalizationManager.LanguageUpdateEventArgs.Add(
      {this, [] { WidgetHooks::Current().LanguageChanged(); }});
  WidgetHooks::Current().localize = {
      this, [this](const std::string& key) { return GetStringList(key, {}); }};
  // Comes last: SystemLanguage throws without the helper, and the handler added above has to be
  // there to hear of this first change.
  Log::Guard([this] { SetLanguage(SystemLanguage()); });
}

void LocalizationServiceImpl::ShutDown() {
  m_LocalizationManager.LanguageUpdateEventArgs.RemoveAll(Owner(this));
  m_LocalizationManager.Dispose();
}

void LocalizationServiceImpl::LoadDictionary(const std::string& dictionaryAssetName,
                                             const Payload& userData) {
  if (dictionaryAssetName.empty()) return;
  // The manager takes userData out of this wrapper again before it sends its events.
  m_LocalizationManager.LoadDictionary(dictionaryAssetName,
                                       LoadDictionaryInfo{dictionaryAssetName, userData});
}

std::string LocalizationServiceImpl::LanguageShortName() const {
  return m_LocalizationManager.LanguageShortName();
}

std::string LocalizationServiceImpl::GetStringList(std::string_view key,
                                                   std::span<const FormatArg> args) const {
  // Answers before the manager would log a warning. A key of spaces alone passes this check, is
  // trimmed to nothing and does get the warning.
  if (key.empty()) return {};
  return m_LocalizationManager.GetString(LanguageTextMode::Language, Trim(key), args);
}

std::string LocalizationServiceImpl::GetString(const Handle<LanguageText>& setting,
                                               std::span<const FormatArg> args) const {
  // There is no early return here, so a label with an empty key reads as empty text and is logged.
  return m_LocalizationManager.GetString(ModeOf(setting), Trim(KeyOf(setting)), args);
}

std::string LocalizationServiceImpl::IsLanguageHasKey(std::string_view key) const {
  return m_LocalizationManager.IsLanguageHasKey(key);
}

std::string LocalizationServiceImpl::GetRawString(std::string_view key) const {
  // The key is not trimmed here, unlike in GetStringList: " ok " is looked up with its spaces.
  return m_LocalizationManager.GetRawString(LanguageTextMode::Language, key);
}

std::string LocalizationServiceImpl::GetRawString(const Handle<LanguageText>& setting) const {
  return m_LocalizationManager.GetRawString(ModeOf(setting), KeyOf(setting));
}

bool LocalizationServiceImpl::HasRawString(std::string_view key) const {
  return m_LocalizationManager.HasRawString(key);
}

}  // namespace thornvale
