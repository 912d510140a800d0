/*
 * Looks up the shared TaskSkips registry, where a skip is stored under its board and kind
 * together. The tests add none of the expected pairs themselves, so finding them shows that the
 * features' own registrations have run.
 */
#include <gtest/gtest.h>

#include "activities/festival/template_activity_data_module.h"
#include "core/constants/c_const_enums.h"
#include "navigation/task_skips.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using TaskSkipsTest = UiTest;

// Find takes a plain int for every board, so the enum has to be cast.
constexpr int Daily(CConst::TaskDailyType kind) { return static_cast<int>(kind); }

// The boards keep their own kinds; these lead to one feature each, which adds them.
TEST_F(TaskSkipsTest, TheKindsOfAFeatureAreAddedByIt) {
  const std::pair<SkipBoard, int> kAdded[] = {
      {SkipBoard::Account, 11},
      {SkipBoard::Account, 12},
      {SkipBoard::Account, 13},
      {SkipBoard::Account, 16},
      {SkipBoard::Daily, Daily(CConst::TaskDailyType::MergeGame)},
      {SkipBoard::Daily, Daily(CConst::TaskDailyType::Tunnel)},
      {SkipBoard::Template, static_cast<int>(TemplateTask::Merge)},
      {SkipBoard::Scura, 9},
      {SkipBoard::Scura, 10},
      {SkipBoard::Scura, 19},
      {SkipBoard::Scura, 21}};
  for (const auto& [board, kind] : kAdded)
    EXPECT_TRUE(TaskSkips::Instance().Find(board, kind)) << static_cast<int>(board) << " " << kind;
  // Account 1 and Scura 11 are not added by a feature, so the lookup comes back empty instead of
  // throwing.
  EXPECT_FALSE(TaskSkips::Instance().Find(SkipBoard::Account, 1));
  EXPECT_FALSE(TaskSkips::Instance().Find(SkipBoard::Scura, 11));
}

TEST_F(TaskSkipsTest, AKindOfABoardIsAddedOnce) {
  const TaskSkips::Skip nowhere = [](int) { return false; };
  // Scura 10 is already taken, as the test above shows; a second Add throws and does not replace
  // the first.
  EXPECT_THROW(TaskSkips::Instance().Add(SkipBoard::Scura, 10, nowhere), std::invalid_argument);
  // The same kind of another board is another kind.
  EXPECT_NO_THROW(TaskSkips::Instance().Add(SkipBoard::Template, 10, nowhere));
}

}  // namespace
}  // namespace thornvale
