#pragma once

#include "core/prelude.h"

namespace thornvale {

// The energy that watching ads supplies, a few times a day.
class ViSupplyDataModule : public RefCounted {
 public:
  // How many ads of today's supply are left to watch.
  int LeftGetAdNum() const;
};

}  // namespace thornvale
