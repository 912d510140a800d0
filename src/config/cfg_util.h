#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "protos/assets.h"

namespace thornvale {

// Readers of two cell formats. Both throw where a field that they read is not an integer.
class CfgUtil {
 public:
  struct Reward {
    std::vector<Ref<protos::Item>> itemList;
    std::vector<Ref<protos::Currency>> currencyList;
  };

  // "x_y"; the origin if there are fewer fields.
  static Vec3i Str2V3Int(std::string_view text);
  // "type_cid_num|...", where every type but currency is an item. Entries of another length are
  // skipped.
  static Reward Str2Reward(std::string_view text);
};

}  // namespace thornvale
