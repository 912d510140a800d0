#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

// How full the warehouse is, and the tip that a full one shows. While the warehouse's privilege
// card runs, nothing fills it.
class WareHouseSpace {
 public:
  static int GetWareHouseSumCapacity();
  // A full warehouse is reported, and with `isTip` told to the player, whose tip gets the callback.
  static bool WareHouseIsFull(Callback<> callback = {}, bool isTip = true);
  // Filling it exactly is allowed by count, but not by assets.
  static bool WareHouseIsFullByCount(int useWareCapacity, bool isTip = true,
                                     Callback<> callBack = {});
  static bool WareHouseIsFullByAssets(const std::vector<AssetsEntry>& readyAddAssets,
                                      bool isTip = true, Callback<> callBack = {});
  static bool WareHouseIsFullByAssets(const std::string& readyAddAssets, bool isTip = true,
                                      Callback<> callBack = {});
  // Keeps the home island's total, for use on islands without a warehouse.
  static void RememberRoomOfHome();
  // Shared by the offers that follow an overflow.
  static bool& HasOverTakeWareHouse();
  static int& GetOverTakeTime();
};

// Whether receiving these would fill the warehouse.
bool WareHouseIsFull(const std::vector<AssetsEntry>& gains, bool isTip = true,
                     Callback<> callBack = {});
bool WareHouseIsFull(const AssetsEntry& gain, bool isTip = true, Callback<> callBack = {});

}  // namespace thornvale
