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

// The path is made canonical first, so if the build folder's content is a link, the parent is that
// of the folder it leads to.
fs::path ProjectRoot() { return fs::canonical(BuildFolder() / "content").parent_path(); }

// Takes the words by value because the argument array points into them and must end in a null
// pointer. Returns 0 when nothing was started, which is no child's id.
pid_t Spawn(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
    return 0;
  return child;
}

// Blocks until the child ends; one that was killed by a signal has no exit code and gives -1.
int ExitStatus(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Play, StartsTheSandboxAndTheGameOnItsOwnSaveAndStopsBoth) {
  const ScratchFolder save;
  const pid_t play = Spawn({"env", "THORNVALE_BUILD=" + BuildFolder().string(),
                            ProjectRoot() / "play", "--data-dir", save.Path(), "--headless"});
  ASSERT_NE(play, 0);

  const fs::path gameFile = save.Path() / "Resources/Version.txt";
  // Polls for up to a minute, 6000 times 10 ms, and goes on as soon as the file is there.
  for (int i = 0; i < 6000 && !exists(gameFile); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(exists(gameFile));
  EXPECT_TRUE(exists(save.Path() / "sandbox/endpoints.ini"));

  // The wait must come before the last check: the endpoints file has to be gone by the time play
  // itself has ended.
  kill(play, SIGTERM);
  waitpid(play, nullptr, 0);
  EXPECT_FALSE(exists(save.Path() / "sandbox/endpoints.ini")) << "the sandbox still runs";
}

// A fresh save in a real window under Xvfb, the agreement taken with the mouse, over HTTPS.
TEST(Play, BringsAFreshSaveToTheIslandInAWindow) {
  const ScratchFolder save;
  const pid_t run =
      Spawn({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24",
             ProjectRoot() / "tests/app/see_the_island.sh", BuildFolder(), save.Path()});
  ASSERT_NE(run, 0);
  EXPECT_EQ(ExitStatus(run), 0) << "see the game's log above";
  EXPECT_FALSE(exists(save.Path() / "sandbox/endpoints.ini")) << "the sandbox still runs";
}

}  // namespace
}  // namespace thornvale
