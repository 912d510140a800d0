// Half the time of decoding a large reply would go into allocating its small records one by one.
// So they are cut from slabs, and freed ones are kept for reuse. Slabs are never given back.

#include <cstddef>
#include <new>

#include "net/messages/message.h"

namespace protos {
namespace {

#if __has_feature(address_sanitizer)
constexpr size_t kLargestPooled = 0;  // The sanitizer must see every object.
#else
constexpr size_t kLargestPooled = 256;
#endif
constexpr size_t kStep = alignof(std::max_align_t);
constexpr size_t kSlabSize = 8192;

struct FreeBlock {
  FreeBlock* next;
};

size_t StepsOf(size_t size) { return (size + kStep - 1) / kStep; }

// By size in steps. One set for each thread, as the sandbox serves on several.
thread_local constinit FreeBlock* freeBlocks[kLargestPooled / kStep + 1] = {};

void Keep(void* memory, size_t steps) {
  freeBlocks[steps] = new (memory) FreeBlock{freeBlocks[steps]};
}

void AddSlab(size_t steps) {
  auto* slab = static_cast<std::byte*>(::operator new(kSlabSize));
  const size_t blockSize = steps * kStep;
  for (size_t block = kSlabSize / blockSize; block-- > 0;) Keep(slab + block * blockSize, steps);
}

}  // namespace

void* Message::operator new(size_t size) {
  if (size > kLargestPooled) return ::operator new(size);
  const size_t steps = StepsOf(size);
  if (!freeBlocks[steps]) AddSlab(steps);
  return std::exchange(freeBlocks[steps], freeBlocks[steps]->next);
}

void Message::operator delete(void* memory, size_t size) {
  if (size > kLargestPooled) return ::operator delete(memory);
  Keep(memory, StepsOf(size));
}

}  // namespace protos
