#pragma once

#include "core/event_object.h"
#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// The HUD's way into fishing while it runs: the nets held, the time left, and the energy spent
// towards the next net, which fills up and flies into the button when the server grants one.
class FeaturesFishingBtn : public Component, public EventObserver {
 public:
  void Initialize(int id);
  void handleEvent(const EventObject& event) override;

  // The host's gate: while false the button stays hidden.
  bool isShowBtn = true;

 protected:
  void OnDestroy() override;

 private:
  void SetActivityBtn();
  void RefreshScoreView();
  void RefreshProgress(int curVi, int maxVi);
  void OnBtnClick();
  Task<> PlayfishParticle(int getItemNum, int curVi, int maxVi);

  bool _clickBound = false;
};

}  // namespace thornvale
