#pragma once

#include "core/prelude.h"
#include "core/singleton.h"

namespace thornvale {

// The elves, dogs and animals of the island on show.
class FarmElfController : public Singleton<FarmElfController> {
 public:
  void Init();
  // Puts every character on the island; ends when all stand.
  Task<> CreateCharacter();
  void Dispose();
};

// The elves that visit the island by boat.
class ElvesController : public Singleton<ElvesController> {
 public:
  void Dispose();
};

}  // namespace thornvale
