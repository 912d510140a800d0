#pragma once

#include "core/prelude.h"

namespace thornvale {

// How far the player is with the bosses of one building.
class BossBattleData : public RefCounted {
 public:
  int levelIndex = 1;
};

class IBossBattleDataModule {
 public:
  virtual ~IBossBattleDataModule() = default;

  // Null before the first battle there.
  virtual Ref<BossBattleData> Get(const std::string& sid) const = 0;
};

}  // namespace thornvale
