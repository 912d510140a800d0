#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"
#include "player/prop_info.h"

namespace thornvale {

class FactoryBuildData;
class FactoryFieldData;
class ItemData;

// One field of a pasture, as its bubble lists it.
struct RedTipData {
  std::string build_sid;
  int build_cid = 0;
  int field_index = 0;
  Ref<ItemData> itemdata;
};

// One slot of a factory that is producing or done.
struct RedTipFactoryData {
  std::string build_sid;
  int build_cid = 0;
  int field_index = 0;
  std::optional<PropInfo> PropInfo_;
  Ref<FactoryFieldData> fieldata;
  Ref<FactoryBuildData> factoryBuildData;
};

}  // namespace thornvale
