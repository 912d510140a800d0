#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/auto_user_info.h"
#include "core/prelude.h"
#include "core/storage_tag.h"
#include "util/json.h"

namespace thornvale {

// The key of a stored value: a StorageTag or any text. Nothing is stored under a blank one.
struct StorageName : std::string {
  StorageName(StorageTag tag) : std::string(EnumName(tag)) {}
  StorageName(const std::convertible_to<std::string_view> auto& text) : std::string(text) {}
};

// Small values kept on the device: one record for each player ("User") and one for the device
// itself
// ("Configure"). Every change is on disk when its call returns. A value is anything JSON can write.
//
// A load gives the fallback when nothing is stored, and T's zero value when what is stored is no T.
class IStorageService {
 public:
  virtual ~IStorageService() = default;

  bool UserHas(const StorageName& tag) { return ReadUser(tag).has_value(); }
  template <class T>
  void UserSave(const StorageName& tag, const T& value) {
    WriteUser(tag, JSON::Encode(value));
  }
  template <class T>
  T UserLoad(const StorageName& tag, T fallback = {}) {
    const std::optional<std::string> text = ReadUser(tag);
    return text ? JSON::Decode<T>(*text) : fallback;
  }
  std::string UserLoad(const StorageName& tag, const char* fallback) {
    return UserLoad<std::string>(tag, fallback);
  }
  virtual void UserDelete(const StorageName& tag) = 0;
  // Sets a flag that is set only once for each player; says whether this was the time.
  bool TrySetFlag(StorageTag tag);

  bool ConfigureHas(const StorageName& tag) { return ReadDevice(tag).has_value(); }
  template <class T>
  void ConfigureSave(const StorageName& tag, const T& value) {
    WriteDevice(tag, JSON::Encode(value));
  }
  void ConfigureSave(const StorageName& tag, AutoUserInfo login);
  template <class T>
  T ConfigureLoad(const StorageName& tag, T fallback = {}) {
    const std::optional<std::string> text = ReadDevice(tag);
    if (!text) return fallback;
    T value = JSON::Decode<T>(*text);
    if constexpr (std::is_same_v<T, AutoUserInfo>) RestoreToken(tag, value);
    return value;
  }
  std::string ConfigureLoad(const StorageName& tag, const char* fallback) {
    return ConfigureLoad<std::string>(tag, fallback);
  }
  virtual void ConfigDelete(const StorageName& tag) = 0;

  // The account reset: every preference goes, those of other players too.
  virtual void DeleteAll() = 0;

 private:
  // Values as JSON text; an empty one could not be encoded.
  virtual std::optional<std::string> ReadUser(const std::string& tag) = 0;
  virtual void WriteUser(const std::string& tag, const std::string& text) = 0;
  virtual std::optional<std::string> ReadDevice(const std::string& tag) = 0;
  virtual void WriteDevice(const std::string& tag, const std::string& text) = 0;

  static void RestoreToken(const std::string& tag, AutoUserInfo& login);
};

}  // namespace thornvale
