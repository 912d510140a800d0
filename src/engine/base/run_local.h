#pragma once

namespace engine {

namespace detail {

// The untyped part of RunLocal.
struct RunSlot {
  void* value = nullptr;
  void (*destroy)(void*) = nullptr;

  void Fill(void* made, void (*destroyer)(void*));
  void Empty();
};

}  // namespace detail

// State that lasts for one run of the client: made on first use, destroyed by EndRun. It takes the
// place of every mutable static, so that the client can start afresh inside one process.
//
//   namespace { RunLocal<ToastQueue> toasts; }
//   toasts->Push(text);
//
// Declare it at namespace scope or as a static. Main thread only.
template <class T>
class RunLocal {
 public:
  constexpr RunLocal() = default;
  RunLocal(const RunLocal&) = delete;

  T& operator*() {
    if (!_slot.value) _slot.Fill(new T(), [](void* value) { delete static_cast<T*>(value); });
    return *static_cast<T*>(_slot.value);
  }
  T* operator->() { return &**this; }

  bool exists() const { return _slot.value != nullptr; }
  void Reset() { _slot.Empty(); }

 private:
  detail::RunSlot _slot;
};

// Drops every unfinished task, then destroys all run-local state, the newest first.
void EndRun();

}  // namespace engine
