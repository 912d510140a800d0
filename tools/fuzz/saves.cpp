// The first byte chooses a file of the save, and the rest is what a crash or another program left
// in it. The client starts from whatever it finds, and what it writes then is what it reads next.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/device/protected_store.h"
#include "sdk/notifications/desktop_notifications.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string name = fs::temp_directory_path() / "fuzz-saves-XXXXXX";
    if (!mkdtemp(name.data())) std::abort();
    return fs::path(name);
  }();
  return folder;
}

// A fresh run on the same folder, as the next start of the client.
void StartAgain() {
  engine::EndRun();
  engine::SetDataFolder(Folder());
  engine::SetConsoleLogLevel(engine::LogKind::kException);
}

void Require(bool holds) {
  if (!holds) std::abort();
}

void Preferences() {
  engine::Preferences::GetString("language");
  engine::Preferences::GetInt("music");
  engine::Preferences::GetFloat("volume");
  engine::Preferences::SetString("fuzz", "kept");
  engine::Preferences::Save();
  StartAgain();
  Require(engine::Preferences::GetString("fuzz") == "kept");
}

void Secrets() {
  engine::ProtectedStore::Get("LoginToken");
  engine::ProtectedStore::Set("fuzz", "kept");
  StartAgain();
  Require(engine::ProtectedStore::Get("fuzz") == "kept");
}

void DeviceId() {
  const std::string id = engine::Device::UniqueId();
  StartAgain();
  Require(engine::Device::UniqueId() == id);
}

// A log keeps its whole lines and gains whole lines after them.
void Log() {
  const fs::path log = Folder() / "records.jsonl";
  const std::string before = engine::ReadWholeFile(log).value_or("");
  const std::string line = R"({"fuzz":1})";
  engine::AppendLine(log, line);
  const std::string whole = before.substr(0, before.rfind('\n') + 1);
  Require(engine::ReadWholeFile(log) == whole + line + '\n');
}

// A new notification joins what was scheduled, or replaces one of its id.
void Notifications() {
  const size_t before = thornvale::DesktopNotifications::Scheduled().size();
  const int id = thornvale::DesktopNotifications::Send({.title = "fuzz"}, "fuzz");
  StartAgain();
  const auto scheduled = thornvale::DesktopNotifications::Scheduled();
  Require(!scheduled.empty() && scheduled.size() <= before + 1);
  Require(scheduled.back().id == id && scheduled.back().notification.title == "fuzz");
}

struct SaveFile {
  const char* name;
  void (*read)();
};

constexpr SaveFile kFiles[] = {{"preferences.json", Preferences},
                               {"secrets.json", Secrets},
                               {"device_id", DeviceId},
                               {"records.jsonl", Log},
                               {"phone/notifications.json", Notifications}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  StartAgain();
  fs::remove_all(Folder());
  fs::create_directories(Folder());
  const SaveFile& file = kFiles[data[0] % std::size(kFiles)];
  fs::create_directories((Folder() / file.name).parent_path());
  std::ofstream(Folder() / file.name, std::ios::binary)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  file.read();
  engine::EndRun();
  return 0;
}
