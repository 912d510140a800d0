#pragma once

#include <cstdint>

namespace thornvale {

// Whose island a visit goes to, and where it began.
struct OtherBuildFarmStateParam {
  bool IsNpc = false;
  int NpcId = 0;
  int64_t OtherUserUid = 0;
  int NpcType = 0;
  bool FromMyMap = false;
};

// Leaves for that island: the client enters the state of a visit.
void EnterVisit(const OtherBuildFarmStateParam& visit);

}  // namespace thornvale
