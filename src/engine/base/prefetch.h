#pragma once

#include <cstddef>

namespace engine {

inline constexpr size_t kCacheLine = 64;

// Asks for the memory at `address` ahead of its use. A frame walks thousands of objects that lie
// far apart, and would otherwise wait on memory at each; it asks for those a few places on, step by
// step down the chain of pointers that leads to what it will read. An address that was freed or is
// null costs nothing.
inline void Prefetch(const void* address) { __builtin_prefetch(address); }

}  // namespace engine
