#include "core/class_registry.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/merge_game_launcher.h"
#include "modes/merge/merge_game_red_tip.h"

namespace thornvale {
namespace {

struct PendingMergeGameDataModule : RefCounted, IMergeGameDataModule {
  void TryGetRunningMergeGame(Callback<> completion, Callback<>) override { completion(); }
  bool IsExistMapData() const override { return false; }
  int MergeGameBuldingCid() const override { return 0; }
  void EnterScreen(const std::array<int, 4>&) override {}
  void LeaveScreen() override {}
  void CheckRemainMove() override {}
};

}  // namespace

Handle<MergeGameRedTip> MergeGameRedTip::Ins() { return nullptr; }
void RedNode_MergeGame::SetCountDown() {}

void MergeGameLauncher::Initialize() {}
std::array<int, 4> MergeGameLauncher::GetRange() const { return {}; }
void MergeGameLauncher::Dispose() {}

void RegisterPendingMergeGame(ClassRegistry& registry) {
  registry.AddNeutral<PendingMergeGameDataModule, IMergeGameDataModule>();
}

}  // namespace thornvale
