/*
 * Carries what is known of one ad event and passes each member, with its parameter name, to a
 * visitor; a member left out of Fields never reaches it.
 */
#pragma once

#include <string>

namespace thornvale {

// One stage of a rewarded ad.
struct AE_Ad_Record {
  std::string State;
  int ErrorCode = 0;
  std::string ErrorString;
  bool IsReady = false;
  std::string RewardName;
  int RewardAmount = 0;
  std::string PlacementName;

  void Fields(auto& visit) {
    visit("State", State);
    visit("ErrorCode", ErrorCode);
    visit("ErrorString", ErrorString);
    visit("IsReady", IsReady);
    visit("RewardName", RewardName);
    visit("RewardAmount", RewardAmount);
    visit("PlacementName", PlacementName);
  }
};

}  // namespace thornvale
