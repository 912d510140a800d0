/*
 * Carries the values of one analytics event and hands each, under its own name, to the visitor
 * passed in.
 */
#pragma once

#include "core/prelude.h"

namespace thornvale {

// The player may be stuck.
struct AE_AppFreeze {
  std::string AppFreezeType;
  int BuildingCid = 0;
  std::string CellPos;
  int mainTaskId = 0;

  void Fields(auto& visit) {
    visit("AppFreezeType", AppFreezeType);
    visit("BuildingCid", BuildingCid);
    visit("CellPos", CellPos);
    visit("mainTaskId", mainTaskId);
  }
};

}  // namespace thornvale
