#pragma once

#include "core/prelude.h"

namespace thornvale {

// The running expedition.
class ExploreDataModule : public RefCounted {
 public:
  // 0 while none runs.
  int ChapterStreamStatus() const;
};

}  // namespace thornvale
