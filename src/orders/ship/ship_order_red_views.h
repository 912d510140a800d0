#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Text;
}

namespace thornvale {

// On the lighthouse's bubble while the ship is away: the time to its return.
class ShipOrderRedTipView : public Component {
 public:
  int TimeShow() const { return _timeShow; }
  void TimeShow(int seconds);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Refresh();

  Handle<Text> _surPlusTime;
  int _timeShow = 0;
};

// On the lighthouse's bubble while gifts wait: a bigger heap of gifts from three on.
class ShipOrderRedReceiveView : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace thornvale
