// The gatherer camps: one record for each island's camp.
#pragma once

#include <map>

#include "protos/map_records.h"
#include "sandbox/server/player.h"

namespace sandbox {

struct GathererCamps {
  static constexpr char kName[] = "gatherer_camps";
  std::map<int, Ref<protos::GathererCampBean>> camps;

  void Fields(auto& visit) { visit("camps", camps); }
};

}  // namespace sandbox
