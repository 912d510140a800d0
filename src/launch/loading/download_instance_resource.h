#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// Helps while the map of an island instance is made ready.
class DownloadInstanceResource {
 public:
  // The known maps' names lose the instance id before their path; any other stays as it is.
  static std::string WorldMap(const std::string& nameMap);
  // Creeps the loading bar forward until it reaches `end`.
  static Task<> ProcessGoOn(float end, std::string name);
};

}  // namespace thornvale
