#pragma once

#include "core/singleton.h"

namespace thornvale {

// The range of levels of the energy gift offers.
class ViGiftCfg : public Singleton<ViGiftCfg> {
 public:
  ViGiftCfg();

  int GetMaxLevel() const { return _maxLevel; }
  int GetMinLevel() const { return _minLevel; }

 private:
  int _maxLevel = 1;
  int _minLevel = 999;
};

}  // namespace thornvale
