#pragma once

#include "core/prelude.h"

namespace thornvale {

// What ElfFeedView is opened with: the elf to hang beside, and its character config id, which the
// eating figures are told when it has been fed.
struct ElfFeedTarget {
  Handle<Node> elf;
  int id = 0;
};

}  // namespace thornvale
