#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// The gift offers that are laid out as grids.
class GridGiftDataModule : public RefCounted {
 public:
  // The holiday offer runs, and its grid is not used up.
  bool HasActivity22Tips() const;
  // `key` is an activity type in decimal.
  int GetRedNum(const std::string& key) const;
  bool HasActivity22Open() const;
};

}  // namespace thornvale
