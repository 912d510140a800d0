#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

// Reads data files, those of the hot-update folder before the packaged ones, and keeps them.
class DataLoader : public RefCounted {
 public:
  // Whether there is a file at a full path below either root.
  static bool Exists(std::string_view path);

  // Throws when neither root has the file.
  const std::vector<uint8_t>& LoadData(const std::string& path);
  // Takes a frame, unless the file has been read before.
  Task<std::vector<uint8_t>> LoadDataAsync(std::string path);

 private:
  std::unordered_map<std::string, std::vector<uint8_t>> _cacheBytes;
};

}  // namespace thornvale
