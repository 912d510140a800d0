/*
 * Keeps a list of callbacks for each phase and runs them in the order they were added, first
 * dropping those no longer live.
 */
#include "engine/scene/frame.h"

#include <array>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::Finish) + 1;

RunLocal<std::array<std::vector<Callback<>>, kPhaseCount>> hooks;

std::vector<Callback<>>& HooksOf(FramePhase phase) { return (*hooks)[static_cast<size_t>(phase)]; }

}  // namespace

void AddFrameHook(FramePhase phase, Callback<> hook) { HooksOf(phase).push_back(std::move(hook)); }

void RunFrameHooks(FramePhase phase) {
  std::erase_if(HooksOf(phase), [](const Callback<>& hook) { return !hook.IsLive(); });
  // Runs a copy, so that a hook may add others; they wait for the phase's next run.
  for (const Callback<>& hook : std::vector(HooksOf(phase))) Guarded("frame", hook);
}

}  // namespace engine
