#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The settings menu: the player's ids and the version, and the ways to the settings, notifications,
// rating, about, support and invitations.
class SettingAllView : public BasePopup {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  Handle<Node> ChangeRootParent() override;
};

// The ids that the menu and the settings show, "UID:..", "DID:.." and "VER:..", and their copying.
namespace AccountIds {
std::string CustomerServiceId();
int64_t Uid();
void Show(BaseUIView& view);
void CopyCustomerServiceId();
void CopyUid();
}  // namespace AccountIds

}  // namespace thornvale
