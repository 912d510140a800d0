#pragma once

#include "ui/common/rewards/reward_views.h"

namespace thornvale {

// A box whose rewards pop out one by one. Once all are out, a tap closes it.
class PopupRewardView : public BasePopup, public CompletingView {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnOpenAgain(const Payload& arg) override { _waiting.Keep(*this, arg); }
  void onClose() override;
  float Tuning(const char* key, float fallback) const;
  Task<> UpdateFeatureItems();
  Handle<Node> CreateCell(Handle<Node> slot, const PopupRewardData& reward);
  Task<> PlayEffectWithItem(Handle<Node> cell, bool special);

  PopupRewardViewData viewdata;
  bool _isWaitTouch = false;
  WaitingOpenings _waiting;
};

}  // namespace thornvale
