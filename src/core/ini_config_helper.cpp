/*
 * Parses INI text into a map keyed by group and key, then folds in the values from earlier loads.
 * The new text is gathered in a separate map first, so a failed parse leaves the stored values
 * untouched.
 */
#include "core/ini_config_helper.h"

#include <ini.h>

#include "engine/base/errors.h"

namespace thornvale {

void IniConfigHelper::LoadConfig(const std::string& text) {
  // Maps and agreement pages are single lines of any length, and may hold semicolons.
  ini_use_stack = false;
  ini_allow_realloc = true;
  // No line can be longer than the whole text, so this limit never cuts one off.
  ini_max_line = static_cast<int>(text.size()) + ini_initial_alloc;
  ini_allow_inline_comments = false;
  ini_allow_multiline = false;

  Values loaded;
  const auto take = [](void* values, const char* group, const char* key, const char* value) {
    (*static_cast<Values*>(values))[{group, key}] = value;
    // The parser takes a nonzero result as success; 0 would mark the line as an error.
    return 1;
  };
  if (const int line = ini_parse_string(text.c_str(), take, &loaded); line != 0) {
    throw engine::FormatError("line " + std::to_string(line) + " is no section, entry or comment");
  }
  // Merging moves over just the keys that the new text lacks, which is why the old values go into
  // the new map and not the reverse.
  loaded.merge(_values);
  _values = std::move(loaded);
}

std::optional<std::string> IniConfigHelper::Find(std::string_view group,
                                                 std::string_view key) const {
  const auto found = _values.find({std::string(group), std::string(key)});
  // An entry placed before any section is stored under an empty group, and this test keeps it from
  // being found.
  if (group.empty() || found == _values.end()) return std::nullopt;
  return found->second;
}

}  // namespace thornvale
