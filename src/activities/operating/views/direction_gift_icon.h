#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

// The icon of the directional gifts in the column under the head: it shows while any gift exists,
// and says so through `OnActive`.
class DirectionGiftIcon : public Component {
 public:
  Callback<void(Handle<Node>, bool)> OnActive;

  void Refresh(bool playParticle);
  void PlayParticle();

 protected:
  void Awake() override;

 private:
  void OnIconTap();
};

}  // namespace thornvale
