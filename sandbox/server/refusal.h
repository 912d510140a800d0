#pragma once

#include <stdexcept>
#include <string>

namespace sandbox {

// The states of a refused request. What the player reads is in
// content/net/tables/ErrorCode_Data.csv.
enum ErrorState : int {
  kNoSuchRoute = 404,
  kServerFault = 500,
  kBadLogin = 1002,
  kBadRequest = 1101,
  kNotFound = 1102,
  kNotReady = 1103,
  kLocked = 1104,
  kLimitReached = 1105,
  kNotEnoughCoins = 1201,
  kNotEnoughDiamonds = 1202,
  kNotEnoughCurrency = 1203,
  kNotEnoughItems = 1204,
  kWarehouseFull = 1205,
};

class Refusal : public std::runtime_error {
 public:
  Refusal(int state, const std::string& why) : std::runtime_error(why), state(state) {}
  int state;
};

// Ends the request with an error state and undoes all that it changed. `why` goes to the log.
[[noreturn]] inline void Refuse(int state, const std::string& why) { throw Refusal(state, why); }

inline void Require(bool condition, int state, const std::string& why) {
  if (!condition) Refuse(state, why);
}

}  // namespace sandbox
