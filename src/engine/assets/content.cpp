/*
 * Keeps an index from lower-case paths to the files that have them, and answers questions about
 * content from that index. Adding a root walks its folder once and records where the files are;
 * their bytes are read from disk again at each request. The order within a list of entries is the
 * order of precedence, so reading, locating and spelling take the front one. Because the map is
 * sorted, listing a folder or finding extensions is a walk from lower_bound over the keys that
 * share a prefix.
 */
#include "engine/assets/content.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/run_local.h"
#include "engine/base/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Entry {
  std::string path;  // As it is spelled.
  fs::path file;     // Empty for one in memory.
  std::string bytes;
};

// By lower-case path, the winning entry first. Only indexed files can be read, so no path leads
// out of the roots.
RunLocal<std::map<std::string, std::vector<Entry>>> index;

std::string KeyOf(std::string_view path) { return ToLower(Replace(path, "\\", "/")); }

// The closing slash keeps "kit" from matching "kitchen/a.xml". An empty folder stays empty, a
// prefix that every key has.
std::string FolderKeyOf(std::string_view folder) {
  const std::string key = KeyOf(folder);
  return key.empty() || key.ends_with('/') ? key : key + '/';
}

void IndexRoot(const fs::path& folder, bool first) {
  std::error_code absent;
  // Joining with "" adds the closing separator, so the cut leaves a relative path: below
  // "/game/base" the prefix is 11 long and "/game/base/Kit/a.xml" becomes "Kit/a.xml".
  const size_t prefix = (folder / "").native().size();
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder, absent)) {
    if (!item.is_regular_file()) continue;
    const std::string path = item.path().native().substr(prefix);
    std::vector<Entry>& entries = (*index)[KeyOf(path)];
    // A root that is added again replaces its own entries instead of doubling them, and they take
    // the place in the order that this call gives.
    std::erase_if(entries, [&](const Entry& entry) { return entry.file == item.path(); });
    entries.insert(first ? entries.begin() : entries.end(), Entry{path, item.path(), {}});
  }
}

// Null when nothing has the path. A list that is found holds at least one entry, since the code
// that creates or prunes a list inserts into it right after; callers rely on that when they take
// front().
const std::vector<Entry>* EntriesOf(std::string_view path) {
  const auto found = index->find(KeyOf(path));
  return found == index->end() ? nullptr : &found->second;
}

// None when the file can no longer be opened, as when it was deleted after indexing.
std::optional<std::string> BytesOf(const Entry& entry) {
  if (entry.file.empty()) return entry.bytes;
  const std::ifstream stream(entry.file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

}  // namespace

std::vector<fs::path> Content::DefaultRoots() {
  const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
  std::vector<fs::path> roots;
  std::error_code absent;
  // Without a content folder this is an empty path, the loop below finds nothing, and packed/ is
  // the only root.
  const fs::path content = fs::canonical(home / "content", absent);
  for (const fs::directory_entry& item : fs::directory_iterator(content, absent)) {
    if (item.is_directory()) roots.push_back(item.path());
  }
  // A directory is walked in no particular order, but the order of the roots decides which file
  // wins, so it has to be fixed here.
  std::ranges::sort(roots);
  roots.push_back(home / "packed");
  return roots;
}

void Content::AddRoot(const fs::path& folder) { IndexRoot(folder, false); }

void Content::AddRootFirst(const fs::path& folder) { IndexRoot(folder, true); }

void Content::AddFile(std::string_view path, std::string bytes) {
  std::vector<Entry>& entries = (*index)[KeyOf(path)];
  entries.insert(entries.begin(), Entry{std::string(path), {}, std::move(bytes)});
}

bool Content::Exists(std::string_view path) { return EntriesOf(path) != nullptr; }

std::optional<std::string> Content::Read(std::string_view path) {
  const std::vector<Entry>* entries = EntriesOf(path);
  return entries ? BytesOf(entries->front()) : std::nullopt;
}

fs::path Content::Locate(std::string_view path) {
  const std::vector<Entry>* entries = EntriesOf(path);
  return entries ? entries->front().file : fs::path();
}

std::vector<Content::File> Content::ReadAll(std::string_view path) {
  std::vector<File> files;
  const std::vector<Entry>* entries = EntriesOf(path);
  if (!entries) return files;
  for (const Entry& entry : *entries) {
    std::optional<std::string> bytes = BytesOf(entry);
    if (!bytes) continue;
    files.push_back({entry.file.empty() ? entry.path : entry.file.string(), std::move(*bytes)});
  }
  return files;
}

std::vector<std::string> Content::List(std::string_view folder) {
  const std::string prefix = FolderKeyOf(folder);
  std::vector<std::string> paths;
  for (auto at = index->lower_bound(prefix); at != index->end(); ++at) {
    if (!at->first.starts_with(prefix)) break;
    paths.push_back(at->second.front().path);
  }
  return paths;
}

bool Content::HasFolder(std::string_view folder) {
  const std::string prefix = FolderKeyOf(folder);
  const auto first = index->lower_bound(prefix);
  return first != index->end() && first->first.starts_with(prefix);
}

std::string Content::Spelling(std::string_view path) {
  const std::vector<Entry>* entries = EntriesOf(path);
  return entries ? entries->front().path : std::string(path);
}

// The extensions come from the keys and so are in lower case. The stem "Art/Hero" gives the prefix
// "art/hero.", and "art/hero.png" is cut one character before the prefix ends, which leaves ".png"
// with its dot.
std::vector<std::string> Content::Extensions(std::string_view stem) {
  const std::string prefix = KeyOf(stem) + '.';
  std::vector<std::string> extensions;
  for (auto at = index->lower_bound(prefix); at != index->end(); ++at) {
    if (!at->first.starts_with(prefix)) break;
    extensions.push_back(at->first.substr(prefix.size() - 1));
  }
  return extensions;
}

// Without a slash rfind gives npos, which wraps to 0 when 1 is added, so the whole path is
// returned.
std::string_view LastPathPart(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace engine
