#pragma once

#include <map>
#include <string>

#include "protos/farm.h"
#include "sandbox/server/player.h"

namespace sandbox {

struct Plots {
  static constexpr char kName[] = "plots";
  // By the plot's sid. The times are seconds.
  std::map<std::string, Ref<protos::PlantCrop>> growing;

  void Fields(auto& visit) { visit("growing", growing); }
};

}  // namespace sandbox
