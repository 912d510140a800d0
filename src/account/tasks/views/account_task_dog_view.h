#pragma once

#include "ui/layer_bases.h"

namespace engine {
class Animator;
}  // namespace engine

namespace thornvale {

// The board's dog, presented when its chest is tapped before it can be claimed: the farm dog's
// figure, idling when made and eating at each opening.
class AccountTaskDogView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void roleHandler();

  Handle<Animator> keji_skin;
};

}  // namespace thornvale
