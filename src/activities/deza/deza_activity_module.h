#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// The Deza activity: tasks that the player advances for a score, within a run of its own.
class DeZaActivityModule : public RefCounted {
 public:
  // Whether it runs and the player may take part; the argument is not used.
  bool IsOpen(int param) const;
  int GetRed() const;
  // The entrance's icon of the current group; empty when its row is missing.
  std::string EnterIcon() const;
  // The timer to the end of the run; 0 while there is none.
  int endTimerid = 0;
};

}  // namespace thornvale
