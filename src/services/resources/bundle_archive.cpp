/*
 * Unpacks a zip archive held in memory into a map of paths and contents, and hands these to the
 * engine's content. Mounting starts only after the whole archive has been read, so an error
 * halfway through leaves the content as it was.
 */
#include "services/resources/bundle_archive.h"

#include <zip.h>

#include "engine/assets/content.h"

namespace thornvale {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(const std::string& bytes) {
  // The 0 leaves the buffer with the caller and nothing is copied, so the bytes must outlive the
  // archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (!archive) {
    // Only a successful open takes over the source; after a failure it still has to be freed here.
    zip_source_free(source);
    throw std::runtime_error("The bundle is not a zip archive.");
  }
  return {archive, &zip_discard};
}

std::string ReadEntry(zip_t* archive, zip_uint64_t index) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                &zip_fclose);
  std::string bytes;
  std::array<char, 16384> buffer;
  while (true) {
    // A file that cannot be opened counts as a failed read. Zero marks the end, so an empty file
    // gives an empty string.
    const zip_int64_t count = file ? zip_fread(file.get(), buffer.data(), buffer.size()) : -1;
    if (count < 0) throw std::runtime_error("The bundle is damaged.");
    if (count == 0) return bytes;
    bytes.append(buffer.data(), count);
  }
}

}  // namespace

std::map<std::string, std::string> ReadBundleArchive(const std::string& bytes) {
  const Archive archive = OpenArchive(bytes);
  std::map<std::string, std::string> files;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    const char* name = zip_get_name(archive.get(), i, 0);
    // Names that end in a slash are folders and have no content to read.
    if (name && !std::string_view(name).ends_with('/')) files[name] = ReadEntry(archive.get(), i);
  }
  return files;
}

void MountBundleArchive(const std::string& bytes) {
  for (auto& [path, content] : ReadBundleArchive(bytes)) {
    engine::Content::AddFile(path, std::move(content));
  }
}

}  // namespace thornvale
