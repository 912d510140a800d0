/*
 * Registers a neutral mine module, through which the mine can't be entered and its status reads 0.
 */
#include "core/class_registry.h"
#include "modes/mine/mine_data_module.h"

namespace thornvale {
namespace {

struct PendingMine : RefCounted, IMineDataModule {
  bool IsCanEnterTheMine() const override { return false; }
  int MineStatus() const override { return 0; }
};

}  // namespace

void RegisterPendingModesMine(ClassRegistry& registry) {
  registry.AddNeutral<PendingMine, IMineDataModule>();
}

}  // namespace thornvale
