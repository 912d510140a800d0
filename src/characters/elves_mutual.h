#pragma once

#include <map>
#include <string>

namespace thornvale {

// The help that visiting elves ask for.
class IElvesMutualImp {
 public:
  virtual ~IElvesMutualImp() = default;

  virtual void SaveLoadData() = 0;

  // The offers of help: rows of ElvesMutual_txt, by building sid.
  std::map<std::string, int> BuildMutual;
};

}  // namespace thornvale
