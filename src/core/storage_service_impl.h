#pragma once

#include "core/storage_service.h"
#include "core/system_service.h"

namespace thornvale {

// Keeps each record as one JSON object in the preferences. A player's holds its values as JSON
// texts, beside a member that says whose it is; the device's holds the values themselves.
class StorageServiceImpl : public SystemService, public IStorageService {
 public:
  explicit StorageServiceImpl(Callback<int64_t()> playerId = &LoggedInUid)
      : _playerId(std::move(playerId)) {}

  static std::string GETUserTag(int64_t uid) { return "user_" + std::to_string(uid); }

  void UserDelete(const StorageName& tag) override;
  void ConfigDelete(const StorageName& tag) override;
  void DeleteAll() override;

 private:
  std::optional<std::string> ReadUser(const std::string& tag) override;
  void WriteUser(const std::string& tag, const std::string& text) override;
  std::optional<std::string> ReadDevice(const std::string& tag) override;
  void WriteDevice(const std::string& tag, const std::string& text) override;

  static int64_t LoggedInUid();
  // The record of whoever is the player now.
  JsonValue& UserInfo();
  JsonValue& ConfigureData();

  Callback<int64_t()> _playerId;
  std::string _userKey;
  JsonValue _userInfo;
  JsonValue _configureData;
};

}  // namespace thornvale
