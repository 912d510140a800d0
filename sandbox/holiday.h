// The holiday's gift calendar of the running term.
#pragma once

namespace sandbox {

struct HolidayRun {
  static constexpr char kName[] = "holiday";
  int term = 0;
  int groupId = 0;
  int curGiftId = 0;      // The current gift's row; past the last once all are taken or lost.
  bool claimable = true;  // The current gift may be claimed now, else after the next reset.
  long long day = 0;      // The day, counted from the epoch, whose reset the state has seen.
  int rewardTriple = 1;   // Above 1 once the triple purchase is made.

  void Fields(auto& visit) {
    visit("term", term);
    visit("groupId", groupId);
    visit("curGiftId", curGiftId);
    visit("claimable", claimable);
    visit("day", day);
    visit("rewardTriple", rewardTriple);
  }
};

}  // namespace sandbox
