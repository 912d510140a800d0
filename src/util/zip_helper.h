#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace thornvale {

// Writes and reads zip archives. Every failure throws; an empty password means none.
class ZIPHelper {
 public:
  using Path = std::filesystem::path;

  // Entries are named by their paths, less the folder of the packaged files.
  static void ZipCompress(const std::vector<Path>& files, const Path& archive);
  static void ZipCompressSingle(const std::string& entryName, const Path& file,
                                const Path& archive);
  // Writes `outputFolder`/`archiveName`.zip, named after the folder when the name is empty.
  // The level runs from 0 (stored) to 9 (smallest).
  static void ZipDirectory(const Path& folder, const Path& outputFolder, int level,
                           std::string archiveName = {}, const std::string& ZipPassWord = {});

  // Extracts with the entries' folders. An entry that would land outside `target` is an error.
  static void UnZip(const Path& archive, const Path& target, const std::string& password,
                    bool overwrite);
  // Extracts every file straight into `target`.
  static void UnzipEx(const Path& archive, const Path& target, const std::string& password,
                      bool overwrite);
};

}  // namespace thornvale
