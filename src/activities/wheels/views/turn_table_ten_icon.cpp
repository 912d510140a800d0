/*
 * Keeps a strip icon hidden: IsOpen switches off the button's node and answers false on every
 * call, while Initialize and Dispose attach and detach a click handler that does nothing.
 */
#include "activities/wheels/views/turn_table_ten_icon.h"

#include "engine/widgets/button.h"
#include "util/node_extensions.h"

namespace thornvale {

void TurnTableTenIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  if (!mainBtn) mainBtn = GetNode()->Get<Button>();
  if (!mainBtn) return;
  // Own handlers are removed first, so a repeated Initialize doesn't stack them.
  mainBtn->onClick.RemoveAll(Owner(this));
  mainBtn->onClick.Add({this, &TurnTableTenIcon::OnTurnTableTenBtnClick});
}

bool TurnTableTenIcon::IsOpen() const {
  if (mainBtn) SelfSetActive(mainBtn->GetNode(), false);
  return false;
}

void TurnTableTenIcon::Dispose() {
  GiftIconBaseView::Dispose();
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
}

}  // namespace thornvale
