#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/parse.h"

namespace thornvale {

// The INI settings, and what the login gateway said about the server and about updates.
class IConfigService {
 public:
  virtual ~IConfigService() = default;

  // Merges a data file into the settings, replacing earlier values. Throws when it is missing,
  // empty or malformed.
  virtual void LoadConfig(const std::string& configPath) = 0;

  // Names are case-sensitive. A missing or unreadable value gives the fallback.
  template <class T>
  T GetValue(std::string_view group, std::string_view key, T fallback = {}) const {
    const std::optional<std::string> text = FindValue(group, key);
    if (!text) return fallback;
    if constexpr (std::is_same_v<T, int>) {
      return TryParseInt(*text).value_or(fallback);
    } else if constexpr (std::is_same_v<T, float>) {
      return TryParseFloat(*text).value_or(fallback);
    } else if constexpr (std::is_same_v<T, bool>) {
      return TryParseBool(*text).value_or(fallback);
    } else {
      static_assert(std::is_same_v<T, std::string>, "A setting is an int, float, bool or string.");
      return *text;
    }
  }
  virtual std::optional<std::string> FindValue(std::string_view group,
                                               std::string_view key) const = 0;

  // Whether the client runs against the production server.
  virtual bool IsPublish() const = 0;
  virtual void SetServerType(int serverType) = 0;
  virtual int GetServerType() const = 0;
  // When an update begins to be suggested, and to be required; and the reward text for making it.
  virtual void SetUpdateWeakTime(int64_t time) = 0;
  virtual int64_t GetUpdateWeakTime() const = 0;
  virtual void SetUpdateMustTime(int64_t time) = 0;
  virtual int64_t GetUpdateMustTime() const = 0;
  virtual void SetUpdateReward(std::string reward) = 0;
  virtual std::string GetUpdateReward() const = 0;
};

}  // namespace thornvale
