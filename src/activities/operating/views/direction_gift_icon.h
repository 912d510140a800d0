#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

struct OperatingCenter_Data;

// The icon of the directional gifts in the column under the head: it shows while any gift exists,
// and says so through `OnActive`.
class DirectionGiftIcon : public Component {
 public:
  Callback<void(Handle<Node>, bool)> OnActive;

  void Refresh(bool playParticle);
  void PlayParticle();
  // The ad sign-in button: its badge follows the hub's ad sign-in entry, and it shows while the
  // hub's first page lists that entry.
  void adSignRedRefresh();
  void signOpenCheck();
  // Both small buttons count down to the day's turn.
  void zerotime();
  bool IsOpenAdGift() const { return false; }

  bool isOpenSign = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnIconTap();

  Ref<OperatingCenter_Data> adSignData;
};

}  // namespace thornvale
