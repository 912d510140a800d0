// Reads the input as a settings file over the built-in one. A text that is refused leaves the
// settings as they were; one that is taken can be read back key by key, as each type of setting.

#include <cstdlib>
#include <string>

#include "core/ini_config_helper.h"
#include "engine/base/errors.h"
#include "engine/base/parse.h"

namespace {

constexpr char kBuiltIn[] = "[server]\nserver_ip = 127.0.0.1\nserver_port = 443\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  thornvale::IniConfigHelper settings;
  settings.LoadConfig(kBuiltIn);
  try {
    settings.LoadConfig(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const engine::FormatError&) {
    if (settings.Find("server", "server_ip") != "127.0.0.1") std::abort();
    return 0;
  }
  const std::optional<std::string> port = settings.Find("server", "server_port");
  if (!port) std::abort();
  engine::TryParseInt(*port);
  engine::TryParseFloat(*port);
  engine::TryParseBool(*port);
  return 0;
}
