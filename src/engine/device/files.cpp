#include "engine/device/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/run_local.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
  fs::path data;
  fs::path temporary;
  bool isPlayers = false;

  ~Folders() {
    std::error_code ignored;
    if (!temporary.empty()) fs::remove_all(temporary, ignored);
  }
};
RunLocal<Folders> folders;

std::system_error LastError(const std::string& what) {
  return {errno, std::generic_category(), what};
}

fs::path MakeTemporaryFolder() {
  std::string name = fs::temp_directory_path() / "engine-data-XXXXXX";
  if (!mkdtemp(name.data())) throw LastError("Cannot make " + name);
  return name;
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

fs::path DataFolder() {
  if (folders->data.empty()) folders->data = folders->temporary = MakeTemporaryFolder();
  return folders->data;
}

void SetDataFolder(fs::path folder) {
  fs::create_directories(folder);
  folders->data = fs::absolute(folder);
  folders->isPlayers = false;
}

void UsePlayerDataFolder(std::string_view application) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const fs::path root = dataHome && dataHome[0] == '/'
                            ? fs::path(dataHome)
                            : fs::path(home ? home : ".") / ".local/share";
  SetDataFolder(root / application);
  folders->isPlayers = true;
}

bool IsPlayerDataFolder() { return folders->isPlayers; }

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::error_code ignored;
  std::ifstream file(path, std::ios::binary);
  if (!file || !fs::is_regular_file(path, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::string draft = path.string() + ".XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) throw LastError("Cannot write " + path.string());
  // Waiting for the disk is only worth it for files that a player would miss after a power cut.
  const bool written = WriteAll(file, bytes) && (!IsPlayerDataFolder() || fdatasync(file) == 0);
  if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0) return;
  const std::system_error error = LastError("Cannot write " + path.string());
  unlink(draft.c_str());
  throw error;
}

}  // namespace engine
