/*
 * Maps the device's language and country codes to a Language, and turns comma-separated text into
 * entries for the manager. Parsing masks the quoted cells, splits the text into lines and cells,
 * and then unmasks, so commas and line breaks inside quotes survive both splits. Entries are
 * gathered first and added last, so a bad header or a short line leaves the manager unchanged.
 */
#include "services/localization/localization_helper.h"

#include "core/log.h"
#include "engine/base/text.h"
#include "engine/device/device.h"
#include "services/localization/localization_manager.h"

namespace thornvale {
namespace {

constexpr std::pair<std::string_view, Language> kDeviceLanguages[] = {
    {"", Language::Unspecified},       {"zh", Language::SimpleChinese},
    {"ru", Language::Russia},          {"it", Language::Italian},
    {"de", Language::German},          {"fr", Language::French},
    {"pt", Language::Portuguese},      {"ko", Language::Korean},
    {"ja", Language::Japanese},        {"th", Language::Thai},
    {"pl", Language::Polish},          {"es", Language::Spanish},
    {"id", Language::BahasaIndonesia}, {"fil", Language::Filipino},
    {"tl", Language::Filipino},
};

// Takes the quotes off quoted cells and hides their commas and line breaks behind markers.
std::string MaskQuotedCells(std::string_view text) {
  std::string masked;
  while (true) {
    const size_t open = text.find('"');
    const size_t close = open == text.npos ? open : text.find('"', open + 2);
    if (close == text.npos) return masked.append(text);
    // The cut stops before the closing quote. In 1,"a,b" open is 2 and close is 6, so the cell
    // becomes a[comma]b and the search goes on from position 7.
    const std::string cell = Replace(text.substr(open, close - open), "\"", "");
    masked.append(text.substr(0, open));
    masked.append(Replace(Replace(cell, ",", "[comma]"), "\n", "[newline]"));
    text.remove_prefix(close + 1);
  }
}

std::vector<std::string> Cells(std::string_view line) {
  std::vector<std::string> cells = Split(line, ',');
  for (std::string& cell : cells) {
    // Trimming comes before unmasking, so a line break at the edge of a quoted cell is kept.
    cell = Replace(Replace(Trim(cell), "[comma]", ","), "[newline]", "\n");
  }
  return cells;
}

}  // namespace

Language CsvLocalizationHelper::SystemLanguage() const {
  const std::string code = Device::Language();
  const std::string country = Device::Country();
  // The country decides here first, because the table below knows "zh" only as SimpleChinese.
  if (code == "zh" && (country == "TW" || country == "HK" || country == "MO")) {
    return Language::TraditionalChinese;
  }
  for (const auto& [known, language] : kDeviceLanguages) {
    if (known == code) return language;
  }
  return Language::English;
}

bool CsvLocalizationHelper::ParseDictionary(std::string_view text,
                                            LocalizationManager& manager) const {
  // A written-out [Newline] becomes a real break before the masking: inside quotes it ends up in
  // the text, outside them it starts a new line.
  const std::vector<std::string> lines =
      Split(MaskQuotedCells(Replace(text, "[Newline]", "\n")), '\n', EmptyParts::kSkip);
  if (lines.empty()) return false;

  const std::vector<std::string> header = Cells(lines.front());
  std::vector<std::tuple<Language, std::string, std::string>> entries;
  for (const std::string& line : std::span(lines).subspan(1)) {
    const std::vector<std::string> cells = Cells(line);
    for (size_t column = 1; column < header.size(); ++column) {
      const std::optional<Language> language = ParseEnum<Language>(header[column]);
      if (!language) {
        Log::FirebaseException(FormatError("'" + header[column] + "' is not a language."));
        return false;
      }
      // The header key,English,Korean with the line ok,Yes,Ne gives (English, ok, Yes) and
      // (Korean, ok, Ne). Cells beyond the header's width are ignored.
      entries.emplace_back(*language, cells.front(), cells.at(column));
    }
  }
  for (const auto& [language, key, value] : entries) manager.AddRawString(language, key, value);
  return true;
}

}  // namespace thornvale
