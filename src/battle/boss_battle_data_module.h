#pragma once

#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// How far the player is with the bosses of one building: the next boss, from 1.
class BossBattleData : public RefCounted {
 public:
  BossBattleData() = default;
  explicit BossBattleData(const protos::BuildingBattle& record);
  void UpdateData(const protos::BuildingBattle& record);

  std::string sid;
  int levelIndex = 1;
};

class IBossBattleDataModule {
 public:
  virtual ~IBossBattleDataModule() = default;

  // Null before the first battle there.
  virtual Ref<BossBattleData> Get(const std::string& sid) const = 0;
  // Forgets the progress of the buildings that only stood for a while, and every battle model.
  virtual void ClearTempData() = 0;
};

}  // namespace thornvale
