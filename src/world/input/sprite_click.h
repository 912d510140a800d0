#pragma once

#include "world/on_tap_down.h"

namespace thornvale {

// A sprite on the map that can be tapped.
class SpriteClick : public OnTapDown {
 public:
  void SetCallBack(Callback<> callback) { _callback = std::move(callback); }

  void OnMyMouseDown() override {
    OnTapDown::OnMyMouseDown();
    _callback();
  }

 private:
  Callback<> _callback;
};

}  // namespace thornvale
