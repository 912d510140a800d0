/*
 * Shows the skip button at each opening and, once clicked, hides it before running the callback,
 * if one is set.
 */
#include "ui/common/tips/time_line_view.h"

#include "ui/view_kit.h"

namespace thornvale {

void TimeLineView::InitUI() {
  btn = Find("Text");
  SetOnClick(GetOrAddComponent<Button>(btn), {this, &TimeLineView::Skip});
}

void TimeLineView::onOpen(const Payload&) { SelfSetActive(btn, true); }

void TimeLineView::Skip() {
  SelfSetActive(btn, false);
  if (cb) cb();
}

}  // namespace thornvale
