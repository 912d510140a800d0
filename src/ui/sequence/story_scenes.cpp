/*
 * Keeps each story mark in a function's own static and hands out a reference, so callers read and
 * write the same value.
 */
#include "ui/sequence/story_scenes.h"

#include "engine/base/run_local.h"

namespace thornvale::StoryScenes {

bool& Playing() {
  static constinit engine::RunLocal<bool> playing;
  return *playing;
}

bool& Movie() {
  static constinit engine::RunLocal<bool> movie;
  return *movie;
}

int64_t& LastSeen() {
  static constinit engine::RunLocal<int64_t> time;
  return *time;
}

}  // namespace thornvale::StoryScenes
