#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

// What fills the bubbles of special buildings.
namespace thornvale {

// The time until the balloon's bosses are renewed.
class RedNode_BallonDuplicate : public Component {
 public:
  void SetCountDown();
};

// Opens the view that its building's row names.
class RedNpcTipNode : public Component {
 public:
  void SetBuildingCid(int cid) { _cid = cid; }

 private:
  int _cid = 0;
};

}  // namespace thornvale
