/*
 * Holds the parts of Game that need the complete classes, so that the header gets by with forward
 * declarations and its includers do not pull those classes in.
 */
#include "core/game.h"

#include "config/tab_manager.h"
#include "core/data_manager.h"
#include "net/message_manager.h"
#include "services/localization/localization_service.h"

namespace thornvale {

MessageManager& Game::Net() { return Singleton<MessageManager>::Instance(); }
DataManager& Game::Data() { return DataManager::Instance(); }
TabManager& Game::Tab() { return TabManager::Instance(); }

std::string Game::LocalizeList(std::string_view key, std::span<const FormatArg> args) {
  return LocalizationService()->GetStringList(key, args);
}

}  // namespace thornvale
