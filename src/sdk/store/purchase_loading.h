#pragma once

#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

// A spinner that blocks the screen while a purchase is on its way.
class PurchaseLoading : public BaseBlocker {
 public:
  static void Show();
  static void Hide();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  // Closes the spinner should a purchase never answer.
  Task<> DeleyToClose();

  Handle<Node> _image;
  Ref<Tween> _spin;
};

}  // namespace thornvale
