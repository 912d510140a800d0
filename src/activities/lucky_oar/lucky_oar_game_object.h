#pragma once

#include "world/on_tap_down.h"

namespace thornvale {

// The lucky oar's boat on the home island: a tap opens the board while the lucky oar runs, and the
// boat sparkles while fishing runs for a player past its guide.
class LuckyOarGameObject : public OnTapDown {
 public:
  Handle<Node> diaoyujihuoEffect;

  void Fields(auto& visit) { visit("diaoyujihuoEffect", diaoyujihuoEffect); }

  void Initialize() {}
  void Dispose() { _fishGroupId = 0; }
  bool IsFirst() const override { return false; }
  void OnMyMouseDown() override;
  bool CheckCanClickByGuide() override;
  void handleEvent(const EventObject& event) override;
  void RefreshDiaoyuEffect();

 protected:
  void Awake() override;

 private:
  int _fishGroupId = 0;
};

}  // namespace thornvale
