/*
 * Drives the loader bar's creep from 0.49 to 0.5 and follows it through its debug log. The
 * listener has to be added and the log level lowered before the creep starts, since the log lines
 * are the evidence for the order of check and step.
 */
#include "launch/loading/download_instance_resource.h"

#include <gmock/gmock.h>

#include "core/global_property.h"
#include "core/log.h"
#include "launch/loader_bar_ui.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using DownloadInstanceResourceTest = UiTest;

// The bar creeps on to its end, saying before each step whether it is still short of it.
TEST_F(DownloadInstanceResourceTest, TheBarCreepsToItsEndAndSaysBeforeEachStepWhetherItIsShort) {
  std::vector<std::string> lines;
  LogListeners().Add({kNoOwner, [&](LogKind, std::string_view text) {
                        if (text.starts_with("------:::")) lines.emplace_back(text);
                      }});
  GlobalProperty::LogLevel() = Log::DebugLevel;
  LoaderBarUI::SendDownloadParam(0.49f, "", 0);
  const Task<> creeping = DownloadInstanceResource::ProcessGoOn(0.5f, "map");
  Wait(1);
  EXPECT_GE(LoaderBarUI::LastProgress(), 0.5f);
  // A full pass logs a check, a step and a closing check; stopping here on fewer keeps lines[1]
  // within bounds.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "------:::progress W: True");
  EXPECT_THAT(lines[1], StartsWith("------:::progress: 0.49"));
  EXPECT_EQ(lines.back(), "------:::progress W: False");
}

}  // namespace
}  // namespace thornvale
