#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace thornvale {

// INI texts merged key by key, the later winning. A value is the whole rest of its line, trimmed.
class IniConfigHelper {
 public:
  // Throws FormatError for a malformed text, of which nothing is then taken.
  void LoadConfig(const std::string& text);
  std::optional<std::string> Find(std::string_view group, std::string_view key) const;

 private:
  using Values = std::map<std::pair<std::string, std::string>, std::string>;

  Values _values;
};

}  // namespace thornvale
