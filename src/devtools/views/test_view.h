#pragma once

#include <string>

#include "ui/layer_bases.h"

namespace thornvale {

// The developers' test buttons, opened from the main HUD's button in developer mode: each runs one
// feature out of its normal flow.
class TestView : public BasePopup {
 public:
  // Calls `cb` after `time` seconds, while the view lives.
  void DelayToDo(Callback<> cb, float time);
  // A feature's own test button of the view's template: a tap runs `action` and closes the view.
  static void AddFeatureButton(std::string button, void (*action)());

 protected:
  void InitUI() override;
  void onOpen(const Payload&) override;

 private:
  // Opens one of the developer panels.
  void OpenPanel(const char* key);
  void BindPanels();
  void BindRequests();
  void BindMails();
  void BindAds();
  void BindIsland();
  void BindRewards();
  void BindTweens();
  void BindGuides();
  void BindFights();
  void BindClosers();
  void BindFeatureButtons();
  void AndClose(const char* button, Callback<> action);

  void PlayBalloon();
  void ChangeIsland();
  void BuyCurrencyByAd(Handle<Node> from);
  void ShowBeachBuilding();
  void PlaceFarmOrderRole();
  void SlideImage();
  void SwitchImage();
  void PlayImageTween();
  void GoToUpgrade();
  void ShowCardPackRewards();
  void ReadActivityTypes();

  // Which way the test image slides next.
  bool flag = false;
  // Which of the test image's tweens or visibilities comes next.
  bool ShFlag = true;
};

}  // namespace thornvale
