#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/owner.h"
#include "engine/base/ref.h"

namespace engine {

// Thrown into whoever awaits a task that was cancelled or whose owner was destroyed. A task that
// ends with it is not logged.
class TaskCancelled : public std::runtime_error {
 public:
  TaskCancelled() : std::runtime_error("the awaited task was cancelled") {}
};

// The points of a frame at which waiting tasks go on.
enum class TaskPhase { kUpdate, kEndOfFrame };

namespace detail {

// The outcome of a task and, while it runs, its coroutine.
class TaskState : public RefCounted {
 public:
  bool IsDone() const { return _done; }
  void Rethrow();

  void Attach(std::coroutine_handle<> frame, Owner owner);
  void Suspend() { _running = false; }
  void SuspendUntilDone(TaskState& awaited, bool cancelsIt);
  // Goes on with the coroutine, unless it has been called off in the meantime.
  void Resume();
  // Throws into the coroutine when it is resumed.
  void Interrupt(std::exception_ptr error) { _interruption = std::move(error); }
  void ThrowIfInterrupted();
  void Cancel();
  bool IsCalledOff() const { return _cancelled || !_owner.IsAlive(); }

  void Fail(std::exception_ptr error) { _error = std::move(error); }
  // Frees the coroutine and wakes those who wait.
  void Finish();
  // Frees the coroutine and wakes nobody.
  void Drop();

  void AddHolder() { ++_holders; }
  void RemoveHolder();

 private:
  void LogIfUnobserved();

  std::coroutine_handle<> _frame;
  Owner _owner;
  std::exception_ptr _error;
  std::exception_ptr _interruption;
  std::vector<Ref<TaskState>> _waiters;
  Ref<TaskState> _subtask;
  int _holders = 0;
  bool _running = false;
  bool _cancelled = false;
  bool _done = false;
  bool _observed = false;
};

template <class T>
struct TaskResult final : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

struct PromiseBase {
  struct FinalAwaiter : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
      Ref<TaskState>(frame.promise().state)->Finish();
    }
  };

  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { state->Fail(std::current_exception()); }

  Ref<TaskState> state;
};

template <class T>
struct ReturnsValue : PromiseBase {
  void return_value(T value) { static_cast<TaskResult<T>&>(*state).value = std::move(value); }
};

template <>
struct ReturnsValue<void> : PromiseBase {
  void return_void() {}
};

template <class T>
concept CanOwn =
    std::is_convertible_v<T*, const RefCounted*> || std::is_convertible_v<T*, const Tracked*>;

template <class T>
constexpr bool kSafeToKeep = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;

template <class First = int, class... Rest>
constexpr bool kSafeParameters =
    (kSafeToKeep<First> || CanOwn<std::remove_reference_t<First>>) && (kSafeToKeep<Rest> && ...);

}  // namespace detail

// A coroutine that runs at once to its first wait and goes on in the frame loop. It need not be
// kept or awaited; what it throws is then logged.
//
// A member coroutine holds its object as a Callback does: a counted object stays alive, and a
// tracked one ends the task by being destroyed.
template <class T = void>
class Task {
  using Result = detail::TaskResult<T>;

 public:
  struct promise_type : detail::ReturnsValue<T> {
    promise_type() = default;
    template <detail::CanOwn Self, class... Args>
    promise_type(Self& self, Args&...) : owner(&self) {}

    Task get_return_object() {
      const Ref<Result> result = MakeRef<Result>();
      this->state = result;
      result->Attach(std::coroutine_handle<promise_type>::from_promise(*this), owner);
      return Task(result);
    }

    Owner owner;
  };

  // A task that has already ended, with a default value.
  Task() = default;
  explicit Task(Ref<Result> result) : _result(std::move(result)) { _result->AddHolder(); }
  Task(const Task& other) : _result(other._result) {
    if (_result) _result->AddHolder();
  }
  Task(Task&&) noexcept = default;
  Task& operator=(Task other) noexcept {
    std::swap(_result, other._result);
    return *this;
  }
  ~Task() {
    if (_result) _result->RemoveHolder();
  }

  bool IsDone() const { return !_result || _result->IsDone(); }

  // The value of a task that is done, or what it threw.
  T Get() const {
    if (!IsDone()) throw std::logic_error("the task has not ended");
    if (_result) _result->Rethrow();
    if constexpr (!std::is_void_v<T>) {
      if constexpr (std::is_default_constructible_v<T>) {
        if (!_result) return T();
      }
      return _result->value.value();
    }
  }

  // Stops the task at its current wait, along with the task that it started and is waiting for.
  void Cancel() const {
    if (const Ref<Result> result = _result) result->Cancel();
  }

  auto operator co_await() const& { return Awaiter{*this, false}; }
  auto operator co_await() && { return Awaiter{std::move(*this), true}; }

 private:
  struct Awaiter;

  Ref<Result> _result;
};

template <class T>
struct Task<T>::Awaiter {
  bool await_ready() const { return task.IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    frame.promise().state->SuspendUntilDone(*task._result, isSubtask);
  }
  T await_resume() const { return task.Get(); }

  Task task;
  bool isSubtask;
};

// A task that is ended from outside, typically by a callback. Copies share the one task, and only
// the first result counts. Waiters go on inside the call that sets it.
template <class T = void>
class CompletionSource {
 public:
  Task<T> task() const { return Task<T>(_result); }
  bool IsDone() const { return _result->IsDone(); }

  template <class... Value>
  void SetResult(Value&&... value) const {
    if (IsDone()) return;
    _result->value.emplace(std::forward<Value>(value)...);
    Ref(_result)->Finish();
  }

  void SetException(std::exception_ptr error) const {
    if (IsDone()) return;
    _result->Fail(std::move(error));
    Ref(_result)->Finish();
  }

  void Cancel() const { SetException(std::make_exception_ptr(TaskCancelled())); }

  // A callback that sets the result.
  auto Setter() const {
    if constexpr (std::is_void_v<T>) {
      return Callback<>(kNoOwner, [self = *this] { self.SetResult(); });
    } else {
      return Callback<void(T)>(kNoOwner, [self = *this](T value) { self.SetResult(value); });
    }
  }

 private:
  Ref<detail::TaskResult<T>> _result = MakeRef<detail::TaskResult<T>>();
};

// What NextFrame, Delay and their kin give to co_await.
struct [[nodiscard]] FrameWait {
  bool await_ready() const { return condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    Schedule(frame.promise().state);
  }
  void await_resume() const;
  void Schedule(const Ref<detail::TaskState>& task);

  TaskPhase phase = TaskPhase::kUpdate;
  int64_t frame = 0;
  double time = 0;
  double realTime = 0;
  Callback<bool()> condition;
  detail::TaskState* waiter = nullptr;  // The task in whose frame this lives.
};

FrameWait NextFrame();
FrameWait WaitFrames(int count);
// After this frame is drawn.
FrameWait EndOfFrame();
// At least one frame, even for no time at all.
FrameWait Delay(double seconds);
FrameWait DelayReal(double seconds);
// Tested at once and then every frame.
FrameWait WaitUntil(Callback<bool()> condition);

// The lambda lives in the waiting coroutine and is tested only while that may go on, so it needs
// no owner and may capture the coroutine's locals by reference.
template <std::invocable Condition>
FrameWait WaitUntil(Condition condition) {
  return WaitUntil(Callback<bool()>(
      kNoOwner, [condition]() mutable -> bool { return static_cast<bool>(condition()); }));
}

Task<> WhenAll(std::vector<Task<>> tasks);

// Tasks that are stopped together, such as those of a component. They stop when it is destroyed.
// The list is made on the first start: most holders never start one, and one pointer keeps them
// small.
class Routines {
 public:
  Routines() = default;
  // A copy of their holder starts with none.
  Routines(const Routines&) {}
  Routines& operator=(const Routines&) { return *this; }
  ~Routines() { StopAll(); }

  Task<> Start(Task<> task);
  void StopAll();

 private:
  std::unique_ptr<std::vector<Task<>>> _tasks;
};

// For the frame loop: goes on with the tasks whose waits are over.
void RunDueTasks(TaskPhase phase);
// Frees every unfinished task without running any more of it.
void DropAllTasks();
size_t UnfinishedTaskCount();

}  // namespace engine

template <class T, class... Parameters>
struct std::coroutine_traits<engine::Task<T>, Parameters...> {
  static_assert(engine::detail::kSafeParameters<Parameters...>,
                "A coroutine outlives its call: take parameters by value (no references or string "
                "views), and make it a free function or a member of a RefCounted or Tracked class "
                "(never a lambda).");
  using promise_type = typename engine::Task<T>::promise_type;
};
