#pragma once

#include <string>
#include <string_view>

namespace engine {

// Small values kept between runs, in the data folder. Changes reach the disk at Save() and when the
// run ends. A value read as another type than it was set with gives the fallback.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // A failure is logged, and the next save tries again.
  static void Save();
};

}  // namespace engine
