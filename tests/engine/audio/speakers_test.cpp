#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/speakers.h"

namespace engine {
namespace {

// Where ALSA finds no card, the game opens its sound without a word to the terminal.
TEST(Speakers, OpenWithoutAWordFromTheSoundLibrary) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  testing::internal::CaptureStderr();
  Speakers::Open();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace engine
