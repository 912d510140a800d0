#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"

// What fills the bubbles of elves and of airport help.
namespace thornvale {

// A help request on another player's building.
class RedNode_AirportMutualNubble : public Component {
 public:
  void SetData(const std::string& sid);
  // Forgets the request shown.
  void Remove();
};

// The rewards for help given.
class RedNode_AirportMutualReward : public Component {
 public:
  void SetData(int rewardnum);
};

// The portrait of the elf that a building stands for.
class RedNode_ElvesBuilding : public Component {
 public:
  void SetData(int characterid);
};

// An elf's offer of help at a factory.
class RedNode_ElvesMutual : public Component {
 public:
  void SetData(const std::string& sid);
};

}  // namespace thornvale
