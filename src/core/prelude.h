#pragma once

// The vocabulary of all game code: the engine's lifetime types, usable without qualification.

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/base/task.h"

namespace thornvale {
using namespace engine;
}
