#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace thornvale {

// Where a name that came from a server lies below `folder`; nothing for one that leads elsewhere.
inline std::optional<std::filesystem::path> ConfinedPath(const std::filesystem::path& folder,
                                                         const std::string& name) {
  const std::filesystem::path relative(name);
  const bool isPlain = name.find_first_of(std::string("\\\0", 2)) == std::string::npos;
  if (name.empty() || !isPlain || relative.is_absolute()) return std::nullopt;
  for (const std::filesystem::path& part : relative) {
    if (part == ".." || part == "." || part.empty()) return std::nullopt;
  }
  return folder / relative;
}

}  // namespace thornvale
