#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "ui/base_item.h"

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

// An elf's request for help at a factory: a hint that, tapped, shows the elf's words and three
// seconds later completes the request, whose reward flies from the words.
class RedNode_ElvesMutual : public baseObject {
 public:
  static constexpr float kCompleteSeconds = 3;

  void SetData(const std::string& sid);

 private:
  void Find();
  void OnHint();
  void Complete();

  Handle<Node> HintObj;
  Handle<Node> ContentObj;
  Handle<Button> HintBtn;
  Handle<Text> ContentTxt;
  Handle<Node> TipBgRect;
  Handle<Node> ImgRect;
  std::string _sid;
  Vec3 _contentPosition{0};
};

}  // namespace thornvale
