#include "engine/base/worker_pool.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Beyond this many, the threads of a frame's job wait on memory more than they help.
constexpr int kMostThreads = 8;

// Threads that wait for a job, take its pieces one by one and go back to waiting. They start on the
// first job and stop when the process ends.
class WorkerPool {
 public:
  WorkerPool() : _process(getpid()) {
    const int threads =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
    for (int i = 1; i < threads; ++i) _workers.emplace_back([this] { Serve(); });
  }

  ~WorkerPool() {
    {
      const std::lock_guard lock(_mutex);
      _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) worker.join();
  }

  int Threads() const { return static_cast<int>(_workers.size()) + 1; }

  // False, having run nothing, when another job holds the pool, or in a child forked from the
  // process that started it, which has none of its threads.
  bool TryRun(int pieces, const std::function<void(int)>& run) {
    if (getpid() != _process) return false;
    const std::unique_lock busy(_running, std::try_to_lock);
    if (!busy.owns_lock()) return false;
    {
      const std::lock_guard lock(_mutex);
      _job = &run;
      _pieces = pieces;
      _next = 0;
      _unfinished = pieces;
      _failure = nullptr;
      ++_generation;
    }
    _wake.notify_all();
    const int done = TakePieces(run);
    std::unique_lock lock(_mutex);
    _unfinished -= done;
    // No worker may still hold the job once it is gone, or it would take the next job's pieces.
    _finished.wait(lock, [this] { return _unfinished == 0 && _helping == 0; });
    _job = nullptr;
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
    return true;
  }

 private:
  void Serve() {
    unsigned seen = 0;
    std::unique_lock lock(_mutex);
    for (;;) {
      _wake.wait(lock, [&] { return _stopping || (_job && _generation != seen); });
      if (_stopping) return;
      seen = _generation;
      const std::function<void(int)>& job = *_job;
      ++_helping;
      lock.unlock();
      const int done = TakePieces(job);
      lock.lock();
      _unfinished -= done;
      --_helping;
      if (_unfinished == 0 && _helping == 0) _finished.notify_one();
    }
  }

  // How many it ran.
  int TakePieces(const std::function<void(int)>& run) {
    int done = 0;
    for (int piece = _next++; piece < _pieces; piece = _next++, ++done) {
      try {
        run(piece);
      } catch (...) {
        const std::lock_guard lock(_mutex);
        if (!_failure) _failure = std::current_exception();
      }
    }
    return done;
  }

  const pid_t _process;
  std::vector<std::thread> _workers;
  std::mutex _running;  // Held by the thread whose job the pool runs.
  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _finished;
  const std::function<void(int)>* _job = nullptr;
  int _pieces = 0;
  std::atomic<int> _next = 0;
  int _unfinished = 0;
  int _helping = 0;  // Workers inside the job.
  unsigned _generation = 0;
  std::exception_ptr _failure;
  bool _stopping = false;
};

WorkerPool& Pool() {
  static WorkerPool pool;
  return pool;
}

}  // namespace

void RunInParallel(int pieces, const std::function<void(int)>& run) {
  if (pieces <= 0) return;
  if (pieces > 1 && Pool().TryRun(pieces, run)) return;
  for (int piece = 0; piece < pieces; ++piece) run(piece);
}

int ParallelThreads() { return Pool().Threads(); }

}  // namespace engine
