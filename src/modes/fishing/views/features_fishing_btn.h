#pragma once

#include "core/event_object.h"
#include "core/prelude.h"
#include "engine/scene/node.h"
#include "protos/fwd.h"

namespace thornvale {

// The HUD's way into fishing while it runs: the nets held, the time left, and the energy spent
// towards the next net. When the server grants one, the button pulses, the bar fills and the net
// grows and flies into the button, fading out, before all is put back.
class FeaturesFishingBtn : public Component, public EventObserver {
 public:
  void Initialize(int id);
  void handleEvent(const EventObject& event) override;
  // Plays the reward sequence of the record held.
  void StartCompleteAnimation();

  // The host's gate: while false the button stays hidden.
  bool isShowBtn = true;
  float sliderDuration = 0.2f;
  float scaleAmount = 0.2f;  // How much the net grows before it flies: 0.2 is to 1.2 times.
  float pauseAfterScale = 0.2f;
  float flyDuration = 0.5f;

  void Fields(auto& visit) {
    visit("sliderDuration", sliderDuration);
    visit("scaleAmount", scaleAmount);
    visit("pauseAfterScale", pauseAfterScale);
    visit("flyDuration", flyDuration);
  }

 protected:
  void OnDestroy() override;

 private:
  void React(const EventObject& event);
  void SetActivityBtn();
  void RefreshScoreView();
  void RefreshProgress(int curVi, int maxVi);
  void ShowHeldCount();
  void ShowGranted();
  void OnBtnClick();
  void TakeRecord(const Ref<protos::FishingGiftBean>& record);
  Task<> PlayfishParticle();
  Task<> FullAnimationSequence();
  Task<> FlyImageToTarget(Handle<Node> img, Vec3 targetPos, float duration);
  void ReturnImageToOriginal();

  Vec3 originalScale{1};
  Vec3 originalPosition{0};
  int _getItemNum = 0;
  Ref<protos::FishingGiftBean> _fishingGiftBean;
  bool _clickBound = false;
};

}  // namespace thornvale
