#pragma once

#include "core/prelude.h"

namespace thornvale {

// The mine.
class IMineDataModule {
 public:
  virtual ~IMineDataModule() = default;

  virtual bool IsCanEnterTheMine() const = 0;
  // 1 while a layer is being dug.
  virtual int MineStatus() const = 0;
};

}  // namespace thornvale
