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

// The faces of the bubbles over the buildings of festivals, the mail and the lucky oar, each drawn
// from its building.
class RedTipNodeBattleTurntableBuilding : public Component {
 public:
  void RefresData(Handle<Node> building);
};
class RedTipNodeChristmasBuilding : public Component {
 public:
  void RefresData();
};
class RedTipNodeValentineBuilding : public Component {
 public:
  void RefresData(Handle<Node> building);
};
class RedTipNodeMaillBuilding : public Component {
 public:
  void RefresData(Handle<Node> building);
};
class RedTipNodeLuckyOarBuilding : public Component {
 public:
  void RefresData(Handle<Node> building);
};
// The holiday building's countdown to its next gift.
class RedNode_Holidaybuilding : public Component {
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
