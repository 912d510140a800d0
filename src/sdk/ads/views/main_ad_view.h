#pragma once

#include "sdk/offers/views/main_purch_view.h"

namespace engine {
class Animator;
}

namespace thornvale {

// The ad offer as a view of the top bar: energy for a video, for a few seconds.
class MainAdView : public TimedHudOffer {
 public:
  static constexpr char Show_time_Anim[] = "MainAvView";
  static constexpr char Show_time_Anim_Bn[] = "MainAvViewBn";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnCountdownOver() override;

 private:
  void OnAdTap();
  void OnAdRewarded();

  Handle<Animator> adBtnAnimator;
};

}  // namespace thornvale
