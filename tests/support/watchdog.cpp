/*
 * A second thread looks about once a second at how long ago the last action was reported, and at
 * the limit prints that action and sends SIGABRT to the thread that made the object. One mutex
 * guards the action, its time and the end flag.
 */
#include "tests/support/watchdog.h"

#include <csignal>
#include <iostream>

namespace thornvale {

Watchdog::Watchdog(std::chrono::seconds limit)
    : _limit(limit), _watched(pthread_self()), _thread([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    const std::scoped_lock lock(_mutex);
    _over = true;
  }
  _wake.notify_all();
  _thread.join();
}

void Watchdog::Doing(std::string action) {
  const std::scoped_lock lock(_mutex);
  _action = std::move(action);
  _since = std::chrono::steady_clock::now();
}

void Watchdog::Watch() {
  std::unique_lock lock(_mutex);
  while (!_over) {
    // The wait releases the lock, so that Doing and the destructor can get in between two looks.
    _wake.wait_for(lock, std::chrono::seconds(1));
    if (_over || std::chrono::steady_clock::now() - _since < _limit) continue;
    std::cerr << "The watchdog: nothing done for " << _limit.count() << " s since " << _action
              << std::endl;
    pthread_kill(_watched, SIGABRT);
    return;
  }
}

}  // namespace thornvale
