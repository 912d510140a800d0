/*
 * Loads and saves the whole object through the storage service; both methods must use the same tag
 * to find the same record.
 */
#include "core/auto_user_info.h"

#include "core/game_app.h"
#include "core/storage_service.h"

namespace thornvale {

AutoUserInfo AutoUserInfo::Load() {
  return GameApp::Resolve<IStorageService>()->ConfigureLoad<AutoUserInfo>(
      StorageTag::AutoLoginInfo);
}

void AutoUserInfo::Save() const {
  GameApp::Resolve<IStorageService>()->ConfigureSave(StorageTag::AutoLoginInfo, *this);
}

}  // namespace thornvale
