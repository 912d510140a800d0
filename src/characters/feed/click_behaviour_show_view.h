#pragma once

#include "characters/feed/elf_feed_target.h"
#include "ui/base_item.h"

namespace thornvale {

// The food button that hangs over a tapped farm elf: it centres the camera on the elf and opens
// ElfFeedView.
class ClickBehaviourShowView : public baseUI {
 public:
  static constexpr char kTemplate[] = "Prefab/UI/Farm/Elf/ClickBehaviourShowView";

  void Init(Handle<Node> target, int id);
  void Dispose();
  const Handle<Node>& Target() const { return _targetTran; }
  // Holds the back key for the food that the camera's glide to the elf brings, and gives the
  // hold for OpenFood; a later tap's food takes the place of this one.
  static int HoldFoodOnItsWay();
  // Opens ElfFeedView once the camera has reached the elf, unless a guide began on the way or the
  // back key put the food away.
  static void OpenFood(const ElfFeedTarget& target, bool guidedAtTheTap, int held);

 private:
  void LateUpdate() override { Follow(); }
  void Follow();
  void ShowFood();
  static bool MeetsWords(const Handle<Node>& button);
  static bool OverABuildingsButton(const Handle<Node>& button);
  bool UnderTheHandOnAnother(const Handle<Node>& button) const;
  void OnFoodBtn();
  static bool FoodStillOnItsWay(int held);

  Handle<Button> _foodBtn;
  Handle<Node> _targetTran;
  int _farmElfInstanceId = 0;
};

}  // namespace thornvale
