#pragma once

#include "core/prelude.h"

namespace thornvale {

// The head icons that the player has earned; HasRed while one is new.
class HeadIconDataModule : public RefCounted {
 public:
  bool HasRed() const;
};

// The head frames that the player has earned; HasRed while one is new.
class FrameIconDataModule : public RefCounted {
 public:
  bool HasRed() const;
};

}  // namespace thornvale
