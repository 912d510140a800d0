/*
 * Checks which log lines are written, in what form, and which errors end up in the crash report
 * file. Listeners see the text of the log, while the reporter writes to the data folder only after
 * MarkReady. Errors come either from the game's own calls or from the guard around a frame step.
 */
#include "core/log.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

#include "core/crash_reporter.h"
#include "core/global_property.h"
#include "engine/device/files.h"
#include "tests/support/core_test.h"

namespace thornvale {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

using GameLog = CoreTest;

TEST_F(GameLog, WritesFromItsLevelUpAndFormatsOnlyWhatItWrites) {
  std::vector<std::string> lines;
  LogListeners().Add({kNoOwner, [&](LogKind, std::string_view text) { lines.emplace_back(text); }});
  GlobalProperty::LogLevel() = Log::InfoLevel;
  // Below the set level nothing is formatted, so the placeholder {9}, for which there is no
  // argument, does no harm.
  Log::Debug("{9}", 1);
  Log::Info("ready");
  // Without arguments the text is taken as it stands, so its braces are not read as placeholders.
  Log::Warning("{\"json\":1}");
  Log::Error("{0} left", 3);

  EXPECT_THAT(lines, ElementsAre("[Info] <color=#0000FF>ready</color>", "{\"json\":1}",
                                 StartsWith("3 left\n  at log_test.cpp:")));
}

TEST_F(GameLog, ExceptionsReachTheCrashReporterOnceItIsReady) {
  Log::FirebaseException(std::runtime_error("early"));
  CrashReporter::Instance().MarkReady();
  Log::FirebaseSetUserId("42");
  // An empty id does not replace the one set before: the later report still carries user 42.
  Log::FirebaseSetUserId("");
  Log::FirebaseException(std::runtime_error("late"));

  EXPECT_EQ(problems.size(), 2u);
  EXPECT_THAT(ReadWholeFile(DataFolder() / "crash_reports.txt").value(),
              AllOf(Not(HasSubstr("early")), HasSubstr("late [user=42]")));
}

// What the frame loop catches is no report of the game's own: once the reporter is ready it is
// recorded as fatal, and what the game reported itself is recorded once.
TEST_F(GameLog, ErrorsThatTheFrameLoopCatchesReachTheCrashReporterAsFatal) {
  const auto frame = [](const char* what) {
    // Guarded catches what the step throws and passes it on under the given name, so the report
    // reads "fatal: Plot::Update: ".
    engine::Guarded("Plot::Update", [what] { throw std::out_of_range(what); });
  };
  frame("before");
  CrashReporter::Instance().MarkReady();
  // A second call must not hook the reporter up twice, or "after" would be recorded twice and the
  // count of two lines below would fail.
  CrashReporter::Instance().MarkReady();
  frame("after");
  Log::FirebaseException(std::runtime_error("reported"));

  const std::string reports = ReadWholeFile(DataFolder() / "crash_reports.txt").value();
  EXPECT_THAT(reports, AllOf(Not(HasSubstr("before")), HasSubstr("fatal: Plot::Update: "),
                             HasSubstr("after"), Not(HasSubstr("fatal: runtime_error"))));
  EXPECT_EQ(std::ranges::count(reports, '\n'), 2) << reports;
}

}  // namespace
}  // namespace thornvale
