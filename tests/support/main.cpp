#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/run_local.h"

namespace {

// Gives each test a fresh run, also when one process runs several.
class EndRunAfterEachTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { engine::EndRun(); }
};

}  // namespace

// Counted objects that hold callbacks to themselves are cycles by design and outlive the run.
// Tests look for growth with RefCounted::LiveCount instead.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new EndRunAfterEachTest);
  return RUN_ALL_TESTS();
}
