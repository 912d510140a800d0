#pragma once

#include <optional>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace thornvale {

// A table's "x_y"; nothing for any other text.
inline std::optional<Vec2i> ParseCell(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '_');
  if (parts.size() != 2) return std::nullopt;
  const auto x = TryParseInt(parts[0]);
  const auto y = TryParseInt(parts[1]);
  return x && y ? std::optional(Vec2i(*x, *y)) : std::nullopt;
}

}  // namespace thornvale
