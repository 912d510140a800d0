#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"

namespace engine {
class Animator;
class Node;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class ADDataModule;

// The HUD's button that offers energy for a rewarded ad, for a few seconds, with a countdown. The
// pacing module decides when it shows; the HUD lends it the node "MainAdView" while it is open.
class MainAdButton : public RefCounted {
 public:
  static constexpr char Show_time_Anim[] = "MainAvView";

  // The button of the open main HUD; one that shows nothing while the HUD is closed.
  static Ref<MainAdButton> OfHud();

  void InitUI(Handle<Node> object);
  // Shows the offer that the pacing module has found due.
  void onOpen(const Ref<ADDataModule>& module);
  void onClose();

  void OnClick();
  void RefreshUI();
  // Hides the button; the pacing starts again after its interval or its delay.
  void HideMe(bool success);
  void ShowMe();
  // The day's cap of ads, which the button may not pass.
  bool CheckShowAdBtn() const;
  void SendAdSuccess();
  void SendAdFail();

  // Told whenever the button shows or hides, so that the HUD can arrange its column.
  Callback<void(Handle<Node>, bool)> OnActive;

 private:
  Handle<Node> Child(const std::string& name) const;
  void StartCountdown();
  void StopTicker();
  void StopFill();

  Handle<Node> gameObject;
  OrderedMap<std::string, Handle<Node>> goDic;
  Ref<ADDataModule> _adDataModule;
  int curTime = 0;
  int flag = 0;
  Handle<Text> timeTxt;
  Handle<Animator> adBtnAnimator;
  Ref<Tween> _fill;
};

}  // namespace thornvale
