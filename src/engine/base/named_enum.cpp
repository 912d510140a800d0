#include "engine/base/named_enum.h"

#include <algorithm>

#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace engine::detail {

EnumTable::EnumTable(std::string_view source) {
  int next = 0;
  for (const std::string& declaration : Split(source, ',')) {
    if (IsBlank(declaration)) continue;
    const std::vector<std::string> sides = Split(declaration, '=');
    if (sides.size() > 1) {
      const std::string given = Replace(Trim(sides[1]), "'", "");
      const std::optional<int> known = Parse(given, false);
      next = known ? *known : static_cast<int>(std::stoll(given, nullptr, 0));
    }
    _entries.push_back({Trim(sides[0]), next++});
  }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
  const auto found = std::ranges::find(_entries, value, &Entry::value);
  return found == _entries.end() ? nullptr : &*found;
}

std::optional<int> EnumTable::Parse(std::string_view text, bool ignoreCase) const {
  const std::string name = Trim(text);
  for (const Entry& entry : _entries) {
    if (ignoreCase ? EqualsIgnoreCase(entry.name, name) : entry.name == name) return entry.value;
  }
  return TryParseInt(name);
}

}  // namespace engine::detail
