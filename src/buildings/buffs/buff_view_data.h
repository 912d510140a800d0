#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// What an entry of the buff popup stands for: the two gains of the building's level, then one
// entry per kind of buff, from RoleBuff_1 on.
enum class BuffViewType {
  None = 0,
  BuildTimeUp = 1,
  BuildExpUp = 2,
  RoleBuff_1 = 3,
  RoleBuff_2 = 4
};

// One entry of the buff popup; a cell knows its own entry by identity.
struct BuffViewData : RefCounted {
  BuffViewData(int type, std::string iconUrl, std::string valueDescribe, std::string infoDescribe)
      : type(static_cast<BuffViewType>(type)),
        iconUrl(std::move(iconUrl)),
        valueDescribe(std::move(valueDescribe)),
        infoDescribe(std::move(infoDescribe)) {}

  BuffViewType type;
  std::string iconUrl;
  std::string valueDescribe;
  std::string infoDescribe;  // A text key; the gain of the next step fills its {0}.
};

}  // namespace thornvale
