#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The one button over a story timeline that plays: it skips the rest.
class TimeLineView : public BaseBlocker {
 public:
  void SetCb(Callback<> skip) { cb = std::move(skip); }
  Handle<Node> Root() const { return gameobject; }

 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void Skip();

  Callback<> cb;
  Handle<Node> btn;
};

}  // namespace thornvale
