#pragma once

#include <string>
#include <vector>

#include "characters/pier/elves_controller.h"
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
  // The characters, by the names of their objects, that keep a depth of their own.
  static const std::vector<std::string>& NoPosZElfIds();
};

}  // namespace thornvale
