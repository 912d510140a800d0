#pragma once

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace thornvale {

// Aborts the process from the thread that made it, so that its stack shows where it hung, once
// nothing has been done for `limit`.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit);
  Watchdog(const Watchdog&) = delete;
  ~Watchdog();

  // Says that something was done, and what is being done now.
  void Doing(std::string action);

 private:
  void Watch();

  const std::chrono::seconds _limit;
  const pthread_t _watched;
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _over = false;
  std::string _action = "the start";
  std::chrono::steady_clock::time_point _since = std::chrono::steady_clock::now();
  std::thread _thread;
};

}  // namespace thornvale
