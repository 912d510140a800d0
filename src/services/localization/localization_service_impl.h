/*
 * Puts the localization interface in front of one LocalizationManager that the service holds by
 * value. Language calls and dictionary parsing go straight to that manager, so the current
 * language is kept there and this class has no copy that could fall out of step. The manager lives
 * exactly as long as the service object.
 */
#pragma once

#include "core/system_service.h"
#include "services/localization/localization_manager.h"
#include "services/localization/localization_service.h"

namespace thornvale {

class LocalizationServiceImpl final : public SystemService, public ILocalizationService {
 public:
  void SetUp() override;
  void ShutDown() override;

  Language GetLanguage() const override { return m_LocalizationManager.GetLanguage(); }
  void SetLanguage(Language language) override { m_LocalizationManager.SetLanguage(language); }
  Language SystemLanguage() const override { return m_LocalizationManager.SystemLanguage(); }
  std::string LanguageShortName() const override;

  std::string GetStringList(std::string_view key, std::span<const FormatArg> args) const override;
  std::string GetString(const Handle<LanguageText>& setting,
                        std::span<const FormatArg> args) const override;
  std::string IsLanguageHasKey(std::string_view key) const override;
  std::string GetRawString(std::string_view key) const override;
  std::string GetRawString(const Handle<LanguageText>& setting) const override;
  bool HasRawString(std::string_view key) const override;

  // Dictionaries are loaded beside the table, which the lookups read. A load without a name does
  // nothing.
  void LoadDictionary(const std::string& dictionaryAssetName, const Payload& userData = {});
  // Takes text already in memory, where LoadDictionary starts from an asset name. The manager's
  // result is passed on unchanged, and nothing is logged here on false.
  bool ParseDictionary(std::string_view text) {
    return m_LocalizationManager.ParseDictionary(text);
  }

 private:
  LocalizationManager m_LocalizationManager;
};

}  // namespace thornvale
