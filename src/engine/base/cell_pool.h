#pragma once

#include <cstddef>

namespace engine {

// Memory for the scene's objects and their liveness records, handed out side by side in the order
// of their making, where the general heap scatters them among the strings and lists made in
// between. An object starts a cache line, so that what a frame reads of it (kept at its start)
// costs one line; the records lie packed in blocks of their own, so that those of a node and of its
// components share one. A freed cell goes to the next of its size. Main thread only, as the scene.
//
// Under AddressSanitizer all comes from the general heap, so that a use after free is still caught.
void* AllocateObjectCell(size_t size);
void FreeObjectCell(void* cell, size_t size);
void* AllocateRecordCell(size_t size);
void FreeRecordCell(void* cell, size_t size);

}  // namespace engine
