#pragma once

#include <vector>

#include "protos/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The invitation's rewards that wait after a login, claimed with one button: the inviter's
// first, else those for having joined through a friend's link.
class InvitationPopView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void subscribeEvents(EventSystem& events) override;
  void onClose() override;

 private:
  void FillRewards(const std::vector<Ref<protos::Assets>>& rewards);
  void OnAward(const EventObject& event);

  int mAwardType = 0;
};

}  // namespace thornvale
