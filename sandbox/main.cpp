/*
 * Runs the sandbox as a process: main reads the options into Settings, then Serve brings the
 * server up, waits for a stop signal and clears up. The order in Serve matters. Signals are
 * blocked before the server and listeners are made, the listeners open before the gateway is given
 * their addresses, and the endpoints file is written after that, so a client that finds it has
 * ports to connect to. Requests that arrive early are held on a flag until the gateway is
 * complete.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/rand.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>

#include "sandbox/server/listener.h"
#include "sandbox/server/server.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

struct Settings {
  fs::path dataFolder;
  int port = Listener::kAnyPort;
  int secondPort = Listener::kAnyPort;
  int logPort = Listener::kAnyPort;
  int maintenanceSeconds = 0;
  bool exitWithParent = false;
  std::vector<int64_t> developers;
  bool everyoneIsDeveloper = false;
  // The options fill in a part of it; Serve adds the addresses and the end of maintenance once the
  // ports are known.
  Gateway gateway;
};

// Milliseconds since the Unix epoch. It follows the system clock, so it can jump when that clock
// is set.
int64_t WallClock() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The client's settings for reaching this sandbox. The file appears whole, once the ports are open.
void WriteEndpoints(const fs::path& path, const Certificate& certificate, int port, int secondPort,
                    int logPort) {
  const fs::path draft = path.string() + ".new";
  // The unnamed stream is closed at the end of this statement, so the text is written out before
  // the rename.
  std::ofstream(draft) << fmt::format(
      "[server]\nserver_ip = {0}\nserver_port = {1}\nca_file = {4}\n\n"
      "[server2]\nsecond_server_ip = {0}\nsecond_server_port = {2}\n\n"
      "[log_server]\nlog_server_ip = {0}\nlog_server_port = {3}\n",
      Listener::kHost, port, secondPort, logPort, certificate.certificateFile.string());
  fs::rename(draft, path);
}

// The key that the developers' command tool presents, new at each start and readable only by the
// owner of the data folder, as whoever reads it could change the players' files as well.
std::string WriteDeveloperKey(const fs::path& path) {
  std::array<unsigned char, 24> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no randomness");
  std::string key;
  // Two digits for each byte, padded with a zero: 10 gives 0a, and the 24 bytes give 48
  // characters.
  for (const unsigned char byte : bytes) key += fmt::format("{:02x}", byte);
  const fs::path draft = path.string() + ".new";
  // A draft left by a run that broke off would make O_EXCL fail below. Creating the file anew also
  // puts the owner-only mode in force from the start, as open applies its mode only to a file that
  // it creates.
  fs::remove(draft);
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
  if (file < 0) throw std::runtime_error("cannot write " + draft.string());
  const bool written = write(file, key.data(), key.size()) == static_cast<ssize_t>(key.size());
  close(file);
  // Looked at after the close, so the descriptor is released on this path too.
  if (!written) throw std::runtime_error("cannot write " + draft.string());
  fs::rename(draft, path);
  return key;
}

// Threads started from here on inherit the mask, which leaves these signals to `sigwait`.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(const Settings& settings) {
  const sigset_t stopSignals = BlockStopSignals();
  // The end of the parent arrives as SIGTERM, one of the blocked signals, so it takes the same way
  // out through sigwait.
  if (settings.exitWithParent) prctl(PR_SET_PDEATHSIG, SIGTERM);
  const fs::path& folder = settings.dataFolder;
  const fs::path endpoints = folder / "endpoints.ini";
  const Certificate certificate = Certificate::In(folder);
  // A run that was killed leaves its file behind, naming ports that are no longer its own. It goes
  // before the slower steps, so that clients do not read it meanwhile.
  fs::remove(endpoints);

  std::ofstream clientLog(folder / "client.log");
  Server server({
      .database = folder / "players.sqlite",
      .packedContent = fs::read_symlink("/proc/self/exe").parent_path() / "packed",
      .downloads = folder / "downloads",
      .clock = WallClock,
      .log =
          [&](const Notice& notice) {
            (notice.kind == Notice::Kind::ClientLog ? clientLog : std::cerr)
                << notice.text << std::endl;
          },
      .seed = std::random_device()(),
      .developerKey = WriteDeveloperKey(folder / "developer.key"),
  });

  // The gateway names the ports, so requests wait until they are known.
  std::atomic_flag open;
  const auto handle = [&](const HttpRequest& request) {
    open.wait(false);
    return server.Handle(request);
  };
  // Locals are destroyed in reverse order, so the listeners go before the flag and the server that
  // their handler refers to. Keep them declared after both.
  const Listener first(settings.port, certificate, handle);
  const Listener second(settings.secondPort, certificate, handle);
  // This port has no certificate. Paths outside /Client/ get a 404 at once, without waiting for
  // the flag.
  const Listener logs(settings.logPort, std::nullopt, [&](const HttpRequest& request) {
    return request.path.starts_with("/Client/") ? handle(request) : HttpReply{404};
  });
  server.gateway = settings.gateway;
  server.developers.insert(settings.developers.begin(), settings.developers.end());
  server.everyoneIsDeveloper = settings.everyoneIsDeveloper;
  server.gateway.gameAddresses = first.Address() + "|" + second.Address();
  server.gateway.downloadAddress = first.Address() + (Server::kDownloadsPath + 1);
  // 0 seconds puts the end at this moment, and 90 puts it 90000 milliseconds ahead. Widening
  // before the multiplication keeps a large number of seconds from overflowing an int.
  server.gateway.maintenanceUntil = WallClock() + int64_t{settings.maintenanceSeconds} * 1000;
  // Waiting requests go on from here and may read the gateway, so its fields have to be set above.
  // The flag is set before the notice, as a woken waiter looks at its value again.
  open.test_and_set();
  open.notify_all();

  WriteEndpoints(endpoints, certificate, first.Port(), second.Port(), logs.Port());
  std::cout << "Sandbox ready at " << first.Address() << std::endl;
  int signal = 0;
  // Any of the three signals ends the wait, and which one it was makes no difference.
  sigwait(&stopSignals, &signal);
  fs::remove(endpoints);
}

}  // namespace
}  // namespace sandbox

int main(int argc, char** argv) {
  sandbox::Settings settings;
  CLI::App app("A stand-in for Thornvale's servers, reachable from this machine only.");
  app.add_option("--data-dir", settings.dataFolder, "Where players and the certificate are kept")
      ->required();
  const CLI::Range ports(0, 65535);
  app.add_option("--port", settings.port, "The first line (default: any free port)")->check(ports);
  app.add_option("--second-port", settings.secondPort, "The second line")->check(ports);
  app.add_option("--log-port", settings.logPort, "The log server")->check(ports);
  app.add_option("--maintenance", settings.maintenanceSeconds, "Seconds of maintenance from now");
  app.add_flag("--force-update", settings.gateway.forceUpdate, "Send every client to the store");
  app.add_option("--hot-update", settings.gateway.hotUpdateVersion,
                 "Offer this version, from the folder downloads/");
  app.add_flag("--collect-logs", settings.gateway.collectLogs,
               "Ask clients for their logs, analytics and attribution; logs go to client.log");
  app.add_flag("--exit-with-parent", settings.exitWithParent,
               "Stop when the starting process ends");
  app.add_option("--developer", settings.developers,
                 "A player, by uid, whose developer requests are granted (none by default)");
  app.add_flag("--all-developers", settings.everyoneIsDeveloper,
               "Grant the developer requests of every player of this save, as for a tester");
  // The macro returns from main by itself on a bad option or a request for help, so Serve runs
  // only with options that were accepted.
  CLI11_PARSE(app, argc, argv);
  try {
    sandbox::Serve(settings);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "thornvale_sandbox: " << error.what() << '\n';
    return 1;
  }
}
