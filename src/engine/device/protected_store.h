#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Secrets such as the login token. They go to the desktop's keyring; where none runs, or the data
// folder is not the player's usual one (as in every test), to a file that only its owner can read.
class ProtectedStore {
 public:
  static std::optional<std::string> Get(std::string_view key);
  static void Set(std::string_view key, std::string_view secret);
  static void Delete(std::string_view key);
  static void DeleteAll();
};

}  // namespace engine
