#pragma once

#include <string>

#include "activities/level_fund/level_fund_data_module.h"
#include "engine/base/callback.h"
#include "util/assets_entry.h"

namespace thornvale {

class baseObject;

namespace level_fund {

// What one half of a fund's cell shows: its reward, the picture that stands for it when it has
// one, its glow, and whether it waits, can be collected, is taken or is locked.
struct RewardHalf {
  AssetsEntry reward;
  std::string icon;
  bool light = false;
  LevelFundStatus status = LevelFundStatus::Lock;
};

// Fills the half of that name ("top" or "bottom") of a cell made from the shared half template.
// A tap collects the half while it can be collected, and otherwise shows what its reward is.
void FillRewardHalf(const baseObject& cell, const std::string& half, const RewardHalf& shown,
                    Callback<> collect);

}  // namespace level_fund
}  // namespace thornvale
