#pragma once

#include <functional>

namespace engine {

// Runs the pieces of one job on the processor's cores at once, the calling thread among them, and
// returns when all are done, rethrowing the first that threw. The pieces must not touch the scene
// or any counted reference, and no two may write the same memory. A job begun while another runs,
// from one of its pieces or from another thread, runs on its calling thread alone.
void RunInParallel(int pieces, const std::function<void(int piece)>& run);

// How many threads a job runs on at most, the calling one included.
int ParallelThreads();

}  // namespace engine
