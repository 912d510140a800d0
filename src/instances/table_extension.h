#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

struct Instance_Data;

class TableExtension {
 public:
  // The key of an island's title: that of the running duplicate of its main island, if any.
  static std::string Title(const Instance_Data& row);
};

}  // namespace thornvale
