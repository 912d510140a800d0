#pragma once

#include "protos/fwd.h"

namespace thornvale {

// Caches each reply that the batch carries, and announces it as if it had come by itself. One that
// fails is logged and does not hold up the others.
void HandOnLoginBatch(const protos::LoginReqData_S& batch);

}  // namespace thornvale
