#include "devtools/views/test_view.h"

#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The panel's two battle reports fight out their sample fighters; the fixture fails on any error
// that either logs.
TEST_F(UiTest, TheDeveloperPanelsBattleReportsFindTheirFighters) {
  StartDataModules();
  const Ref<TestView> view = OpenView<TestView>();
  Frames();
  for (const char* button : {"testReport", "testEnergyReport"}) {
    Tap(view->Find(button));
    Frames();
  }
}

}  // namespace
}  // namespace thornvale
