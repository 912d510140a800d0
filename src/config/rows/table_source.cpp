/*
 * Reads a whole file from the folder into a buffer of the file's size. A missing file throws from
 * file_size, and an incomplete read throws below.
 */
#include "config/rows/table_source.h"

#include <fstream>
#include <stdexcept>

namespace thornvale {

std::vector<uint8_t> FolderTableSource::Load(const std::string& path) {
  const std::filesystem::path fullPath = _folder / path;
  std::vector<uint8_t> bytes(std::filesystem::file_size(fullPath));
  std::ifstream file(fullPath, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + fullPath.string());
  }
  return bytes;
}

}  // namespace thornvale
