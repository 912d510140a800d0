#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "activities/score/views/score_ladder_view.h"
#include "protos/fwd.h"

namespace thornvale {

// The pet sanctuary's window: it claims before it plays, shows a blind box's contents from the
// claim's reply, explains its rewards in a tip and leads on to the islands' instances.
class AdorablePetSanctuaryView : public ScoreLadderView {
 protected:
  void onOpen(const Payload& arg) override;
  void onClose() override;
  Ref<ScoreLadderDataModule> Module() const override;
  void StartProgress(LevelValue shown, LevelValue target) override;
  void OnClaimReply(const EventObject& event) override;
  void OnRewardButton() override;
  void OnSureButton() override;
  void AfterShowReward(const AssetsEntry& reward) override;
  void AfterSlotReset() override;
  void HideFrames() override;
  void AfterFrame(const std::string& window) override;
  void OpenPaid(const std::vector<RewardTemplate>& rewards, bool withBlindBox) override;
  Vec3 GrandRewardCorner() const override;
  void PlaceGrandRewardInCorner() override;
  bool GlidesToCorner() const override;
  IconPlace RewardIconPlace(bool box) const override;
  void NothingGathered() override;

 private:
  void OpenInstanceEntry();

  std::vector<Ref<protos::Assets>> epsRewardBeans;
  std::function<void()> PlaySliderTweenAction;
  Handle<Node> kuangBg_4;
  // Where the frame comes to rest: its place in the template.
  std::optional<Vec3> _frameRest;
};

}  // namespace thornvale
