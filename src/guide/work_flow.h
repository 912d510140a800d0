#pragma once

#include "core/prelude.h"

namespace thornvale {

// One run of a guide or of a story dialogue.
class WorkFlow : public RefCounted {
 public:
  void Start();
};

}  // namespace thornvale
