#pragma once

#include <vector>

#include "ui/common/reward_animation.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/layer_bases.h"

// The popups that show what the server has granted. See reward_module.h for their arguments.
namespace thornvale {

// A view after which something is to go on, such as the next step of a sequence.
struct CompletingView {
  // Runs once, when the view closes.
  Callback<> onComplete;
};

// A row for each reward of a RewardModule.
class RewardRowsView : public BaseToast {
 protected:
  // False, and nothing changes, without an argument.
  bool TakeRewards(const Payload& arg);
  // The scroll view's content or the fixed area, whichever the rewards ask for.
  Handle<Node> ChooseRowArea();
  RewardItemViewData AddRow(Handle<Node> area, const RewardTemplate& reward,
                            const std::string& countText);
  void Reveal();

  RewardModule _rewardData;
  RewardAnimationData animationData;
};

// Reveals the rewards one by one, and flies them to the HUD when the player confirms.
class RewardView : public RewardRowsView, public CompletingView {
 private:
  struct Flyer {
    RewardTemplate reward;
    Handle<Node> icon;
  };

  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void UpdateFeatureItems();
  void OnBtnClick();
  void OnBtnClickFun();

  std::vector<Flyer> _flyers;
  bool _confirmed = false;
};

// A box that opens by itself, and whose contents then fly.
class RewardView1 : public RewardRowsView {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void ShowContents();
  void StraightLineFlyFun();

  bool isCanJump = false;
  int _flightTimer = 0;
};

// Bought photo card packs. Nothing flies.
class JouneryPhotoPackageRewardView : public RewardRowsView, public CompletingView {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  // The way back collects, so what the popup leads to, such as a pack's cards, still comes.
  void OnEscape() override { OnBtnClick(); }
  void OnBtnClick();
};

// One rare item, with its name and description.
class RareRewardView : public BaseToast {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnBtnClick();

  RareRewardData _data;
};

}  // namespace thornvale
