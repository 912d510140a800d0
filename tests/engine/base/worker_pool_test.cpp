/*
 * Checks RunInParallel by counting: each piece must run exactly once, calls made while the pool is
 * busy must still complete, and an exception must reach the caller without costing the other
 * pieces their run. The counters are atomic because pieces may run on several threads at once.
 */
#include "engine/base/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(WorkerPoolTest, RunsEachPieceOnceAndReturnsWhenAllAreDone) {
  for (const int pieces : {0, 1, 2, 7, 100}) {
    std::vector<std::atomic<int>> runs(static_cast<size_t>(pieces));
    RunInParallel(pieces, [&](int piece) { ++runs[static_cast<size_t>(piece)]; });
    // With 0 pieces the vector is empty and nothing is compared, so that round only shows that the
    // call returns.
    for (const std::atomic<int>& count : runs) EXPECT_EQ(count, 1) << pieces << " pieces";
  }
}

// A job inside a job, or one begun on another thread while the pool is busy, runs whole on its
// own thread instead of waiting for the pool.
TEST(WorkerPoolTest, AJobWhileThePoolIsBusyRunsOnItsOwnThread) {
  std::atomic<int> inner = 0;
  RunInParallel(4, [&](int) {
    const std::thread::id outer = std::this_thread::get_id();
    RunInParallel(3, [&](int) {
      EXPECT_EQ(std::this_thread::get_id(), outer);
      ++inner;
    });
  });
  EXPECT_EQ(inner, 12);

  std::atomic<int> beside = 0;
  std::thread other([&] {
    for (int i = 0; i < 50; ++i) RunInParallel(5, [&](int) { ++beside; });
  });
  std::atomic<int> here = 0;
  for (int i = 0; i < 50; ++i) RunInParallel(5, [&](int) { ++here; });
  other.join();
  EXPECT_EQ(beside, 250);
  EXPECT_EQ(here, 250);
}

TEST(WorkerPoolTest, APieceThatThrowsFailsTheJobAfterTheOthersRan) {
  std::atomic<int> ran = 0;
  EXPECT_THROW(RunInParallel(20,
                             [&](int piece) {
                               ++ran;
                               if (piece == 3) throw std::runtime_error("piece 3");
                             }),
               std::runtime_error);
  // Piece 3 counts itself before it throws, so the total is 20. The next job adds 4, which shows
  // the pool still takes work after a failure.
  EXPECT_EQ(ran, 20);
  RunInParallel(4, [&](int) { ++ran; });
  EXPECT_EQ(ran, 24);
}

}  // namespace
}  // namespace engine
