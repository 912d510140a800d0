/*
 * Decides where data is kept, and replaces files whole or extends them by lines. A whole file is
 * written to a draft beside its target and renamed over it, and RemoveDrafts clears away drafts
 * left by a run that was killed. A line is appended only after an unfinished last line has been
 * cut off. The folder is shared state: unless one is set before, the first call of DataFolder
 * makes a temporary one.
 */
#include "engine/device/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/base/run_local.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
  fs::path data;
  fs::path temporary;
  bool isPlayers = false;

  // Only a folder made by DataFolder is stored in temporary, so one that a caller set is not
  // deleted.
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
  // mkdtemp replaces the Xs in place, so name then holds the real path.
  if (!mkdtemp(name.data())) throw LastError("Cannot make " + name);
  return name;
}

bool WriteAll(int file, std::string_view bytes) {
  // write may take only part of the bytes or be interrupted by a signal; the loop goes on with the
  // rest.
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// mkostemp's share of a draft's name.
constexpr size_t kDraftUniqueChars = 6;

bool IsDraft(const fs::path& path) {
  const std::string name = path.filename().string();
  // The last mark counts; at least one character must stand before it and exactly six after it.
  const size_t mark = name.rfind(kDraftMark);
  return mark != std::string::npos && mark > 0 &&
         name.size() == mark + kDraftMark.size() + kDraftUniqueChars;
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : _path(path), _file(open(path.c_str(), flags, 0600)) {
    if (_file < 0) throw LastError("Cannot open " + path.string());
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(_file); }

  // What follows its last line break goes.
  void DropTornLastLine() {
    struct stat status{};
    if (fstat(_file, &status) != 0) throw LastError("Cannot read " + _path.string());
    // Searches backwards in blocks of up to 4096 bytes. In a file of ab, a line break and cd, the
    // break is found with at = 3, and the file is cut to 5 - 5 + 3 = 3 bytes. A file that ends in
    // a break is left alone, and one without any becomes empty.
    off_t end = status.st_size;
    std::array<char, 4096> block{};
    while (end > 0) {
      const auto size = static_cast<off_t>(std::min<off_t>(end, block.size()));
      if (pread(_file, block.data(), size, end - size) != size)
        throw LastError("Cannot read " + _path.string());
      for (off_t at = size; at > 0; --at) {
        if (block[at - 1] != '\n') continue;
        if (at == size && end == status.st_size) return;
        return Truncate(end - size + at);
      }
      end -= size;
    }
    Truncate(0);
  }

  void Append(std::string_view bytes) {
    if (!WriteAll(_file, bytes)) throw LastError("Cannot write " + _path.string());
  }

 private:
  void Truncate(off_t size) {
    if (ftruncate(_file, size) != 0) throw LastError("Cannot write " + _path.string());
  }

  const fs::path& _path;
  int _file;
};

}  // namespace

fs::path DataFolder() {
  if (folders->data.empty()) folders->data = folders->temporary = MakeTemporaryFolder();
  return folders->data;
}

void SetDataFolder(fs::path folder) {
  fs::create_directories(folder);
  // Absolute, so a later change of the working directory does not move it.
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
  // Set last, as SetDataFolder clears it.
  folders->isPlayers = true;
}

bool IsPlayerDataFolder() { return folders->isPlayers; }

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::error_code ignored;
  std::ifstream file(path, std::ios::binary);
  // On Linux a folder can be opened as a stream too, so the kind is checked. An empty file gives
  // an empty string, not nullopt.
  if (!file || !fs::is_regular_file(path, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // In the target's own folder, so that the rename stays within one file system and replaces the
  // old file in a single step.
  std::string draft = path.string() + std::string(kDraftMark) + "XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) throw LastError("Cannot write " + path.string());
  // Waiting for the disk is only worth it for files that a player would miss after a power cut.
  const bool written = WriteAll(file, bytes) && (!IsPlayerDataFolder() || fdatasync(file) == 0);
  // close stands first so that it runs even when writing failed.
  if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0) return;
  // Taken before unlink, which could overwrite errno.
  const std::system_error error = LastError("Cannot write " + path.string());
  unlink(draft.c_str());
  throw error;
}

void RemoveDrafts(const fs::path& folder) {
  std::error_code error;
  // Gathered first, since removing files during the walk could upset it.
  std::vector<fs::path> drafts;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_regular_file(error) && IsDraft(entry->path())) drafts.push_back(entry->path());
  }
  for (const fs::path& draft : drafts) fs::remove(draft, error);
}

void AppendLine(const fs::path& path, std::string_view line) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  OpenFile file(path, O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC);
  // Otherwise the new line would be joined to the broken one. O_APPEND then puts the write at the
  // end left by the cut.
  file.DropTornLastLine();
  std::string whole(line);
  whole += '\n';
  // In one write, so that a kill cuts at most this line.
  file.Append(whole);
}

void DropTornLastLine(const fs::path& path) {
  std::error_code ignored;
  // Without O_CREAT, and only for a regular file, so a missing one is not made.
  if (fs::is_regular_file(path, ignored)) OpenFile(path, O_RDWR | O_CLOEXEC).DropTornLastLine();
}

}  // namespace engine
