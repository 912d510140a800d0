/*
 * Defines the members of the red-dot manager with empty bodies. Registering a type, setting a
 * number or refreshing a path therefore keeps nothing, and no callback is run from here, whatever
 * order the calls come in.
 */
#include "buildings/red/red_manager.h"

namespace thornvale {

RedNode::~RedNode() = default;
RedManager::RedManager() = default;
void RedManager::InitRedTree() {}
void RedManager::Init() {}
void RedManager::Clear() {}
void RedManager::RegisterRedType(const std::string&, RedNum, const std::string&) {}
void RedManager::UnRegister(const std::string&, const std::string&) {}
void RedManager::SetRedCallBack(const std::string&, OnPointNumChange, const std::string&) {}
void RedManager::RemoveCallBack(const std::string&, const std::string&) {}
void RedManager::SetRedNum(const std::string&, int, const std::string&) {}
void RedManager::Refresh(const std::string&, const std::string&) {}
void RedManager::handleEvent(const EventObject&) {}

}  // namespace thornvale
