#pragma once

#include <vector>

#include "ui/common/reward_animation.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/rewards/waiting_openings.h"
#include "ui/layer_bases.h"

// The popups that show what the server has granted. See reward_module.h for their arguments.
namespace thornvale {

// A row for each reward of a RewardModule. The back key takes the way out that the view's button
// takes, so that what follows the rewards still comes.
class RewardRowsView : public BaseToast {
 public:
  void OnEscape() override;

 protected:
  void OnOpenAgain(const Payload& arg) override { _waiting.Keep(*this, arg); }
  void onClose() override;
  // What the view's button does.
  virtual void Confirm() = 0;
  // False, and nothing changes, without an argument.
  bool TakeRewards(const Payload& arg);
  // The scroll view's content or the fixed area, whichever the rewards ask for.
  Handle<Node> ChooseRowArea();
  RewardItemViewData AddRow(Handle<Node> area, const RewardTemplate& reward,
                            const std::string& countText);
  void Reveal();
  // The rewards set off for the HUD, or the player let go of a view that flies none.
  void SeeOff() { _seenOff = true; }

  RewardModule _rewardData;
  RewardAnimationData animationData;

 private:
  // From an opening with rewards to the closing.
  bool _showsRewards = false;
  bool _seenOff = false;
  WaitingOpenings _waiting;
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
  void Confirm() override { OnBtnClick(); }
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
  void onClose() override;
  void ShowContents();
  // Nothing before the contents are out.
  void Confirm() override { StraightLineFlyFun(); }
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
  void Confirm() override { OnBtnClick(); }
  void OnBtnClick();
};

// One rare item, with its name and description. The back key flies it as the button does.
class RareRewardView : public BaseToast {
 public:
  void OnEscape() override { OnBtnClick(); }

 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnOpenAgain(const Payload& arg) override { _waiting.Keep(*this, arg); }
  void onClose() override;
  void OnBtnClick();

  RareRewardData _data;
  WaitingOpenings _waiting;
};

}  // namespace thornvale
