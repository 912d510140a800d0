#pragma once

#include "core/payload.h"

namespace thornvale {

// How an island state is entered.
struct FarmStateParam {
  bool IsPreLoginState = false;
  bool IsNeedResetGrid = false;
  bool IsFromBossScene = false;
  Payload CustomData;

  static FarmStateParam Create(bool isPreLoginState, bool isNeedResetGrid,
                               bool isFromBossScene = false) {
    return {isPreLoginState, isNeedResetGrid, isFromBossScene, {}};
  }
  // That of the island state entered last.
  static FarmStateParam& CurrentStateParam();
};

}  // namespace thornvale
