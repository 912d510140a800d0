/*
 * Reads the command line, turns it into ClientOptions and runs the client, with exit code 1 and a
 * message on stderr when a standard exception comes out of it. Describe binds the options to a
 * CommandLine, and Play translates that into what the client takes. ConnectToWorld is not called
 * directly but handed over as the prepare callback.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/client.h"
#include "core/config_service_impl.h"
#include "engine/base/log.h"
#include "engine/device/curl_transport.h"
#include "engine/device/device.h"
#include "engine/device/files.h"

namespace thornvale {
namespace {

struct CommandLine {
  std::filesystem::path dataFolder;
  std::vector<std::string> settingsFiles;
  std::vector<std::string> settings;
  std::pair<int, int> size = {1920, 1080};
  bool headless = false;
  bool verbose = false;
};

// The parser keeps references to the fields of line, so line must outlive the parsing. An option
// that is not given leaves the field's default.
void Describe(CLI::App& app, CommandLine& line) {
  app.add_option("--data-dir", line.dataFolder,
                 "Where the game keeps its files (default: ~/.local/share/thornvale)");
  app.add_option("--settings", line.settingsFiles,
                 "An INI file that wins over the shipped settings")
      ->check(CLI::ExistingFile);
  app.add_option("--set", line.settings, "One setting that wins over all others")
      ->type_name("SECTION.KEY=VALUE");
  // The range is checked for width and height separately: 1920x1080 passes, 100x1080 is refused.
  app.add_option("--size", line.size, "The size of the screen in pixels")
      ->delimiter('x')
      ->type_name("WIDTHxHEIGHT")
      ->check(CLI::Range(240, 8192));
  app.add_flag("--headless", line.headless, "Run without a window");
  app.add_flag("--verbose", line.verbose, "Print the whole log, not only errors");
}

std::string ReadSettingsFile(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) throw std::runtime_error("cannot read " + path);
  return *text;
}

std::string SettingAsIni(const std::string& setting) {
  const size_t dot = setting.find('.');
  const size_t equals = setting.find('=');
  // Without a dot, find gives npos, which is larger than any position, so this one comparison also
  // refuses a missing section. In "port=1.5" the dot at 6 lies behind the equals sign at 4 and is
  // refused too.
  if (equals == std::string::npos || dot > equals) {
    throw std::invalid_argument("--set takes SECTION.KEY=VALUE, not " + setting);
  }
  return "[" + setting.substr(0, dot) + "]\n" + setting.substr(dot + 1);
}

void ConnectToWorld(const CommandLine& line) {
  SetConsoleLogLevel(line.verbose ? LogKind::kInfo : LogKind::kError);
  if (line.dataFolder.empty()) UsePlayerDataFolder("thornvale");
  Device::ConnectToDesktop();
  // Sees only the overrides in place when the callback runs; without a ca_file the transport gets
  // an empty string.
  const auto authority = ConfigServiceImpl::Overrides().Find("server", "ca_file");
  Http::SetTransport(MakeCurlTransport(authority.value_or("")));
}

void Play(const CommandLine& line) {
  ClientOptions options;
  options.runtime.window = !line.headless;
  options.runtime.title = "Thornvale";
  std::tie(options.runtime.width, options.runtime.height) = line.size;
  options.dataFolder = line.dataFolder;
  options.realTime = true;
  // Files go in first and single settings after them. The help text promises that --set wins, so
  // keep this order.
  for (const std::string& path : line.settingsFiles)
    options.settings.push_back(ReadSettingsFile(path));
  for (const std::string& setting : line.settings)
    options.settings.push_back(SettingAsIni(setting));
  // Captures line by value, so the callback does not depend on the caller's object.
  options.prepare = {kNoOwner, [line] { ConnectToWorld(line); }};
  Client(options).Run();
}

}  // namespace
}  // namespace thornvale

int main(int argc, char** argv) {
  thornvale::CommandLine line;
  CLI::App app("Thornvale, a game of island farming.");
  thornvale::Describe(app, line);
  // On a parse error or a request for help the macro itself returns from main, so Play is not
  // reached.
  CLI11_PARSE(app, argc, argv);
  try {
    thornvale::Play(line);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "thornvale: " << error.what() << '\n';
    return 1;
  }
}
