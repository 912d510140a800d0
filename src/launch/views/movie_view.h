#pragma once

#include <vector>
#include "ui/layer_bases.h"

namespace thornvale {

// Two black bars that slide in from the top and the bottom while a scene plays.
class MovieView : public BaseToast {
 public:
  static constexpr float MoveTime = 0.5f;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  float PlayOverAnimator() override;
  void onClose() override;

 private:
  struct Bar {
    Handle<Node> node;
    float resting = 0;
    float shown = 0;
  };

  static void Slide(const Bar& bar, float from, float to);

  std::vector<Bar> _bars;
};

}  // namespace thornvale
