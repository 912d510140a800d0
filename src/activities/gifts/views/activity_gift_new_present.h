#pragma once

#include "ui/layer_bases.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace thornvale {

// The front popup of an instance's biology gift: a tap makes the pig jump and leads to the offer.
class ActivityGift_NewPresent : public BasePopup {
 public:
  void SetData(int giftIdd);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnJumpClick();

  Handle<Button> payButton;
  Handle<Button> bgMask;
  Handle<Text> tileText;
  Handle<Text> discountText;
  Handle<engine::Animator> pigAni;
  int _giftIdd = 0;
};

}  // namespace thornvale
