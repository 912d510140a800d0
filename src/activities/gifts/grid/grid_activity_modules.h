#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// The offer of three grids.
class ThreegridactivityModule : public RefCounted {
 public:
  int GetRedNum(const std::string& sid) const;
  // Its activity runs and the player may take part.
  bool IsShow() const;
};

// The offer of six grids.
class SixgridactivityModule : public RefCounted {
 public:
  int GetRedNum(const std::string& sid) const;
  bool IsShow() const;
};

}  // namespace thornvale
