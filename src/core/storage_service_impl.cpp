/*
 * Holds the current player's record and the device's record in memory as JSON objects, loads each
 * from the preferences when first needed, and writes the whole record back after a change. Reads
 * and writes go through UserInfo and ConfigureData, which make sure that the right record is
 * loaded before it is touched. The player's record follows the player id, which is asked for at
 * each access, so a change of player needs no call here.
 */
#include "core/storage_service_impl.h"

#include <algorithm>

#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/text.h"
#include "engine/device/preferences.h"
#include "engine/device/protected_store.h"
#include "player/user_data_module.h"

namespace thornvale {
namespace {

constexpr const char* UidTag = "UID";
constexpr const char* ConfigureTag = "configure";

// Empty when nothing readable is stored.
JsonValue LoadRecord(const std::string& key) {
  const JsonValue record = JSON::Decode<JsonValue>(Preferences::GetString(key));
  // An empty object, not null, stands for a missing record, so ConfigureData does not take it for
  // one that is still to be loaded.
  return record.is_object() ? record : JsonValue::object();
}

void StoreRecord(const std::string& key, const JsonValue& record) {
  Preferences::SetString(key, record.dump());
  Preferences::Save();
}

bool IsRecordOf(const JsonValue& record, const std::string& key) {
  // ReadUser takes each member as a string, so a record with a member of another type is refused
  // as a whole, as is one whose UID member names another key.
  return std::ranges::all_of(record, &JsonValue::is_string) && record.value(UidTag, "") == key;
}

bool CanStore(const std::string& tag, const std::string& text) {
  if (IsBlank(tag)) return false;
  // An empty text means that the value could not be encoded. The tag must be encodable too, as it
  // becomes a member name in the record.
  if (!text.empty() && !JSON::Encode(tag).empty()) return true;
  Log::Error("the value for \"" + tag + "\" cannot be stored; the earlier one is kept");
  return false;
}

}  // namespace

// The services start before there is any player.
int64_t StorageServiceImpl::LoggedInUid() {
  const auto users = GameApp::Resolve<IUserDataModule>();
  // Without a user module the id is 0, so values go to the record "user_0".
  return users ? users->UiD : 0;
}

JsonValue& StorageServiceImpl::UserInfo() {
  const std::string key = GETUserTag(_playerId());
  // Replacing the cached record loses nothing, because WriteUser and UserDelete store their
  // changes at once.
  if (key != _userKey) {
    _userKey = key;
    _userInfo = LoadRecord(key);
    if (!IsRecordOf(_userInfo, key)) _userInfo = {{UidTag, key}};
  }
  return _userInfo;
}

JsonValue& StorageServiceImpl::ConfigureData() {
  if (_configureData.is_null()) _configureData = LoadRecord(ConfigureTag);
  return _configureData;
}

std::optional<std::string> StorageServiceImpl::ReadUser(const std::string& tag) {
  const JsonValue& record = UserInfo();
  if (IsBlank(tag) || !record.contains(tag)) return std::nullopt;
  return record.at(tag).get<std::string>();
}

void StorageServiceImpl::WriteUser(const std::string& tag, const std::string& text) {
  if (!CanStore(tag, text)) return;
  // UserInfo must run before the store below: it brings _userKey and _userInfo to the present
  // player.
  UserInfo()[tag] = text;
  StoreRecord(_userKey, _userInfo);
}

void StorageServiceImpl::UserDelete(const StorageName& tag) {
  if (UserInfo().erase(std::string(tag)) > 0) StoreRecord(_userKey, _userInfo);
}

std::optional<std::string> StorageServiceImpl::ReadDevice(const std::string& tag) {
  Log::Debug("ConfigureLoad " + tag);
  const JsonValue& record = ConfigureData();
  if (!record.contains(tag)) return std::nullopt;
  // The value lies in the record as JSON, so it is turned back into the text that the loading
  // templates decode.
  return record.at(tag).dump();
}

void StorageServiceImpl::WriteDevice(const std::string& tag, const std::string& text) {
  if (!CanStore(tag, text)) return;
  ConfigureData()[tag] = JSON::Decode<JsonValue>(text);
  StoreRecord(ConfigureTag, _configureData);
}

void StorageServiceImpl::ConfigDelete(const StorageName& tag) {
  const std::string key = tag;
  JsonValue& record = ConfigureData();
  if (!record.contains(key)) return;
  // A Token member marks a login, whose token is kept in the protected store under the same key
  // and has to go with it.
  if (record.at(key).contains("Token")) ProtectedStore::Delete(key);
  record.erase(key);
  StoreRecord(ConfigureTag, record);
}

void StorageServiceImpl::DeleteAll() {
  // No player's key is empty, so the next access finds a different key and loads afresh; the null
  // below does the same for the device record.
  _userKey.clear();
  _configureData = nullptr;
  ProtectedStore::DeleteAll();
  Preferences::DeleteAll();
  Preferences::Save();
}

}  // namespace thornvale
