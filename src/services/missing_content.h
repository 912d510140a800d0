#pragma once

#include <string_view>

namespace thornvale {

// The game plays on without a text or an asset that it asked for. This is how that gets noticed.
class MissingContent {
 public:
  // Logs the error "Missing <kind>: <name>", on which a journey fails. Once a run for each name.
  static void Report(std::string_view kind, std::string_view name);
};

}  // namespace thornvale
