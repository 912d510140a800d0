#pragma once

#include <cstdint>
#include <set>

#include "sandbox/server/refusal.h"

// What the passes keep of a player: the rewards taken in a term and whether its paid row is bought.
namespace sandbox {

struct PassClaims {
  int64_t term = 0;  // The batch of the run that these claims belong to.
  bool isPay = false;
  bool small = false;
  bool final = false;
  std::set<int> paid;  // The level rows whose paid reward was taken.
  std::set<int> free;

  void Fields(auto& visit) {
    visit("term", term);
    visit("isPay", isPay);
    visit("small", small);
    visit("final", final);
    visit("paid", paid);
    visit("free", free);
  }

  // The claims of that run: those of an earlier one are forgotten.
  PassClaims& Of(int64_t run) {
    if (term != run) *this = PassClaims{.term = run};
    return *this;
  }

  // Takes a reward once: refuses it when taken already.
  static void TakeOnce(bool& taken) {
    Require(!taken, kLimitReached, "the reward is taken already");
    taken = true;
  }
  static void TakeOnce(std::set<int>& taken, int bpId) {
    Require(taken.insert(bpId).second, kLimitReached, "the reward is taken already");
  }

  // Writes the claims into a record of the pass's protocol.
  template <class Record>
  void Fill(Record& record) const {
    record.isPay = isPay;
    record.getPayRewardIds.assign(paid.begin(), paid.end());
    record.getRewardIds.assign(free.begin(), free.end());
    record.isGetFreeReward = small;
    record.isGetFinalReward = final;
  }
};

}  // namespace sandbox
