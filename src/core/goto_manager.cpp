/*
 * Keeps one pending view and its argument in a shared instance. A setter overwrites what was
 * waiting, and a getter leaves None or an empty payload behind, so a second read finds nothing.
 */
#include "core/goto_manager.h"

#include <utility>

#include "core/singleton.h"

namespace thornvale {
namespace {

struct Target : Singleton<Target> {
  GameFunc view = GameFunc::None;
  Payload data;
};

}  // namespace

void GotoManager::SetViewName(GameFunc view) { Target::Instance().view = view; }
GameFunc GotoManager::ViewName() { return std::exchange(Target::Instance().view, GameFunc::None); }
void GotoManager::SetGotoData(Payload data) { Target::Instance().data = std::move(data); }
Payload GotoManager::GotoData() { return std::exchange(Target::Instance().data, {}); }

}  // namespace thornvale
