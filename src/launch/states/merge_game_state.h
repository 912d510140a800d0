#pragma once

#include "core/client_state.h"
#include "core/state.h"
#include "launch/resource_loader.h"

namespace thornvale {

class IMergeGameDataModule;
class MergeGameLauncher;

// The merge board's scene; the merge building enters it and the board's end leaves it.
class MergeGameState : public State, public LoadBarListener {
 public:
  static constexpr char SceneName[] = "BaseScenes/MergeGame";

  void onEnter(const Payload& arg) override;
  void onLoadComp() override;
  void onExit() override;
  std::string getName() const override { return ClientState::STATE_MergeGame; }

 private:
  Ref<IMergeGameDataModule> MergeGameDataModule() const;

  Handle<MergeGameLauncher> _mergeGameLauncher;
};

}  // namespace thornvale
