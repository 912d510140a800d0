// ./play with the real programs.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "tests/support/paths.h"

namespace thornvale {
namespace {

namespace fs = std::filesystem;

TEST(Play, StartsTheSandboxAndTheGameOnItsOwnSaveAndStopsBoth) {
  const ScratchFolder save;
  const fs::path root = fs::canonical(BuildFolder() / "content").parent_path();
  std::vector<std::string> words = {"env",         "THORNVALE_BUILD=" + BuildFolder().string(),
                                    root / "play", "--data-dir",
                                    save.Path(),   "--headless"};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t play = 0;
  ASSERT_EQ(posix_spawnp(&play, "env", nullptr, nullptr, arguments.data(), environ), 0);

  const fs::path gameFile = save.Path() / "Resources/Version.txt";
  for (int i = 0; i < 6000 && !exists(gameFile); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(exists(gameFile));
  EXPECT_TRUE(exists(save.Path() / "sandbox/endpoints.ini"));

  kill(play, SIGTERM);
  waitpid(play, nullptr, 0);
  EXPECT_FALSE(exists(save.Path() / "sandbox/endpoints.ini")) << "the sandbox still runs";
}

}  // namespace
}  // namespace thornvale
