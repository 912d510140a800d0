#include "engine/base/cell_pool.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
constexpr bool kPooled = !__has_feature(address_sanitizer);
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kCacheLine = 64;
// A block is one huge page of the processor's, and asks the system to back it with one: a frame
// walks thousands of objects spread over many blocks, and with small pages it would wait on the
// address cache at nearly each of them.
constexpr size_t kBlockSize = size_t{2} << 20;

// A block at a multiple of its size, as a huge page must lie: twice as much is mapped, and what
// lies outside the block is given back.
std::byte* MapBlock() {
  void* mapped =
      mmap(nullptr, 2 * kBlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* start = static_cast<std::byte*>(mapped);
  const uintptr_t at = reinterpret_cast<uintptr_t>(start);
  std::byte* block = start + ((kBlockSize - at % kBlockSize) % kBlockSize);
  std::byte* end = start + 2 * kBlockSize;
  if (block > start) munmap(start, block - start);
  if (end > block + kBlockSize) munmap(block + kBlockSize, end - block - kBlockSize);
  madvise(block, kBlockSize, MADV_HUGEPAGE);
  return block;
}

// Cells of a multiple of `kGrain` bytes up to `kLargest`, each aligned to `kGrain`.
template <size_t kGrain, size_t kLargest>
class CellPool {
 public:
  static bool Holds(size_t size) { return kPooled && size <= kLargest; }

  void* Allocate(size_t size) {
    const size_t index = IndexOf(size);
    if (Vacant* cell = _vacant[index]) {
      _vacant[index] = cell->next;
      return cell;
    }
    const size_t rounded = index * kGrain;
    if (static_cast<size_t>(_end - _next) < rounded) NewBlock();
    return std::exchange(_next, _next + rounded);
  }

  void Free(void* cell, size_t size) {
    const size_t index = IndexOf(size);
    _vacant[index] = new (cell) Vacant{_vacant[index]};
  }

 private:
  struct Vacant {
    Vacant* next;
  };

  static size_t IndexOf(size_t size) { return (size + kGrain - 1) / kGrain; }

  // What is left of the last block goes unused: it is less than the largest cell.
  void NewBlock() {
    _blocks.emplace_back(MapBlock());
    _next = _blocks.back().get();
    _end = _next + kBlockSize;
  }

  struct FreeBlock {
    void operator()(std::byte* block) const { munmap(block, kBlockSize); }
  };

  std::array<Vacant*, kLargest / kGrain + 1> _vacant{};
  std::byte* _next = nullptr;
  std::byte* _end = nullptr;
  std::vector<std::unique_ptr<std::byte[], FreeBlock>> _blocks;
};

using ObjectPool = CellPool<kCacheLine, 4096>;
using RecordPool = CellPool<16, 64>;

// Never destroyed: objects of static duration may hold cells until the very end.
template <class Pool>
Pool& Only() {
  static auto* pool = new Pool();
  return *pool;
}

}  // namespace

void* AllocateObjectCell(size_t size) {
  if (!ObjectPool::Holds(size)) return ::operator new(size, std::align_val_t{kCacheLine});
  return Only<ObjectPool>().Allocate(size);
}

void FreeObjectCell(void* cell, size_t size) {
  if (!ObjectPool::Holds(size)) return ::operator delete(cell, size, std::align_val_t{kCacheLine});
  Only<ObjectPool>().Free(cell, size);
}

void* AllocateRecordCell(size_t size) {
  if (!RecordPool::Holds(size)) return ::operator new(size);
  return Only<RecordPool>().Allocate(size);
}

void FreeRecordCell(void* cell, size_t size) {
  if (!RecordPool::Holds(size)) return ::operator delete(cell, size);
  Only<RecordPool>().Free(cell, size);
}

}  // namespace engine
