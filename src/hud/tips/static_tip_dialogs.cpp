/*
 * Runs tip dialogs whose content is fixed in their templates, finding their widgets by name and
 * making both buttons close them.
 */
#include "hud/tips/static_tip_dialogs.h"

#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr int kFirstTitle = 50;

}  // namespace

void StaticTipDialog::InitUI() {
  mCloseButton = Find<Button>("CloseButton");
  mHomeView = Find<Button>(_goButton);
  if (_hasImage) mShowImage = Find<Image>("ShowImage");
  WireButtons();
}

// Either button only closes the dialog; the go button leads nowhere.
void StaticTipDialog::WireButtons() {
  for (const auto& button : {mCloseButton, mHomeView}) {
    if (!button) continue;
    // AdvancedTips wires again at each opening; without the clearing, its listeners would pile up.
    button->onClick.Clear();
    button->onClick.Add({this, [this] { CloseView(); }});
  }
}

void AdvancedTips::InitUI() {
  mTitle1 = Find("title1");
  mTitle2 = Find("CommonTitle");
  StaticTipDialog::InitUI();
}

void AdvancedTips::onOpen(const Payload& arg) {
  const bool first = arg.GetOr<int>(0) == kFirstTitle;
  SelfSetActive(mTitle1, first);
  SelfSetActive(mTitle2, !first);
  WireButtons();
}

}  // namespace thornvale
