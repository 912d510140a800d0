// The sandbox as a program of its own, over real HTTPS.
#include <INIReader.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/device/curl_transport.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/listener.h"
#include "tests/support/paths.h"
#include "tests/support/wire_client.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;

// Runs the built program as a child process on a scratch data folder and talks to it through curl.
// A _process of 0 means that no child is left to stop.
class SandboxProgram : public testing::Test {
 protected:
  // A failed ASSERT leaves a test before its own Stop, so the child is killed and reaped here,
  // before the members, the folder among them, are destroyed.
  ~SandboxProgram() override {
    if (_process) Stop(SIGKILL);
  }

  void Spawn(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), {thornvale::BuildFolder() / "thornvale_sandbox",
                                         "--data-dir", folder.Path(), "--exit-with-parent"});
    // The pointers borrow the strings' storage, so arguments must not change from here until the
    // spawn. The null ends the list, as posix_spawn requires.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&_process, pointers[0], nullptr, nullptr, pointers.data(), environ), 0);
  }

  void Start(std::vector<std::string> arguments = {}) {
    const auto endpoints = folder.Path() / "endpoints.ini";
    // A second Start would otherwise find the file of the process before it and go on with that
    // one's port.
    std::filesystem::remove(endpoints);
    Spawn(std::move(arguments));
    // Waits at most a minute, 6000 rounds of 10 ms, for the program to write its endpoints.
    for (int i = 0; i < 6000 && !exists(endpoints); ++i) std::this_thread::sleep_for(10ms);
    const INIReader settings(endpoints.string());
    _address = "https://127.0.0.1:" + settings.Get("server", "server_port", "");
    engine::Http::SetTransport(engine::MakeCurlTransport(settings.Get("server", "ca_file", "")));
  }

  // Gives the exit status. The signal 0 only waits.
  int Stop(int signal) {
    int status = 0;
    kill(_process, signal);
    // The id is cleared as it is handed over, so the destructor never signals a process already
    // reaped. The status is the raw one of waitpid: 0 means an exit with code 0, and a death by
    // signal gives another value.
    waitpid(std::exchange(_process, 0), &status, 0);
    return status;
  }

  engine::Ref<engine::HttpTransfer> Begin(const HttpRequest& request,
                                          engine::HttpHeaders headers = {}) {
    // Sends without waiting for the reply. The one Poll sets the transfer going, since a caller
    // that drops the result polls no further; Finish polls on to the end.
    const auto transfer =
        engine::Http::Send({request.method, _address + request.path, headers, request.body});
    engine::Http::Poll();
    return transfer;
  }

  static HttpReply Finish(const engine::Ref<engine::HttpTransfer>& transfer) {
    for (; !transfer->IsDone(); std::this_thread::sleep_for(1ms)) engine::Http::Poll();
    return {transfer->Status(), transfer->Body()};
  }

  thornvale::ScratchFolder folder;
  // The address is read at each request, so the same signed-in client carries on after a second
  // Start, whatever port that one has.
  WireClient client{[this](const HttpRequest& request) { return Finish(Begin(request)); }};

 private:
  pid_t _process = 0;
  std::string _address;
};

TEST_F(SandboxProgram, KilledInMidPlayItKeepsEveryAcknowledgedChange) {
  Start();
  const int opening = TotalOf(client.LogIn(), kCoins);
  HttpRequest acknowledged;
  for (int i = 0; i < 10; ++i) {
    acknowledged = client.Wrap(101, Gift({{kCoins, 1}}));
    ASSERT_EQ(TotalOf(client.Send(acknowledged), kCoins), opening + i + 1);
  }
  const HttpRequest underWay = client.Wrap(101, Gift({{kCoins, 100}}));
  // The kill may come before or after the server applies this gift. Sent again below, it must
  // count once in either case: ten gifts of 1 and one of 100 make 110.
  Begin(underWay);
  Stop(SIGKILL);

  Start();
  EXPECT_EQ(TotalOf(client.Send(underWay), kCoins), opening + 110);
  // The acknowledged one is told its first reply again, as it was.
  EXPECT_EQ(TotalOf(client.Send(acknowledged), kCoins), opening + 10);
  EXPECT_EQ(Stop(SIGTERM), 0);
}

// The developers' command tool, run beside the game on a tester's save, reads the sandbox's
// settings and key from the data folder and speaks for the player signed in there.
TEST_F(SandboxProgram, TheCommandToolBringsTheSignedInPlayerToALaterDayAndLevel) {
  Start({"--all-developers"});
  const int64_t before = client.LogIn()->unixTime;
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(folder.Path() / "developer.key").permissions(),
            perms::owner_read | perms::owner_write);
  // The build folder's content is a link into the source tree, and the tools folder is found
  // beside its target.
  const auto source = std::filesystem::read_symlink(thornvale::BuildFolder() / "content");
  const std::string command = fmt::format(
      "python3 {} --data-dir {} level 30 days 40 item 5124006 3 guide done > {}/said 2>&1",
      (source.parent_path() / "tools/sandbox_commands.py").string(), folder.Path().string(),
      folder.Path().string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream said(folder.Path() / "said");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(said), {}),
            "done: level 30; days 40; item 5124006 3; guide done\n"
            "the beginner guide ends when the game is started again\n");

  // Any reply carries the server's time, and this one also brings the player's record with the new
  // level. Forty days are 40 times 86,400,000 ms.
  const auto next = client.Ask(Gift({{kCoins, 1}}));
  EXPECT_GE(next->unixTime, before + 40 * 86'400'000LL);
  ASSERT_FALSE(next->updates->user.empty());
  EXPECT_EQ(next->updates->user.front()->level, 30);
  EXPECT_EQ(Stop(SIGTERM), 0);
}

TEST_F(SandboxProgram, ServesTheRestOfADownload) {
  std::filesystem::create_directory(folder.Path() / "downloads");
  // The temporary stream closes at the end of this statement, so the pack is whole before the
  // program starts.
  std::ofstream(folder.Path() / "downloads/pack") << "0123456789";
  Start();
  const HttpReply rest = Finish(Begin({"GET", "/downloads/pack"}, {{"Range", "bytes=6-"}}));
  EXPECT_EQ(rest.status, 206);
  EXPECT_EQ(rest.body, "6789");
}

TEST_F(SandboxProgram, FailsWhenItsPortIsTaken) {
  const Listener other(Listener::kAnyPort, std::nullopt,
                       [](const HttpRequest&) { return HttpReply(); });
  // Start would wait a minute for endpoints here, so the test spawns the program and lets it end
  // by itself. The listener holds the port until the test is over.
  Spawn({"--second-port", std::to_string(other.Port())});
  const int status = Stop(0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

}  // namespace
}  // namespace sandbox
