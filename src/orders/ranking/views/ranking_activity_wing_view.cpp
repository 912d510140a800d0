/*
 * Wires the popup's one button to close the view by its registered name.
 */
#include "orders/ranking/views/ranking_activity_wing_view.h"

#include "ui/view_kit.h"

namespace thornvale {

void RankingActivityWingView::InitUI() {
  mailspine = Find<Button>("mailspine");
  SetOnClick(mailspine, {this, [] { CloseView("RankingActivityWingView"); }});
}

}  // namespace thornvale
