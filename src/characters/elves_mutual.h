#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace protos {
struct Assets;
}

namespace thornvale {

// The help that elves ask for over the player's factories.
class IElvesMutualImp {
 public:
  using Reward = Callback<void(const std::vector<Ref<protos::Assets>>&)>;

  virtual ~IElvesMutualImp() = default;

  // Keeps the standing requests and the cool-down for the next run.
  virtual void SaveLoadData() = 0;
  // Completes the factory's request with the server; the reward goes to `callBack`.
  virtual void ReqTryCompletedMutual(const std::string& sid, Reward callBack) = 0;

  // The offers of help: rows of ElvesMutual_txt, by building sid.
  std::map<std::string, int> BuildMutual;
};

}  // namespace thornvale
