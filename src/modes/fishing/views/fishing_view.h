#pragma once

#include "ui/layer_bases.h"

namespace engine {
struct PointerEvent;
}

namespace protos {
struct FishNet_S;
}

namespace thornvale {

// The fishing activity's screen: the chosen spot, the nets held, the activity's countdown, and the
// net that is thrown by a tap, or by a drag up into the water, to bring up ten fish.
class FishingView : public BasePopup {
 public:
  static constexpr float kDragThrowHeight = 300;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnAddNetClick();
  void OnNetDragBegin(PointerEvent& event);
  void OnNetDrag(PointerEvent& event);
  void OnNetDragEnd(PointerEvent& event);
  Task<> ThrowNet();
  Task<> NetAnimation(Ref<protos::FishNet_S> reply);
  void OnNoNet();
  Task<> OnAtlasClick();
  void OnRankingImageClick();
  void OnCloseClick();
  void OnTipCloseClick();
  Task<> PlayArrow();
  void SetNet();
  void UpdateProgressReward();
  void SetPoint(int spotId);
  void ShowFirstTimeTip();
  bool TipShown() const;
  void HideHand();
  void MoveDragImage(Vec2 screenPoint);
  Task<> TakeFreeNet();

  // A net between the tap and the end of its animation.
  bool isNet = false;
  // The rest of this drag is ignored.
  bool isRepeat = false;
  bool isShowHand = false;
};

}  // namespace thornvale
