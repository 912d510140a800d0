#pragma once

#include <vector>

#include "characters/mc_avatar.h"
#include "core/prelude.h"
#include "ui/base_item.h"

namespace thornvale {

// The farm dog: it walks the island under its own tree and runs to the pet boxes it finds.
class FarmDog_AI : public baseObject {
 public:
  bool IsBusy() const { return _isBusy; }
  std::vector<Vec3i>& AutoWalkData() { return _autoWalkData; }
  Handle<McAvatar> Ava() { return GetNode()->GetOrAdd<McAvatar>(); }

  // Seconds a cell of its walk.
  float MOVE_SPEED = 1;
  // The cells by its kennel, which its walk may always use.
  std::vector<Vec3i> specialPoint = {{38, 132, 0}, {38, 133, 0}, {38, 134, 0},
                                     {39, 132, 0}, {39, 133, 0}, {39, 134, 0},
                                     {40, 132, 0}, {40, 133, 0}, {40, 134, 0}};

 protected:
  bool _isBusy = false;
  std::vector<Vec3i> _autoWalkData;
};

}  // namespace thornvale
