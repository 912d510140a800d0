/*
 * Splits a login between two places: the token goes to the protected store under the record's tag,
 * the rest into the device record as JSON, and a load joins them again.
 */
#include "core/storage_service.h"

#include "engine/base/text.h"
#include "engine/device/protected_store.h"

namespace thornvale {

bool IStorageService::TrySetFlag(StorageTag tag) {
  if (UserHas(tag)) return false;
  UserSave(tag, true);
  return true;
}

void IStorageService::ConfigureSave(const StorageName& tag, AutoUserInfo login) {
  if (IsBlank(tag)) return;
  if (login.Token.empty()) {
    ProtectedStore::Delete(tag);
  } else {
    // The exchange leaves this copy's token empty, so the JSON written below does not carry it.
    ProtectedStore::Set(tag, std::exchange(login.Token, {}));
  }
  WriteDevice(tag, JSON::Encode(login));
}

// A record from before the protected store still holds its token.
void IStorageService::RestoreToken(const std::string& tag, AutoUserInfo& login) {
  if (login.Token.empty()) login.Token = ProtectedStore::Get(tag).value_or("");
}

}  // namespace thornvale
