/*
 * Sends ordinary log calls through the engine and checks what the file writer and the on-screen
 * console make of them. StartLog adds the writer and runs its first frames, so a test that wants
 * an old file or another path arranges that beforehand. The file is read after further frames have
 * run, while the console is read straight after the call.
 */
#include <fstream>
#include <sstream>

#include "devtools/debug_console.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "tests/support/paths.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class DebugConsoleTest : public UiTest {
 protected:
  std::string FileText() {
    std::ifstream file(outpath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  Handle<OutDebug> StartLog() {
    const Handle<OutDebug> log = Node::Create("Log")->Add<OutDebug>();
    // Set before the first frames run, so the component starts up with the scratch path.
    log->outpath = outpath;
    Frames();
    return log;
  }

  ScratchFolder folder;
  std::filesystem::path outpath = folder.Path() / "ANDROID/outLog.txt";
};

TEST_F(DebugConsoleTest, EachRunWritesAFreshFileOfEveryKindOfLine) {
  std::filesystem::create_directories(outpath.parent_path());
  std::ofstream(outpath) << "the last run\n";
  StartLog();
  EXPECT_EQ(FileText(), "");

  engine::LogInfo("planted");
  engine::LogWarning("warehouse nearly full");
  Frames();
  EXPECT_EQ(FileText(), "planted\nwarehouse nearly full\n");
}

// The folder is made at the start; a file that still cannot be written keeps its lines, and no
// more than a bounded number, however long it fails.
TEST_F(DebugConsoleTest, AnUnwritableFileKeepsItsLinesWithinABound) {
  outpath = folder.Path() / "ANDROID";  // A folder, where the file should be.
  const Handle<OutDebug> log = StartLog();
  std::filesystem::create_directories(outpath);
  for (size_t i = 0; i < OutDebug::kMostPending + 5; ++i)
    engine::LogInfo("line " + std::to_string(i));
  Frames(3);
  EXPECT_EQ(log->Pending().size(), OutDebug::kMostPending);
  EXPECT_EQ(log->Pending().front(), "line 5");
}

TEST_F(DebugConsoleTest, TheConsoleCutsLongLinesAndKeepsTheLastFifty) {
  const Handle<ConsoleToScreen> console = Node::Create("Console")->Add<ConsoleToScreen>();
  Frames();
  const struct {
    std::string message;
    std::vector<size_t> lengths;
  } cases[] = {
      {std::string(250, 'a'), {120, 120, 10}},
      {std::string(240, 'b'), {120, 120}},
      {"one\ntwo\nthree", {3, 3, 5}},
      {"", {0}},
  };
  for (const auto& [message, lengths] : cases) {
    // Counting from here works only while nothing is dropped: the four cases add 3, 2, 3 and 1
    // lines, nine in all. An exact multiple of 120 leaves no empty remainder, yet an empty message
    // still takes a line.
    const size_t before = console->Lines().size();
    engine::LogInfo(message);
    std::vector<size_t> added;
    for (size_t i = before; i < console->Lines().size(); ++i)
      added.push_back(console->Lines()[i].size());
    EXPECT_EQ(added, lengths) << message;
  }

  // Sixty more lines push out the nine above and the first ten of these, so message 11 is the
  // oldest kept.
  for (int i = 1; i <= 60; ++i) engine::LogInfo("message " + std::to_string(i));
  ASSERT_EQ(console->Lines().size(), ConsoleToScreen::maxLines);
  EXPECT_EQ(console->Lines().front(), "message 11");
  EXPECT_TRUE(console->Text().ends_with("message 59\nmessage 60"));

  console->GetNode()->SetActive(false);
  engine::LogInfo("unseen");
  console->GetNode()->SetActive(true);
  EXPECT_EQ(console->Lines().back(), "message 60");
}

}  // namespace
}  // namespace thornvale
