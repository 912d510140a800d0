#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"

// Plots are planted and reaped on the map one by one; these batches make one request of a gesture.
// Sending an empty batch does nothing and does not call back.
namespace thornvale {

struct TempPlantCls {
  std::string sid;
  int cropId = 0;
  Vec3i cellPos{0};
};

struct TempReapCls {
  std::string sid;
  int expNum = 0;
  OrderedMap<int, int> extraDropItems;
  Vec3i CellPos{0};
  int cropId = 0;
};

// Plots planted by dragging, or in any way while a guide runs.
class TempPlantData {
 public:
  // The empty plot that was tapped last.
  static std::string& FirstPlantSid();
  static bool CanPlant(const std::string& /*targetSid*/) { return true; }
  static const std::vector<TempPlantCls>& ListTemp();
  static void Clear();
  static int GetCount();
  static void Add(const std::string& sid, int cropId);
  // How many crops the player has ever planted.
  static int getPlantNum();
  static void ToServer(Callback<> callBack = {}, std::vector<Ref<protos::Assets>> payassets = {},
                       std::vector<Ref<protos::Assets>> getassets = {});
  // Sends the batch along with a purchase of coins for diamonds.
  static void ToServerBuyingCoins(int coins, int diamonds);
};

class DoubleClickTempPlantData {
 public:
  static const std::vector<TempPlantCls>& ListTemp();
  static void Clear();
  static int GetCount();
  static void Add(const std::string& sid, int cropId);
  static void ToServer(Callback<> callBack = {});
  // Sends the batch shortly, unless this is called again before.
  static void ToServerAfterPause();
};

// Plots reaped by dragging, or in any way while a guide runs.
class TempReapData {
 public:
  // The ripe plot that was tapped last.
  static std::string& FirstPlantSid();
  static bool CaReap(const std::string& /*targetSid*/) { return true; }
  static const std::vector<TempReapCls>& ListTemp();
  static void Clear();
  static int GetCount();
  static void Add(TempReapCls plot);
  static void ToServer(Callback<> callBack = {});
};

class DoubleClickTempReapData {
 public:
  static const std::vector<TempReapCls>& ListTemp();
  static void Clear();
  static int GetCount();
  static void Add(TempReapCls plot);
  static void ToServer(Callback<> callBack = {});
  static void ToServerAfterPause();
};

}  // namespace thornvale
