#include "devtools/views/test_view.h"

#include "devtools/is_gm.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {

void TestView::InitUI() {
  OnClick("GmBtn", {this, &TestView::OpenGmPanel});
  OnClick("test401", {this, [] { Tip::T("功能没了 别摁"); }});
}

void TestView::OpenGmPanel() {
  if (!IsGM::Get()) return;
  CloseView();
  OpenView("GmView");
}

}  // namespace thornvale
