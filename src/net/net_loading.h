#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// The spinner that blocks the screen while the client waits.
class NetLoading : public Component {
 public:
  static void Show();
  static void Hide();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A spinning icon for templates, which fits its parent to where it sits.
class NetLoadingAnim : public Component {
 public:
  void Fields(auto& visit) { visit("_endValue", _endValue); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The turn in each second.
  Vec3 _endValue{0, 0, -360};
  bool _started = false;
};

}  // namespace thornvale
