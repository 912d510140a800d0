#include "devtools/views/test_view.h"

#include "devtools/is_gm.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {

void TestView::InitUI() {
  OnClick("GmBtn", {this, [this] { OpenPanel("GmView"); }});
  OnClick("GmMailBtn", {this, [this] { OpenPanel("GMMailView"); }});
  OnClick("GraphicBtn", {this, [this] { OpenPanel("GraphicView"); }});
  OnClick("EditMapBtn", {this, [this] { OpenPanel("EditMapView"); }});
  OnClick("BigRegionBtn", {this, [this] { OpenPanel("EditorBigRegionView"); }});
  OnClick("test401", {this, [] { Tip::T("功能没了 别摁"); }});
}

void TestView::OpenPanel(const char* key) {
  if (!IsGM::Get()) return;
  CloseView();
  OpenView(key);
}

}  // namespace thornvale
