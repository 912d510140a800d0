#pragma once

namespace thornvale {

// The effects that treasures have.
enum class TreasureType {
  NONE,
  INCREASE,
  SPEEDUP,
  ADDNUM,
  LOCKITEM,
  ADDPRICE,
  ADDSTORAGE,
  UNLOCKFUNC,
  DEPRICE,
  ADDEARING,
  ADDTWOSECOND,
};

}  // namespace thornvale
