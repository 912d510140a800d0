#pragma once

#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "ui/base_item.h"

namespace engine {
class Button;
class Skeleton;
}  // namespace engine

namespace thornvale {

// The gift box on a car of the Christmas train: empty, or the animated box of the leading car.
class ChristmasView_GiftBox : public BaseItem {
 public:
  void Fields(auto& visit) {
    visit("emptyStateObj", emptyStateObj);
    visit("spineStateObj", spineStateObj);
    visit("clickButton", clickButton);
  }

  void SetData(bool iscur);
  void Run();
  void Idle();

  Handle<Node> emptyStateObj;
  Handle<engine::Skeleton> spineStateObj;
  Handle<engine::Button> clickButton;
};

// The train of gift-box cars along the Christmas track: one car more for each stage reached, the
// leading car at the farthest slot.
class ChristmasCars : public Component {
 public:
  void Fields(auto& visit) {
    visit("_allTransform", _allTransform);
    visit("_allTargets", _allTargets);
    visit("_originStartPosition", _originStartPosition);
  }

  // Moves the first `index` cars onto the slots, the leader at slot index - 1; `act` runs as each
  // moving car arrives.
  void MoveToIndex(int index, bool isAni, float duration, Callback<> act);
  void ResetPos();

 protected:
  void OnEnable() override { ResetPos(); }

 private:
  void KillMoves();

  std::vector<Handle<Node>> _allTransform;
  std::vector<Handle<Node>> _allTargets;
  std::vector<Ref<engine::Sequence>> _allSeqs;
  Vec3 _originStartPosition{-1017, -474, 0};
};

}  // namespace thornvale
