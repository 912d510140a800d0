#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace thornvale {

// What is wrong with a downloaded file that would take the place of one of the game's: nothing when
// it reads as its kind of file does (settings, a table, a template, a picture, the sprite names, a
// sprite list or another document of settings, the bundles' manifest, a bundle and each file in
// it). Kinds that the game cannot read here pass unread.
std::optional<std::string> FaultOfDownload(const std::string& path, const std::string& bytes);

}  // namespace thornvale
