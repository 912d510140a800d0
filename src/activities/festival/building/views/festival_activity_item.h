#pragma once

#include <string_view>

#include "tables/fwd.h"
#include "ui/base_item.h"
#include "util/assets_entry.h"

namespace engine {
class Tween;
}

namespace thornvale {

class IFestivalActivityDataModule;

// One stage card of the festival view. The stage being raised shows its reward, its cost against
// what the player holds, and a button that raises it while the cost is held; later stages are
// locked and earlier ones done. The last stage has a card of its own kind.
class FestivalActivityItem : public BaseItem {
 public:
  enum class State { CurState = 0, CompleteState = 1, NextState = 2 };

  // Decides the state from the festival's progress.
  State SetData(const Ref<FestivalActivity_Reward_Stage>& row, bool isLast, int index);
  void SetData(const Ref<FestivalActivity_Reward_Stage>& row, State state, bool isLast, int index);
  // Plays a clip of the card's kind; gives its length in seconds.
  float Play(std::string_view stateName);
  float GetAnimationClipLength(std::string_view clipName) const;
  // The pass that a stage's way leads to, from its register.cpp: whether the pass of a gift group
  // has nothing paid left to take, and its page for the group.
  static void SetPass(bool (*finished)(int group), void (*open)(int group));

  // Draws the cost against what the player holds now, and the button that raises the stage.
  void RefreshCost();
  const Ref<FestivalActivity_Reward_Stage>& RewardData() const { return _rewardData; }
  int Index() const { return _index; }
  bool IsLast() const { return _isLast; }

 protected:
  void OnDisable() override;

 private:
  Handle<Node> KindRoot() const;
  void ShowLook(State state);
  void ShowSpecialCurrent();
  void BindLooks();
  void BindCurrent(Handle<Node> look, std::string_view rewardPath);
  void ShowCost(Handle<Node> look);
  void BindBuilding(Handle<Node> look, std::string_view icon, std::string_view name);
  void BindDone(Handle<Node> look, std::string_view mark);
  void LevelUp();
  void GoGet();
  void PassJump(std::string_view toastKey);
  float PlayAnimation(Handle<Node> root, std::string_view name);
  void StopAnimation(Handle<Node> root);

  Ref<FestivalActivity_Reward_Stage> _rewardData;
  int _index = 0;
  bool _isLast = false;
  State _state = State::CompleteState;
  AssetsEntry _consumeAsset;
  bool _isFree = false;
  Ref<engine::Tween> _animationTween;
};

}  // namespace thornvale
