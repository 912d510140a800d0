#pragma once

#include "core/prelude.h"
#include "engine/base/run_local.h"

namespace thornvale {

// The run's one T, made on first use; if its constructor throws, the next use tries again. T may
// derive from this, to be reached as `T::Instance()`.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if constexpr (std::is_base_of_v<RefCounted, T>) {
      struct Counted {
        Ref<T> object = MakeRef<T>();
      };
      static constinit RunLocal<Counted> counted;
      return *counted->object;
    } else {
      static constinit RunLocal<T> plain;
      return *plain;
    }
  }
  static T& getSingleton() { return Instance(); }
};

}  // namespace thornvale
