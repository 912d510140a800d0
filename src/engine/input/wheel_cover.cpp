/*
 * Tells whether what lies under the wheel keeps it from the world: the interface layer settles it,
 * otherwise the game's test does.
 */
#include "engine/input/wheel_cover.h"

#include "engine/base/run_local.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

RunLocal<Callback<bool(Handle<Node>)>> test;

}  // namespace

void WheelCover::SetTest(Callback<bool(Handle<Node>)> covers) { *test = std::move(covers); }

bool WheelCover::Covers(Handle<Node> object) {
  return object && (object->layer == kUiLayer || (*test)(object));
}

}  // namespace engine
