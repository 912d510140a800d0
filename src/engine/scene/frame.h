#pragma once

#include "engine/base/callback.h"

namespace engine {

// The turns that the engine's systems get in each frame, in order. Between them run:
//   Input, Poll, [Start, FixedUpdate, Update, due tasks], Animate, [LateUpdate], Layout,
//   [culling and drawing, end-of-frame tasks, deferred destruction], Finish.
enum class FramePhase { Input, Poll, Animate, Layout, Finish };

// Calls `hook` in every frame of this run. An exception from it is logged.
void AddFrameHook(FramePhase phase, Callback<> hook);
// Layout is also run before a picture is taken between frames.
void RunFrameHooks(FramePhase phase);

}  // namespace engine
