/*
 * Passes each call on to the RedManager singleton and keeps no state of its own.
 */
#include "buildings/red/red_dots_service.h"

#include "buildings/red/red_manager.h"

namespace thornvale {

void RedDotsService::RegisterRedType(const std::string& redType, Count count,
                                     const std::string& sid) {
  // The count source came in by value, so it is moved on and not used here again.
  RedManager::Instance().RegisterRedType(redType, std::move(count), sid);
}

void RedDotsService::UnRegister(const std::string& redType, const std::string& sid) {
  RedManager::Instance().UnRegister(redType, sid);
}

void RedDotsService::Refresh(const std::string& redType, const std::string& sid) {
  RedManager::Instance().Refresh(redType, sid);
}

}  // namespace thornvale
